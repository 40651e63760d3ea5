# The legacy match stack, its deck screen and the profile statistics screen.
pf_test(legacy_match_records_tests
  SOURCES legacy_match/records_test.cpp legacy_match/save_system_test.cpp legacy_match/match_state_test.cpp
  DEPS pf_legacy_match)
