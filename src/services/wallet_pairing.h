#pragma once
// Pairing with a Tezos wallet app: the game announces itself, hands the wallet a pairing request (as a QR
// code of the pairing URI, or a deep link), and the wallet answers with the account it shares. The local
// implementation pairs only with local test wallets that the player picks on screen; no wallet app or
// blockchain is contacted, and screens say so (Notice). Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct WalletAppMetadata {
  std::string name;
  std::string iconUrl;
  std::string appUrl;
};

struct WalletAccount {
  std::string address;  // tz1…
  std::string publicKey;
  std::string network;
  std::string walletName;
};

class WalletPairing {
 public:
  static constexpr std::string_view kUriPrefix = "tezos://?type=tzip10&data=";
  static std::string PairingUri(std::string_view pairingData) {
    return std::string(kUriPrefix) + std::string(pairingData);
  }

  virtual ~WalletPairing() = default;
  // Starts a pairing and returns its request, the part of the URI after "data=".
  virtual std::string Connect(const WalletAppMetadata& metadata) = 0;
  // Asks the paired wallet to share an account.
  virtual void RequestPermissions() = 0;
  virtual std::optional<WalletAccount> ActiveAccount() const = 0;
  virtual void Disconnect() = 0;
  // Called with the account once shared, and with nothing when the pairing ends.
  virtual int AddAccountListener(std::function<void(const std::optional<WalletAccount>&)> listener) = 0;
  virtual void RemoveAccountListener(int id) = 0;
  virtual std::string Notice() const = 0;

  static WalletPairing* Current();
  static void Install(WalletPairing* service);
};

class LocalWalletPairing final : public WalletPairing {
 public:
  static constexpr std::string_view kLocalNotice =
      "Local test wallet: no wallet app or blockchain is contacted.";
  static std::vector<WalletAccount> TestWallets();

  std::string Connect(const WalletAppMetadata& metadata) override;
  void RequestPermissions() override { permissionsAsked_ = !pendingRequest_.empty(); }
  std::optional<WalletAccount> ActiveAccount() const override { return account_; }
  void Disconnect() override;
  int AddAccountListener(std::function<void(const std::optional<WalletAccount>&)> listener) override;
  void RemoveAccountListener(int id) override;
  std::string Notice() const override { return std::string(kLocalNotice); }

  // The test wallet picked on screen answers the pending request; false when no request is pending or
  // permissions were not asked for, or the wallet is unknown.
  bool Approve(std::size_t testWallet);
  const std::string& PendingRequest() const { return pendingRequest_; }
  const WalletAppMetadata& Metadata() const { return metadata_; }

 private:
  void Tell(const std::optional<WalletAccount>& account);
  WalletAppMetadata metadata_;
  std::string pendingRequest_;
  bool permissionsAsked_ = false;
  std::optional<WalletAccount> account_;
  std::vector<std::pair<int, std::function<void(const std::optional<WalletAccount>&)>>> listeners_;
  int next_ = 1;
};

}  // namespace services
