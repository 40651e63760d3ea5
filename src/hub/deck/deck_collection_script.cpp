/*
 * Builds the deck's tiles from the catalogue and decides which of them show and in what order.
 * Opening the panel requests the catalogue; Response may first have missing statistics read in the
 * background, and Build then makes the tiles and sorts them by card XP. The filters switch tile
 * nodes on and off, and some move groups to the end of the container. CardItems keeps the order of
 * the build, while the container's child order depends on the filters used since. Tiles get their
 * widgets from tileViews_, which is refreshed after a scroll or a change of the shown tiles.
 */
#include "hub/deck/deck_collection_script.h"

#include <algorithm>

#include "engine/ui/scroll_rect.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/deck/deck_card_info_panel.h"
#include "hub/deck/deck_card_item.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::CatalogResponse;
using Orvane::Realtime::OrvaneApiManager;

void DeckCollectionScript::OnCreate() {
  // Registered for the life of the script, not just while it is enabled as in the info panel, so
  // OnDestroy is the place that undoes it.
  foundation::EventManager::Instance().AddListener(*this, &DeckCollectionScript::OpenDeckCardInfoPanel);
  tileViews_.content = CatalogItems;
  tileViews_.spare = spareTileViews;
  tileViews_.makeView = DeckTileViewTemplate;
  // A scroll lends views as it moves the grid, before the frame is drawn.
  if (CatalogItems && CatalogItems->Parent())
    if (auto* scroll = CatalogItems->Parent()->Get<ui::ScrollRect>())
      scroll->onValueChanged.Add(*this, &DeckCollectionScript::HandleScrolled);
}

void DeckCollectionScript::OnLateUpdate() {
  // Waiting for the late update lets several filter changes in one frame share a single refresh.
  if (tilesChanged_ || tileViews_.Moved()) {
    tilesChanged_ = false;
    tileViews_.Refresh();
  }
}

void DeckCollectionScript::HandleScrolled(Vec2) {
  // The refresh below covers pending changes too, so the late update needn't repeat it for them.
  tilesChanged_ = false;
  tileViews_.Refresh();
}

void DeckCollectionScript::OnDestroy() {
  foundation::EventManager::Instance().RemoveListener(*this, &DeckCollectionScript::OpenDeckCardInfoPanel);
}

void DeckCollectionScript::Open() {
  // The panel must be shown before loading, because LoadDeckData gives up while it is inactive.
  theme::SetShown(panel, true);
  if (!isloaded) LoadDeckData();
}

void DeckCollectionScript::Close() {
  if (_cardInfoPanelScript) _cardInfoPanelScript->Close();
  theme::SetShown(panel, false);
}

void DeckCollectionScript::LoadDeckData() {
  // Nothing is asked for a deck nobody sees.
  if (panel && !panel->ActiveSelf()) {
    // Leaves the deck marked as not loaded, so the next Open makes the request.
    isloaded = false;
    return;
  }
  // Set before the reply arrives, so that opening the deck again meanwhile doesn't send a second
  // request.
  isloaded = true;
  if (OrvaneApiManager::Instance) {
    OrvaneApiManager::Guard("load the deck", [this] {
      // Which cards are owned comes from the stored inventory: a device that has none yet fetches it.
      if (Orvane::SessionPreferences::CardsList().empty())
        OrvaneApiManager::Instance->Client->UserInventoriesItemList();
      OrvaneApiManager::Instance->Show_Catalog([this](const CatalogResponse& c) { Response(c); });
    });
  }
}

int DeckCollectionScript::SortCardItemList(const DeckCardItem& x, const DeckCardItem& y) {
  // More card XP comes first: 300 against 120 gives -1, and equal values give 0. Comparing instead
  // of subtracting can't overflow.
  if (x.thisCardData.xp_total > y.thisCardData.xp_total) return -1;
  if (x.thisCardData.xp_total < y.thisCardData.xp_total) return 1;
  return 0;
}

void DeckCollectionScript::Response(const CatalogResponse& catalog) {
  if (!CatalogItems || !DeckCardItemTemplate) return;
  std::vector<std::string> missing;
  auto facade = OrvaneApiManager::Instance;
  if (facade && facade->Client) {
    // Collects just the owned cards whose statistics the client doesn't hold yet; with none
    // missing, the tiles are built within this call.
    for (const auto& [code, owned] : ResourceProvide::ReadCardLookup().owned)
      if (!facade->Client->HasItemProperties(owned.id)) missing.push_back(owned.id);
  }
  // A read still running for an earlier reply would otherwise finish later and rebuild the deck
  // from the older catalogue.
  statisticsRoutine_.Stop();
  if (missing.empty()) {
    Build(catalog);
    return;
  }
  // Until the tiles are rebuilt, opening the deck again starts over.
  isloaded = false;
  statisticsRoutine_ = StartRoutine(ReadStatisticsThenBuild(catalog, std::move(missing)));
}

