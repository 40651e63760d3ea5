#pragma once
// Links the player's own Tezos wallet app to the game: the store's tabs show or hide the token-card market
// through it, and when the market opens it shows either the market or the panel that asks for a wallet.
// Pairing is done by the wallet-pairing client (pairing data shown as a QR code, or handed to a wallet app
// by deep link); once the wallet accepts, its address goes to the platform as the user event
// "tezos_wallet". A signed-in player with a known address has "inventory_sync" sent on arrival.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"
#include "services/wallet_pairing.h"

namespace Orvane::Realtime {
struct OnUserLoggedInEvent;
}

namespace hub {

// A token as the wallet package lists it.
struct WalletItem {
  std::string owner;
  std::string name;
};

// What the market needs of the wallet-pairing client. Its events arrive on the main thread.
class WalletPairingClient {
 public:
  virtual ~WalletPairingClient() = default;
  std::function<void(const std::string& account)> AccountConnected;
  std::function<void(const std::string& reason)> ConnectionFailed;
  std::function<void(const std::string& reason)> AccountDisconnected;
  std::function<void(const std::string& pairingData)> HandshakeReceived;
  virtual std::string ActiveAddress() const = 0;
  // Starts a pairing and hands its request to a wallet app on this device.
  virtual void ConnectByDeepLink() = 0;
  // Starts a pairing whose request a wallet app scans from the screen (HandshakeReceived brings it).
  virtual void ConnectByQrCode() = 0;
  // What the player should know about this client (a local stand-in says so); empty for none.
  virtual std::string Notice() const { return {}; }
};

class TZUIManager final : public engine::Component {
 public:
  static constexpr const char* kPairingPrefix = "tezos://?type=tzip10&data=";

  engine::Ref<engine::Node> tezosUI, tzLoginPanel, tzMarketPanel, tzInventoryPanel, tzLoginWithQrCode;
  engine::Ref<engine::ui::Image> qrImage;
  // Draws a text as a QR code into qrImage; unset where no QR view is available.
  std::function<void(const std::string& text)> qrCodeView;
  // Where the pairing client comes from once it has started (read one frame after start).
  std::function<std::shared_ptr<WalletPairingClient>()> pairingClientFactory;
  std::shared_ptr<WalletPairingClient> tzManager;
  // How the game announces itself to a wallet app.
  services::WalletAppMetadata appMetadata{"Pitchfall", "https://pitchfall.example/icon.png",
                                          "https://pitchfall.example"};
  // Shows a client's notice on the link panel (the local stand-in says it pairs only test wallets).
  engine::Ref<engine::ui::Text> pairingNotice;
  bool _isMobile = false;
  bool releaseBuild = false;

  bool isLoggedIn() const { return loggedIn_; }
  void InventorySyncUserEvent(const Tessaro::Pitchfall::UserProperties& prop);
  void CheckIfLoggedIn();
  void onButtonClicked(const std::string& purpose);
  // The link panel's QR button: starts a pairing and shows its code.
  void ShowQrCode();
  static void SetButtonState(engine::ui::Button& button, bool active, bool interactable);
  void OnAccountConnected(const std::string& account);
  void OnAccountConnectionFailed(const std::string& reason);
  void OnAccountDisconnected(const std::string& reason);
  void OnHandshake(const std::string& pairingData);
  void HandleUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& e);
  // The wallet's own token list, shown in place of the link panel; nothing calls it yet.
  void OnInventoryFetched(const std::vector<WalletItem>& items);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine StartPairing();
  bool loggedIn_ = false;
};

}  // namespace hub
