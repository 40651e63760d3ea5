#include "app/local_services.h"

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/scene/runtime.h"
#include "engine/storage/secret_store.h"
#include "engine/system/system.h"
#include "foundation/widgets/local_services_ui.h"
#include "services/crash_reporting.h"
#include "services/google_sign_in.h"
#include "services/leaderboard.h"
#include "services/push_messaging.h"
#include "services/remote_config.h"
#include "services/share_sheet.h"
#include "services/wallet_pairing.h"

namespace app {

namespace {

// The install's own secret, made once and kept with the other secrets: it names the install's test accounts.
std::string SigningKey(engine::SecretStore& secrets) {
  constexpr std::string_view kKey = "IdentitySigningKey";
  std::string key = secrets.GetString(kKey);
  if (key.empty()) {
    key = engine::crypto::Base64Encode(engine::crypto::RandomBytes(32));
    secrets.SetString(kKey, key);
  }
  return key;
}

// The test identity's ID tokens are signed with the key of the local server on this machine, so that
// the server can tell them from forged ones. PITCHFALL_IDENTITY_KEY names the file when that server keeps
// its data elsewhere than its default folder.
std::filesystem::path IdentityKeyFile() {
  if (const char* file = std::getenv("PITCHFALL_IDENTITY_KEY"); file && *file) return file;
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data / "pitchfall-server" / "identity.key";
}

}  // namespace

LocalServices::LocalServices(const std::filesystem::path& dataDir, engine::SecretStore& secrets) {
  crashes_ = std::make_unique<services::LocalCrashReporting>(dataDir / "crashes.jsonl");
  remoteConfig_ =
      std::make_unique<services::LocalRemoteConfig>(dataDir / services::LocalRemoteConfig::kFileName);
  push_ = std::make_unique<services::LocalPushMessaging>(dataDir / "push_token");
  std::string installSecret = SigningKey(secrets);
  std::filesystem::path keyFile = IdentityKeyFile();
  auto serverKey = keyFile.empty() ? std::nullopt : services::ReadIdentityKeyFile(keyFile);
  if (!serverKey) {
    engine::log::Warn("no local server's identity key at {}: \"Sign in with Google\" will be refused",
                      keyFile.string());
  }
  // Without the server's key, tokens are signed with the install's own, which no server accepts.
  identity_ = std::make_unique<services::LocalIdentityService>(serverKey ? *serverKey : installSecret);
  googleSignIn_ = std::make_unique<services::LocalGoogleSignIn>(
      *identity_, kLocalWebClientId,
      services::LocalGoogleSignIn::TestAccounts(services::LocalGoogleSignIn::InstallTag(installSecret)));
  leaderboard_ = std::make_unique<services::LocalLeaderboard>(dataDir / "leaderboards.json");
  walletPairing_ = std::make_unique<services::LocalWalletPairing>();
  shareSheet_ = std::make_unique<services::LocalShareSheet>([this]() -> engine::SystemServices* {
    return runtime_ ? runtime_->Service<engine::SystemServices>() : nullptr;
  });
  services::CrashReporting::Install(crashes_.get());
  services::RemoteConfig::Install(remoteConfig_.get());
  services::PushMessaging::Install(push_.get());
  services::GoogleSignIn::Install(googleSignIn_.get());
  services::Leaderboard::Install(leaderboard_.get());
  services::WalletPairing::Install(walletPairing_.get());
  services::ShareSheet::Install(shareSheet_.get());
  // The last log lines go with a crash report, and every failure the frame loop catches is reported.
  services::LocalCrashReporting* crashes = crashes_.get();
  logSink_ =
      engine::log::AddSink([crashes](engine::log::Level, std::string_view line) { crashes->Log(line); });
  previousFailureHandler_ =
      engine::SetFailureHandler([this](std::string_view where, std::exception_ptr error) {
        if (previousFailureHandler_) previousFailureHandler_(where, error);
        crashes_->RecordException(where, engine::DescribeFailure(error));
      });
}

LocalServices::~LocalServices() {
  engine::SetFailureHandler(previousFailureHandler_);
  engine::log::RemoveSink(logSink_);
  services::CrashReporting::Install(nullptr);
  services::RemoteConfig::Install(nullptr);
  services::PushMessaging::Install(nullptr);
  services::GoogleSignIn::Install(nullptr);
  services::Leaderboard::Install(nullptr);
  services::WalletPairing::Install(nullptr);
  services::ShareSheet::Install(nullptr);
}

void LocalServices::AttachTo(engine::Runtime& runtime) {
  runtime_ = &runtime;
  foundation::InstallTestAccountPicker(*googleSignIn_, runtime);
}

}  // namespace app
