#pragma once
// The economy screen's nodes: the store with its in-game and card-market tabs, the equipment list, redeem,
// and the player's inventory and ledger. The card market's own panel is built into it.
namespace engine {
class Node;
}

namespace hub {

class EconomyManagerScript;
class UnlockTheme;

// The page starts hidden; Open(tab) shows it.
EconomyManagerScript& BuildEconomyScreen(engine::Node& parent);

}  // namespace hub
