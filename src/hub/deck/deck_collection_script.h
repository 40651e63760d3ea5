#pragma once
// The deck collection: one tile per card of the platform's card catalogue with the owned level and
// statistics, sorted by card XP, behind batting, bowling and token-card tabs and all, upgradable and
// unlockable filters. Tapping a tile opens its statistics. The deck is built when it is shown: the catalogue
// and the statistics of the owned cards come from what the client keeps, and statistics not kept yet are read
// on a pool thread before the tiles are rebuilt, so no frame waits for them; the tabs and filters only show
// and hide tiles. Every card has its tile, but only the tiles in sight hold the widgets that draw them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/deck/deck_card_item.h"
#include "hub/deck/deck_events.h"
#include "hub/deck/deck_tile_lender.h"
#include "platform/rest/records.h"

namespace hub {

class DeckCardItem;
class DeckCardInfoPanel;
class DeckCardItemUIView;

class DeckCollectionScript final : public engine::Component {
 public:
  // Makes one tile under the given parent, without widgets.
  std::function<DeckCardItem&(engine::Node& parent)> DeckCardItemTemplate;
  // Makes the widgets of one tile under the given node.
  std::function<std::unique_ptr<DeckTileView>(engine::Node& under)> DeckTileViewTemplate;
  engine::Ref<engine::Node> CatalogItems;
  // Where tile widgets wait while no tile in sight needs them; inactive.
  engine::Ref<engine::Node> spareTileViews;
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

  // Builds the deck now when it is shown, and when it is next opened otherwise.
  void LoadDeckData();
  void Response(const Orvane::Realtime::CatalogResponse& catalog);
  // Whether the deck waits for cards' statistics read on a pool thread.
  bool ReadingStatistics() const { return statisticsRoutine_.Running(); }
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
  const DeckTileLender& TileViews() const { return tileViews_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

 private:
  void LoadTypeCards(const std::string& type);
  void Build(const Orvane::Realtime::CatalogResponse& catalog);
  engine::Routine ReadStatisticsThenBuild(Orvane::Realtime::CatalogResponse catalog,
                                          std::vector<std::string> ids);
  engine::RoutineHandle statisticsRoutine_;
  void SelectFilter(engine::ui::Button* selected);
  void ShowFiltered(bool upgradable, const std::string& emptyMessage);
  void ShowMessage(const std::string& text);
  // The tiles shown changed: views follow before the frame is drawn.
  void TilesChanged() { tilesChanged_ = true; }
  void HandleScrolled(engine::Vec2 position);

  DeckTileLender tileViews_;
  bool tilesChanged_ = false;
};

}  // namespace hub
