#pragma once
// The tic-tac-toe lobby's pages on the kit's panels: landing, board variants, board themes, how to play,
// the rooms, the invite panel and the matchmaking screen with both player cards.
namespace engine {
class Node;
}

namespace TicTacToe {

class UIPanelManagerScript;

void BuildLobbyScreen(engine::Node& root, UIPanelManagerScript& lobby);
// The disconnect banner, over everything else.
void BuildConnectionBanner(engine::Node& root, UIPanelManagerScript& lobby);

}  // namespace TicTacToe
