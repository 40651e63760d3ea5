/*
 * Keeps the player's deck choice as two parallel lists, names and ids, with one count for each
 * group. RefreshCards builds the tiles and then preselects a deck; after that the tiles call
 * SelectCard and UnSelectCard, which alter the lists, the counters and the Next button together.
 * Next sends the ids on to the platform and the lobby. Leaving, by key or by button, goes through
 * Close, which acts only once.
 */
#include "match/deck/card_selection_panel_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "foundation/events/session_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "match/deck/card_item_script.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "platform/rest/orvane_api_manager.h"

namespace Tessaro::Pitchfall {

using Orvane::Realtime::OrvaneApiManager;

void CardSelectionPanelScript::Setup(Tessaro::Pitchfall::UIPanelManagerScript& manager) {
  UIPanelManager = manager;
  if (!Orvane::SessionPreferences::TutorialCardSelection()) theme::Show(TutorialPanel);
}

void CardSelectionPanelScript::OnEnable() {
  // A non-zero handle means the back key is already registered, so enabling the panel again does
  // not add a second handler.
  if (backHandler_) return;
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) {
    backHandler_ = events->AddBackHandler(*this, [this] {
      // The registration lasts until OnDestroy, so a hidden panel has to turn the key down itself.
      if (!node().ActiveInHierarchy()) return false;
      onBackButtonPressed(node().InstanceId());
      return true;
    });
  }
}

void CardSelectionPanelScript::OnDestroy() {
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && backHandler_)
    events->RemoveBackHandler(backHandler_);
}

void CardSelectionPanelScript::RefreshCards(const std::vector<CardItem>& cards) {
  CardItems = cards;
  for (const auto& card : cards) {
    engine::Ref<engine::Node> root = card.type == 0 ? ItemsRoot : ItemsRoot2;
    if (!TileTemplate || !root) continue;
    CardItemScript& tile = TileTemplate(*root);
    tile.Setup(*this, card, false);
    Cards.emplace_back(tile);
  }
  // Puts both groups in the selecting look and turns Next off before any card is chosen. The
  // second call, after the preselection, gives each group the look its count has earned.
  SetButtonInteraction();
  SelectActiveDeck();
  SetButtonInteraction();
}

void CardSelectionPanelScript::SetLook(bool batting, bool complete) {
  auto& header = batting ? BattingSelected : BowlingSelected;
  auto& counter = batting ? battingCount : bowlingCount;
  if (header) header->sprite = complete ? SelectedSprite : SelectionSprite;
  if (counter) {
    counter->face = complete ? Selected : Selecting;
    counter->color = complete ? SelectedColor : SelectionColor;
  }
}

// Only ever turns Next off; SelectCard is what turns it on. With 6 batting and 4 bowling cards,
// batting gets the complete look, then bowling gets the selecting look, shows the hint and
// disables Next. With 6 and 6 neither group reaches those steps, and Next stays as SelectCard left
// it.
void CardSelectionPanelScript::SetButtonInteraction() {
  for (bool batting : {true, false}) {
    int count = batting ? battingSelectcount : bowlingSelectCount;
    // A full group looks complete whichever group was filled last.
    if (count == (batting ? maxBattingSelectCount : maxBowlingSelectCount)) SetLook(batting, true);
    if (count > 5) continue;
    theme::Show(SelectionText);
    SetLook(batting, false);
    if (NextButton) NextButton->interactable = false;
  }
}

bool CardSelectionPanelScript::Taken(const std::string& name) const {
  return std::find(SelectedCards.begin(), SelectedCards.end(), name) != SelectedCards.end();
}

// Returns false and changes nothing when the card's type is neither 0 nor 1, its group is full or
// its name is already in the deck. Two owned cards with the same name therefore cannot both be
// chosen, even though their ids differ.
bool CardSelectionPanelScript::SelectCard(const CardItem& card) {
  bool batting = card.type == 1;
  if (card.type != 0 && card.type != 1) return false;
  // A reference, so the increment below changes the member and the full-deck test sees the new
  // count.
  int& count = batting ? battingSelectcount : bowlingSelectCount;
  int max = batting ? maxBattingSelectCount : maxBowlingSelectCount;
  if (count >= max || Taken(card.name)) return false;
  SelectedCards.push_back(card.name);
  SelectedCardsbyID.push_back(card.id);
  ++count;
  theme::SetText(batting ? battingCount : bowlingCount,
                 std::to_string(count) + "/" + std::to_string(max) + " selected");
  if (battingSelectcount == maxBattingSelectCount && bowlingSelectCount == maxBowlingSelectCount) {
    if (NextButton) NextButton->interactable = true;
    SetLook(batting, true);
    theme::Hide(SelectionText);
  }
  return true;
}

