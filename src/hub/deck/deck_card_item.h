#pragma once
// One card tile of the deck: the card's art in its level's frame, its card XP against the next upgrade's
// requirement, and the button that unlocks a locked card or upgrades an owned one. A tile is locked,
// owned, upgradable (owned, below the top level and with enough card XP) or at the top level.
//
// A tile is its card and state; the widgets that draw it are a `DeckTileView` it may hold or not. The deck
// keeps a tile for every card of the catalogue but lends views only to the tiles in sight, so a tile
// scrolled away holds none and is drawn in full again when it is next lent one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace hub {

// The widgets of a tile, empty while it holds no view.
struct DeckTileParts {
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
  // Takes the button's place when the tile offers none, so the tile doesn't end in a blank.
  engine::Ref<engine::ui::Text> ButtonHint;
  engine::Ref<engine::Node> upgradeAvailable;
  engine::Ref<engine::Node> lockedCard;
  engine::Ref<engine::Node> maxLevelReached;
};

// One set of a tile's widgets and the child nodes of the tile that hold them, in drawing order. Its buttons
// act for whichever tile the nodes are under.
struct DeckTileView {
  std::vector<engine::Ref<engine::Node>> nodes;
  DeckTileParts parts;
};

class DeckCardItem final : public engine::Component, public DeckTileParts {
 public:
  static constexpr int kMaxLevel = 5;

  std::string Unlock_Sprite = "UI/ButtonGold";
  std::string Upgrade_Sprite = "UI/ButtonPrimary";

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

  // Moves the view's nodes under this tile and draws the tile's card and state in it.
  void AttachView(std::unique_ptr<DeckTileView> view);
  // Gives the view back, its nodes still under this tile; the tile keeps its state.
  std::unique_ptr<DeckTileView> DetachView();
  bool HasView() const { return view_ != nullptr; }

  static bool CheckCardIsLocked(const std::string& code);
  static int GetProgressRequired(const Orvane::Realtime::CatalogItem& upgrade) {
    return upgrade.item_property_metric_value;
  }
  bool GetIsLocked() const { return isLocked; }
  bool GetIsUpgradable() const { return isUpgradeable; }
  const std::optional<Orvane::Realtime::CatalogItem>& GetUpgrade() const { return thisUpgrade; }

 private:
  // What `Initialize` and `SetupProgress` show, drawn from the state alone; nothing without a view.
  void DrawCard();
  void DrawProgress();
  void DrawMaxLevel();
  // Shows the button with its label, cost and art; hidden, `label` is the hint in its place.
  void SetButton(bool shown, const std::string& label, int cost, const std::string& art);

  std::unique_ptr<DeckTileView> view_;
  // Which of the two have been called, so that a view lent later draws just what they set.
  bool initialized_ = false, progressSet_ = false;
};

// The tile a view's node belongs to, for the view's buttons.
DeckCardItem* TileOf(const engine::Node& viewNode);

}  // namespace hub
