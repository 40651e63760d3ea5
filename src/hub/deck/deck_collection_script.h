#pragma once
// The deck collection: one tile per card of the platform's card catalogue with the owned level and
// statistics, sorted by card XP, behind batting, bowling and token-card tabs and all, upgradable and
// unlockable filters. Tapping a tile opens its statistics. Building the deck makes one blocking request for
// the catalogue and one per owned card; the tabs and filters only show and hide tiles.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/deck/deck_card_item.h"
#include "hub/deck/deck_events.h"
#include "platform/rest/records.h"

namespace hub {

class DeckCardItem;
class DeckCardInfoPanel;
class DeckCardItemUIView;

class DeckCollectionScript final : public engine::Component {
 public:
  // Makes one tile under the given parent.
  std::function<DeckCardItem&(engine::Node& parent)> DeckCardItemTemplate;
  engine::Ref<engine::Node> CatalogItems;
  std::vector<engine::Ref<DeckCardItem>> CardItems;
  engine::Ref<engine::ui::Button> BattingButton, BowlingButton, MyNftButton;
  engine::Ref<engine::ui::Button> AllCards, UnlockableCards, UpgradeableCards;
  engine::Ref<engine::ui::Text> catalogText;
  engine::Ref<DeckCardInfoPanel> _cardInfoPanelScript;
  engine::Ref<DeckCardItemUIView> confirmationView;
  bool isloaded = false;

  // The whole screen, for the home menu.
  engine::Ref<engine::Node> panel;
  void Open();
  void Close();

  void LoadDeckData();
  void Response(const Orvane::Realtime::CatalogResponse& catalog);
  // Orders two tiles by card XP, more first; -1, 0 or 1.
  static int SortCardItemList(const DeckCardItem& x, const DeckCardItem& y);
  void LoadBattingCards() { LoadTypeCards("bat"); }
  void LoadBowlingCards() { LoadTypeCards("bowl"); }
  void LoadNftCards();
  void ShowAllCards();
  void ShowUpgradable();
  void ShowUnlockable();
  void LoadMyNFtCardsData();
  void HideCards();
  void OpenDeckCardInfoPanel(const OnDeckCardButtonEvent& e);

  // The tiles in display order (the shown ones and the hidden ones), for tests and the home menu.
  std::vector<DeckCardItem*> ShownTiles() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void LoadTypeCards(const std::string& type);
  void SelectFilter(engine::ui::Button* selected);
  void ShowFiltered(bool upgradable, const std::string& emptyMessage);
  void ShowMessage(const std::string& text);
};

}  // namespace hub
