#pragma once
// The card market's nodes inside the store: the wallet link and QR panels, the three market lists, the
// trade history, the card panel with its confirmations and the custodial wallet's waiting popup.
namespace engine {
class Node;
}

namespace hub {

class TZInventoryManager;
class TZUIManager;

// Fills `area` with the market and wires it to the wallet link `tz`; returns the market controller.
TZInventoryManager& BuildMarketPanel(engine::Node& area, TZUIManager& tz);

}  // namespace hub
