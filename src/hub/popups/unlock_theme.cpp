/*
 * Runs one purchase popup from its opening to the grant. OpenFor stores the item code, swaps the
 * grant listener and shows the popup; UnlockPanel then looks the code up and keeps the entry in
 * item_, which the coin purchase buys. The reply to that purchase arrives in Status. A rewarded
 * video only raises a flag, which OnUpdate turns into a redeem call and a routine that waits for
 * the end of the frame. Both ways of paying lead to the congratulations panel and to
 * UserEarnedRewardCallback.
 */
#include "hub/popups/unlock_theme.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "foundation/preferences/preferences.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using Orvane::SessionPreferences;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

namespace {
// Both grant paths, coins and video, show this line.
constexpr const char* kEquipped = "YOU HAVE SUCCESSFULLY EQUIPPED";

// The picture of a granted item: store art first, then the avatars.
void SetItemPicture(engine::ui::Image& image, const std::string& logo) {
  // Without the asset service, or when neither lookup below finds a sprite, the image keeps the
  // picture it had.
  auto* assets = image.node().GetRuntime().Service<engine::Assets>();
  if (!assets) return;
  if (auto sprite = assets->LoadSprite("Catalogs/" + logo)) {
    image.sprite = sprite;
  } else if (auto avatar = AvatarSprite(image.node(), logo)) {
    image.sprite = avatar;
  }
}
}  // namespace

// --- Congratulations
// -----------------------------------------------------------------------------------------

void CongratulationsPanelScript::OnEnable() {
  // The default picture is set again at each enabling, so a caller with a picture of its own has
  // to set it after Show.
  if (Confitee) Confitee->Play();
  if (ItemImage) theme::SetSprite(*ItemImage, Sprite);
}

// Only the code "star" picks the star sprite; any other code, the empty one included, gives the
// coin.
void CongratulationsPanelScript::SetRewardSprite(const std::string& itemCode) {
  if (ItemImage) theme::SetSprite(*ItemImage, itemCode == "star" ? rewardStarSprite : rewardCoinSprite);
}

// --- Unlock popup ------------------------------------------------------------------------------------------

std::optional<CatalogItem> UnlockTheme::LookUp(const std::string& code) {
  // The entry is returned as a copy, so the popup holds no pointer into the cache.
  auto cache = OrvaneIngameApiManager::Instance;
  if (!cache) return std::nullopt;
  if (const CatalogItem* item = cache->ItemId(code)) return *item;
  // An avatar's code passes here too, so this line in the log doesn't mean that the whole lookup
  // failed.
  engine::log::Error("itemNull...{}", code);
  if (const CatalogItem* avatar = cache->AvatsrId(code)) return *avatar;
  return std::nullopt;
}

// A null picture leaves the one already shown. The codes are stored before Show because OnEnable
// fills the panel from purchaseCode. An empty `granted` clears the previous opening's listener, so
// GrantTo has to be called after this, not before.
void UnlockTheme::OpenFor(const std::string& code, engine::SpritePtr picture, std::function<void()> granted) {
  if (ThemeImage && picture) ThemeImage->sprite = std::move(picture);
  AdReedemCode = code;
  purchaseCode = code;
  SetGrant(granted ? UserEarnedRewardCallback.Add(std::move(granted)) : 0);
  // Show brings no new OnEnable to a node that is already active, so the panel is refilled by hand
  // here.
  if (node().ActiveSelf()) UnlockPanel();
  Show();
}

// An id of 0 means that this opening has no listener; grant_ starts with it.
void UnlockTheme::SetGrant(int id) {
  UserEarnedRewardCallback.Remove(grant_);
  grant_ = id;
}

void UnlockTheme::OnEnable() {
  theme::SetShown(AdLoadingPanel, false);
  UnlockPanel();
}

// The panels are reset before the lookup, so the result of an earlier attempt is gone even when
// the code is unknown. In that case item_ ends up empty and UnlockWithCoins does nothing.
void UnlockTheme::UnlockPanel() {
  theme::SetShown(panel, true);
  if (congratulationsPanel) congratulationsPanel->Hide();
  theme::SetShown(ErrorPanel, false);
  theme::SetShown(InsufficeientPanel, false);
  item_ = LookUp(purchaseCode);
  if (!item_) return;
  theme::SetText(ThemeName, item_->name);
  // Cleared first, so a currency other than the two below ends with no icon instead of the last
  // item's.
  s.clear();
  if (item_->currency == "CHIP") {
    s = "Catalogs/Chips01";
    theme::SetText(Price, PriceText(item_->price, item_->currency));
  } else if (item_->currency == "GEMS") {
    s = "Catalogs/Gems01";
    theme::SetText(Price, PriceText(item_->price, item_->currency));
  }
  if (PriceLogo) {
    PriceLogo->sprite = nullptr;
    if (!s.empty()) theme::SetSprite(*PriceLogo, s);
  }
}

void UnlockTheme::closeButton() {
  closeButtonCallback.Invoke();
  node().SetActive(false);
}

