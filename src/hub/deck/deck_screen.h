#pragma once
// The deck screen's nodes: the tile template, the collection page with its tabs and filters, the unlock
// and upgrade confirmation, the card-upgraded panel and the card statistics popup.
#include <memory>

namespace engine {
class Node;
}

namespace hub {

class DeckCardItem;
class DeckCollectionScript;
struct DeckTileView;

// One tile, named after nothing yet: the deck names it after its card. It holds no widgets of its own.
DeckCardItem& BuildDeckTileSlot(engine::Node& parent);
// The widgets of one tile, built under `tile` (a tile or where views wait to be lent).
std::unique_ptr<DeckTileView> BuildDeckTileView(engine::Node& tile);
// A tile with a view of its own for good.
DeckCardItem& BuildDeckTile(engine::Node& parent);
// The page starts hidden; Open() shows it and loads the deck the first time.
DeckCollectionScript& BuildDeckScreen(engine::Node& parent);

}  // namespace hub
