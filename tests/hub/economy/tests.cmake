# The hub's economy and social screens: deck, store, rewards, friends, groups and the card market.
pf_test(hub_economy_tests
  SOURCES hub/economy/deck_test.cpp
  DEPS pf_hub)
