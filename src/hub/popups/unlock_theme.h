#pragma once
// The small popups the hub's economy screens share: the unlock popup for one purchasable item (a store item,
// an avatar or a game theme), the congratulations panel that shows what was granted, the panel for a balance
// that is too low, and a button that stays usable while the coin total is not negative.
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"
#include "platform/rest/records.h"

namespace hub {

class CongratulationsPanelScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> itemNameText, itemStatusText, itemAmountText;
  engine::Ref<engine::ui::Image> ItemImage;
  engine::Ref<engine::ui::ParticleSystem> Confitee;
  std::string Sprite = "UI/Icons/Rewards";
  std::string rewardCoinSprite = "UI/Icons/Coin", rewardStarSprite = "UI/Icons/Gem";

  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }
  void SetRewardSprite(const std::string& itemCode);

 protected:
  void OnEnable() override;
};

class UnlockTheme final : public engine::Component {
 public:
  engine::ui::Signal<> UnlockWithCoinsCallback;
  engine::ui::Signal<> UnlockWithvideoCallback;
  engine::ui::Signal<> closeButtonCallback;
  // The grant: the screen that opens the popup listens here.
  engine::ui::Signal<> UserEarnedRewardCallback;
  engine::ui::Signal<> StoreButtonCallback;

  engine::Ref<engine::Node> AdLoadingPanel;
  engine::Ref<engine::ui::Image> ThemeImage;
  engine::Ref<engine::ui::Text> ThemeName;
  engine::Ref<engine::ui::Text> Price;
  engine::Ref<engine::ui::Image> PriceLogo;
  bool showAd = false;
  bool rewardSucess = false;
  engine::Ref<CongratulationsPanelScript> congratulationsPanel;
  engine::Ref<engine::Node> ErrorPanel;
  engine::Ref<engine::Node> InsufficeientPanel;
  engine::Ref<engine::Node> panel;
  std::string AdReedemCode;
  std::string purchaseCode;
  // The currency icon last chosen; empty for none.
  std::string s;

  void Show() { node().SetActive(true); }
  // Opens the popup for one item: its picture, its code, and what runs when it is granted. Only the item the
  // popup was opened for last is granted: earlier openers don't hear of it.
  void OpenFor(const std::string& code, engine::SpritePtr picture, std::function<void()> granted);
  // What runs when the item of this opening is granted, bound to `owner`; it replaces the previous opening's.
  template <class C>
  void GrantTo(C& owner, void (C::*method)()) {
    SetGrant(UserEarnedRewardCallback.Add(owner, method));
  }
  void UnlockPanel();
  void closeButton();
  void StoreButton();
  // Buys the item through the cache's unlock purchase and hands the reply to Status.
  void UnlockWithCoins();
  void UnlockWithvideo() {}
  void RewardAdSucess() { rewardSucess = true; }
  void Status(const Orvane::Realtime::InternalPurchaseResponse& reply,
              const std::optional<std::string>& status, const Orvane::Realtime::CatalogItem* item);
  engine::Routine AfterRewardSucess(Orvane::Realtime::RedeemResponse res);

  // The catalog entry the popup was last filled for.
  const std::optional<Orvane::Realtime::CatalogItem>& Item() const { return item_; }

 protected:
  void OnEnable() override;
  void OnStart() override { rewardSucess = false; }
  void OnUpdate() override;
  void OnDestroy() override { rewardSucess = false; }

 private:
  // The grant listener of the current opening; other listeners of the grant stay.
  void SetGrant(int id);
  int grant_ = 0;

  static std::optional<Orvane::Realtime::CatalogItem> LookUp(const std::string& code);
  void ShowGranted(const Orvane::Realtime::CatalogItem* item);

  std::optional<Orvane::Realtime::CatalogItem> item_;
};

class InsufficientCoins final : public engine::Component {
 public:
  engine::ui::Signal<> CloseCallback, WatchVideoCallback, BuyCallback;
  void Close() { CloseCallback.Invoke(); }
  void WatchVideo() { WatchVideoCallback.Invoke(); }
  void BuyCoins() { BuyCallback.Invoke(); }
};

// Keeps the button on its node usable while the stored coin total is not negative.
class CheckMinimumBet final : public engine::Component {
 public:
  void BetAmount();
  // Adds the whole number typed in the field to the stored coin total; other text changes nothing.
  void BetAmount(const engine::ui::InputField& field);

 protected:
  void OnEnable() override { Apply(); }
  void OnUpdate() override { Apply(); }

 private:
  void Apply();
};

}  // namespace hub
