/*
 * Translates between the pairing service and the callbacks of WalletPairingClient. The listener
 * added in the constructor reports accounts coming and going, while the two connect methods start
 * a request and pass it out through HandshakeReceived. Only the deep link goes on to reach a
 * wallet app, either through the system or through the local test screen.
 */
#include "hub/market/wallet_pairing_client.h"

#include <fmt/format.h>

#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/widgets/local_services_ui.h"

namespace hub {

ServiceWalletPairingClient::ServiceWalletPairingClient(services::WalletPairing& service,
                                                       services::WalletAppMetadata metadata,
                                                       engine::Ref<engine::Node> walletScreens)
    : service_(service), metadata_(std::move(metadata)), walletScreens_(std::move(walletScreens)) {
  // The listener captures this, so it has to be removed before the object goes.
  listener_ = service_.AddAccountListener(
      [this](const std::optional<services::WalletAccount>& account) { HandleAccount(account); });
}

ServiceWalletPairingClient::~ServiceWalletPairingClient() {
  // A service taken down first has no listeners left to remove.
  if (services::WalletPairing::Current() == &service_) service_.RemoveAccountListener(listener_);
}

std::string ServiceWalletPairingClient::ActiveAddress() const {
  auto account = service_.ActiveAccount();
  return account ? account->address : std::string();
}

// No account means the pairing ended. Otherwise the listener gets one line for display, such as
// "Demo tz1abc on mainnet"; ActiveAddress gives the address alone.
void ServiceWalletPairingClient::HandleAccount(const std::optional<services::WalletAccount>& account) {
  if (!account) {
    if (AccountDisconnected) AccountDisconnected("the wallet ended the pairing");
    return;
  }
  if (AccountConnected)
    AccountConnected(fmt::format("{} {} on {}", account->walletName, account->address, account->network));
}

void ServiceWalletPairingClient::ConnectByQrCode() {
  std::string request = service_.Connect(metadata_);
  service_.RequestPermissions();
  if (HandshakeReceived) HandshakeReceived(request);
}

void ServiceWalletPairingClient::ConnectByDeepLink() {
  if (auto* local = dynamic_cast<services::LocalWalletPairing*>(&service_)) {
    if (!walletScreens_) {
      if (ConnectionFailed) ConnectionFailed("no screen for the test wallets");
      return;
    }
    // A pairing screen left from an earlier tap is removed first, so repeated taps don't stack
    // screens.
    if (engine::Node* old = walletScreens_->Find("WalletPairing")) old->Destroy();
    // The stand-in's wallet app: its screen makes the pairing request and its test wallets answer it.
    foundation::ShowLocalWalletPairing(*walletScreens_, *local, metadata_);
    if (HandshakeReceived) HandshakeReceived(local->PendingRequest());
    return;
  }
  std::string request = service_.Connect(metadata_);
  service_.RequestPermissions();
  if (HandshakeReceived) HandshakeReceived(request);
  // Without a screen node there is no runtime to ask for the system service, and that counts as a
  // link that didn't open. HandshakeReceived has already run by then, so a caller can see both a
  // handshake and a failure.
  auto* system = walletScreens_ ? walletScreens_->GetRuntime().Service<engine::SystemServices>() : nullptr;
  if (!system || !system->OpenUrl(services::WalletPairing::PairingUri(request))) {
    if (ConnectionFailed) ConnectionFailed("no wallet app answered the pairing link");
  }
}

}  // namespace hub
