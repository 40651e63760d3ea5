#pragma once
// Google sign-in and the identity service behind it. The local implementation signs in with local test
// accounts only, chosen on screen, and its identity service issues and checks ID tokens on this machine:
// nothing is sent to Google. Screens say so (kLocalNotice). Main thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct GoogleAccount {
  std::string userId;
  std::string email;
  std::string displayName;
};

struct GoogleSignInResult {
  bool success = false;
  bool canceled = false;
  std::string error;
  GoogleAccount account;
  std::string idToken;   // for the platform's Google login
  std::string authCode;  // for a games sign-in
};

using GoogleSignInCallback = std::function<void(const GoogleSignInResult&)>;

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  // Asks the player to pick an account.
  virtual void SignIn(GoogleSignInCallback done) = 0;
  // The account signed in last, without asking; fails when there is none.
  virtual void SignInSilently(GoogleSignInCallback done) = 0;
  // The same as SignIn, with a server auth code for the games service.
  virtual void SignInGames(GoogleSignInCallback done) = 0;
  virtual void SignOut() = 0;
  // Signs out and forgets that this app was ever allowed.
  virtual void Disconnect() = 0;
  // What a screen shows to say where accounts come from; empty for the real service.
  virtual std::string Notice() const = 0;

  static GoogleSignIn* Current();
  static void Install(GoogleSignIn* service);
};

// Issues ID tokens for an OAuth web client id and checks them.
class IdentityService {
 public:
  virtual ~IdentityService() = default;
  virtual std::string IssueIdToken(const GoogleAccount& account, std::string_view clientId) = 0;
  // The account a token names, when its signature, issuer, audience and time all check out.
  virtual std::optional<GoogleAccount> Verify(std::string_view idToken, std::string_view clientId) const = 0;
};

// The key that the local server on this machine keeps for the test identity (32 bytes or more), or
// nothing when the file is missing, short or open to others.
std::optional<std::string> ReadIdentityKeyFile(const std::filesystem::path& file);

// A JWT signed with HMAC-SHA256 under a key from the settings, valid for an hour.
class LocalIdentityService final : public IdentityService {
 public:
  // The issuer the local platform server accepts as its test identity.
  static constexpr std::string_view kIssuer = "pitchfall-test-identity";
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  explicit LocalIdentityService(std::string signingKey, Clock now = std::chrono::system_clock::now);
  std::string IssueIdToken(const GoogleAccount& account, std::string_view clientId) override;
  std::optional<GoogleAccount> Verify(std::string_view idToken, std::string_view clientId) const override;

 private:
  std::string key_;
  Clock now_;
};

class LocalGoogleSignIn final : public GoogleSignIn {
 public:
  static constexpr std::string_view kLocalNotice = "Local test accounts: nothing is sent to Google.";
  // Shows the accounts and calls back with the one picked, or nothing when the player backs out.
  using Chooser = std::function<void(const std::vector<GoogleAccount>& accounts,
                                     std::function<void(std::optional<GoogleAccount>)> picked)>;

  // The three test accounts. Their ids carry the install's tag, so that the test accounts of one
  // install are not those of another.
  static std::vector<GoogleAccount> TestAccounts(std::string_view installTag = "");
  // A short tag made from the install's own secret: the same on every start, unguessable elsewhere.
  static std::string InstallTag(std::string_view installSecret);
  LocalGoogleSignIn(IdentityService& identity, std::string clientId,
                    std::vector<GoogleAccount> accounts = TestAccounts());

  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }
  void SignIn(GoogleSignInCallback done) override;
  void SignInSilently(GoogleSignInCallback done) override;
  void SignInGames(GoogleSignInCallback done) override;
  void SignOut() override { last_.reset(); }
  void Disconnect() override;
  std::string Notice() const override { return std::string(kLocalNotice); }
  const std::vector<GoogleAccount>& Accounts() const { return accounts_; }

 private:
  void Choose(bool games, GoogleSignInCallback done);
  GoogleSignInResult Success(const GoogleAccount& account, bool games);
  IdentityService& identity_;
  std::string clientId_;
  std::vector<GoogleAccount> accounts_;
  Chooser chooser_;
  std::optional<GoogleAccount> last_;
};

}  // namespace services
