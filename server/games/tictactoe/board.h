#pragma once
// A tic-tac-toe board of any size where a player needs `line` marks in a row, column or diagonal.
// Cells are numbered from 0, row by row from the top-left.
#include <optional>
#include <string>
#include <vector>

#include "server/core/random.h"

namespace pfserver::tictactoe {

class Board {
 public:
  Board(int size, int line) : size_(size), line_(line), cells_(static_cast<size_t>(size * size), '.') {}

  int size() const { return size_; }
  int line() const { return line_; }
  bool Valid(int cell) const { return cell >= 0 && cell < size_ * size_; }
  char At(int cell) const { return cells_[static_cast<size_t>(cell)]; }
  bool Place(int cell, char role);  // false for a cell off the board or taken
  void Clear(int cell) { cells_[static_cast<size_t>(cell)] = '.'; }
  // The run of marks through `cell` when it is long enough to win, in cell order.
  std::optional<std::vector<int>> WinningLine(int cell) const;
  bool Full() const;
  std::vector<int> EmptyCells() const;
  const std::string& Text() const { return cells_; }

 private:
  int size_, line_;
  std::string cells_;
};

// The computer's move: win if it can, block if it must, otherwise the cell that keeps the most lines open.
int ChooseCell(const Board& board, char me, Rng& rng);

}  // namespace pfserver::tictactoe
