# Tic-tac-toe: the model and realtime manager, the board and its controller, the HUD, chat and room widgets,
# the pause panel, the lobby flow and the older board flow, on the real engine with a stepped clock.
pf_test(tictactoe_tests
  SOURCES tictactoe/board_test.cpp tictactoe/widgets_test.cpp
  DEPS pf_tictactoe)
