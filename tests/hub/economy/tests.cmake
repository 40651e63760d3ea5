# The hub's economy and social screens: deck, store, rewards, friends, groups and the card market.
pf_test(hub_economy_tests
  SOURCES hub/economy/deck_test.cpp hub/economy/store_test.cpp hub/economy/rewards_test.cpp
          hub/economy/social_test.cpp hub/economy/market_test.cpp
  DEPS pf_hub)
target_compile_definitions(hub_economy_tests PRIVATE PF_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets")
