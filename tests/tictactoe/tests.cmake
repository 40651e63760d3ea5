# Tic-tac-toe: the model and realtime manager, the board and its controller, the HUD, chat and room widgets,
# the pause panel, the lobby flow and the older board flow, on the real engine with a stepped clock.
pf_test(tictactoe_tests
  SOURCES tictactoe/board_test.cpp tictactoe/widgets_test.cpp tictactoe/older_test.cpp
  DEPS pf_tictactoe)
# The scene against the real local server in this process: a game on each board against the computer, a
# rematch, a connection lost in mid-game, and a friend's room joined by code.
pf_test(tictactoe_scene_tests SOURCES tictactoe/scene_test.cpp DEPS pf_tictactoe pf_server_test_support)
