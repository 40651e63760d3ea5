/*
 * Keeps the users table: sign-up, login lookup, profile edits and the special accounts for test
 * identities and house players. Whole users are read through Where, which turns one row into a
 * UserRecord. New accounts go through Insert, which picks a free handle and writes the user, its
 * stats and a player's starter grant in one transaction. Sign-up and profile errors are thrown as
 * Refusal. A caller that hashes elsewhere runs CheckSignUp, hashes, then calls InsertEmailAccount.
 * E-mail addresses are trimmed and lowercased both when stored and when looked up.
 */
#include "server/store/accounts.h"

#include <algorithm>
#include <cctype>

#include "server/auth/passwords.h"
#include "server/core/json.h"
#include "server/core/random.h"
#include "server/store/economy.h"

namespace pfserver {
namespace {

// ReadUser reads these by position, 0 to 13, so a change to the order or number of columns has to
// be made in both places. email is NULL for accounts without an address and is read as "".
constexpr const char* kUserColumns =
    "id, handle, COALESCE(email, ''), name, avatar, lang, loc, phone, tz, kind, tz_wallet, active_deck, "
    "rating, "
    "last_seen";

UserRecord ReadUser(Statement& s) {
  UserRecord u;
  u.id = s.Text(0);
  u.handle = s.Text(1);
  u.email = s.Text(2);
  u.name = s.Text(3);
  u.avatar = s.Text(4);
  u.lang = s.Text(5);
  u.loc = s.Text(6);
  u.phone = s.Text(7);
  u.tz = s.Text(8);
  u.kind = s.Text(9);
  u.tzWallet = s.Text(10);
  // The deck is stored as JSON text. Text that does not parse or is no array gives an empty deck,
  // and elements that are not strings are skipped.
  if (auto deck = json::Parse(s.Text(11)); deck && deck->is_array()) {
    for (const auto& v : deck->as_array()) {
      if (v.is_string()) u.activeDeck.emplace_back(v.as_string());
    }
  }
  u.rating = s.Int(12);
  u.lastSeen = s.Int(13);
  return u;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

bool LooksLikeEmail(const std::string& e) {
  auto at = e.find('@');
  if (at == std::string::npos || at == 0 || e.find('@', at + 1) != std::string::npos) return false;
  auto dot = e.find('.', at);
  if (dot == std::string::npos || dot == at + 1 || dot + 1 >= e.size()) return false;
  return e.size() <= 254 &&
         std::none_of(e.begin(), e.end(), [](unsigned char c) { return c <= ' ' || c == '"'; });
}

}  // namespace

bool IsPlainText(const std::string& s, size_t maxLength) {
  // Characters, not bytes: a name of forty Greek or Chinese letters is forty long.
  auto characters = static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
  // UTF-8 continuation bytes (binary 10xxxxxx) were not counted, so "é", two bytes, is one
  // character. The control test can work on bytes, since every byte of a multi-byte character is
  // 0x80 or more. An empty string passes.
  return characters <= maxLength &&
         std::none_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// sql is pasted into the statement, so it must be a fixed condition with one placeholder; the
// value itself is bound. Only the first matching row is read.
std::optional<UserRecord> Accounts::Where(const char* sql, const std::string& value) {
  Statement s(ctx_.db, std::string("SELECT ") + kUserColumns + " FROM users WHERE " + sql);
  s.Bind(1, value);
  if (!s.Step()) return std::nullopt;
  return ReadUser(s);
}

std::optional<UserRecord> Accounts::ById(const std::string& id) { return Where("id = ?", id); }
std::optional<UserRecord> Accounts::ByHandle(const std::string& handle) {
  return Where("handle = ?", handle);
}

std::optional<UserRecord> Accounts::ByIdOrHandle(const std::string& text) {
  auto t = Trim(text);
  if (auto u = ById(t)) return u;
  // Stored handles are lowercase because FreeHandle makes them so; the id above is matched exactly
  // as typed.
  return ByHandle(Lower(t));
}

// Builds a lowercase stem of at most 14 characters, turning runs of separators into one '_' and
// dropping other characters. "Ann-Lee Smith Jr" stops at "ann_lee_smith_" and loses the last '_'.
// "Al" is too short and becomes "playeral". If a stem is taken, 2 to 9999 are tried as suffixes,
// then a random one.
std::string Accounts::FreeHandle(const std::string& base) {
  std::string stem;
  for (unsigned char c : base) {
    if (std::isalnum(c)) {
      stem += static_cast<char>(std::tolower(c));
    } else if ((c == ' ' || c == '_' || c == '-' || c == '.') && !stem.empty() && stem.back() != '_') {
      stem += '_';
    }
    if (stem.size() >= 14) break;
  }
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  if (stem.size() < 3) stem = "player" + stem;
  if (!ByHandle(stem)) return stem;
  for (int n = 2; n < 10000; ++n) {
    std::string candidate = stem + std::to_string(n);
    if (!ByHandle(candidate)) return candidate;
  }
  return stem + "_" + SecureHex(4);
}

UserRecord Accounts::Insert(const std::string& handleBase, const std::string& email,
                            const std::string& googleSub, const std::string& passwordHash,
                            const std::string& name, const std::string& kind, const std::string& avatar) {
  // Takes the write lock before FreeHandle looks, so no other connection can claim the handle
  // before the INSERT. SQLite does not nest BEGIN: callers must not hold a Transaction, and
  // nothing called before Commit may open one.
  Transaction tx(ctx_.db);
  UserRecord u;
  u.id = NewId();
  u.handle = FreeHandle(handleBase);
  Statement s(
      ctx_.db,
      "INSERT INTO users(id, handle, email, google_sub, password_hash, name, avatar, kind, created_at) "
      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, u.id).Bind(2, u.handle);
  // Missing values are stored as NULL, not "", so a lookup with an empty address or subject cannot
  // match these accounts.
  email.empty() ? s.BindNull(3) : s.Bind(3, email);
  googleSub.empty() ? s.BindNull(4) : s.Bind(4, googleSub);
  passwordHash.empty() ? s.BindNull(5) : s.Bind(5, passwordHash);
  s.Bind(6, name).Bind(7, avatar).Bind(8, kind).Bind(9, ctx_.now());
  s.Run();
  ctx_.db.Run("INSERT INTO stats(user_id) VALUES(?)", u.id);
  if (kind == "player") Economy(ctx_).GrantStarter(u.id);
  tx.Commit();
  // Read back because the INSERT leaves some columns, such as rating, to the table.
  return *ById(u.id);
}

// The first broken rule wins, and the database is asked only once the form itself is in order.
// Most codes are JSON naming the form field; a taken address gives the bare code email_taken with
// status 409.
void Accounts::CheckSignUp(const SignUp& r) {
  std::string email = Lower(Trim(r.email));
  std::string name = Trim(r.name);
  if (email.empty()) throw Refusal(R"({"email": "required"})", "E-mail is required");
  if (!LooksLikeEmail(email)) throw Refusal(R"({"email": "invalid"})", "That is not an e-mail address");
  if (name.empty()) throw Refusal(R"({"name": "required"})", "Name is required");
  if (!IsPlainText(name, 40)) throw Refusal(R"({"name": "too long"})", "Names have at most 40 characters");
  if (r.password.empty()) throw Refusal(R"({"password": "required"})", "Password is required");
  if (r.confirmation.empty())
    throw Refusal(R"({"password_confirmation": "required"})", "Please confirm the password");
  if (r.password != r.confirmation) {
    throw Refusal(R"({"password": "Passwords don't match","password_confirmation": "Passwords don't match"})",
                  "Passwords don't match");
  }
  if (r.password.size() < 6)
    throw Refusal(R"({"password": "should be at least 6 characters"})", "Password too short");
  if (r.password.size() > 128)
    throw Refusal(R"({"password": "should be at most 128 characters"})", "Password too long");
  if (Where("email = ?", email))
    throw Refusal("email_taken", "That e-mail address has an account already", 409);
}

UserRecord Accounts::InsertEmailAccount(const SignUp& r, const std::string& passwordHash) {
  // Checked again: the same address may have signed up while the password was being hashed.
  CheckSignUp(r);
  // A phone number that fails the check is dropped and does not stop the sign-up.
  std::string phone = IsPlainText(r.phone, 32) ? r.phone : "";
  auto user = Insert(Trim(r.name), Lower(Trim(r.email)), "", passwordHash, Trim(r.name), "player", "");
  if (!phone.empty()) ctx_.db.Run("UPDATE users SET phone = ? WHERE id = ?", phone, user.id);
  return *ById(user.id);
}

UserRecord Accounts::CreateEmailAccount(const SignUp& r) {
  // Checked before hashing so that a bad form does not cost a slow hash.
  CheckSignUp(r);
  return InsertEmailAccount(r, HashPassword(r.password));
}

Accounts::StoredPassword Accounts::PasswordOf(const std::string& email) {
  // An unknown address is checked against a hash of nothing's password, so that it takes as long to
  // refuse as a wrong password.
  static constexpr const char* kDecoy =
      "scrypt$14$8$1$w6AdtbnHYebfw1BKG5vi0Q==$xPUcwyo+sM4O9WWLUAlXeTJHpHSiZ4DZAb5QrP3wpic=";
  Statement s(ctx_.db,
              "SELECT id, COALESCE(password_hash, '') FROM users WHERE email = ? AND kind = 'player'");
  s.Bind(1, Lower(Trim(email)));
  // An account without a password hash gets the decoy too. The empty userId marks it, so a caller
  // has to look at userId as well as at the hash.
  if (!s.Step() || s.Text(1).empty()) return StoredPassword{"", kDecoy};
  return StoredPassword{s.Text(0), s.Text(1)};
}

bool Accounts::HasTestIdentityAccount(const std::string& subject) {
  return Where("google_sub = ?", "test-identity:" + subject).has_value();
}

UserRecord Accounts::TestIdentityAccount(const std::string& subject, const std::string& email,
                                         const std::string& name) {
  // The prefix keeps these subjects apart from others in google_sub: subject "7" is stored as
  // "test-identity:7".
  std::string key = "test-identity:" + subject;
  // A known identity keeps its stored name, whatever name comes with this call.
  if (auto u = Where("google_sub = ?", key)) return *u;
  std::string shown = Trim(name).empty() ? "Test Player" : Trim(name).substr(0, 40);
  (void)email;  // kept out of the e-mail column: that column belongs to password accounts
  return Insert(shown, "", key, "", shown, "player", "");
}

// Repeated calls find the same row only if handle is already in the form FreeHandle produces,
// since Insert passes it through there. "House Bot" would be stored as "house_bot" and missed by
// the next lookup. The kind "house" gets no starter grant and is not found by PasswordOf.
UserRecord Accounts::EnsureHousePlayer(const std::string& handle, const std::string& name,
                                       const std::string& avatar) {
  if (auto u = ByHandle(handle)) return *u;
  return Insert(handle, "", "", "", name, "house", avatar);
}

UserRecord Accounts::UpdateProfile(const std::string& userId, const ProfileUpdate& update) {
  // column becomes part of the SQL text, so pass literals only. An unset value leaves its column
  // alone.
  auto set = [&](const char* column, const std::optional<std::string>& value, size_t maxLength) {
    if (!value) return;
    if (!IsPlainText(*value, maxLength))
      throw Refusal("invalid_field", std::string(column) + " is too long or holds control characters");
    ctx_.db.Run(std::string("UPDATE users SET ") + column + " = ? WHERE id = ?", *value, userId);
  };
  // One transaction for all fields: a valid name followed by a lang of 17 characters changes
  // neither.
  Transaction tx(ctx_.db);
  if (update.name) {
    if (Trim(*update.name).empty()) throw Refusal("invalid_name", "The name cannot be empty");
    set("name", Trim(*update.name), 40);
  }
  if (update.avatar && !update.avatar->empty()) {
    if (!Economy(ctx_).MayUseAvatar(userId, *update.avatar))
      throw Refusal("avatar_locked", "That avatar is not unlocked", 403);
    set("avatar", update.avatar, 64);
  }
  set("lang", update.lang, 16);
  set("loc", update.loc, 64);
  set("phone", update.phone, 32);
  set("tz", update.tz, 64);
  tx.Commit();
  return *ById(userId);
}

void Accounts::SetActiveDeck(const std::string& userId, const std::vector<std::string>& itemIds) {
  json::array deck;
  for (const auto& id : itemIds) {
    auto owner = ctx_.db.QueryText("SELECT user_id FROM items WHERE id = ? AND kind = 'card'", id);
    // Ids that are unknown, not cards or owned by someone else are dropped without an error, and
    // the rest keep their order. Of 30 owned cards the first 24 are stored; if none qualifies, the
    // deck becomes an empty array.
    if (owner && *owner == userId && deck.size() < 24) deck.emplace_back(id);
  }
  ctx_.db.Run("UPDATE users SET active_deck = ? WHERE id = ?", json::Write(deck), userId);
}

void Accounts::Touch(const std::string& userId) {
  ctx_.db.Run("UPDATE users SET last_seen = ? WHERE id = ?", ctx_.now(), userId);
}

}  // namespace pfserver