// The catalogue and ids are taken by value because the routine goes on after Response has
// returned, when a reference to the reply could be dangling.
Routine DeckCollectionScript::ReadStatisticsThenBuild(CatalogResponse catalog, std::vector<std::string> ids) {
  // Kept outside the catch block because both the report and the last line of the routine need it.
  std::exception_ptr failure;
  try {
    co_await Background{OrvaneApiManager::Instance->Client->ReadItemPropertiesJob(ids)};
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed read is reported as every request of the deck is. The deck still shows the cards the device
  // knows, without the statistics it could not read, and asks again when it is next opened.
  if (failure) OrvaneApiManager::Guard("load the deck", [&] { std::rethrow_exception(failure); });
  Build(catalog);
  // Has to follow Build, which sets isloaded to true.
  if (failure) isloaded = false;
}

void DeckCollectionScript::Build(const CatalogResponse& catalog) {
  isloaded = true;
  // The widgets of the old tiles wait for the new ones.
  tileViews_.TakeAll();
  // The views have to be off the old tiles by now, or their widgets would be destroyed along with
  // the nodes.
  for (Node* child : CatalogItems->Children()) child->Destroy();
  CardItems.clear();
  // The owned cards are read once for the whole build, not once per tile; statistics not kept (a read
  // that failed) are not asked for here.
  const auto cards = ResourceProvide::ReadCardLookup();
  auto facade = OrvaneApiManager::Instance;
  for (const auto& item : catalog.items) {
    auto entry = item;
    Tessaro::Pitchfall::CardData data;
    // The starting point for a card that isn't owned: level 1 and the default statistics.
    data.level = 1;
    if (auto owned = cards.owned.find(entry.code); owned != cards.owned.end()) {
      // An owned card with statistics at hand takes all of its data from the lookup. Without them
      // it takes just its level, so a level 3 card still shows level 3 but with default card XP.
      if (facade && facade->Client && facade->Client->HasItemProperties(owned->second.id)) {
        data = cards.Data(entry.code);
      } else {
        data.level = owned->second.level;
      }
    }
    // Must be set before Initialize, which looks up the next upgrade by the card's level; the
    // catalogue's own level would give the wrong one for an owned card.
    entry.level = data.level;
    DeckCardItem& tile = DeckCardItemTemplate(*CatalogItems);
    tile.node().name = entry.code;
    tile.Initialize(entry, cards.Locked(entry.code));
    tile.SetupProgress(data);
    CardItems.emplace_back(tile);
  }
  // The order is decided first and applied to the container afterwards: a stable sort keeps tiles of equal
  // card XP in catalogue order.
  std::stable_sort(
      CardItems.begin(), CardItems.end(),
      [](const Ref<DeckCardItem>& a, const Ref<DeckCardItem>& b) { return SortCardItemList(*a, *b) < 0; });
  std::vector<Node*> order;
  order.reserve(CardItems.size());
  // Collected from the sorted list, so moving these nodes in sequence gives the container the same
  // order.
  for (auto& tile : CardItems) order.push_back(&tile->node());
  CatalogItems->MoveChildrenToEnd(order);
  LoadBattingCards();
}

void DeckCollectionScript::HideCards() {
  // An earlier "no cards" message goes as well; a filter brings it back when it finds nothing.
  theme::SetShown(catalogText, false);
  for (auto& tile : CardItems) theme::SetShown(tile, false);
  TilesChanged();
}

void DeckCollectionScript::SelectFilter(ui::Button* selected) {
  for (ui::Button* filter : {AllCards.Get(), UpgradeableCards.Get(), UnlockableCards.Get()})
    if (filter) theme::SetTabSelected(*filter, filter == selected);
}

void DeckCollectionScript::ShowMessage(const std::string& text) {
  if (!catalogText) return;
  catalogText->text = text;
  catalogText->node().SetActive(true);
}

void DeckCollectionScript::LoadTypeCards(const std::string& type) {
  // Any type other than "bat" selects the bowling tab.
  bool batting = type == "bat";
  if (BattingButton) theme::SetTabSelected(*BattingButton, batting);
  if (BowlingButton) theme::SetTabSelected(*BowlingButton, !batting);
  if (MyNftButton) theme::SetTabSelected(*MyNftButton, false);
  SelectFilter(AllCards.Get());
  HideCards();
  // Owned cards that can't be upgraded first, then upgradable ones, then locked ones, each group in the
  // sorted order.
  std::vector<Node*> upgradable, locked;
  // Walks CardItems and not the container's children, whose order an earlier filter may have
  // changed, so each group starts from the card XP order.
  for (auto& tile : CardItems) {
    bool match = tile->thisCard.item_type == type;
    tile->node().SetActive(match);
    if (match && tile->GetIsUpgradable()) upgradable.push_back(&tile->node());
    if (match && tile->GetIsLocked()) locked.push_back(&tile->node());
  }
  if (CatalogItems) {
    // Upgradable tiles move first and locked ones after them, so the locked end up last. With A
    // upgradable, B owned, C locked and D owned, the order becomes B, D, A, C. No tile is in both
    // lists, since Initialize clears the upgradable flag of a locked card.
    CatalogItems->MoveChildrenToEnd(upgradable);
    CatalogItems->MoveChildrenToEnd(locked);
  }
  TilesChanged();
}

void DeckCollectionScript::ShowAllCards() {
  HideCards();
  SelectFilter(AllCards.Get());
  // The tab state is read from the button: a batting button that can be pressed means batting
  // isn't the current tab, so the bowling cards are loaded.
  if (BattingButton && BattingButton->interactable) {
    LoadBowlingCards();
  } else {
    LoadBattingCards();
  }
}

void DeckCollectionScript::ShowFiltered(bool upgradable, const std::string& emptyMessage) {
  HideCards();
  SelectFilter(upgradable ? UpgradeableCards.Get() : UnlockableCards.Get());
  // The same reading of the tab as in ShowAllCards; without a batting button the type is "bat".
  std::string type = BattingButton && BattingButton->interactable ? "bowl" : "bat";
  int shown = 0;
  for (auto& tile : CardItems) {
    bool match =
        tile->thisCard.item_type == type && (upgradable ? tile->GetIsUpgradable() : tile->GetIsLocked());
    // Just the visibility changes here; the tiles keep the container order that the last tab left.
    tile->node().SetActive(match);
    shown += match ? 1 : 0;
  }
  TilesChanged();
  if (shown == 0) ShowMessage(emptyMessage);
}

void DeckCollectionScript::ShowUpgradable() { ShowFiltered(true, "NO CARDS AVAILABLE FOR UPGRADE"); }

void DeckCollectionScript::ShowUnlockable() { ShowFiltered(false, "NO CARDS AVAILABLE FOR UNLOCK"); }

void DeckCollectionScript::LoadNftCards() {
  for (ui::Button* filter : {AllCards.Get(), UpgradeableCards.Get(), UnlockableCards.Get()}) {
    if (filter) {
      theme::SetTabSelected(*filter, false);
      // Written after SetTabSelected so that this value is the one that stays: the three filters
      // can't be pressed while the token cards show.
      filter->interactable = false;
    }
  }
  if (MyNftButton) theme::SetTabSelected(*MyNftButton, true);
  if (BattingButton) theme::SetTabSelected(*BattingButton, false);
  if (BowlingButton) theme::SetTabSelected(*BowlingButton, false);
  LoadMyNFtCardsData();
}

void DeckCollectionScript::LoadMyNFtCardsData() {
  HideCards();
  int shown = 0;
  std::vector<Node*> upgradable;
  for (auto& tile : CardItems) {
    auto entry = ResourceProvide::GetUserInventoryItemByCode(tile->thisCard.code);
    // The card needs an inventory entry whose hash is both present and non-empty. Batting and
    // bowling cards are shown together here.
    bool token = entry && entry->properties.tz_hash && !entry->properties.tz_hash->empty();
    tile->node().SetActive(token);
    if (token && tile->GetIsUpgradable()) upgradable.push_back(&tile->node());
    shown += token ? 1 : 0;
  }
  // Owned token cards that can be upgraded go behind the rest.
  if (CatalogItems) CatalogItems->MoveChildrenToEnd(upgradable);
  TilesChanged();
  if (shown == 0) ShowMessage("No Nft's found");
}

void DeckCollectionScript::OpenDeckCardInfoPanel(const OnDeckCardButtonEvent& e) {
  if (_cardInfoPanelScript && e.deckCard) _cardInfoPanelScript->Initialize(*e.deckCard);
}

// Lists the tiles in the container's order, as the filters left it, not in the order of CardItems.
// The pointers hold until the next Build destroys the tiles.
std::vector<DeckCardItem*> DeckCollectionScript::ShownTiles() const {
  std::vector<DeckCardItem*> out;
  if (!CatalogItems) return out;
  for (Node* child : CatalogItems->Children()) {
    // Tiles of the previous build can still be among the children while they wait to be destroyed,
    // so they are left out along with the hidden ones.
    if (child->ActiveSelf() && !child->Destroying())
      if (auto* tile = child->Get<DeckCardItem>()) out.push_back(tile);
  }
  return out;
}

}  // namespace hub
