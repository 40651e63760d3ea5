#pragma once
// One card tile of the deck: the card's art in its level's frame, its card XP against the next upgrade's
// requirement, and the button that unlocks a locked card or upgrades an owned one. A tile is locked,
// owned, upgradable (owned, below the top level and with enough card XP) or at the top level.
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace hub {

class DeckCardItem final : public engine::Component {
 public:
  static constexpr int kMaxLevel = 5;

  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::ui::Image> CardTop;
  engine::Ref<engine::ui::Text> ProgressTypeText;
  engine::Ref<engine::ui::Text> ProgressRequired;
  engine::Ref<engine::ui::Text> CardLevel;
  engine::Ref<engine::ui::Image> Progress;
  engine::Ref<engine::ui::Image> cardImage;
  engine::Ref<engine::ui::Image> cardBackground;
  engine::Ref<engine::ui::Image> shotTypeImage;
  engine::Ref<engine::ui::Button> Upgrade_UnlockBtn;
  engine::Ref<engine::ui::Text> Upgrade_UnlockText;
  engine::Ref<engine::ui::Text> Upgrade_UnlockCost;
  std::string Unlock_Sprite = "UI/ButtonGold";
  std::string Upgrade_Sprite = "UI/ButtonPrimary";
  engine::Ref<engine::Node> upgradeAvailable;
  engine::Ref<engine::Node> lockedCard;
  engine::Ref<engine::Node> maxLevelReached;

  bool isLocked = true;
  Orvane::Realtime::CatalogItem thisCard;
  Tessaro::Pitchfall::CardData thisCardData;
  std::optional<Orvane::Realtime::CatalogItem> thisUpgrade;
  bool isUpgradeable = false;
  // Set on a copy that shows another tile (the statistics popup's big card): its unlock or upgrade acts for
  // that tile, and it opens no statistics of its own.
  engine::Ref<DeckCardItem> standsFor;

  // `card.level` is the owned level (1 for a card the player doesn't own).
  void Initialize(const Orvane::Realtime::CatalogItem& card);
  // The same, with the lock already known (a deck build reads the owned cards once for all its tiles).
  void Initialize(const Orvane::Realtime::CatalogItem& card, bool locked);
  void SetupProgress(const Tessaro::Pitchfall::CardData& data);
  void ShowConfirmation();
  void OpenCardInfoPanel();
  void SetMaxLevel();

  static bool CheckCardIsLocked(const std::string& code);
  static int GetProgressRequired(const Orvane::Realtime::CatalogItem& upgrade) {
    return upgrade.item_property_metric_value;
  }
  bool GetIsLocked() const { return isLocked; }
  bool GetIsUpgradable() const { return isUpgradeable; }
  const std::optional<Orvane::Realtime::CatalogItem>& GetUpgrade() const { return thisUpgrade; }

 private:
  void SetButton(bool shown, const std::string& label, int cost, const std::string& art);
};

}  // namespace hub
