#pragma once
// The deck screen's nodes: the tile template, the collection page with its tabs and filters, the unlock
// and upgrade confirmation, the card-upgraded panel and the card statistics popup.
namespace engine {
class Node;
}

namespace hub {

class DeckCardItem;
class DeckCollectionScript;

// One tile, named after nothing yet: the deck names it after its card.
DeckCardItem& BuildDeckTile(engine::Node& parent);
// The page starts hidden; Open() shows it and loads the deck the first time.
DeckCollectionScript& BuildDeckScreen(engine::Node& parent);

}  // namespace hub
