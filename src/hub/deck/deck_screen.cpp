#include "hub/deck/deck_screen.h"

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

constexpr Vec2 kTile{300, 620};

ui::Text& TextIn(Node& parent, std::string name, Vec2 at, Vec2 sizeUnits, float fontSize, Color color,
                 FontFace face = FontFace::Body) {
  Node& node = parent.AddChild(std::move(name));
  node.SetAnchors({0.5f, 1}, {0.5f, 1});
  node.pivot = {0.5f, 1};
  node.SetSize(sizeUnits);
  node.anchoredPosition = at;
  auto& t = node.Add<ui::Text>("");
  t.fontSize = fontSize;
  t.minFontSize = std::min(fontSize, theme::size::Small);
  t.color = color;
  t.face = face;
  t.overflow = ui::TextOverflow::Shrink;
  t.wrap = false;
  t.raycastTarget = false;
  return t;
}

Node& Badge(Node& parent, std::string name, std::string_view label, Color color, Vec2 at) {
  Node& badge = parent.AddChild(std::move(name));
  badge.SetAnchors({0.5f, 1}, {0.5f, 1});
  badge.SetSize({260, 56});
  badge.anchoredPosition = at;
  auto& bg = badge.Add<ui::Image>();
  theme::SetSprite(bg, "UI/Pill");
  bg.type = ui::Image::Type::Sliced;
  bg.color = color;
  bg.raycastTarget = false;
  Node& text = badge.AddChild("Label");
  text.Stretch();
  auto& t = text.Add<ui::Text>(std::string(label));
  t.fontSize = theme::size::Small;
  t.face = FontFace::BodyBold;
  t.overflow = ui::TextOverflow::Shrink;
  t.wrap = false;
  t.color = theme::color::Ground;
  t.raycastTarget = false;
  return badge;
}

// Title and value of one statistic in the info popup.
void StatRow(Node& parent, std::string name, Ref<ui::Text>& header, Ref<ui::Text>& value,
             Node** rowOut = nullptr) {
  Node& row = theme::Row(parent, std::move(name), theme::size::Gap, 72);
  header = Ref<ui::Text>(theme::Label(row, "Header", "", theme::size::Body, theme::color::Muted));
  header->alignment = ui::TextAnchor::MiddleLeft;
  value = Ref<ui::Text>(theme::Label(row, "Value", "0", theme::size::Body, theme::color::Text));
  value->alignment = ui::TextAnchor::MiddleRight;
  value->face = FontFace::BodyBold;
  if (rowOut) *rowOut = &row;
}

}  // namespace

