/*
 * Links the player's wallet to the market panels. One frame after start a pairing client is
 * fetched, and its events are wired to handlers that show or hide panels, send the address to the
 * platform and set loggedIn_. That flag has two sources, the address stored with the player's
 * login and the pairing events, and CheckIfLoggedIn turns it into whether the link panel shows.
 * Without a client, the pairing buttons answer with a toast and the login path still works.
 */
#include "hub/market/tz_ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "foundation/events/game_events.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/market/tz_inventory_manager.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;

namespace {
constexpr std::string_view kNoPairing = "Wallet pairing isn't available here.";
}  // namespace

void TZUIManager::OnStart() { StartRoutine(StartPairing()); }

Routine TZUIManager::StartPairing() {
  // The factory and releaseBuild are read after this wait, so values assigned during the first
  // frame still count.
  co_await NextFrame{};
  if (pairingClientFactory) tzManager = pairingClientFactory();
  _isMobile = true;
  if (releaseBuild && qrImage) qrImage->node().SetActive(false);
  // With no factory, or one that returns null, tzManager stays empty, which is why later uses test
  // it first.
  if (!tzManager) co_return;
  theme::SetText(pairingNotice, tzManager->Notice());
  // The client is shared and may outlive this component, so the handlers that capture this are
  // tied to its lifetime.
  tzManager->AccountConnected =
      engine::WhileAlive(*this, [this](const std::string& a) { OnAccountConnected(a); });
  tzManager->ConnectionFailed =
      engine::WhileAlive(*this, [this](const std::string& r) { OnAccountConnectionFailed(r); });
  tzManager->AccountDisconnected =
      engine::WhileAlive(*this, [this](const std::string& r) { OnAccountDisconnected(r); });
  tzManager->HandshakeReceived = engine::WhileAlive(*this, [this](const std::string& d) { OnHandshake(d); });
}

void TZUIManager::OnEnable() {
  foundation::EventManager::Instance().AddListener(*this, &TZUIManager::HandleUserLoggedIn);
}

void TZUIManager::OnDisable() {
  foundation::EventManager::Instance().RemoveListener(*this, &TZUIManager::HandleUserLoggedIn);
}

void TZUIManager::OnDestroy() {
  if (!tzManager) return;
  tzManager->AccountConnected = nullptr;
  tzManager->ConnectionFailed = nullptr;
  tzManager->AccountDisconnected = nullptr;
  tzManager.reset();
}

void TZUIManager::HandleUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& e) {
  InventorySyncUserEvent(e.userProperties);
}

void TZUIManager::InventorySyncUserEvent(const Tessaro::Pitchfall::UserProperties& prop) {
  if (prop.tz_wallet.empty()) {
    loggedIn_ = false;
    return;
  }
  // Set before the send, so a player with a stored address counts as linked even when there is no
  // platform client to tell.
  loggedIn_ = true;
  log::Info("InventorySync tezos");
  if (auto* facade = OrvaneApiManager::Instance.Get(); facade && facade->Client)
    OrvaneApiManager::Guard("inventory sync", [&] { facade->Client->SendUserEvent("inventory_sync"); });
}

void TZUIManager::CheckIfLoggedIn() {
  theme::SetShown(tzLoginWithQrCode, false);
  theme::SetShown(tzLoginPanel, !loggedIn_);
}

void TZUIManager::OnInventoryFetched(const std::vector<WalletItem>& items) {
  theme::SetShown(tzLoginPanel, false);
  if (auto* market = tzInventoryPanel ? tzInventoryPanel->Get<TZInventoryManager>() : nullptr)
    market->OnInventoryFetched(items);
}

// A purpose other than "nft" or "deeplink" closes the market UI, so an unknown name hides it
// rather than being ignored.
void TZUIManager::onButtonClicked(const std::string& purpose) {
  if (purpose == "nft") {
    theme::SetShown(tezosUI, true);
  } else if (purpose == "deeplink") {
    if (tzManager) {
      tzManager->ConnectByDeepLink();
    } else {
      theme::Toast(node(), kNoPairing);
    }
  } else {
    theme::SetShown(tezosUI, false);
  }
}

void TZUIManager::ShowQrCode() {
  if (!tzManager) {
    theme::Toast(node(), kNoPairing);
    return;
  }
  // ServiceWalletPairingClient raises HandshakeReceived inside this call, so the code goes to
  // qrCodeView before its panel is shown.
  tzManager->ConnectByQrCode();
  theme::SetShown(tzLoginWithQrCode, true);
}

void TZUIManager::SetButtonState(ui::Button& button, bool active, bool interactable) {
  button.node().SetActive(active);
  button.interactable = interactable;
}

void TZUIManager::OnAccountConnected(const std::string& account) {
  if (account.empty()) return;
  log::Info("TZUIManager_AccountConnected:{}", account);
  theme::SetShown(tzInventoryPanel, true);
  // The account argument can be a display text holding wallet name and network too, so the bare
  // address is asked of the client.
  std::string address = tzManager ? tzManager->ActiveAddress() : std::string();
  log::Info("Wallet:{}", address);
  if (auto* facade = OrvaneApiManager::Instance.Get(); facade && facade->Client) {
    OrvaneApiManager::Guard("wallet link", [&] {
      facade->Client->SendUserEvent("tezos_wallet", Orvane::Realtime::TezosWalletEventParams{address});
    });
  }
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("wallet_connected"));
  theme::SetShown(tzLoginPanel, false);
  theme::SetShown(tzLoginWithQrCode, false);
  loggedIn_ = true;
}

// A failed attempt leaves loggedIn_ and the panels as they were.
void TZUIManager::OnAccountConnectionFailed(const std::string& reason) {
  log::Info("TZUIManager_AccountConnectionFailed:{}", reason);
}

void TZUIManager::OnAccountDisconnected(const std::string& reason) {
  log::Info("TZUIManager_AccountDisconnected:{}", reason);
  loggedIn_ = false;
  theme::SetShown(tzLoginPanel, true);
}

void TZUIManager::OnHandshake(const std::string& pairingData) {
  log::Info("HandShake:{}", pairingData);
  if (qrCodeView) qrCodeView(kPairingPrefix + pairingData);
}

}  // namespace hub