// The card must be selected at the time of the call, because the count drops without a check that
// anything was erased. CardItemScript keeps to this by calling only while its Selected flag is
// set.
void CardSelectionPanelScript::UnSelectCard(const CardItem& card) {
  if (card.type != 0 && card.type != 1) return;
  bool batting = card.type == 1;
  std::erase(SelectedCards, card.name);
  std::erase(SelectedCardsbyID, card.id);
  int& count = batting ? battingSelectcount : bowlingSelectCount;
  --count;
  theme::SetText(batting ? battingCount : bowlingCount, std::to_string(count) + "/6 selected");
  // Going from 6 to 5 in either group is enough to bring the hint back and block Next.
  if (count <= 5) {
    theme::Show(SelectionText);
    SetLook(batting, false);
    if (NextButton) NextButton->interactable = false;
  }
}

void CardSelectionPanelScript::SelectActiveDeck() {
  std::vector<std::string> deck;
  if (OrvaneApiManager::Instance && OrvaneApiManager::Instance->Client)
    deck = OrvaneApiManager::Instance->Client->UserProp.ad_current.value_or(std::vector<std::string>{});
  if (!deck.empty()) {
    // Stored ids that match no tile are passed over. SelectCard comes first because it records the
    // card; AutoSelectCard then only marks the tile.
    for (const auto& id : deck) {
      auto tile =
          std::find_if(Cards.begin(), Cards.end(), [&](const auto& t) { return t && t->Item.id == id; });
      if (tile != Cards.end() && SelectCard((*tile)->Item)) (*tile)->AutoSelectCard();
    }
    // A stored deck rules out the automatic choice below, even if it filled just part of the
    // groups.
    return;
  }
  // With no stored deck, tiles are taken in order until each group is full: of eight batting cards
  // with different names, the first six are chosen.
  for (auto& tile : Cards) {
    if (!tile || !SelectCard(tile->Item)) continue;
    int count = tile->Item.type == 1 ? battingSelectcount : bowlingSelectCount;
    if (count <= 6) tile->AutoSelectCard();
  }
}

void CardSelectionPanelScript::Next() {
  if (OrvaneApiManager::Instance && OrvaneApiManager::Instance->Client) {
    OrvaneApiManager::Guard("active deck", [&] {
      auto& client = *OrvaneApiManager::Instance->Client;
      // A deck the platform holds already is not sent again.
      bool held = false;
      try {
        // The order of the ids counts, so the same cards picked in another order are sent again.
        // If the properties cannot be read, held stays false and the deck is sent.
        held = client.GetUserProperties().ad_current == std::optional(SelectedCardsbyID);
      } catch (const engine::json::JsonError& e) {
        engine::log::Warn("active deck: the user's properties could not be read ({})", e.what());
      }
      if (held) return;
      client.SendUserEvent("active_deck", Orvane::Realtime::ActiveDeck{SelectedCardsbyID});
    });
  }
  if (UIPanelManager) UIPanelManager->OnSelectCards(SelectedCardsbyID);
  // A player joining a game stops here; the variant and the game configuration are selected only
  // otherwise.
  if (MatchMakingConfig && MatchMakingConfig->IsJoinGame()) return;
  if (VariantSelectionPanelScript)
    VariantSelectionPanelScript->SelectVariant(VariantSelectionPanelScript->SelectedVariant);
  if (GameConfigSelectionPanelScript)
    GameConfigSelectionPanelScript->SelectGameConfig(GameConfigSelectionPanelScript->GameConfig);
}

void CardSelectionPanelScript::CloseTutorial() {
  Orvane::SessionPreferences::SetTutorialCardSelection(true);
  theme::Hide(TutorialPanel);
}

void CardSelectionPanelScript::onBackButtonPressed(int id) {
  if (id == node().InstanceId()) Close();
}

void CardSelectionPanelScript::Close() {
  // The back key and the header's button both lead here, and a second press must not start another
  // unload.
  if (closing_) return;
  closing_ = true;
  if (OrvaneApiManager::Instance) OrvaneApiManager::Instance->RefreshChipsAndGems();
  foundation::EventManager::Instance().TriggerEvent(foundation::OnSceneReloaded{});
  auto operation = GetRuntime().Scenes().UnloadAsync("Pitchfall");
  if (LoadingPanel) LoadingPanel->SceneLoadingScreen(operation);
}

}  // namespace Tessaro::Pitchfall
