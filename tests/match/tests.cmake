# The ball cut-scenes: the view's behaviour on a hand-stepped clock, the generated timelines and the pitch
# camera, and frames of the pitch drawn by the real renderer offscreen.
pf_test(match_cutscene_tests
        SOURCES match/cutscene_view_test.cpp match/ball_timelines_test.cpp match/pitch_camera_test.cpp
        DEPS pf_match)
pf_test(match_pitch_frames_tests SOURCES match/pitch_frames_test.cpp DEPS pf_match)
