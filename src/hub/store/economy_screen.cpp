/*
 * Builds the node tree of the economy page and wires its buttons to EconomyManagerScript.
 * BuildEconomyScreen puts the controller on an always active holder with the page below it, and
 * BuildStore, BuildRedeem and BuildAccount then fill in the panels while storing refs to them in
 * the controller's fields. The scrolling lists get their rows from pools, which are given
 * CatalogRow, InventoryRow and TransactionRow as row makers. Which parts start hidden is decided
 * here; afterwards the controller's methods switch them.
 */
#include "hub/store/economy_screen.h"

#include <array>

#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/market/market_screen.h"
#include "hub/market/tz_ui_manager.h"
#include "hub/store/catalog_scroll_list.h"
#include "hub/store/economy_manager_script.h"
#include "hub/store/user_lists.h"

namespace hub {

using namespace engine;

namespace {

// The ledger and the inventory end above the row of refresh buttons.
constexpr float kRefreshRow = 168;
// The buy button of a store row, and the unlock button over it.
constexpr float kBuyWidth = 380;

// The height goes in twice: as the node's size and as the preferred height, for a layout around
// the rows. The background is sliced, so one sprite serves rows of 216 and of 120.
Node& RowFrame(Node& parent, std::string name, float height) {
  Node& row = parent.AddChild(std::move(name));
  row.SetSize({984, height});
  auto& e = row.Add<ui::LayoutElement>();
  e.preferredHeight = height;
  auto& bg = row.Add<ui::Image>();
  theme::SetSprite(bg, "UI/PanelDark");
  bg.type = ui::Image::Type::Sliced;
  return row;
}

// A store row: picture, name and discount, and the buy button with the price; the equipment list's rows
// also have a lock over items not owned, with the way to unlock them.
Node& CatalogRow(Node& parent, bool withLock) {
  // The row's 216 less 24 of padding above and below leaves exactly the 168 of the picture.
  // Across, 984 less 48 of padding, 168, 340 and 380 leaves 48 for the two gaps, so widening one
  // column means narrowing another.
  Node& row = RowFrame(parent, "CatalogItem", 216);
  auto& script = row.Add<CatalogItemScript>();
  auto& layout = row.Add<ui::HorizontalLayout>();
  layout.padding = {24, 24, 24, 24};
  layout.spacing = theme::size::Gap;
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  layout.childForceExpandWidth = false;
  auto& pack = theme::Picture(row, "CurrencyLogo", "UI/Icons/Store", {168, 168});
  // Both refs point at one image, so setting either changes the same picture, and the later one
  // stays.
  script.CurrencyLogo = Ref<ui::Image>(pack);
  script.Logo = Ref<ui::Image>(pack);
  Node& words = theme::Column(row, "Words", 4);
  // The button takes "Unlock" and a price on one line.
  words.Add<ui::LayoutElement>().preferredWidth = 340;
  script.Name = Ref<ui::Text>(theme::RowText(words, "Name", 340));
  script.Discount = Ref<ui::Text>(theme::RowText(words, "Discount", 340, theme::color::Gold));
  script.Currency = Ref<ui::Text>(theme::RowText(words, "Currency", 340, theme::color::Muted));
  // A child of the row, not of the words, and at 600 too wide to stand beside the picture and the
  // button: 168 + 600 + 380 is more than the 936 between the paddings. It starts hidden and can
  // only stand in for them.
  script.Message = Ref<ui::Text>(theme::RowText(row, "Message", 600, theme::color::Muted));
  script.Message->node().SetActive(false);
  auto& buy = theme::GoldButton(row, "OnPurchaseClickedVoid", "Buy");
  buy.node().Get<ui::LayoutElement>()->preferredWidth = kBuyWidth;
  buy.OnClick(script, &CatalogItemScript::OnPurchaseClickedVoid);
  buy.oneTapAtATime = true;
  script.BuyBtn = Ref<ui::Button>(buy);
  // The price is the button's own label, so writing it replaces the word "Buy".
  script.Price = Ref<ui::Text>(*theme::ButtonLabel(buy));
  // Rows of the in-game store end here with LockPanel and UnlockText unset, so CatalogItemScript
  // has to test both before use.
  if (!withLock) return row;
  Node& lock = theme::Place(row, "LockPanel", theme::Size{kBuyWidth, theme::size::Button}, theme::At{-24, 0},
                            theme::anchor::Right);
  // Without this the row's layout would set the lock out as one more column. Left out of it, the
  // lock keeps its place over the buy button, with the same width and the row's 24 of padding at
  // the right.
  lock.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& unlock = theme::PrimaryButton(lock, "UnlockTheme", "Unlock");
  unlock.node().Stretch();
  unlock.OnClick(script, &CatalogItemScript::UnlockTheme);
  script.LockPanel = Ref<Node>(lock);
  if (ui::Text* label = theme::ButtonLabel(unlock)) {
    label->overflow = ui::TextOverflow::Shrink;
    script.UnlockText = Ref<ui::Text>(*label);
  }
  return row;
}

// A ledger or inventory row: three columns in a row, and the placeholder message in place of them.
struct LedgerColumns {
  ui::Text *first = nullptr, *second = nullptr, *third = nullptr, *message = nullptr;
};
// Widths go in the order of the names. Both callers use 880 in sum (480 + 160 + 240 and 260 + 420
// + 200) of the 920 between the paddings. The message of 900 fits just when the columns are
// hidden, so it starts inactive.
LedgerColumns LedgerRow(Node& row, std::array<const char*, 3> names, std::array<float, 3> widths) {
  auto& layout = row.Add<ui::HorizontalLayout>();
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  layout.padding = {32, 32, 0, 0};
  layout.spacing = theme::size::Gap;
  layout.childForceExpandWidth = false;
  LedgerColumns c;
  c.first = &theme::RowText(row, names[0], widths[0]);
  c.second = &theme::RowText(row, names[1], widths[1], theme::color::Muted, ui::TextAnchor::MiddleCenter);
  c.third = &theme::RowText(row, names[2], widths[2], theme::color::Gold, ui::TextAnchor::MiddleRight);
  c.message = &theme::RowText(row, "Message", 900, theme::color::Muted, ui::TextAnchor::MiddleCenter);
  c.message->node().SetActive(false);
  return c;
}

Node& InventoryRow(Node& parent) {
  Node& row = RowFrame(parent, "UserInventory", 120);
  auto& script = row.Add<UserInventoriesItemScript>();
  LedgerColumns c = LedgerRow(row, {"Code", "Type", "Value"}, {480, 160, 240});
  script.Code = Ref<ui::Text>(*c.first);
  script.Type = Ref<ui::Text>(*c.second);
  script.Value = Ref<ui::Text>(*c.third);
  script.Message = Ref<ui::Text>(*c.message);
  return row;
}

Node& TransactionRow(Node& parent) {
  Node& row = RowFrame(parent, "UserTransaction", 120);
  auto& script = row.Add<UserTransactionsItemScript>();
  LedgerColumns c = LedgerRow(row, {"Item", "Desc", "Quantity"}, {260, 420, 200});
  script.Item = Ref<ui::Text>(*c.first);
  script.Desc = Ref<ui::Text>(*c.second);
  script.Quantity = Ref<ui::Text>(*c.third);
  script.Message = Ref<ui::Text>(*c.message);
  return row;
}

// The store's tabs: in-game items and coin packs, the equipment list and the card market.
void BuildStoreTabs(Node& store, EconomyManagerScript& economy) {
  Node& kinds = theme::TabBar(store, "StoreTabs", 0, 0);
  // The handlers copy this ref and test it at the time of the tap, so they do not depend on this
  // local or hold a bare reference to the screen.
  Ref<EconomyManagerScript> ref(economy);
  auto& inGame = theme::TabButton(kinds, "GoToInGameStore", "IN-GAME");
  inGame.OnClick(economy, [ref] {
    if (!ref) return;
    ref->GoToInGameStore();
    ref->ShopCoinsandGemsBtnClick("ingame");
  });
  auto& equip = theme::TabButton(kinds, "OpenEquipment", "ITEMS");
  equip.OnClick(economy, [ref] {
    if (ref) ref->catlog("EquipBtn");
  });
  auto& market = theme::TabButton(kinds, "GoToNftStore", "CARD MARKET");
  market.OnClick(economy, [ref] {
    if (!ref) return;
    // This order is needed: ShopCoinsandGemsBtnClick hides StorePanel for "nft" and GoToNftStore
    // shows it again. The other way round, the tap would leave the store hidden.
    ref->ShopCoinsandGemsBtnClick("nft");
    ref->GoToNftStore();
  });
  // Two buttons are kept under two names: storeTab is also slot 2 and nftTab slot 4.
  // GoToInGameStore marks them by name and ShopCoinsandGemsBtnClick by slot, so name and slot must
  // point at the same button. Slots 0 and 1 stay unset, which Select allows.
  economy.storeTab = Ref<ui::Button>(inGame);
  economy.nftTab = Ref<ui::Button>(market);
  economy.StoreSaparationBtns[2] = Ref<ui::Button>(inGame);
  economy.StoreSaparationBtns[3] = Ref<ui::Button>(equip);
  economy.StoreSaparationBtns[4] = Ref<ui::Button>(market);
}

// The 4-second message of the store lists.
void BuildStoreMessage(Node& page, CatalogScrollList& storeList, CatalogScrollList& equipList) {
  Node& toast =
      theme::Place(page, "StoreMessage", theme::Size{900, 120}, theme::At{0, 160}, theme::anchor::Bottom);
  theme::Decoration(toast, "UI/Pill");
  auto& message = theme::Label(toast, "m_responseTxt", "", theme::size::Body);
  message.node().Stretch();
  message.overflow = ui::TextOverflow::Shrink;
  // Both lists write to this one label, so a message from either takes the place of the other's.
  // The toast around it is what gets hidden, so showing a message means activating the label's
  // parent.
  storeList.m_responseTxt = Ref<ui::Text>(message);
  equipList.m_responseTxt = Ref<ui::Text>(message);
  toast.SetActive(false);
}

// The store: its tabs over the in-game store, the card market and the items to own. Returns the two lists
// of items.
std::pair<CatalogScrollList&, CatalogScrollList&> BuildStore(Node& holder, Node& page, Node& pools,
                                                             EconomyManagerScript& economy) {
  Node& store = theme::Fill(page, "StorePanel", theme::PageInsets(theme::size::PageBody));
  economy.StorePanel = Ref<Node>(store);
  BuildStoreTabs(store, economy);
  const theme::Insets underTabs{.top = theme::size::UnderTabBar};

  // The three panels of the store fill the same area under the tabs, so at most one may be active.
  // The other two are switched off below, which leaves the in-game store as the first view.
  Node& inGamePanel = theme::Fill(store, "inGameStorePanel", underTabs);
  economy.inGameStorePanel = Ref<Node>(inGamePanel);
  auto& storeList = inGamePanel.Add<CatalogScrollList>();
  storeList.contentPanel = Ref<Node>(theme::ScrollList(inGamePanel, "CatalogItemsListStore"));
  // The in-game list gets UserCatalogPool and the equipment list UserCatalogPool2; the other ref
  // stays unset in each. The row makers differ just in the flag, so only equipment rows come with
  // a lock.
  storeList.UserCatalogPool = Ref<CatalogPool>(
      MakePool<CatalogPool>(pools, "CatalogPool", [](Node& p) -> Node& { return CatalogRow(p, false); }));
  economy.CatalogItemsListStore = Ref<CatalogScrollList>(storeList);

  Node& nftPanel = theme::Fill(store, "nftStorePanel", underTabs);
  economy.nftStorePanel = Ref<Node>(nftPanel);
  auto& tz = holder.Add<TZUIManager>();
  economy.tzUiManager = Ref<TZUIManager>(tz);
  BuildMarketPanel(nftPanel, tz);
  nftPanel.SetActive(false);

  // The items to own sit under the store's tabs like the other two lists.
  Node& equipment = theme::Fill(store, "EquipmentPanel", underTabs);
  economy.EquipmentPanel = Ref<Node>(equipment);
  auto& equipList = equipment.Add<CatalogScrollList>();
  equipList.contentPanel = Ref<Node>(theme::ScrollList(equipment, "CatalogItemsListEquipment"));
  equipList.UserCatalogPool2 = Ref<CatalogPool2>(
      MakePool<CatalogPool2>(pools, "CatalogPool2", [](Node& p) -> Node& { return CatalogRow(p, true); }));
  economy.CatalogItemsListEquipment = Ref<CatalogScrollList>(equipList);
  equipment.SetActive(false);
  return {storeList, equipList};
}

// Redeem a code.
void BuildRedeem(Node& page, EconomyManagerScript& economy) {
  Node& redeem = theme::Fill(page, "RedeemPanel", theme::PageInsets(theme::size::PageBody));
  economy.RedeemPanel = Ref<Node>(redeem);
  Node& form = theme::FormAtTop(redeem, "Redeem a code", "RedeemForm");
  economy.RedeemText = Ref<ui::InputField>(theme::Input(form, "RedeemText", "Code"));
  economy.RedeemText->onValueChanged.Add(economy, &EconomyManagerScript::HandleRedeemTyping);
  economy.RedeemStatusTxt =
      Ref<ui::Text>(theme::Label(form, "RedeemStatusTxt", "", theme::size::Body, theme::color::Gold));
  theme::PrimaryButton(form, "Redeem", "Redeem").OnClick(economy, &EconomyManagerScript::Redeem);
  redeem.SetActive(false);
}

// The player's inventory and ledger, with their refresh buttons.
void BuildAccount(Node& page, Node& pools, EconomyManagerScript& economy) {
  Node& account = theme::Fill(page, "AccountPanel", theme::PageInsets(theme::size::PageBody));
  economy.AccountPanel = Ref<Node>(account);
  Node& lists = theme::TabBar(account, "ListTabs", 0, 0);
  auto& txBtn = theme::TabButton(lists, "OpenTransactionPanel", "TRANSACTIONS");
  txBtn.OnClick(economy, &EconomyManagerScript::OpenTransactionPanel);
  auto& invBtn = theme::TabButton(lists, "OpenInventoryPanel", "INVENTORY");
  // Unlike the ledger tab, this one also asks for its data, because OpenAccount requests the
  // ledger alone.
  invBtn.OnClick(economy, [ref = Ref<EconomyManagerScript>(economy)] {
    if (!ref) return;
    ref->OpenInventoryPanel();
    ref->RefreshUserInventoryList();
  });
  economy.TransactionPanelBtn = Ref<ui::Button>(txBtn);
  economy.InventoryPanelBtn = Ref<ui::Button>(invBtn);

  const theme::Insets listInsets{.top = theme::size::UnderTabBar, .bottom = kRefreshRow};
  Node& txPanel = theme::Fill(account, "TransactionPanel", listInsets);
  economy.TransactionPanel = Ref<Node>(txPanel);
  auto& txList = txPanel.Add<UserTransactionsScrollList>();
  txList.list.contentPanel = Ref<Node>(theme::ScrollList(txPanel, "UserTransactionsList"));
  txList.list.pool = Ref<UserTransactionsPool>(
      MakePool<UserTransactionsPool>(pools, "UserTransactionsPool", TransactionRow));
  economy.userTransactionsScrollList = Ref<UserTransactionsScrollList>(txList);
  Node& invPanel = theme::Fill(account, "InventoryPanel", listInsets);
  economy.InventoryPanel = Ref<Node>(invPanel);
  auto& invList = invPanel.Add<UserInventoriesScrollList>();
  invList.list.contentPanel = Ref<Node>(theme::ScrollList(invPanel, "UserInventoriesList"));
  invList.list.pool =
      Ref<UserInventoriesPool>(MakePool<UserInventoriesPool>(pools, "UserInventoriesPool", InventoryRow));
  economy.userInventoryScrollList = Ref<UserInventoriesScrollList>(invList);
  invPanel.SetActive(false);
  Node& refresh = theme::Row(account, "Refresh");
  // Anchored to the full width of the bottom edge: a sizeDelta width of 0 means as wide as the
  // parent, and the pivot at the bottom makes the height go up from the edge.
  refresh.SetAnchors({0, 0}, {1, 0});
  refresh.pivot = {0.5f, 0};
  refresh.sizeDelta = {0, theme::size::Button};
  theme::SecondaryButton(refresh, "UserTransactions_List", "Refresh ledger")
      .OnClick(economy, &EconomyManagerScript::UserTransactions_List);
  theme::SecondaryButton(refresh, "RefreshUserInventoryList", "Refresh items")
      .OnClick(economy, &EconomyManagerScript::RefreshUserInventoryList);
  account.SetActive(false);
}

}  // namespace

EconomyManagerScript& BuildEconomyScreen(Node& parent) {
  // The controller and the wallet link sit on a holder that is always active: they subscribe when the
  // scene starts, not when the page is first shown.
  Node& holder = theme::Fill(parent, "Economy");
  Node& page = theme::Page(holder, "EconomyScreen", theme::kTabbedBackground);
  auto& economy = holder.Add<EconomyManagerScript>();
  // The panel is the page and not the holder, so Close hides the view while the controller stays
  // active and goes on taking replies.
  economy.panel = Ref<Node>(page);
  theme::PageHeader(page, "STORE", "CloseStore", economy, &EconomyManagerScript::Close);
  // Pools keep their idle rows out of sight.
  Node& pools = page.AddChild("Pools");
  pools.SetActive(false);

  Node& top = theme::TabBar(page, "PanelTabs", theme::size::FirstTabs);
  theme::Tab(top, "OpenStorePanel", "SHOP", economy, &EconomyManagerScript::OpenStorePanel,
             economy.StorePanelBtn);
  theme::Tab(top, "OpenRedeemPanel", "REDEEM", economy, &EconomyManagerScript::OpenRedeemPanel,
             economy.RedeemPanelBtn);
  theme::Tab(top, "OpenAccount", "MY ITEMS", economy, &EconomyManagerScript::OpenAccount,
             economy.AccountPanelBtn);
  auto [storeList, equipList] = BuildStore(holder, page, pools, economy);
  BuildRedeem(page, economy);
  BuildAccount(page, pools, economy);
  // The message shows over every panel of the page, the item lists and their buttons too.
  BuildStoreMessage(page, storeList, equipList);
  // Hidden until Open or OpenAccount shows it. The returned controller lets the caller set refs
  // that are not filled here, such as deck and congratulationsPanel.
  page.SetActive(false);
  return economy;
}

}  // namespace hub
