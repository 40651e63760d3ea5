# The ball cut-scenes: the view's behaviour on a hand-stepped clock, the generated timelines, and frames of the
# pitch drawn by the real renderer offscreen.
pf_test(match_pitch_frames_tests SOURCES match/pitch_frames_test.cpp DEPS pf_match)
