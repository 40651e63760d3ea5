/*
 * Builds the node tree of the deck page and hands the widgets it makes to the components that
 * drive them, through their public Ref fields and click handlers. BuildDeckScreen puts the
 * collection component on the page before anything else, since the tabs, the card grid and the
 * statistics popup all fill its fields or bind its methods. A tile is built in two halves, a bare
 * slot and a view of widgets, and the collection gets one builder for each so that a view can pass
 * from slot to slot. The popups and the page are built in full and then left inactive.
 */
#include "hub/deck/deck_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/deck/card_face.h"
#include "hub/deck/deck_card_info_panel.h"
#include "hub/deck/deck_card_item.h"
#include "hub/deck/deck_card_item_ui_view.h"
#include "hub/deck/deck_collection_script.h"
#include "hub/market/tezos_wallet_event.h"

namespace hub {

using namespace engine;

namespace {

// The offsets in the tile builders below are worked out against this height of 620. Measured down
// from the top, the card takes 16 to 386, the level 394 to 434, the bar 442 to 482 and the button
// 492 to 612, so making one of them taller means moving its neighbours.
constexpr Vec2 kTile{300, 620};
// The card on the tile, the bars under it and the tile's button share one width.
constexpr float kTileInner = 264;
// Both card faces of the purchase popups use this size, so the card looks the same before and
// after its upgrade.
constexpr Vec2 kPopupCard{280, 392};

// A pill over the top of the card: "UPGRADE!", "MAX LEVEL".
Node& Badge(Node& card, std::string name, std::string_view label, Color color) {
  // The positive offset lifts the pill 20 above the card's top edge, which leaves 36 of its 56 on
  // the card. Both badges of a tile take this same spot, so they would cover each other if shown
  // together.
  Node& badge =
      theme::Place(card, std::move(name), theme::Size{260, 56}, theme::At{0, 20}, theme::anchor::Top);
  theme::Decoration(badge, "UI/Pill", color);
  theme::TextOn(theme::Fill(badge, "Label"), label,
                theme::style::Bold.Sized(theme::size::Small).Coloured(theme::color::Ground));
  return badge;
}

// Title and value of one statistic in the info popup.
void StatRow(Node& parent, std::string name, Ref<ui::Text>& header, Ref<ui::Text>& value,
             Node** rowOut = nullptr) {
  // The two texts are handed back through references so that one function can fill any pair of
  // panel fields. The row itself is handed back only to a caller that passes rowOut.
  Node& row = theme::Row(parent, std::move(name), theme::size::Gap, 72);
  header = Ref<ui::Text>(theme::Label(row, "Header", "", theme::size::Body, theme::color::Muted));
  header->alignment = ui::TextAnchor::MiddleLeft;
  value = Ref<ui::Text>(theme::Label(row, "Value", "0", theme::size::Body, theme::color::Text));
  value->alignment = ui::TextAnchor::MiddleRight;
  value->face = FontFace::BodyBold;
  if (rowOut) *rowOut = &row;
}

}  // namespace

namespace {

// The card of a tile: its art and frame, the lock over a card not owned, the badges and the name plate.
Node& BuildTileCard(Node& tile, DeckTileParts& item) {
  // The card itself opens its statistics.
  Node& card = theme::Place(tile, "OpenCardInfoPanel", theme::Size{kTileInner, 370}, theme::At{0, -16},
                            theme::anchor::Top);
  auto& bg = card.Add<ui::Image>();
  item.cardBackground = Ref<ui::Image>(bg);
  auto& open = card.Add<ui::Button>();
  // The handler looks its tile up at the moment of the tap and does not capture the one it was
  // built under. A view can be lent to another tile later, and the same card must then open the
  // statistics of the tile that holds it now. A tap that finds no tile does nothing.
  open.OnClick(open, [card = Ref<Node>(card)] {
    if (auto* tile = TileOf(*card)) tile->OpenCardInfoPanel();
  });
  item.cardImage =
      theme::Decoration(theme::Fill(card, "cardImage", theme::Insets::All(14)), {}, Color::White(), true);
  item.CardTop = theme::Decoration(theme::Fill(card, "CardTop"));
  Node& shot =
      theme::Place(card, "shotTypeImage", theme::Size{60, 60}, theme::At{-10, -10}, theme::anchor::TopRight);
  item.shotTypeImage = theme::Decoration(shot, {}, Color::White(), true);
  Node& locked = theme::Fill(card, "lockedCard");
  theme::Decoration(locked, {}, theme::color::Scrim);
  theme::Decoration(theme::Place(locked, "Lock", theme::Size{96, 96}), "UI/Icons/Lock", Color::White(), true);
  item.lockedCard = Ref<Node>(locked);
  item.upgradeAvailable = Ref<Node>(Badge(card, "upgradeAvailable", "UPGRADE!", theme::color::Turf));
  item.maxLevelReached = Ref<Node>(Badge(card, "maxLevelReached", "MAX LEVEL", theme::color::Gold));

  // The name on the card's own name plate.
  item.Name =
      theme::TextOn(theme::Place(card, "Name", theme::Size{200, 56}, theme::At{0, -238}, theme::anchor::Top),
                    "", theme::style::Bold.Sized(theme::size::Small));
  // Like the card faces of the match, the plate's name shrinks to fit.
  item.Name->minFontSize = 24;
  return card;
}

// The card's level and its progress to the next.
void BuildTileProgress(Node& tile, DeckTileView& view) {
  // This takes the whole view and not only its parts, because the widgets made here are direct
  // children of the tile and each of them has to be listed in the view's nodes.
  DeckTileParts& item = view.parts;
  item.CardLevel = theme::TextOn(
      theme::Place(tile, "CardLevel", theme::Size{280, 40}, theme::At{0, -394}, theme::anchor::Top), "",
      theme::style::Small.Coloured(theme::color::Gold));
  view.nodes.emplace_back(item.CardLevel->node());
  Node& bar =
      theme::Place(tile, "ProgressBar", theme::Size{kTileInner, 40}, theme::At{0, -442}, theme::anchor::Top);
  view.nodes.emplace_back(bar);
  theme::Decoration(bar, "UI/Pill");
  auto& fill = theme::Decoration(theme::Fill(bar, "Progress"), {}, theme::color::Turf);
  // The bar grows by its fill amount and not by its width, and it starts empty until a card's
  // progress is put in.
  fill.type = ui::Image::Type::Filled;
  fill.fillAmount = 0;
  item.Progress = fill;
  item.ProgressRequired =
      theme::TextOn(theme::Fill(bar, "ProgressRequired"), "", theme::style::Bold.Sized(theme::size::Small));
  // The text is built so that its field refers to a real widget, but it is one unit in size and
  // hidden, so it takes no room between the level and the bar.
  item.ProgressTypeText = theme::TextOn(
      theme::Place(tile, "ProgressTypeText", theme::Size{1, 1}, theme::At{0, -434}, theme::anchor::Top), "",
      theme::style::Muted);
  view.nodes.emplace_back(item.ProgressTypeText->node());
  theme::Hide(item.ProgressTypeText);
}

// The unlock or upgrade button with its price, and the hint shown in its place.
void BuildTileButton(Node& tile, DeckTileView& view) {
  DeckTileParts& item = view.parts;
  auto& button = theme::GoldButton(tile, "ShowConfirmation", "UNLOCK");
  view.nodes.emplace_back(button.node());
  // Anchors and pivot all sit at the bottom centre, so the position below counts up from the
  // tile's bottom edge and the button covers 8 to 128.
  button.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  button.node().pivot = {0.5f, 0};
  button.node().SetSize({kTileInner, 120});
  button.node().anchoredPosition = {0, 8};
  // As with the card, the tile is looked up when the button is tapped, since the view may have
  // moved to another tile by then.
  button.OnClick(button, [node = Ref<Node>(button.node())] {
    if (auto* tile = TileOf(*node)) tile->ShowConfirmation();
  });
  item.Upgrade_UnlockBtn = Ref<ui::Button>(button);
  // The hint has the same size and place as the button, so one can stand in for the other without
  // moving anything else. The button is the one left showing here.
  item.ButtonHint = theme::TextOn(
      theme::Place(tile, "ButtonHint", theme::Size{kTileInner, 120}, theme::At{0, 8}, theme::anchor::Bottom),
      "", theme::style::Muted);
  view.nodes.emplace_back(item.ButtonHint->node());
  item.ButtonHint->wrap = true;
  theme::Hide(item.ButtonHint);
  ui::Text* label = theme::ButtonLabel(button);
  // The label and the price keep a clear gap between them, even for a four-digit price.
  label->node().SetAnchors({0, 0}, {0.56f, 1});
  // On a button 264 wide the label's anchors end at about 148 and this takes 20 off, leaving some
  // 128 for the word. The price starts at 0.6 of the width, about 158, so a change to either share
  // must keep the two apart.
  label->node().sizeDelta = {-20, -12};
  label->node().anchoredPosition = {14, 4};
  label->fontSize = theme::size::Small;
  label->alignment = ui::TextAnchor::MiddleLeft;
  // "UNLOCK" and "UPGRADE" shrink beside a four-digit price rather than lose letters.
  label->overflow = ui::TextOverflow::Shrink;
  label->minFontSize = 24;
  item.Upgrade_UnlockText = Ref<ui::Text>(*label);
  Node& cost = theme::Fill(button.node(), "Cost", {.top = 2, .bottom = 10, .right = 20});
  cost.SetAnchors({0.6f, 0}, {1, 1});
  item.Upgrade_UnlockCost = theme::TextOn(cost, "0",
                                          theme::style::Bold.Sized(theme::size::Small)
                                              .Coloured(theme::color::Ground)
                                              .Aligned(ui::TextAnchor::MiddleRight));
  item.Upgrade_UnlockCost->minFontSize = 24;
}

}  // namespace

// The size is set on the slot itself, because views come and go and the space a tile takes must
// not depend on having one.
DeckCardItem& BuildDeckTileSlot(Node& parent) {
  Node& tile = parent.AddChild("DeckCardItem");
  tile.SetSize(kTile);
  return tile.Add<DeckCardItem>();
}

// Each direct child added to the tile must end up in the view's nodes: the frame, the card, the
// level, the bar, the progress type, the button and the hint. The lender moves and checks only the
// nodes on that list, so one left out would stay behind on the old tile.
std::unique_ptr<DeckTileView> BuildDeckTileView(Node& tile) {
  auto view = std::make_unique<DeckTileView>();
  Node& frame = theme::Fill(tile, "Frame");
  auto& frameImage = frame.Add<ui::Image>();
  theme::SetSprite(frameImage, "UI/PanelDark");
  frameImage.type = ui::Image::Type::Sliced;
  view->nodes.emplace_back(frame);
  // Only the card's root is listed, since the art, lock, badges and name are its children and move
  // with it.
  view->nodes.emplace_back(BuildTileCard(tile, view->parts));
  BuildTileProgress(tile, *view);
  BuildTileButton(tile, *view);
  return view;
}

// A view attached here is not on any lender's list, so no lender takes it back or gives it to
// another tile.
DeckCardItem& BuildDeckTile(Node& parent) {
  DeckCardItem& item = BuildDeckTileSlot(parent);
  item.AttachView(BuildDeckTileView(item.node()));
  return item;
}

namespace {

// The two rows of tabs: the kind of card, and which of them show.
void BuildDeckTabs(Node& page, DeckCollectionScript& deck) {
  using D = DeckCollectionScript;
  Node& tabs = theme::TabBar(page, "TypeTabs", theme::size::FirstTabs);
  auto& batting =
      theme::Tab(tabs, "LoadBattingCards", "BATTING", deck, &D::LoadBattingCards, deck.BattingButton);
  auto& bowling =
      theme::Tab(tabs, "LoadBowlingCards", "BOWLING", deck, &D::LoadBowlingCards, deck.BowlingButton);
  auto& tokens = theme::Tab(tabs, "LoadNftCards", "TOKENS", deck, &D::LoadNftCards, deck.MyNftButton);

  Node& filters = theme::TabBar(page, "Filters", theme::size::PageBody);
  auto& all = theme::Tab(filters, "ShowAllCards", "ALL", deck, &D::ShowAllCards, deck.AllCards);
  auto& upgradable =
      theme::Tab(filters, "ShowUpgradable", "UPGRADABLE", deck, &D::ShowUpgradable, deck.UpgradeableCards);
  auto& unlockable =
      theme::Tab(filters, "ShowUnlockable", "UNLOCKABLE", deck, &D::ShowUnlockable, deck.UnlockableCards);
  // One tab is marked in each row, because the kind of card and the filter are two separate
  // choices.
  theme::SetTabSelected(batting, true);
  theme::SetTabSelected(bowling, false);
  theme::SetTabSelected(tokens, false);
  theme::SetTabSelected(all, true);
  theme::SetTabSelected(upgradable, false);
  theme::SetTabSelected(unlockable, false);
}

// The grid of tiles, under the header and both rows of tabs, and the line shown when it is empty.
void BuildCardsArea(Node& page, DeckCollectionScript& deck) {
  // The top inset starts from the offset of the filter row and adds the room under a tab bar, so
  // the list begins below the second row of tabs.
  Node& area =
      theme::Fill(page, "CardsArea",
                  theme::PageInsets(theme::size::PageBody + theme::size::UnderTabBar, theme::size::Gap));
  Node& content = theme::ScrollGrid(area, "CardsList", kTile, 3);
  deck.CatalogItems = Ref<Node>(content);
  // The spare node sits beside the list and not inside it, so waiting views take up no cell of the
  // grid.
  Node& spare = area.AddChild("SpareTileViews");
  spare.SetSize(kTile);
  spare.SetActive(false);
  deck.spareTileViews = Ref<Node>(spare);
  auto& message = theme::Label(area, "catalogText", "", theme::size::Body, theme::color::Muted);
  // The message stretches over the width of the area and hangs from its top edge, 160 high, where
  // the first tiles would otherwise be.
  message.node().SetAnchors({0, 1}, {1, 1});
  message.node().pivot = {0.5f, 1};
  message.node().sizeDelta = {0, 160};
  message.node().SetActive(false);
  deck.catalogText = Ref<ui::Text>(message);
}

// A popup that its close button hides.
theme::PopupParts ClosingPopup(Node& holder, std::string name, std::string_view title, Component& owner) {
  // The owner is only what the click handler is registered with. Closing hides the root and calls
  // nothing on the owner, so a popup that has to do more when it closes needs its own handler, as
  // the confirmation has.
  auto parts = theme::Popup(holder, std::move(name), title);
  parts.close->OnClick(owner, [root = Ref<Node>(*parts.root)] { theme::Hide(root); });
  return parts;
}

// The confirmation of an unlock or upgrade.
void BuildConfirmation(Node& holder, DeckCardItemUIView& view) {
  // This uses the plain popup because its close button has to go through the view's Close and not
  // merely hide the root.
  auto confirm = theme::Popup(holder, "ConfirmPurchasePanel", "CONFIRM");
  view.ConfirmPurchasePanel = Ref<Node>(*confirm.root);
  confirm.close->OnClick(view, &DeckCardItemUIView::Close);
  view.displayCard = Ref<CardFace>(BuildCardFace(*confirm.content, "displayCard", kPopupCard));
  auto& question = theme::Label(*confirm.content, "confirmPurchaseText", "", theme::size::Body);
  question.node().Add<ui::LayoutElement>().preferredHeight = 144;
  view.confirmPurchaseText = Ref<ui::Text>(question);
  Node& priceRow = theme::Row(*confirm.content, "PriceRow", 12, 72);
  // Without forced expansion the coin and the price keep their own widths and are not spread over
  // the whole row.
  priceRow.Get<ui::HorizontalLayout>()->childForceExpandWidth = false;
  theme::Icon(priceRow, "Coin", "Coin", 64);
  auto& price = theme::Label(priceRow, "confrimPrice", "0", theme::size::Heading, theme::color::Gold);
  price.face = FontFace::Display;
  price.node().Add<ui::LayoutElement>().preferredWidth = 240;
  view.confrimPrice = Ref<ui::Text>(price);
  auto& buy = theme::PrimaryButton(*confirm.content, "UnlockOrUpgradeCard", "CONFIRM");
  buy.OnClick(view, &DeckCardItemUIView::UnlockOrUpgradeCard);
  buy.oneTapAtATime = true;
  view.confirmPurchase = Ref<ui::Button>(buy);
  confirm.root->SetActive(false);
}

// What follows an upgrade to Rare or above: the upgraded card, which may become a token, and the claim.
void BuildUpgraded(Node& holder, DeckCardItemUIView& view) {
  auto upgraded = ClosingPopup(holder, "cardUpgradedPanel", "CARD UPGRADED", view);
  view.cardUpgradedPanel = Ref<Node>(*upgraded.root);
  view.upgradedDisplayCard =
      Ref<CardFace>(BuildCardFace(*upgraded.content, "upgradedDisplayCard", kPopupCard));
  view.cardUpgradedText =
      Ref<ui::Text>(theme::Label(*upgraded.content, "cardUpgradedText", "", theme::size::Body));
  // The claim component lives on the upgraded popup's root and shares the card face and the panel
  // with the confirmation view, so both work on the same widgets.
  auto& claim = upgraded.root->Add<TezosWalletEvent>();
  claim.upgradedCard = view.upgradedDisplayCard;
  claim.CardUpgradedPanel = view.cardUpgradedPanel;
  theme::GoldButton(*upgraded.content, "ClaimNft", "Claim as a token")
      .OnClick(claim, &TezosWalletEvent::ClaimNft);
  auto claimed = ClosingPopup(holder, "ClaimedNftPanel", "TOKEN CLAIM", view);
  claim.ClaimedNftPanel = Ref<Node>(*claimed.root);
  auto& done = theme::Label(*claimed.content, "NftClaimed",
                            "Your card is on its way to becoming a token. Find it under the token tab.",
                            theme::size::Body);
  auto& notYet = theme::Label(*claimed.content, "NftUnClaimed",
                              "Link a wallet in the card market first, then upgrade a card to claim it.",
                              theme::size::Body);
  auto& notSent = theme::Label(*claimed.content, "NftNotSent", "", theme::size::Body, theme::color::Danger);
  // The three outcome lines get the same height, so the popup keeps its layout whichever of them
  // is shown.
  for (ui::Text* line : {&done, &notYet, &notSent})
    line->node().Add<ui::LayoutElement>().preferredHeight = 160;
  claim.NftClaimed = Ref<Node>(done.node());
  claim.NftUnClaimed = Ref<Node>(notYet.node());
  claim.NftNotSent = Ref<ui::Text>(notSent);
  notSent.node().SetActive(false);
  claimed.root->SetActive(false);
  upgraded.root->SetActive(false);
}

// The card statistics.
void BuildCardInfo(Node& page, DeckCollectionScript& deck) {
  auto info = theme::Popup(page, "DeckCardInfoPanel", "");
  auto& panel = info.root->Add<DeckCardInfoPanel>();
  deck._cardInfoPanelScript = Ref<DeckCardInfoPanel>(panel);
  panel.panel = Ref<Node>(*info.root);
  info.close->OnClick(panel, &DeckCardInfoPanel::Close);
  auto& name = theme::Label(*info.content, "cardNameText", "", theme::size::Heading);
  name.face = FontFace::Display;
  panel.cardNameText = Ref<ui::Text>(name);
  Node& shown = info.content->AddChild("DisplayCardHolder");
  auto& shownSize = shown.Add<ui::LayoutElement>();
  // The layout must give the holder a tile's full height, as the tile inside has a fixed size and
  // does not shrink.
  shownSize.preferredHeight = kTile.y;
  // The popup reuses the tile of the grid but with a view of its own, so scrolling the list behind
  // it cannot take its widgets away.
  DeckCardItem& displayTile = BuildDeckTile(shown);
  displayTile.node().name = "displayCard";
  panel.displayCard = Ref<DeckCardItem>(displayTile);
  panel.temp = panel.displayCard;
  panel.cardDescText = Ref<ui::Text>(theme::MutedLabel(*info.content, "cardDescText", ""));
  StatRow(*info.content, "BallsPlayed", panel.BallsPlayedHeaderText, panel.BallsPlayedValue);
  StatRow(*info.content, "TotalFours", panel.TotalFoursHeaderText, panel.TotalFoursValueText);
  // The sixes row is the only one whose node the panel keeps, so that it can be reached as a whole
  // and not just through its two texts.
  Node* sixes = nullptr;
  StatRow(*info.content, "TotalSix", panel.TotalSixHeaderText, panel.TotalSixValueText, &sixes);
  panel.sixesRow = Ref<Node>(*sixes);
  StatRow(*info.content, "TotalRuns", panel.TotalRunsHeaderText, panel.TotalRunsValueText);
  info.root->SetActive(false);
}

}  // namespace

DeckCollectionScript& BuildDeckScreen(Node& parent) {
  Node& page = theme::Page(parent, "DeckScreen", theme::kTabbedBackground);
  auto& deck = page.Add<DeckCollectionScript>();
  deck.panel = Ref<Node>(page);
  // Neither builder captures anything, so the deck can go on calling them long after this function
  // has returned.
  deck.DeckCardItemTemplate = [](Node& p) -> DeckCardItem& { return BuildDeckTileSlot(p); };
  deck.DeckTileViewTemplate = [](Node& tile) { return BuildDeckTileView(tile); };
  theme::PageHeader(page, "DECK", "CloseDeck", deck, &DeckCollectionScript::Close);
  BuildDeckTabs(page, deck);
  BuildCardsArea(page, deck);

  Node& holder = theme::Fill(page, "Purchase");
  auto& view = holder.Add<DeckCardItemUIView>();
  deck.confirmationView = Ref<DeckCardItemUIView>(view);
  BuildConfirmation(holder, view);
  BuildUpgraded(holder, view);

  BuildCardInfo(page, deck);
  page.SetActive(false);
  return deck;
}

}  // namespace hub
