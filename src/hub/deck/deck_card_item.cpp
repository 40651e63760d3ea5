/*
 * Keeps a card tile's state apart from the widgets that draw it. Initialize and SetupProgress
 * store state and then call the drawing methods, which do nothing without a view; AttachView runs
 * the same methods later, so the result doesn't depend on whether the data or the view came first.
 * Initialize has to come before SetupProgress, which measures card XP against the upgrade and lock
 * that Initialize sets. Taps leave the tile as events, so it holds no reference to the panels that
 * answer them.
 */
#include "hub/deck/deck_card_item.h"

#include <algorithm>

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/deck/card_face.h"
#include "hub/deck/deck_events.h"
#include "match/cards/resource_provide.h"

namespace hub {

using namespace engine;

DeckCardItem* TileOf(const Node& viewNode) {
  // Looks just one level up, so the node must be a direct child of the tile, as those in
  // DeckTileView::nodes are.
  Node* tile = viewNode.Parent();
  return tile ? tile->Get<DeckCardItem>() : nullptr;
}

bool DeckCardItem::CheckCardIsLocked(const std::string& code) {
  return ResourceProvide::GetCardLockStatus(code);
}

void DeckCardItem::AttachView(std::unique_ptr<DeckTileView> view) {
  if (!view) return;
  for (auto& part : view->nodes)
    if (part) part->SetParent(node());
  static_cast<DeckTileParts&>(*this) = view->parts;
  // The view has to be in place before the drawing below, since DrawCard and DrawProgress return
  // while view_ is null.
  view_ = std::move(view);
  // The art of the tile that held the view last is not this one's: a card without art of its own shows
  // none, as on a view just built.
  for (const auto* image : {&cardImage, &cardBackground, &CardTop})
    if (*image) (*image)->sprite = nullptr;
  if (initialized_) DrawCard();
  if (progressSet_) DrawProgress();
}

std::unique_ptr<DeckTileView> DeckCardItem::DetachView() {
  // Clearing the references keeps later state changes from writing into widgets that another tile
  // may hold by then.
  static_cast<DeckTileParts&>(*this) = {};
  return std::move(view_);
}

void DeckCardItem::SetButton(bool shown, const std::string& label, int cost, const std::string& art) {
  if (ButtonHint) {
    // The hint and the button swap places, so the label goes to just one of them. Cost and art are
    // ignored for a hidden button.
    ButtonHint->node().SetActive(!shown);
    if (!shown) ButtonHint->text = label;
  }
  if (!Upgrade_UnlockBtn) return;
  Upgrade_UnlockBtn->node().SetActive(shown);
  if (!shown) return;
  theme::SetText(Upgrade_UnlockText, label);
  theme::SetText(Upgrade_UnlockCost, std::to_string(cost));
  if (auto* image = Upgrade_UnlockBtn->node().Get<ui::Image>()) theme::SetSprite(*image, art);
}

void DeckCardItem::Initialize(const Orvane::Realtime::CatalogItem& card) {
  Initialize(card, CheckCardIsLocked(card.code));
}

void DeckCardItem::Initialize(const Orvane::Realtime::CatalogItem& card, bool locked) {
  thisCard = card;
  thisUpgrade = ResourceProvide::GetUpgrade(card.level, card.item_type);
  isLocked = locked;
  // A locked card can't be upgradable. For an unlocked one the flag keeps its old value until
  // SetupProgress works it out.
  if (isLocked) isUpgradeable = false;
  initialized_ = true;
  DrawCard();
}

void DeckCardItem::DrawCard() {
  if (!view_) return;
  const auto& card = thisCard;
  std::string levelName = ResourceProvide::GetCardFromLevel(card.level);
  theme::SetText(Name, card.name);
  theme::SetText(CardLevel, ResourceProvide::DisplayLevel(card.level));
  if (cardImage) SetCardArt(*cardImage, levelName, card.name);
  if (cardBackground)
    if (auto s = ResourceProvide::GetCardTypeBG(levelName)) cardBackground->sprite = s;
  if (CardTop)
    if (auto s = ResourceProvide::GetCardTypeTop(levelName)) CardTop->sprite = s;
  theme::SetShown(lockedCard, isLocked);
  if (isLocked) {
    theme::SetShown(upgradeAvailable, false);
    SetButton(true, "UNLOCK", card.price, Unlock_Sprite);
  }
  if (shotTypeImage)
    theme::SetSprite(*shotTypeImage, card.item_type == "bowl" ? "UI/Icons/Ball" : "UI/Icons/Bat");
}

void DeckCardItem::SetupProgress(const Tessaro::Pitchfall::CardData& data) {
  thisCardData = data;
  if (!thisUpgrade) {
    // No upgrade catalogue for this card type: no progress and no upgrade.
    isUpgradeable = false;
  } else if (!isLocked) {
    // Reaching the requirement is enough: with 100 required, 100 XP makes the card upgradable and
    // 99 doesn't.
    isUpgradeable = data.xp_total >= GetProgressRequired(*thisUpgrade);
  }
  if (data.level >= kMaxLevel) isUpgradeable = false;
  progressSet_ = true;
  DrawProgress();
}

void DeckCardItem::DrawProgress() {
  if (!view_) return;
  const auto& data = thisCardData;
  // A reused view may still show the mark of the tile that had it before.
  theme::SetShown(maxLevelReached, false);
  if (!thisUpgrade) {
    if (ProgressTypeText) ProgressTypeText->text.clear();
    if (ProgressRequired) ProgressRequired->text.clear();
    theme::SetFill(Progress, 0);
    theme::SetShown(upgradeAvailable, false);
    if (!isLocked) SetButton(false, "", 0, "");
    if (data.level >= kMaxLevel) DrawMaxLevel();
    return;
  }
  int required = GetProgressRequired(*thisUpgrade);
  theme::SetText(ProgressTypeText, "Card XP");
  if (ProgressRequired)
    ProgressRequired->text = std::to_string(data.xp_total) + "/" + std::to_string(required);
  if (Progress) {
    // 30 of 120 XP fills a quarter of the bar and 150 of 120 is held at full. A requirement of
    // zero or less gives a full bar without a division.
    Progress->fillAmount =
        required > 0 ? std::clamp(static_cast<float>(data.xp_total) / static_cast<float>(required), 0.f, 1.f)
                     : 1.f;
  }
  if (!isLocked) {
    theme::SetShown(lockedCard, false);
    if (data.xp_total < required) {
      SetButton(false, "Play matches to earn Card XP", 0, "");
      theme::SetShown(upgradeAvailable, false);
    } else {
      theme::SetShown(upgradeAvailable, true);
      SetButton(true, "UPGRADE", thisUpgrade->price, Upgrade_Sprite);
    }
  }
  // Comes last because it must override the badge and the upgrade button that enough card XP has
  // just shown.
  if (data.level >= kMaxLevel) DrawMaxLevel();
}

void DeckCardItem::SetMaxLevel() {
  isUpgradeable = false;
  DrawMaxLevel();
}

void DeckCardItem::DrawMaxLevel() {
  theme::SetShown(upgradeAvailable, false);
  theme::SetShown(maxLevelReached, true);
  // The top level has nothing to upgrade to, so it offers no button either.
  if (!isLocked) SetButton(false, "Top level reached", 0, "");
}

void DeckCardItem::ShowConfirmation() {
  // A copy hands over the tile it stands for, so the purchase redraws the deck tile and not the
  // copy.
  foundation::Utils::EventAsync(ShowPurchaseUIEvent(standsFor ? *standsFor : *this));
}

void DeckCardItem::OpenCardInfoPanel() {
  if (standsFor) return;
  foundation::Utils::EventAsync(OnDeckCardButtonEvent(*this));
}

}  // namespace hub
