/*
 * Matches variant codes exactly, so an empty or differently spelled code gives edge 0, and copies
 * a join configuration into an otherwise fresh game model.
 */
#include "tictactoe/tictactoe_game.h"

namespace TicTacToe {

int BoardSizeOf(const std::string& variantCode) {
  if (variantCode == "classic") return 3;
  if (variantCode == "4x4" || variantCode == "3in4") return 4;
  if (variantCode == "3in5") return 5;
  return 0;
}

std::unique_ptr<TicTacToeGame> TicTacToeGame::InitGame(const Orvane::Realtime::Config& config) {
  auto game = std::make_unique<TicTacToeGame>();
  game->Config = config;
  return game;
}

}  // namespace TicTacToe
