#pragma once
// The game events that tie a deck tile to the confirmation view and the card statistics panel.
#include "engine/scene/ref.h"
#include "foundation/events/event_manager.h"

namespace hub {

class DeckCardItem;

// A tile asks for its unlock or upgrade to be confirmed.
struct ShowPurchaseUIEvent : foundation::GameEvent {
  PF_GAME_EVENT(ShowPurchaseUIEvent)
  explicit ShowPurchaseUIEvent(DeckCardItem& tile) : CardCatalogItem(tile) {}
  engine::Ref<DeckCardItem> CardCatalogItem;
};

// A tile was tapped: its statistics panel should open.
struct OnDeckCardButtonEvent : foundation::GameEvent {
  PF_GAME_EVENT(OnDeckCardButtonEvent)
  explicit OnDeckCardButtonEvent(DeckCardItem& tile) : deckCard(tile) {}
  engine::Ref<DeckCardItem> deckCard;
};

// The confirmation view upgraded the card of this tile.
struct OnDeckCardUpgradedEvent : foundation::GameEvent {
  PF_GAME_EVENT(OnDeckCardUpgradedEvent)
  explicit OnDeckCardUpgradedEvent(DeckCardItem& tile) : deckCard(tile) {}
  engine::Ref<DeckCardItem> deckCard;
};

}  // namespace hub
