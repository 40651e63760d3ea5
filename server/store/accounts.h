#pragma once
// Player accounts: e-mail sign-up and login, the local test identity, profiles and the house players.
#include <optional>
#include <string>

#include "server/store/store.h"

namespace pfserver {

struct SignUp {
  std::string email, name, password, confirmation, phone;
};

class Accounts {
 public:
  explicit Accounts(StoreContext& ctx) : ctx_(ctx) {}

  // Throws Refusal with the sign-up codes the client knows ("email_taken", {"password": "required"}, ...).
  UserRecord CreateEmailAccount(const SignUp& request);
  // The two halves of it, for a caller that hashes the password elsewhere.
  void CheckSignUp(const SignUp& request);
  UserRecord InsertEmailAccount(const SignUp& request, const std::string& passwordHash);
  // The hash to check a login against: a decoy with no account when the address has none.
  struct StoredPassword {
    std::string userId, hash;
  };
  StoredPassword PasswordOf(const std::string& email);
  bool HasTestIdentityAccount(const std::string& subject);
  // The account of a test identity, made on first use. Such accounts never share a row with an e-mail
  // account, so a test identity cannot reach a password account of the same address.
  UserRecord TestIdentityAccount(const std::string& subject, const std::string& email,
                                 const std::string& name);
  UserRecord EnsureHousePlayer(const std::string& handle, const std::string& name, const std::string& avatar);

  std::optional<UserRecord> ById(const std::string& id);
  std::optional<UserRecord> ByHandle(const std::string& handle);
  // A user id, or failing that a handle: what players type to name another player.
  std::optional<UserRecord> ByIdOrHandle(const std::string& text);

  struct ProfileUpdate {
    std::optional<std::string> name, avatar, lang, loc, phone, tz;
  };
  UserRecord UpdateProfile(const std::string& userId, const ProfileUpdate& update);
  void SetActiveDeck(const std::string& userId, const std::vector<std::string>& itemIds);
  void Touch(const std::string& userId);

 private:
  UserRecord Insert(const std::string& handleBase, const std::string& email, const std::string& googleSub,
                    const std::string& passwordHash, const std::string& name, const std::string& kind,
                    const std::string& avatar);
  std::string FreeHandle(const std::string& base);
  std::optional<UserRecord> Where(const char* sql, const std::string& value);

  StoreContext& ctx_;
};

// At most `maxLength` characters (UTF-8) and no control characters.
bool IsPlainText(const std::string& s, size_t maxLength);

}  // namespace pfserver
