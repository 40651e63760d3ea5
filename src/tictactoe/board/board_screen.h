#pragma once
// The board's nodes: the grid with its background, cell and line pools, the win line and the two local
// markers, with the skins of the three board themes. Behaviour lives in GridScript and GamePlayManager.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace TicTacToe {

class GridScript;
class GamePlayManager;

// The board themes by index, as the lobby's theme codes "BOARD", "PAPER" and "HANDMADE" give them.
inline constexpr int kThemeCount = 3;
std::string_view ThemeFolder(int theme);

struct BoardParts {
  GridScript* grid = nullptr;
  engine::Node* root = nullptr;
};

// The board, centred in `parent`, wired to the controller (its markers and its grid).
BoardParts BuildBoard(engine::Node& parent, GamePlayManager& controller);

}  // namespace TicTacToe
