/*
 * Keeps the marks of a square board in one string, finds winning runs and picks the computer's
 * cell. The picker tries moves on copies of the board with the same win test that judges real
 * marks, and only when neither side can win at once does it score the empty cells.
 */
#include "server/games/tictactoe/board.h"

#include <algorithm>
#include <cmath>

namespace pfserver::tictactoe {

bool Board::Place(int cell, char role) {
  if (!Valid(cell) || At(cell) != '.') return false;
  cells_[static_cast<size_t>(cell)] = role;
  return true;
}

std::optional<std::vector<int>> Board::WinningLine(int cell) const {
  if (!Valid(cell) || At(cell) == '.') return std::nullopt;
  char role = At(cell);
  int r0 = cell / size_, c0 = cell % size_;
  static constexpr int kDirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : kDirs) {
    std::vector<int> run{cell};
    for (int sign : {-1, 1}) {
      int r = r0 + sign * d[0], c = c0 + sign * d[1];
      // Row and column are checked apart, so a run cannot wrap from cell 2 to cell 3 on a board of
      // size 3. With marks on 2, 4 and 6, cell 4 collects 4, 2, 6 along the last direction.
      while (r >= 0 && r < size_ && c >= 0 && c < size_ && At(r * size_ + c) == role) {
        run.push_back(r * size_ + c);
        r += sign * d[0];
        c += sign * d[1];
      }
    }
    if (static_cast<int>(run.size()) >= line_) {
      std::sort(run.begin(), run.end());
      return run;
    }
  }
  return std::nullopt;
}

bool Board::Full() const { return cells_.find('.') == std::string::npos; }

std::vector<int> Board::EmptyCells() const {
  std::vector<int> out;
  for (int i = 0; i < size_ * size_; ++i) {
    if (At(i) == '.') out.push_back(i);
  }
  return out;
}

int ChooseCell(const Board& board, char me, Rng& rng) {
  char them = me == 'x' ? 'o' : 'x';
  auto empty = board.EmptyCells();
  if (empty.empty()) return -1;
  // Own wins are tried over the whole board before blocks, so winning beats blocking.
  for (char who : {me, them}) {
    for (int cell : empty) {
      Board trial = board;
      trial.Place(cell, who);
      if (trial.WinningLine(cell)) return cell;
    }
  }
  // Every window of `line` cells that the opponent has not spoiled is a chance; more marks in it, more so.
  int n = board.size(), line = board.line();
  std::vector<double> score(static_cast<size_t>(n * n), 0.0);
  static constexpr int kDirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      for (const auto& d : kDirs) {
        int er = r + (line - 1) * d[0], ec = c + (line - 1) * d[1];
        if (er < 0 || er >= n || ec < 0 || ec >= n) continue;
        int mine = 0, theirs = 0;
        for (int k = 0; k < line; ++k) {
          char v = board.At((r + k * d[0]) * n + c + k * d[1]);
          mine += v == me;
          theirs += v == them;
        }
        double value = 0;
        // An empty window is worth 1 + 0.8 = 1.8, two own marks 16, two of the opponent's 12.8,
        // and a mixed window nothing.
        if (theirs == 0) value += std::pow(4.0, mine);
        if (mine == 0) value += 0.8 * std::pow(4.0, theirs);
        for (int k = 0; k < line; ++k) score[static_cast<size_t>((r + k * d[0]) * n + c + k * d[1])] += value;
      }
    }
  }
  int best = empty.front();
  double bestScore = -1;
  for (int cell : empty) {
    // The random part varies the choice between cells of equal or close score.
    double s = score[static_cast<size_t>(cell)] + rng.Unit() * 0.5;
    if (s > bestScore) {
      bestScore = s;
      best = cell;
    }
  }
  return best;
}

}  // namespace pfserver::tictactoe
