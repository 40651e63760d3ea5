#include "hub/deck/deck_card_info_panel.h"

#include "engine/ui/markup.h"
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
  temp = displayCard;
  SetupDisplayCard(tile);
  const auto& data = tile.thisCardData;
  if (tile.thisCard.item_type == "bowl") {
    SetText(BallsPlayedHeaderText, "Balls Bowled");
    SetText(BallsPlayedValue, std::to_string(data.u_total));
    SetText(TotalFoursHeaderText, "Total Dot balls");
    SetText(TotalFoursValueText, std::to_string(data.d_total));
    SetText(TotalRunsHeaderText, "Total wickets Taken");
    SetText(TotalRunsValueText, std::to_string(data.w_total));
    if (sixesRow) sixesRow->SetActive(false);
  } else {
    SetText(BallsPlayedHeaderText, "Balls Played");
    SetText(BallsPlayedValue, std::to_string(data.u_total));
    SetText(TotalFoursHeaderText, "Total 4's");
    SetText(TotalFoursValueText, std::to_string(data.f_total));
    SetText(TotalRunsHeaderText, "Total Runs");
    SetText(TotalRunsValueText, std::to_string(data.r_total));
    if (sixesRow) sixesRow->SetActive(true);
    SetText(TotalSixHeaderText, "Total 6's");
    SetText(TotalSixValueText, std::to_string(data.s_total));
  }
  if (panel) panel->SetActive(true);
}

void DeckCardInfoPanel::SetupDisplayCard(DeckCardItem& tile) {
  thisItem = tile.thisCard;
  if (cardNameText) {
    cardNameText->richText = true;
    cardNameText->text = "<color=#F9DF74>" + ResourceProvide::GetCardFromLevel(tile.thisCardData.level) +
                         "</color> " + ui::Literal(tile.thisCard.name);
  }
  SetText(cardDescText, tile.thisCard.desc);
  // Copies first: the display tile may be the tile itself.
  auto card = tile.thisCard;
  auto data = tile.thisCardData;
  if (displayCard) {
    displayCard->Initialize(card);
    displayCard->SetupProgress(data);
  }
  displayCard = Ref<DeckCardItem>(tile);
}

void DeckCardInfoPanel::CardUpgraded(const OnDeckCardUpgradedEvent& e) {
  if (e.deckCard) SetupDisplayCard(*e.deckCard);
}

void DeckCardInfoPanel::Reset() { displayCard = temp; }

void DeckCardInfoPanel::Close() {
  Reset();
  if (panel) panel->SetActive(false);
}

}  // namespace hub
