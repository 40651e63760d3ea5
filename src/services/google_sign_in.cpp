/*
 * Runs a whole sign-in on this machine. The chooser supplies an account, which is remembered and
 * given an ID token by the identity service; a silent sign-in reuses the remembered account
 * without the chooser. A token is three base64url parts joined by dots, the last an HMAC over the
 * first two, and checking one recomputes that HMAC with the same key before decoding anything. The
 * chooser must be set before an interactive sign-in, or the call reports failure at once.
 */
#include "services/google_sign_in.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/crypto/cipher.h"
#include "engine/json/codec.h"
#include "engine/json/jwt.h"

namespace services {
namespace {

std::atomic<GoogleSignIn*> current{nullptr};

struct Header {
  std::string alg = "HS256";
  std::string typ = "JWT";
};
PF_RECORD(Header, alg, typ)

struct Claims {
  std::string iss;
  std::string aud;
  std::string sub;
  std::string email;
  std::string name;
  std::int64_t iat = 0;
  std::int64_t exp = 0;
};
PF_RECORD(Claims, iss, aud, sub, email, name, iat, exp)

std::string Base64Url(std::string_view bytes) {
  std::string out = engine::crypto::Base64Encode(bytes);
  // JWTs use the URL alphabet without padding, so "a+b/cg==" becomes "a-b_cg".
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

std::string Sign(std::string_view key, std::string_view data) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &length);
  return Base64Url(std::string_view(reinterpret_cast<const char*>(mac), length));
}

std::int64_t Seconds(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

GoogleSignIn* GoogleSignIn::Current() { return current.load(); }
void GoogleSignIn::Install(GoogleSignIn* service) { current = service; }

LocalIdentityService::LocalIdentityService(std::string signingKey, Clock now)
    : key_(std::move(signingKey)), now_(std::move(now)) {}

std::string LocalIdentityService::IssueIdToken(const GoogleAccount& account, std::string_view clientId) {
  Claims claims;
  claims.iss = kIssuer;
  claims.aud = clientId;
  claims.sub = account.userId;
  claims.email = account.email;
  claims.name = account.displayName;
  claims.iat = Seconds(now_());
  // In seconds: a token issued at 1000 expires at 4600, and Verify already refuses it at 4600
  // itself.
  claims.exp = claims.iat + 3600;
  std::string body =
      Base64Url(engine::json::ToJson(Header{})) + "." + Base64Url(engine::json::ToJson(claims));
  return body + "." + Sign(key_, body);
}

std::optional<GoogleAccount> LocalIdentityService::Verify(std::string_view idToken,
                                                          std::string_view clientId) const {
  // The last dot splits off the signature: in "a.b.c" the signed body is "a.b" and the signature
  // is "c". An empty key verifies nothing.
  std::size_t last = idToken.rfind('.');
  if (last == std::string_view::npos || key_.empty()) return std::nullopt;
  std::string_view body = idToken.substr(0, last), signature = idToken.substr(last + 1);
  std::string expected = Sign(key_, body);
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must match first.
  // Its running time doesn't depend on where the bytes differ.
  if (expected.size() != signature.size() ||
      CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) != 0)
    return std::nullopt;
  std::size_t dot = body.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  auto header = engine::json::DecodeBase64Url(body.substr(0, dot));
  auto payload = engine::json::DecodeBase64Url(body.substr(dot + 1));
  if (!header || !payload) return std::nullopt;
  // Signed content that isn't the expected JSON ends as a refusal, not as an exception in the
  // caller.
  try {
    if (engine::json::FromJson<Header>(*header).alg != "HS256") return std::nullopt;
    Claims claims = engine::json::FromJson<Claims>(*payload);
    if (claims.iss != kIssuer || claims.aud != clientId || claims.exp <= Seconds(now_())) return std::nullopt;
    return GoogleAccount{claims.sub, claims.email, claims.name};
  } catch (const engine::json::JsonError&) {
    return std::nullopt;
  }
}

LocalGoogleSignIn::LocalGoogleSignIn(IdentityService& identity, std::string clientId,
                                     std::vector<GoogleAccount> accounts)
    : identity_(identity), clientId_(std::move(clientId)), accounts_(std::move(accounts)) {}

std::vector<GoogleAccount> LocalGoogleSignIn::TestAccounts(std::string_view installTag) {
  // With the tag "ab12" the first id is "local-ab12-1001"; without a tag it is "local-1001".
  std::string prefix = installTag.empty() ? "local-" : "local-" + std::string(installTag) + "-";
  return {{prefix + "1001", "asha.local@example.test", "Asha (test)"},
          {prefix + "1002", "ben.local@example.test", "Ben (test)"},
          {prefix + "1003", "chen.local@example.test", "Chen (test)"}};
}

std::string LocalGoogleSignIn::InstallTag(std::string_view installSecret) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  constexpr std::string_view kPurpose = "test accounts";
  HMAC(EVP_sha256(), installSecret.data(), static_cast<int>(installSecret.size()),
       reinterpret_cast<const unsigned char*>(kPurpose.data()), kPurpose.size(), mac, &length);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string tag;
  // Six bytes of the HMAC give a tag of 12 hex digits; a byte 0x3f adds "3f".
  for (unsigned i = 0; i < 6 && i < length; ++i) {
    tag += kDigits[mac[i] >> 4];
    tag += kDigits[mac[i] & 15];
  }
  return tag;
}

