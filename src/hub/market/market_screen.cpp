/*
 * Builds the card market's node tree and hands each manager references to the nodes it works with.
 * BuildMarketPanel makes the tabs and lists first, because the wallet link, the waiting popup and
 * the card panel all need the inventory manager that comes out of that step. Cells and history
 * rows are handed over as functions, so the managers can make them as entries arrive. Clicks go to
 * manager methods or to small handlers that keep a Ref and test it before use. Several popups are
 * built active and switched off once they are filled.
 */
#include "hub/market/market_screen.h"

#include <array>

#include "foundation/theme/kit.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/deck/card_face.h"
#include "hub/market/nft_card_info_panel.h"
#include "hub/market/nft_transaction_history_manager.h"
#include "hub/market/tz_inventory_manager.h"
#include "hub/market/tz_ui_manager.h"
#include "hub/market/wallet_pairing_client.h"
#include "services/qr_code_view.h"

namespace hub {

using namespace engine;

namespace {

// One size for the cells and for the three grids that lay them out, so the two can't drift apart.
constexpr Vec2 kCell{300, 500};

// Hangs a message from the top edge of its parent: the anchors span the full width, and the pivot
// at the top makes -40 the gap above a box 200 tall. The text is returned so that the caller can
// move or hide it.
ui::Text& Note(Node& parent, std::string name, std::string_view text) {
  auto& t = theme::Label(parent, std::move(name), text, theme::size::Body, theme::color::Muted);
  t.node().SetAnchors({0, 1}, {1, 1});
  t.node().pivot = {0.5f, 1};
  t.node().sizeDelta = {0, 200};
  t.node().anchoredPosition = {0, -40};
  return t;
}

// Makes one cell and gives its component the button, the card face and the price label. The price
// starts empty and waits for the component to be filled.
NFTCardItemPanel& MarketCell(Node& parent) {
  Node& cell = parent.AddChild("NFTCardItem");
  cell.SetSize(kCell);
  auto& row = cell.Add<NFTCardItemPanel>();
  auto& bg = cell.Add<ui::Image>();
  theme::SetSprite(bg, "UI/PanelDark");
  bg.type = ui::Image::Type::Sliced;
  auto& button = cell.Add<ui::Button>();
  button.targetGraphic = Ref<ui::Graphic>(bg);
  button.OnClick(row, &NFTCardItemPanel::OpenCardInfoPanel);
  row.buttonToActivatePanel = Ref<ui::Button>(button);
  CardFace& face = BuildCardFace(cell, "DisplayCardItem", {250, 347});
  // Hung from the middle of the top edge: 16 down and 347 tall, the face ends 363 into a cell of
  // 500 and leaves 137 below it for the price row of 96.
  face.node().SetAnchors({0.5f, 1}, {0.5f, 1});
  face.node().pivot = {0.5f, 1};
  face.node().anchoredPosition = {0, -16};
  row.DisplayCardItem = Ref<CardFace>(face);
  Node& price = theme::Place(cell, "Price", theme::Size{264, 96}, theme::At{0, 8}, theme::anchor::Bottom);
  auto& layout = price.Add<ui::HorizontalLayout>();
  layout.spacing = 8;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = false;
  theme::Icon(price, "Star", "Star", 56);
  auto& value = theme::Label(price, "priceText", "", theme::size::Heading, theme::color::Gold);
  value.face = FontFace::Display;
  // The star's 56, a gap of 8 and this 160 make 224, which fits the row's 264.
  value.node().Add<ui::LayoutElement>().preferredWidth = 160;
  row.priceText = Ref<ui::Text>(value);
  return row;
}

// One trade: a title bar whose click toggles the details below it. The column and the fitter size
// the row to its content: 120 for the title alone, and 420 with the 300 of details, as the spacing
// is 0.
DateObject& HistoryRow(Node& parent) {
  Node& row = parent.AddChild("DateObject");
  row.SetSize({984, 120});
  auto& date = row.Add<DateObject>();
  auto& column = row.Add<ui::VerticalLayout>();
  column.spacing = 0;
  column.childForceExpandWidth = true;
  auto& fit = row.Add<ui::ContentSizeFitter>();
  fit.verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  Node& top = row.AddChild("TopTitle");
  top.Add<ui::LayoutElement>().preferredHeight = 120;
  auto& topBg = top.Add<ui::Image>();
  theme::SetSprite(topBg, "UI/Panel");
  topBg.type = ui::Image::Type::Sliced;
  date.TopTitleBG = Ref<ui::Image>(topBg);
  top.Add<ui::Button>().OnClick(date, &DateObject::ToggleInfoPanel);
  auto& topRow = top.Add<ui::HorizontalLayout>();
  topRow.padding = {32, 32, 0, 0};
  topRow.spacing = theme::size::Gap;
  topRow.childForceExpandWidth = false;
  topRow.childAlignment = ui::TextAnchor::MiddleLeft;
  // The row's texts share one form: a single line of set width, cut with an ellipsis, so a long
  // name or id can't push its neighbours aside.
  auto text = [](Node& p, std::string name, float width, Color c) -> ui::Text& {
    auto& t = theme::Label(p, std::move(name), "", theme::size::Body, c);
    t.alignment = ui::TextAnchor::MiddleLeft;
    t.overflow = ui::TextOverflow::Ellipsis;
    t.wrap = false;
    t.node().Add<ui::LayoutElement>().preferredWidth = width;
    return t;
  };
  date.DateText = Ref<ui::Text>(text(top, "DateText", 260, theme::color::Text));
  // Stands in until the row is filled with a date.
  date.DateText->text = "-";
  date.priceText = Ref<ui::Text>(text(top, "priceText", 200, theme::color::Gold));
  auto& arrow = theme::Icon(top, "downArrowImage", "ChevronDown", 64);
  date.downArrowImage = Ref<ui::Image>(arrow);
  Node& info = row.AddChild("InfoPanel");
  auto& infoLayout = info.Add<ui::HorizontalLayout>();
  infoLayout.padding = {32, 32, 16, 16};
  infoLayout.spacing = theme::size::Gap;
  infoLayout.childForceExpandWidth = false;
  // The card face's 266 and the padding of 16 above and below come to 298, just inside this
  // height. A taller face needs a larger value here.
  info.Add<ui::LayoutElement>().preferredHeight = 300;
  auto& infoBg = info.Add<ui::Image>();
  theme::SetSprite(infoBg, "UI/PanelDark");
  infoBg.type = ui::Image::Type::Sliced;
  date.displayCard = Ref<CardFace>(BuildCardFace(info, "displayCard", {190, 266}));
  Node& words = theme::Column(info, "Words", 4);
  words.Add<ui::LayoutElement>().preferredWidth = 680;
  date.DescriptionText = Ref<ui::Text>(text(words, "DescriptionText", 680, theme::color::Text));
  // The two texts take 220 and 440, and with the gap of 12 they make 672, within the column's 680.
  Node& who = theme::Row(words, "Who", 12, 56);
  date.Sellerheader = Ref<ui::Text>(text(who, "Sellerheader", 220, theme::color::Muted));
  date.SellerName = Ref<ui::Text>(text(who, "SellerName", 440, theme::color::Text));
  date.TransactionID = Ref<ui::Text>(text(words, "TransactionID", 680, theme::color::Muted));
  date.TransactionID->fontSize = theme::size::Small;
  date.InfoPanel = Ref<Node>(info);
  // Closed in the template: filling the row opens it.
  info.SetActive(false);
  return date;
}

}  // namespace

namespace {

// The market's four tabs, each over its own area; a tab shows its area and tells the inventory which opened.
std::array<Node*, 4> BuildMarketTabs(Node& market, TZInventoryManager& inventory) {
  Node& tabs = theme::TabBar(market, "MarketTabs", 0, 0);
  struct Tab {
    const char* name;
    const char* label;
  };
  // The order counts twice: BuildMarket unpacks the areas by position, and the first entry is the
  // tab that is open at the start. The name goes to the inventory on a click and, with "Panel"
  // added, names the area, as in "browsePanel".
  constexpr std::array<Tab, 4> all{Tab{"browse", "BROWSE"}, Tab{"my_nft", "MY CARDS"},
                                   Tab{"listed_cards", "ON SALE"}, Tab{"history", "HISTORY"}};
  std::array<Node*, 4> areas{};
  std::vector<Ref<Node>> areaRefs;
  std::vector<Ref<ui::Button>> buttons;
  for (std::size_t i = 0; i < all.size(); ++i) {
    buttons.emplace_back(theme::TabButton(tabs, all[i].name, all[i].label));
    areas[i] = &theme::Fill(market, std::string(all[i].name) + "Panel", {.top = theme::size::UnderTabBar});
    areaRefs.emplace_back(*areas[i]);
  }
  Ref<TZInventoryManager> inventoryRef(inventory);
  // A second pass, because each handler copies both lists and needs them complete. Made in the
  // first pass, the browse handler would know only its own tab and could never close the others.
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::string name = all[i].name;
    buttons[i]->OnClick(inventory, [areaRefs, buttons, i, name, inventoryRef] {
      // Goes over all the tabs, so a click also hides the area that was open and clears its
      // button.
      for (std::size_t k = 0; k < areaRefs.size(); ++k) {
        theme::SetShown(areaRefs[k], k == i);
        if (buttons[k]) theme::SetTabSelected(*buttons[k], k == i);
      }
      // Comes after the switch, so the inventory hears of a tab whose area is already shown.
      if (inventoryRef) inventoryRef->OpenedPanel(name);
    });
    // The first tab starts open without a call to OpenedPanel, which these handlers make only on a
    // click.
    theme::SetTabSelected(*buttons[i], i == 0);
    areas[i]->SetActive(i == 0);
  }
  return areas;
}

// The market itself: the cards on sale, the player's own, those the player has on sale, and the trades.
TZInventoryManager& BuildMarket(Node& tezos, TZUIManager& tz) {
  Node& market = theme::Fill(tezos, "TZInventoryPanel");
  // Two fields, one node: hiding the market through either of them hides it for both.
  tz.tzInventoryPanel = Ref<Node>(market);
  tz.tzMarketPanel = Ref<Node>(market);
  auto& inventory = market.Add<TZInventoryManager>();
  inventory._tzuiManager = Ref<TZUIManager>(tz);
  // Passed as a function, so the inventory can make cells without knowing how they are put
  // together.
  inventory.cardTemplate = [](Node& p) -> NFTCardItemPanel& { return MarketCell(p); };
  // Bound by position, so these names must follow the order of the tab table.
  auto [browse, mine, listed, trades] = BuildMarketTabs(market, inventory);
  inventory.marketContent = Ref<Node>(theme::ScrollGrid(*browse, "marketContent", kCell, 3));
  inventory.NoMarketPopup =
      Ref<Node>(Note(*browse, "NoMarketPopup", "No cards on the market right now.").node());
  inventory.myCardsContent = Ref<Node>(theme::ScrollGrid(*mine, "myCardsContent", kCell, 3));
  inventory.NoNftPopup = Ref<Node>(
      Note(*mine, "NoNftPopup", "You have no token cards. Upgrade a card to Rare to claim one.").node());
  inventory.listedContent = Ref<Node>(theme::ScrollGrid(*listed, "listedContent", kCell, 3));
  inventory.NoListedPopup = Ref<Node>(Note(*listed, "NoListedPopup", "You have no cards on sale.").node());
  // On the market itself, not its tab: the history loads each time the market opens.
  auto& history = market.Add<NFTTransactionHistoryManager>();
  history.content = Ref<Node>(theme::ScrollList(*trades, "HistoryList", 12));
  history.dateObject = [](Node& p) -> DateObject& { return HistoryRow(p); };
  history.NoTransactionsPopup = Ref<Node>(Note(*trades, "NoTransactionsPopup", "No trades yet.").node());
  history.fetchingPopup = Ref<Node>(Note(*trades, "fetchingPopup", "Fetching your trades...").node());
  // Linked last, when the history already has its list, its row function and its notes.
  inventory._tzTransactionManager = Ref<NFTTransactionHistoryManager>(history);
  // Sits on the market rather than in a tab, so it can show whichever tab is open. It is moved
  // down from the usual 40 below the top edge to 400, and starts hidden.
  auto& fetching = Note(market, "FetchingMarketPopup", "Fetching the market...");
  fetching.node().anchoredPosition = {0, -400};
  fetching.node().SetActive(false);
  inventory.FetchingMarketPopup = Ref<Node>(fetching.node());
  return inventory;
}

// Opens the installed wallet app by its link.
auto DeepLink(TZUIManager& tz) {
  // Each button that uses this gets its own closure with its own Ref, tested at the click because
  // tz may be gone by then.
  return [tzRef = Ref<TZUIManager>(tz)] {
    if (tzRef) tzRef->onButtonClicked("deeplink");
  };
}

// The link panel over the market while no wallet is linked, and the QR code that pairs a wallet app.
void BuildWalletLink(Node& tezos, TZUIManager& tz, TZInventoryManager& inventory) {
  Node& login = theme::Fill(tezos, "tzLoginPanel");
  // Over the market, which it dims and keeps out of reach until a wallet is linked.
  login.Add<ui::Image>(theme::color::Scrim);
  tz.tzLoginPanel = Ref<Node>(login);
  Node& form = theme::FormAtTop(login, "Link a wallet", "LinkForm", theme::size::Gap);
  theme::MutedLabel(form, "LinkText",
                    "Cards on the market are tokens. Pair your wallet app, or let us keep a wallet for you.")
      .node()
      .Add<ui::LayoutElement>()
      .preferredHeight = 120;
  // There are three ways to a wallet: the inventory creates one, while pairing by link or by QR
  // code goes through tz, which also gets the notice line below the buttons.
  theme::PrimaryButton(form, "CreateCustodialWallet", "Create my wallet")
      .OnClick(inventory, &TZInventoryManager::CreateCustodialWallet);
  theme::SecondaryButton(form, "PairWallet", "Pair a wallet app").OnClick(tz, DeepLink(tz));
  theme::LinkButton(form, "ShowQrCode", "Show a QR code instead").OnClick(tz, &TZUIManager::ShowQrCode);
  auto& notice = theme::MutedLabel(form, "PairingNotice", "");
  notice.fontSize = theme::size::Small;
  // Keeps room for the notice while it is empty, so the form doesn't change height when text
  // arrives.
  notice.node().Add<ui::LayoutElement>().preferredHeight = 96;
  tz.pairingNotice = Ref<ui::Text>(notice);

  Node& qrPanel = theme::Fill(tezos, "tzLoginWithQrCode");
  tz.tzLoginWithQrCode = Ref<Node>(qrPanel);
  auto qrPopup = theme::Popup(qrPanel, "QrPopup", "Scan with your wallet");
  auto& qr = theme::Picture(*qrPopup.content, "qrImage", "UI/White", {512, 512});
  tz.qrImage = Ref<ui::Image>(qr);
  // The code view fills the white picture, which stays behind it as a light ground.
  auto& codeView = theme::Fill(qr.node(), "QrCode").Add<services::QrCodeView>();
  // The view only displays the code, so it takes no touches.
  codeView.raycastTarget = false;
  // tz passes the text to encode through this function and needs no reference to the view itself.
  tz.qrCodeView = [codeRef = Ref<services::QrCodeView>(codeView)](const std::string& text) {
    if (codeRef) codeRef->text = text;
  };
  qrPopup.close->OnClick(tz, [qrRef = Ref<Node>(qrPanel)] { theme::Hide(qrRef); });
  theme::SecondaryButton(*qrPopup.content, "OpenWalletApp", "Open my wallet app on this device")
      .OnClick(tz, DeepLink(tz));
  // Starts hidden; tz holds the panel and can show it when the code is wanted.
  qrPanel.SetActive(false);
}

// What the card panel offers: buying a card on sale, putting one's own on sale, or taking it off.
void BuildTrades(Node& content, NFTCardInfoPanel& info) {
  Ref<NFTCardInfoPanel> infoRef(info);
  // Makes a click handler that calls SetupPopup with one kind of trade. It keeps the bare pointer,
  // so the text must outlive the button; the calls below pass string literals, which do. A pointer
  // into a temporary string would dangle by the time of the click.
  auto setup = [infoRef](const char* what) {
    return [infoRef, what] {
      if (infoRef) infoRef->SetupPopup(what);
    };
  };
  // The buy, sell and take-off panels are all built into the one card panel, which gets a Ref to
  // each and can choose between them.
  Node& buy = theme::Column(content, "buyPanel");
  Node& priceRow = theme::Row(buy, "PriceRow", 12, 72);
  // Keeps the star and the price at their own widths, side by side, rather than spread over the
  // row.
  priceRow.Get<ui::HorizontalLayout>()->childForceExpandWidth = false;
  theme::Icon(priceRow, "Star", "Star", 56);
  auto& price = theme::Label(priceRow, "priceText", "", theme::size::Heading, theme::color::Gold);
  price.face = FontFace::Display;
  price.node().Add<ui::LayoutElement>().preferredWidth = 200;
  info.priceText = Ref<ui::Text>(price);
  theme::GoldButton(buy, "BuyCard", "Buy").OnClick(info, setup("Buy"));
  info.buyPanel = Ref<Node>(buy);
  Node& sell = theme::Column(content, "sellPanel");
  info.cardSellAmount = Ref<ui::InputField>(theme::Input(sell, "cardSellAmount", "Price in stars"));
  // Integer content keeps fractions and letters out of the price.
  info.cardSellAmount->contentType = ui::InputField::ContentType::Integer;
  info.termsCondition =
      Ref<ui::Toggle>(theme::Switch(sell, "termsCondition", "I can't play this card while it is on sale"));
  theme::PrimaryButton(sell, "ListCard", "List for sale").OnClick(info, setup("List"));
  info.sellPanel = Ref<Node>(sell);
  Node& delist = theme::Column(content, "deListPanel");
  theme::DangerButton(delist, "DeListCard", "Take off sale").OnClick(info, setup("DeList"));
  info.deListPanel = Ref<Node>(delist);
  // One line below the three trade panels and outside them all, so a message can show whichever of
  // them is open.
  info.tradeStatusText = Ref<ui::Text>(theme::ErrorLine(content, "tradeStatusText"));
}

// The card panel and its confirmation.
void BuildCardPanel(Node& tezos, TZInventoryManager& inventory) {
  auto infoParts = theme::Popup(tezos, "NFTCardInfoPanel", "");
  auto& info = infoParts.root->Add<NFTCardInfoPanel>();
  info.panel = Ref<Node>(*infoParts.root);
  info.inventoryManager = Ref<TZInventoryManager>(inventory);
  // The link goes both ways, so replacing either one means setting the Ref in the other again.
  inventory.cardInfoPanel = Ref<NFTCardInfoPanel>(info);
  infoParts.close->OnClick(info, &NFTCardInfoPanel::Close);
  auto& name = theme::Label(*infoParts.content, "cardNameText", "", theme::size::Heading);
  name.face = FontFace::Display;
  info.cardNameText = Ref<ui::Text>(name);
  info.displayCard = Ref<CardFace>(BuildCardFace(*infoParts.content, "displayCard", {280, 392}));
  info.cardDescText = Ref<ui::Text>(theme::MutedLabel(*infoParts.content, "cardDescText", ""));
  BuildTrades(*infoParts.content, info);

  // One confirmation serves buying, listing and taking off sale, so its question starts empty and
  // is handed to the card panel as popupText.
  auto confirm = theme::Popup(tezos, "popupPanel", "Are you sure?");
  info.popupPanel = Ref<Node>(*confirm.root);
  confirm.close->OnClick(info, &NFTCardInfoPanel::ClosePopup);
  auto& question = theme::Label(*confirm.content, "popupQuestion", "", theme::size::Body);
  question.node().Add<ui::LayoutElement>().preferredHeight = 200;
  Node& answers = theme::Row(*confirm.content, "Answers");
  // The card panel gets the Yes button itself, as its effect depends on the trade. No and the
  // close button share ClosePopup, so both ways of declining end alike.
  info.YesButton = Ref<ui::Button>(theme::PrimaryButton(answers, "YesButton", "Yes"));
  theme::SecondaryButton(answers, "NoButton", "No").OnClick(info, &NFTCardInfoPanel::ClosePopup);
  info.popupText = Ref<ui::Text>(question);
  // Both are hidden only after they are filled and wired, so opening one later needs no more
  // building.
  infoParts.root->SetActive(false);
  confirm.root->SetActive(false);
}

}  // namespace

