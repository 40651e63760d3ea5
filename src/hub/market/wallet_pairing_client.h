#pragma once
// The market's wallet-pairing client over the installed wallet-pairing service. A pairing request is the
// handshake's pairing data; an account the wallet shares is the connected account, and the end of a pairing
// a disconnect. A deep link hands the request to the wallet app: on a device the system opens the pairing
// URI, and with the local stand-in its test wallets answer on screen.
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "hub/market/tz_ui_manager.h"
#include "services/wallet_pairing.h"

namespace hub {

class ServiceWalletPairingClient final : public WalletPairingClient {
 public:
  // `walletScreens` is where the local stand-in shows its test wallets. The service is used while it is
  // the installed one.
  ServiceWalletPairingClient(services::WalletPairing& service, services::WalletAppMetadata metadata,
                             engine::Ref<engine::Node> walletScreens);
  ~ServiceWalletPairingClient() override;
  ServiceWalletPairingClient(const ServiceWalletPairingClient&) = delete;
  ServiceWalletPairingClient& operator=(const ServiceWalletPairingClient&) = delete;

  std::string ActiveAddress() const override;
  void ConnectByDeepLink() override;
  void ConnectByQrCode() override;
  std::string Notice() const override { return service_.Notice(); }

 private:
  void HandleAccount(const std::optional<services::WalletAccount>& account);

  services::WalletPairing& service_;
  services::WalletAppMetadata metadata_;
  engine::Ref<engine::Node> walletScreens_;
  int listener_ = 0;
};

}  // namespace hub
