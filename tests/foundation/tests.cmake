# The app foundation, through the real engine on a stepped clock.
pf_test(foundation_core_tests
  SOURCES foundation/utils_test.cpp foundation/navigation_test.cpp foundation/timers_test.cpp
  DEPS pf_foundation)
pf_test(foundation_lists_tests SOURCES foundation/lists_test.cpp DEPS pf_foundation)
pf_test(foundation_effects_tests SOURCES foundation/effects_test.cpp DEPS pf_foundation)
