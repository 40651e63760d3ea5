# The match scene against the real local server in this process: a whole match with the computer, a turn
# left to time out, an opponent who quits, and a search that finds nobody.
pf_test(match_scene_tests SOURCES match/scene/match_scene_test.cpp
        DEPS pf_match pf_server_test_support)
