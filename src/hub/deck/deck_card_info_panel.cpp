#include "hub/deck/deck_card_info_panel.h"

#include "engine/ui/markup.h"
#include "hub/deck/deck_card_item.h"
#include "match/cards/resource_provide.h"

namespace hub {

using namespace engine;

namespace {
void Set(const Ref<ui::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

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
    Set(BallsPlayedHeaderText, "Balls Bowled");
    Set(BallsPlayedValue, std::to_string(data.u_total));
    Set(TotalFoursHeaderText, "Total Dot balls");
    Set(TotalFoursValueText, std::to_string(data.d_total));
    Set(TotalRunsHeaderText, "Total wickets Taken");
    Set(TotalRunsValueText, std::to_string(data.w_total));
    if (sixesRow) sixesRow->SetActive(false);
  } else {
    Set(BallsPlayedHeaderText, "Balls Played");
    Set(BallsPlayedValue, std::to_string(data.u_total));
    Set(TotalFoursHeaderText, "Total 4's");
    Set(TotalFoursValueText, std::to_string(data.f_total));
    Set(TotalRunsHeaderText, "Total Runs");
    Set(TotalRunsValueText, std::to_string(data.r_total));
    if (sixesRow) sixesRow->SetActive(true);
    Set(TotalSixHeaderText, "Total 6's");
    Set(TotalSixValueText, std::to_string(data.s_total));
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
  Set(cardDescText, tile.thisCard.desc);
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