DeckCardItem& BuildDeckTile(Node& parent) {
  Node& tile = parent.AddChild("DeckCardItem");
  tile.SetSize(kTile);
  auto& item = tile.Add<DeckCardItem>();
  auto& frame = tile.Add<ui::Image>();
  theme::SetSprite(frame, "UI/PanelDark");
  frame.type = ui::Image::Type::Sliced;
  // The card itself opens its statistics.
  Node& card = tile.AddChild("OpenCardInfoPanel");
  card.SetAnchors({0.5f, 1}, {0.5f, 1});
  card.pivot = {0.5f, 1};
  card.SetSize({264, 370});
  card.anchoredPosition = {0, -16};
  auto& bg = card.Add<ui::Image>();
  item.cardBackground = Ref<ui::Image>(bg);
  card.Add<ui::Button>().OnClick(item, &DeckCardItem::OpenCardInfoPanel);
  Node& art = card.AddChild("cardImage");
  art.Stretch();
  art.sizeDelta = {-28, -28};
  auto& artImage = art.Add<ui::Image>();
  artImage.preserveAspect = true;
  artImage.raycastTarget = false;
  item.cardImage = Ref<ui::Image>(artImage);
  Node& top = card.AddChild("CardTop");
  top.Stretch();
  auto& topImage = top.Add<ui::Image>();
  topImage.raycastTarget = false;
  item.CardTop = Ref<ui::Image>(topImage);
  Node& shot = card.AddChild("shotTypeImage");
  shot.SetAnchors({1, 1}, {1, 1});
  shot.SetSize({60, 60});
  shot.anchoredPosition = {-40, -40};
  auto& shotImage = shot.Add<ui::Image>();
  shotImage.preserveAspect = true;
  shotImage.raycastTarget = false;
  item.shotTypeImage = Ref<ui::Image>(shotImage);
  Node& locked = card.AddChild("lockedCard");
  locked.Stretch();
  locked.Add<ui::Image>(theme::color::Scrim).raycastTarget = false;
  Node& lockIcon = locked.AddChild("Lock");
  lockIcon.SetSize({96, 96});
  auto& lockImage = lockIcon.Add<ui::Image>();
  theme::SetSprite(lockImage, "UI/Icons/Lock");
  lockImage.preserveAspect = true;
  lockImage.raycastTarget = false;
  item.lockedCard = Ref<Node>(locked);
  item.upgradeAvailable = Ref<Node>(Badge(card, "upgradeAvailable", "UPGRADE!", theme::color::Turf, {0, -8}));
  item.maxLevelReached = Ref<Node>(Badge(card, "maxLevelReached", "MAX LEVEL", theme::color::Gold, {0, -8}));

  // The name on the card's own name plate.
  item.Name = Ref<ui::Text>(
      TextIn(card, "Name", {0, -238}, {200, 56}, theme::size::Small, theme::color::Text, FontFace::BodyBold));
  // Like the card faces of the match, the plate's name shrinks to fit.
  item.Name->minFontSize = 24;
  item.CardLevel =
      Ref<ui::Text>(TextIn(tile, "CardLevel", {0, -394}, {280, 40}, theme::size::Small, theme::color::Gold));
  Node& bar = tile.AddChild("ProgressBar");
  bar.SetAnchors({0.5f, 1}, {0.5f, 1});
  bar.pivot = {0.5f, 1};
  bar.SetSize({264, 40});
  bar.anchoredPosition = {0, -442};
  auto& track = bar.Add<ui::Image>();
  theme::SetSprite(track, "UI/Pill");
  track.type = ui::Image::Type::Sliced;
  track.raycastTarget = false;
  Node& fill = bar.AddChild("Progress");
  fill.Stretch();
  auto& fillImage = fill.Add<ui::Image>(theme::color::Turf);
  fillImage.type = ui::Image::Type::Filled;
  fillImage.fillAmount = 0;
  fillImage.raycastTarget = false;
  item.Progress = Ref<ui::Image>(fillImage);
  Node& progressText = bar.AddChild("ProgressRequired");
  progressText.Stretch();
  auto& pt = progressText.Add<ui::Text>("");
  pt.fontSize = theme::size::Small;
  pt.face = FontFace::BodyBold;
  pt.overflow = ui::TextOverflow::Shrink;
  pt.wrap = false;
  pt.raycastTarget = false;
  item.ProgressRequired = Ref<ui::Text>(pt);
  item.ProgressTypeText = Ref<ui::Text>(
      TextIn(tile, "ProgressTypeText", {0, -434}, {1, 1}, theme::size::Small, theme::color::Muted));
  item.ProgressTypeText->node().SetActive(false);

  auto& button = theme::GoldButton(tile, "ShowConfirmation", "UNLOCK");
  button.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  button.node().pivot = {0.5f, 0};
  button.node().SetSize({264, 120});
  button.node().anchoredPosition = {0, 8};
  button.OnClick(item, &DeckCardItem::ShowConfirmation);
  item.Upgrade_UnlockBtn = Ref<ui::Button>(button);
  item.ButtonHint =
      Ref<ui::Text>(TextIn(tile, "ButtonHint", {0, 0}, {264, 120}, theme::size::Small, theme::color::Muted));
  item.ButtonHint->node().SetAnchors({0.5f, 0}, {0.5f, 0});
  item.ButtonHint->node().pivot = {0.5f, 0};
  item.ButtonHint->node().anchoredPosition = {0, 8};
  item.ButtonHint->wrap = true;
  item.ButtonHint->node().SetActive(false);
  ui::Text* label = theme::ButtonLabel(button);
  // The label and the price keep a clear gap between them, even for a four-digit price.
  label->node().SetAnchors({0, 0}, {0.56f, 1});
  label->node().sizeDelta = {-20, -12};
  label->node().anchoredPosition = {14, 4};
  label->fontSize = theme::size::Small;
  label->alignment = ui::TextAnchor::MiddleLeft;
  // "UNLOCK" and "UPGRADE" shrink beside a four-digit price rather than lose letters.
  label->overflow = ui::TextOverflow::Shrink;
  label->minFontSize = 24;
  item.Upgrade_UnlockText = Ref<ui::Text>(*label);
  Node& cost = button.node().AddChild("Cost");
  cost.SetAnchors({0.6f, 0}, {1, 1});
  cost.sizeDelta = {-20, -12};
  cost.anchoredPosition = {-10, 4};
  auto& costText = cost.Add<ui::Text>("0");
  costText.fontSize = theme::size::Small;
  costText.minFontSize = 24;
  costText.face = FontFace::BodyBold;
  costText.color = theme::color::Ground;
  costText.alignment = ui::TextAnchor::MiddleRight;
  costText.overflow = ui::TextOverflow::Shrink;
  costText.wrap = false;
  costText.raycastTarget = false;
  item.Upgrade_UnlockCost = Ref<ui::Text>(costText);
  return item;
}