// In StartScene_Portrait only the callback runs. In any other scene, or with no scene at all,
// IsStoreOpen is raised as well.
void UnlockTheme::StoreButton() {
  StoreButtonCallback.Invoke();
  engine::Scene* scene = node().GetScene();
  if (!scene || scene->Name() != "StartScene_Portrait") foundation::Preferences::IsStoreOpen = true;
  node().SetActive(false);
}

void UnlockTheme::UnlockWithCoins() {
  auto cache = OrvaneIngameApiManager::Instance;
  if (!cache || !item_) return;
  // A copy, so the purchase works on the entry as it was at the press, even if item_ is filled
  // anew meanwhile.
  CatalogItem item = *item_;
  OrvaneApiManager::Guard("unlock", [&] {
    TolerateUnreadableReply("unlock", [&] {
      cache->InternalPurchase(
          engine::WhileAlive(*this, [this](const Orvane::Realtime::InternalPurchaseResponse& reply,
                                           const std::optional<std::string>& status,
                                           CatalogItem* granted) { Status(reply, status, granted); }),
          &item, item.item_id);
    });
  });
}

// Show comes before the picture, since enabling the panel puts its default picture in place. A
// null item still shows the panel, with the status line alone renewed.
void UnlockTheme::ShowGranted(const CatalogItem* item) {
  if (!congratulationsPanel) return;
  congratulationsPanel->Show();
  if (item && congratulationsPanel->itemNameText) congratulationsPanel->itemNameText->text = item->name;
  theme::SetText(congratulationsPanel->itemStatusText, kEquipped);
  if (item && congratulationsPanel->ItemImage) SetItemPicture(*congratulationsPanel->ItemImage, item->logo);
}

void UnlockTheme::Status(const Orvane::Realtime::InternalPurchaseResponse& reply,
                         const std::optional<std::string>& status, const CatalogItem* item) {
  // The popup closes on every reply, so closeButtonCallback also runs after a successful purchase.
  closeButton();
  if (status) {
    // A given status settles the matter: "ok" grants, and anything else ends here without looking
    // at the reply.
    if (*status != "ok") return;
    ShowGranted(item);
    UserEarnedRewardCallback.Invoke();
    UnlockWithCoinsCallback.Invoke();
    // The price was paid: the balances shown come from the platform again.
    if (auto facade = OrvaneApiManager::Instance)
      TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
    return;
  }
  if (reply.status.empty()) return;
  // The code is tested before the general status, so a reply with both "insufficient_balance" and
  // "error" shows the balance panel.
  if (reply.code == "insufficient_balance") {
    theme::SetShown(InsufficeientPanel, true);
  } else if (reply.status == "error") {
    theme::SetShown(ErrorPanel, true);
  }
}

void UnlockTheme::OnUpdate() {
  if (showAd) {
    theme::SetShown(AdLoadingPanel, false);
    showAd = false;
  }
  if (rewardSucess) {
    closeButton();
    Orvane::Realtime::RedeemResponse reply;
    // With no cache the reply stays as it was built, and AfterRewardSucess still runs and judges
    // it by its quantity.
    if (auto cache = OrvaneIngameApiManager::Instance) {
      OrvaneApiManager::Guard(
          "redeem", [&] { TolerateUnreadableReply("redeem", [&] { reply = cache->Redeem(AdReedemCode); }); });
    }
    // Lowered here so that one finished video redeems once and not on each following frame.
    rewardSucess = false;
    StartRoutine(AfterRewardSucess(reply));
  }
}

// The reply is taken by value: the caller's copy is a local of OnUpdate and is gone by the time
// the routine resumes.
engine::Routine UnlockTheme::AfterRewardSucess(Orvane::Realtime::RedeemResponse res) {
  co_await engine::EndOfFrame{};
  if (res.quantity.empty()) {
    theme::SetShown(ErrorPanel, true);
    co_return;
  }
  // Looked up by the redeemed code and not taken from item_. A failed lookup only leaves out name
  // and picture; the grant below is still announced.
  std::optional<CatalogItem> item = LookUp(AdReedemCode);
  if (congratulationsPanel) {
    congratulationsPanel->Show();
    if (item && congratulationsPanel->itemNameText) congratulationsPanel->itemNameText->text = item->name;
    theme::SetText(congratulationsPanel->itemStatusText, kEquipped);
    if (item && congratulationsPanel->ItemImage) SetItemPicture(*congratulationsPanel->ItemImage, item->logo);
  }
  UserEarnedRewardCallback.Invoke();
}

// --- Balance helpers ---------------------------------------------------------------------------------------

void CheckMinimumBet::Apply() {
  // A total of 0 keeps the button usable; -1 disables it. Polling each frame means nobody has to
  // report a change of the total.
  if (auto* button = node().Get<engine::ui::Button>())
    button->interactable = SessionPreferences::Chips() >= 0;
}

void CheckMinimumBet::BetAmount() { SessionPreferences::SetChips(SessionPreferences::Chips()); }

void CheckMinimumBet::BetAmount(const engine::ui::InputField& field) {
  const std::string& text = field.Value();
  int amount = 0;
  // The whole text must be one int. With a total of 100, "-30" gives 70, while "12a", "+5", " 5"
  // and a number too large for int leave it at 100.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return;
  SessionPreferences::SetChips(SessionPreferences::Chips() + amount);
}

}  // namespace hub
