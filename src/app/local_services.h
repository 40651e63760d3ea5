#pragma once
// The local stand-ins for the outside services, made and installed for the whole run: crash reports,
// remote configuration, push messages, Google sign-in with its identity service, the leaderboard, wallet
// pairing and the share sheet. Each keeps what it needs in the data folder; nothing leaves the machine.
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Runtime;
class SecretStore;
class SystemServices;
}  // namespace engine
namespace services {
class LocalCrashReporting;
class LocalRemoteConfig;
class LocalPushMessaging;
class LocalIdentityService;
class LocalGoogleSignIn;
class LocalLeaderboard;
class LocalWalletPairing;
class LocalShareSheet;
}  // namespace services

namespace app {

// The OAuth web client id the local identity service issues tokens for.
inline constexpr const char* kLocalWebClientId = "pitchfall-local-web-client";

class LocalServices {
 public:
  LocalServices(const std::filesystem::path& dataDir, engine::SecretStore& secrets);
  ~LocalServices();
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // The screens that need the runtime: the account picker, and the clipboard for sharing.
  void AttachTo(engine::Runtime& runtime);

  services::LocalGoogleSignIn& GoogleSignIn() { return *googleSignIn_; }
  services::LocalWalletPairing& WalletPairing() { return *walletPairing_; }

 private:
  std::unique_ptr<services::LocalCrashReporting> crashes_;
  std::unique_ptr<services::LocalRemoteConfig> remoteConfig_;
  std::unique_ptr<services::LocalPushMessaging> push_;
  std::unique_ptr<services::LocalIdentityService> identity_;
  std::unique_ptr<services::LocalGoogleSignIn> googleSignIn_;
  std::unique_ptr<services::LocalLeaderboard> leaderboard_;
  std::unique_ptr<services::LocalWalletPairing> walletPairing_;
  std::unique_ptr<services::LocalShareSheet> shareSheet_;
  engine::Runtime* runtime_ = nullptr;
  int logSink_ = 0;
  std::function<void(std::string_view, std::exception_ptr)> previousFailureHandler_;
};

}  // namespace app