std::optional<std::string> ReadIdentityKeyFile(const std::filesystem::path& file) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
  using std::filesystem::perms;
  // A single permission bit for group or others is enough to refuse the file: mode 0600 passes,
  // 0640 doesn't.
  if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that couldn't be opened leaves the stream failed but not at its end, and is refused
  // here.
  if (!in.good() && !in.eof()) return std::nullopt;
  // The bytes are taken as they are, so a trailing newline counts towards the length and is part
  // of the key.
  if (key.size() < 32 || key.size() > 4096) return std::nullopt;
  return key;
}

GoogleSignInResult LocalGoogleSignIn::Success(const GoogleAccount& account, bool games) {
  // SignInSilently passes in *last_ itself, so this can be a self-assignment, which leaves the
  // strings as they were.
  last_ = account;
  GoogleSignInResult result;
  result.success = true;
  result.account = account;
  result.idToken = identity_.IssueIdToken(account, clientId_);
  if (games) result.authCode = "local-auth-" + account.userId;
  return result;
}

void LocalGoogleSignIn::Choose(bool games, GoogleSignInCallback done) {
  if (!chooser_) {
    GoogleSignInResult failed;
    failed.error = "no account chooser on screen";
    if (done) done(failed);
    return;
  }
  // The callback holds a plain this pointer, so this object must outlive an open chooser. Backing
  // out leaves the account remembered earlier in place.
  chooser_(accounts_, [this, games, done](std::optional<GoogleAccount> picked) {
    GoogleSignInResult result;
    if (picked) {
      result = Success(*picked, games);
    } else {
      result.canceled = true;
      result.error = "canceled";
    }
    if (done) done(result);
  });
}

void LocalGoogleSignIn::SignIn(GoogleSignInCallback done) { Choose(false, std::move(done)); }
void LocalGoogleSignIn::SignInGames(GoogleSignInCallback done) { Choose(true, std::move(done)); }

void LocalGoogleSignIn::SignInSilently(GoogleSignInCallback done) {
  GoogleSignInResult result;
  if (last_) {
    // Passing false here means that a silent sign-in carries no auth code, even after a games
    // sign-in.
    result = Success(*last_, false);
  } else {
    result.error = "no account signed in before";
  }
  if (done) done(result);
}

void LocalGoogleSignIn::Disconnect() { last_.reset(); }

}  // namespace services