DeckCollectionScript& BuildDeckScreen(Node& parent) {
  Node& page = theme::Page(parent, "DeckScreen", theme::kTabbedBackground);
  auto& deck = page.Add<DeckCollectionScript>();
  deck.panel = Ref<Node>(page);
  deck.DeckCardItemTemplate = [](Node& p) -> DeckCardItem& { return BuildDeckTile(p); };
  theme::PageHeader(page, "DECK", "CloseDeck", deck, &DeckCollectionScript::Close);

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
  theme::SetTabSelected(batting, true);
  theme::SetTabSelected(bowling, false);
  theme::SetTabSelected(tokens, false);
  theme::SetTabSelected(all, true);
  theme::SetTabSelected(upgradable, false);
  theme::SetTabSelected(unlockable, false);

  // Under the header and both rows of tabs.
  Node& area =
      theme::Fill(page, "CardsArea",
                  theme::PageInsets(theme::size::PageBody + theme::size::UnderTabBar, theme::size::Gap));
  Node& content = theme::ScrollGrid(area, "CardsList", kTile, 3);
  deck.CatalogItems = Ref<Node>(content);
  auto& message = theme::Label(area, "catalogText", "", theme::size::Body, theme::color::Muted);
  message.node().SetAnchors({0, 1}, {1, 1});
  message.node().pivot = {0.5f, 1};
  message.node().sizeDelta = {0, 160};
  message.node().SetActive(false);
  deck.catalogText = Ref<ui::Text>(message);

  // The confirmation of an unlock or upgrade, and what follows an upgrade to Rare or above.
  Node& holder = page.AddChild("Purchase");
  holder.Stretch();
  auto& view = holder.Add<DeckCardItemUIView>();
  deck.confirmationView = Ref<DeckCardItemUIView>(view);
  auto confirm = theme::Popup(holder, "ConfirmPurchasePanel", "CONFIRM");
  view.ConfirmPurchasePanel = Ref<Node>(*confirm.root);
  confirm.close->OnClick(view, &DeckCardItemUIView::Close);
  view.displayCard = Ref<CardFace>(BuildCardFace(*confirm.content, "displayCard", {280, 392}));
  auto& question = theme::Label(*confirm.content, "confirmPurchaseText", "", theme::size::Body);
  question.node().Add<ui::LayoutElement>().preferredHeight = 144;
  view.confirmPurchaseText = Ref<ui::Text>(question);
  Node& priceRow = theme::Row(*confirm.content, "PriceRow", 12, 72);
  priceRow.Get<ui::HorizontalLayout>()->childForceExpandWidth = false;
  theme::Icon(priceRow, "Coin", "Coin", 64);
  auto& price = theme::Label(priceRow, "confrimPrice", "0", theme::size::Heading, theme::color::Gold);
  price.face = FontFace::Display;
  price.node().Add<ui::LayoutElement>().preferredWidth = 240;
  view.confrimPrice = Ref<ui::Text>(price);
  auto& buy = theme::PrimaryButton(*confirm.content, "UnlockOrUpgradeCard", "CONFIRM");
  buy.OnClick(view, &DeckCardItemUIView::UnlockOrUpgradeCard);
  view.confirmPurchase = Ref<ui::Button>(buy);
  confirm.root->SetActive(false);

  auto upgraded = theme::Popup(holder, "cardUpgradedPanel", "CARD UPGRADED");
  view.cardUpgradedPanel = Ref<Node>(*upgraded.root);
  Ref<Node> upgradedRoot(*upgraded.root);
  upgraded.close->OnClick(view, [upgradedRoot] {
    if (upgradedRoot) upgradedRoot->SetActive(false);
  });
  view.upgradedDisplayCard =
      Ref<CardFace>(BuildCardFace(*upgraded.content, "upgradedDisplayCard", {280, 392}));
  view.cardUpgradedText =
      Ref<ui::Text>(theme::Label(*upgraded.content, "cardUpgradedText", "", theme::size::Body));
  // A card upgraded to Rare or above may become a token.
  auto& claim = upgraded.root->Add<TezosWalletEvent>();
  claim.upgradedCard = view.upgradedDisplayCard;
  claim.CardUpgradedPanel = view.cardUpgradedPanel;
  theme::GoldButton(*upgraded.content, "ClaimNft", "Claim as a token")
      .OnClick(claim, &TezosWalletEvent::ClaimNft);
  auto claimed = theme::Popup(holder, "ClaimedNftPanel", "TOKEN CLAIM");
  claim.ClaimedNftPanel = Ref<Node>(*claimed.root);
  Ref<Node> claimedRoot(*claimed.root);
  claimed.close->OnClick(view, [claimedRoot] {
    if (claimedRoot) claimedRoot->SetActive(false);
  });
  auto& done = theme::Label(*claimed.content, "NftClaimed",
                            "Your card is on its way to becoming a token. Find it under the token tab.",
                            theme::size::Body);
  auto& notYet = theme::Label(*claimed.content, "NftUnClaimed",
                              "Link a wallet in the card market first, then upgrade a card to claim it.",
                              theme::size::Body);
  auto& notSent = theme::Label(*claimed.content, "NftNotSent", "", theme::size::Body, theme::color::Danger);
  for (ui::Text* line : {&done, &notYet, &notSent})
    line->node().Add<ui::LayoutElement>().preferredHeight = 160;
  claim.NftClaimed = Ref<Node>(done.node());
  claim.NftUnClaimed = Ref<Node>(notYet.node());
  claim.NftNotSent = Ref<ui::Text>(notSent);
  notSent.node().SetActive(false);
  claimed.root->SetActive(false);
  upgraded.root->SetActive(false);

  // The card statistics.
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
  shownSize.preferredHeight = kTile.y;
  DeckCardItem& displayTile = BuildDeckTile(shown);
  displayTile.node().name = "displayCard";
  panel.displayCard = Ref<DeckCardItem>(displayTile);
  panel.temp = panel.displayCard;
  panel.cardDescText = Ref<ui::Text>(theme::MutedLabel(*info.content, "cardDescText", ""));
  StatRow(*info.content, "BallsPlayed", panel.BallsPlayedHeaderText, panel.BallsPlayedValue);
  StatRow(*info.content, "TotalFours", panel.TotalFoursHeaderText, panel.TotalFoursValueText);
  Node* sixes = nullptr;
  StatRow(*info.content, "TotalSix", panel.TotalSixHeaderText, panel.TotalSixValueText, &sixes);
  panel.sixesRow = Ref<Node>(*sixes);
  StatRow(*info.content, "TotalRuns", panel.TotalRunsHeaderText, panel.TotalRunsValueText);
  info.root->SetActive(false);

  page.SetActive(false);
  return deck;
}

}  // namespace hub
