#pragma once
// The game screen: the two seat cards, whose turn it is, the board, the between-games countdown, the chat
// and emoji panel with its bubbles, and the pause panel.
namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace TicTacToe {

class BetweenGames;
class GamePlayManager;
class GridScript;
class HUDScript;
class PlayAreaBackManager;
class UIManagerScript;

struct GameScreen {
  engine::Node* panel = nullptr;
  GridScript* grid = nullptr;
  engine::Node* betweenGames = nullptr;
  BetweenGames* betweenWidget = nullptr;
  // The last game's result on the between-games card.
  engine::ui::Text* outcome = nullptr;
  PlayAreaBackManager* pause = nullptr;
};

GameScreen BuildGameScreen(engine::Node& root, GamePlayManager& controller, HUDScript& hud,
                           UIManagerScript& exit);

}  // namespace TicTacToe
