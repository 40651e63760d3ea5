# The outside services' local implementations, and their screens.
pf_test(services_tests SOURCES services/services_test.cpp services/screens_test.cpp DEPS pf_services pf_foundation)
