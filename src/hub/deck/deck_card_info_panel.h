#pragma once
// The card statistics popup of the deck: the card with its level and progress, and its batting or bowling
// totals. Opened for a tile; an upgrade confirmed while it is open refreshes what it shows.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "hub/deck/deck_events.h"
#include "platform/rest/records.h"

namespace hub {

class DeckCardItem;

class DeckCardInfoPanel final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> cardNameText, cardDescText;
  engine::Ref<engine::ui::Text> BallsPlayedHeaderText, BallsPlayedValue;
  engine::Ref<engine::ui::Text> TotalFoursHeaderText, TotalFoursValueText;
  engine::Ref<engine::ui::Text> TotalSixHeaderText, TotalSixValueText;
  engine::Ref<engine::ui::Text> TotalRunsHeaderText, TotalRunsValueText;
  // The panel's own display tile, a copy of the tile shown; it never stands in for a deck tile's fields.
  engine::Ref<DeckCardItem> displayCard;
  engine::Ref<DeckCardItem> temp;
  // The deck tile the panel was opened for.
  engine::Ref<DeckCardItem> shownTile;
  Orvane::Realtime::CatalogItem thisItem;
  // Shown and hidden as the panel opens and closes; the sixes row hides for bowling cards.
  engine::Ref<engine::Node> panel, sixesRow;

  void Initialize(DeckCardItem& tile);
  void SetupDisplayCard(DeckCardItem& tile);
  void CardUpgraded(const OnDeckCardUpgradedEvent& e);
  void Reset();
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RedrawAfterUpgrade();
};

}  // namespace hub
