/*
 * Simulates a wallet pairing in memory. The order is Connect, which creates the request, then
 * RequestPermissions, then Approve, which turns a test wallet into the active account and tells
 * the listeners. Disconnect ends any stage. The pending request text doubles as the state: empty
 * means no pairing is waiting.
 */
#include "services/wallet_pairing.h"

#include <atomic>

#include "engine/core/failure.h"
#include "engine/crypto/cipher.h"
#include "engine/json/codec.h"

namespace services {
namespace {

std::atomic<WalletPairing*> current{nullptr};

struct PairingRequest {
  std::string id;
  std::string type = "p2p-pairing-request";
  std::string name;
  std::string icon;
  std::string appUrl;
  std::string version = "2";
  std::string publicKey;
  std::string relayServer = "local";
};
PF_RECORD(PairingRequest, id, type, name, icon, appUrl, version, publicKey, relayServer)

std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Unsigned, so that bytes above 127 give an index from 0 to 15 after the shift; byte 0x2f
  // becomes "2f".
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

std::string Base64Url(std::string_view bytes) {
  std::string out = engine::crypto::Base64Encode(bytes);
  // '+', '/' and '=' have meanings of their own in a URI's query, so the first two are swapped for
  // the URL alphabet and the padding is dropped.
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

}  // namespace

WalletPairing* WalletPairing::Current() { return current.load(); }
void WalletPairing::Install(WalletPairing* service) { current = service; }

std::vector<WalletAccount> LocalWalletPairing::TestWallets() {
  return {{"tz1TestWa11etAsha1111111111111111111", "edpkTestWa11etAsha", "localnet", "Test wallet: Asha"},
          {"tz1TestWa11etBen22222222222222222222", "edpkTestWa11etBen", "localnet", "Test wallet: Ben"}};
}

std::string LocalWalletPairing::Connect(const WalletAppMetadata& metadata) {
  metadata_ = metadata;
  PairingRequest request;
  // 8 bytes give 16 hex digits, and the 32 bytes of the key below give 64.
  request.id = Hex(engine::crypto::RandomBytes(8));
  request.name = metadata.name;
  request.icon = metadata.iconUrl;
  request.appUrl = metadata.appUrl;
  request.publicKey = Hex(engine::crypto::RandomBytes(32));
  pendingRequest_ = Base64Url(engine::json::ToJson(request));
  // A new request needs its own permission step, even if the one it replaces had been granted it.
  // An account shared earlier stays active.
  permissionsAsked_ = false;
  return pendingRequest_;
}

bool LocalWalletPairing::Approve(std::size_t testWallet) {
  auto wallets = TestWallets();
  if (pendingRequest_.empty() || !permissionsAsked_ || testWallet >= wallets.size()) return false;
  account_ = wallets[testWallet];
  // The request is used up before the listeners run, so a listener that starts a new pairing
  // doesn't have it wiped, and a second Approve returns false.
  pendingRequest_.clear();
  permissionsAsked_ = false;
  Tell(account_);
  return true;
}

void LocalWalletPairing::Disconnect() {
  // Listeners hear only about the loss of a shared account; dropping a request that was still
  // waiting is silent.
  bool had = account_.has_value();
  account_.reset();
  pendingRequest_.clear();
  permissionsAsked_ = false;
  if (had) Tell(std::nullopt);
}

int LocalWalletPairing::AddAccountListener(
    std::function<void(const std::optional<WalletAccount>&)> listener) {
  listeners_.emplace_back(next_, std::move(listener));
  // Ids count up from 1 and aren't reused after a removal.
  return next_++;
}

void LocalWalletPairing::RemoveAccountListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void LocalWalletPairing::Tell(const std::optional<WalletAccount>& account) {
  // Iterates over a copy, because a listener may add or remove listeners while it runs. One
  // removed during the round is still called in that round.
  for (auto& [id, listener] : std::vector(listeners_))
    engine::RunGuarded("wallet account", [&] { listener(account); });
}

}  // namespace services
