# libFuzzer targets (built when PF_FUZZ is on; ./check runs them briefly over tests/fuzz/corpus/<name>/).
set(pf_src ${PROJECT_SOURCE_DIR}/src)
pf_fuzz(frame SOURCES fuzz/frame_fuzz.cpp ${pf_src}/platform/phoenix/response.cpp DEPS pf_platform)
pf_fuzz(tick SOURCES fuzz/tick_fuzz.cpp ${pf_src}/platform/realtime/orvane_json_parser.cpp DEPS pf_platform)
pf_fuzz(token SOURCES fuzz/token_fuzz.cpp ${pf_src}/platform/session/session.cpp DEPS pf_platform)
pf_fuzz(cassette SOURCES fuzz/cassette_fuzz.cpp ${pf_src}/platform/phoenix/game_play_cassette.cpp DEPS pf_platform)
