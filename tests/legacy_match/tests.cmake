# The legacy match stack, its deck screen and the profile statistics screen.
pf_test(legacy_match_records_tests
  SOURCES legacy_match/records_test.cpp legacy_match/save_system_test.cpp legacy_match/match_state_test.cpp
  DEPS pf_legacy_match)
pf_test(legacy_match_flow_tests
  SOURCES legacy_match/match_flow_test.cpp
  DEPS pf_legacy_match)
pf_test(legacy_match_input_tests
  SOURCES legacy_match/input_test.cpp
  DEPS pf_legacy_match)
pf_test(legacy_match_deck_tests
  SOURCES legacy_match/deck_test.cpp
  DEPS pf_legacy_match)
pf_test(hub_profile_statistics_tests
  SOURCES legacy_match/profile_test.cpp
  DEPS pf_hub)
pf_test(legacy_match_parts_tests
  SOURCES legacy_match/hud_test.cpp
  DEPS pf_legacy_match)
