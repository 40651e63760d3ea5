#pragma once
// The card statistics popup of the deck: the card with its level and progress, and its batting or bowling
// totals. Opened for a tile; an upgrade confirmed while it is open refreshes what it shows.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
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
  // The tile the next refresh fills: the panel's own display tile until a tile is shown.
  engine::Ref<DeckCardItem> displayCard;
  engine::Ref<DeckCardItem> temp;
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
};

}  // namespace hub
