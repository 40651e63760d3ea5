#pragma once
// The client's mirror of one tic-tac-toe room: the platform's game model plus the pawns, the variant and the
// board data that the server reports. The server owns the rules; nothing here tests a line or a draw.
#include <map>
#include <memory>
#include <string>

#include "platform/realtime/orvane_game.h"
#include "tictactoe/tictactoe_records.h"

namespace TicTacToe {

class TicTacToeGame : public Orvane::Realtime::OrvaneGame {
 public:
  // Pawns by id. A pawn whose cell is -1 is not on the board.
  std::map<std::string, PawnEntity> PlayerPawns;
  TicTacToe::VariantData VariantData;
  TicTacToe::BoardData BoardData;
  std::string Theme;
  // Whether PlayerPawns belong to the board in play: set by a state message or the start of a game, cleared
  // by any other phase. A game phase that finds it cleared begins with an empty board.
  bool BoardInPlay = false;

  // The model for the configuration of a game channel's join reply, without pawns.
  static std::unique_ptr<TicTacToeGame> InitGame(const Orvane::Realtime::Config& config);

  // Stores the pawn under its id, replacing what was there.
  void ProcessAddEntity(const PawnEntity& entity) { PlayerPawns[entity.Id] = entity; }
  void SetTheme(const std::string& theme) { Theme = theme; }
  void SetVariantData(const std::string& variant) { VariantData.variant = variant; }
  void SetBoardData(const std::string& data) { BoardData.data = data; }
  // The board edge of the reported variant; 0 while none is known.
  int BoardSize() const { return BoardSizeOf(VariantData.variant); }
};

}  // namespace TicTacToe