TZInventoryManager& BuildMarketPanel(Node& area, TZUIManager& tz) {
  Node& tezos = theme::Fill(area, "TezosUI");
  tz.tezosUI = Ref<Node>(tezos);
  // The installed wallet-pairing service pairs; its wallet screens open over the market.
  Ref<Node> tezosRef(tezos);
  Ref<TZUIManager> owner(tz);
  // Looks the service up when a client is wanted rather than now, so one installed after the
  // market was built is still found. Gives null when there is no service or tz is gone, so the
  // caller has to test the result.
  tz.pairingClientFactory = [tezosRef, owner]() -> std::shared_ptr<WalletPairingClient> {
    services::WalletPairing* service = services::WalletPairing::Current();
    if (!service || !owner) return nullptr;
    return std::make_shared<ServiceWalletPairingClient>(*service, owner->appMetadata, tezosRef);
  };

  TZInventoryManager& inventory = BuildMarket(tezos, tz);
  BuildWalletLink(tezos, tz, inventory);
  // Handed to the inventory, whose CreateCustodialWallet the link form calls, so that it can cover
  // the wait. It starts hidden.
  auto waiting = theme::Popup(tezos, "walletCreationProcessingPopup", "Creating your wallet", 888, false);
  theme::MutedLabel(*waiting.content, "WaitText", "This can take a minute.");
  inventory.walletCreationProcessingPopup = Ref<Node>(*waiting.root);
  waiting.root->SetActive(false);
  BuildCardPanel(tezos, inventory);
  return inventory;
}

}  // namespace hub
