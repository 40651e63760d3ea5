#pragma once
// Tic-tac-toe's records on the game channel, read and written by field name with the keys exactly as named.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace TicTacToe {

// A pawn's role is "x" or "o"; a cell of -1 is off the board.
struct PawnData {
  std::string role;
  std::int32_t cell = -1;
};
PF_RECORD(PawnData, role, cell)

struct PawnEntity {
  std::string Id, Parent, Type;
  PawnData Data;
  bool OnBoard() const { return Data.cell >= 0; }
};
PF_RECORD(PawnEntity, Id, Parent, Type, Data)

// The game's own variant record; the platform lobby has another one of the same name.
struct VariantData {
  std::string variant;
};
PF_RECORD(VariantData, variant)

struct VariantEntity {
  std::string Id, Parent, Type;
  TicTacToe::VariantData Data;
};
PF_RECORD(VariantEntity, Id, Parent, Type, Data)

struct BoardData {
  std::string data;
};
PF_RECORD(BoardData, data)

struct BoardEntity {
  std::string Id;
  BoardData Data;
};
PF_RECORD(BoardEntity, Id, Data)

struct ThemeData {
  std::string theme;
};
PF_RECORD(ThemeData, theme)

struct ThemeEntity {
  std::string Id, Parent, Type;
  ThemeData Data;
};
PF_RECORD(ThemeEntity, Id, Parent, Type, Data)

struct Data {
  std::int32_t cell = -1;
  std::string role;
};
PF_RECORD(Data, cell, role)

struct PlayerOneEntity {
  std::string Id, Parent;
  TicTacToe::Data Data;
  std::string Type;
};
PF_RECORD(PlayerOneEntity, Id, Parent, Data, Type)

struct PlayerTwoEntity {
  std::string Id, Parent;
  TicTacToe::Data Data;
  std::string Type;
};
PF_RECORD(PlayerTwoEntity, Id, Parent, Data, Type)

// Sent: {"action":"mark","cell":N}.
struct MarkActionMessage {
  std::string action = "mark";
  std::int32_t cell = 0;
};
PF_RECORD(MarkActionMessage, action, cell)

struct MarkEvent {
  std::int32_t cell = -1;
  std::string pawn_id, role;
};
PF_RECORD(MarkEvent, cell, pawn_id, role)

struct MarkMessage {
  std::string id, parent, type;
};
PF_RECORD(MarkMessage, id, parent, type)

// A won game: the winning run's cells and the winner.
struct TicTacToeEvent {
  std::vector<std::int32_t> path;
  std::string player_id;
};
PF_RECORD(TicTacToeEvent, path, player_id)

// The board edge for a variant code: "classic" 3, "4x4" and "3in4" 4, "3in5" 5; 0 for any other code.
int BoardSizeOf(const std::string& variantCode);

}  // namespace TicTacToe
