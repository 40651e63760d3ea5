#include "hub/deck/deck_card_info_panel.h"

#include "engine/ui/markup.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/deck/deck_card_item.h"
#include "match/cards/resource_provide.h"

namespace hub {

using namespace engine;

void DeckCardInfoPanel::OnEnable() {
  foundation::EventManager::Instance().AddListener(*this, &DeckCardInfoPanel::CardUpgraded);
}

void DeckCardInfoPanel::OnDisable() {
  foundation::EventManager::Instance().RemoveListener(*this, &DeckCardInfoPanel::CardUpgraded);
}

void DeckCardInfoPanel::Initialize(DeckCardItem& tile) {
  // The big card opens no statistics of its own; a tap on it leaves the panel as it is.
  if (&tile == displayCard.Get() || tile.standsFor) return;
  if (!temp) temp = displayCard;
  SetupDisplayCard(tile);
  const auto& data = tile.thisCardData;
  if (tile.thisCard.item_type == "bowl") {
    theme::SetText(BallsPlayedHeaderText, "Balls Bowled");
    theme::SetText(BallsPlayedValue, std::to_string(data.u_total));
    theme::SetText(TotalFoursHeaderText, "Total Dot balls");
    theme::SetText(TotalFoursValueText, std::to_string(data.d_total));
    theme::SetText(TotalRunsHeaderText, "Total wickets Taken");
    theme::SetText(TotalRunsValueText, std::to_string(data.w_total));
    theme::SetShown(sixesRow, false);
  } else {
    theme::SetText(BallsPlayedHeaderText, "Balls Played");
    theme::SetText(BallsPlayedValue, std::to_string(data.u_total));
    theme::SetText(TotalFoursHeaderText, "Total 4's");
    theme::SetText(TotalFoursValueText, std::to_string(data.f_total));
    theme::SetText(TotalRunsHeaderText, "Total Runs");
    theme::SetText(TotalRunsValueText, std::to_string(data.r_total));
    theme::SetShown(sixesRow, true);
    theme::SetText(TotalSixHeaderText, "Total 6's");
    theme::SetText(TotalSixValueText, std::to_string(data.s_total));
  }
  theme::SetShown(panel, true);
}

void DeckCardInfoPanel::SetupDisplayCard(DeckCardItem& tile) {
  thisItem = tile.thisCard;
  if (cardNameText) {
    cardNameText->richText = true;
    cardNameText->text = "<color=#F9DF74>" + ResourceProvide::GetCardFromLevel(tile.thisCardData.level) +
                         "</color> " + ui::Literal(tile.thisCard.name);
  }
  theme::SetText(cardDescText, tile.thisCard.desc);
  // Only the panel's own tile is filled: pointing the next refresh at the deck tile would make that tile
  // show whichever card is opened next.
  DeckCardItem* own = temp ? temp.Get() : displayCard.Get();
  if (&tile != own) shownTile = Ref<DeckCardItem>(tile);
  if (own && own != &tile) {
    own->Initialize(tile.thisCard);
    own->SetupProgress(tile.thisCardData);
    own->standsFor = shownTile;
  }
  if (own) displayCard = Ref<DeckCardItem>(*own);
}

void DeckCardInfoPanel::CardUpgraded(const OnDeckCardUpgradedEvent& e) {
  // The event comes before the confirmation redraws the tile with its new level and statistics.
  if (e.deckCard && shownTile && e.deckCard.Get() == shownTile.Get()) StartRoutine(RedrawAfterUpgrade());
}

engine::Routine DeckCardInfoPanel::RedrawAfterUpgrade() {
  co_await engine::EndOfFrame{};
  if (shownTile) SetupDisplayCard(*shownTile);
}

void DeckCardInfoPanel::Reset() {
  if (temp) displayCard = temp;
}

void DeckCardInfoPanel::Close() {
  Reset();
  theme::SetShown(panel, false);
}

}  // namespace hub
