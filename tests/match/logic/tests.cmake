# The match's rules of display, the card lookups and the lobby kit, on a hand-stepped clock with no server.
pf_test(match_logic_tests
        SOURCES match/logic/records_and_cards_test.cpp match/logic/screens_test.cpp
        DEPS pf_match)
