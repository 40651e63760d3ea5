// Sign-up, e-mail login, the test identity standing in for Google, and the token exchanges.
#include <algorithm>
#include <cctype>
#include <memory>

#include "server/auth/base64url.h"
#include "server/auth/jwt.h"
#include "server/auth/passwords.h"
#include "server/rest/records.h"
#include "server/rest/routes.h"
#include "server/store/accounts.h"

namespace pfserver {
namespace {

// IssueToken sets exp through its last argument, so the token has to be made before exp is copied
// into the reply.
HttpResponse LoginReply(RestContext& ctx, const UserRecord& user) {
  int64_t exp = 0;
  std::string token = IssueToken(ctx, user, "access", exp);
  json::object o;
  o["exp"] = exp;
  o["token"] = token;
  o["status"] = "ok";
  o["user"] = records::User(user);
  return Ok(o);
}

// The local test identity stands in for a Google ID token on a machine with no network. Its tokens are
// HS256 JSON Web Tokens signed with the key this server keeps in its data folder, which the local install
// reads to sign them: a token that this key did not sign names nobody.
constexpr std::string_view kTestIssuer = "pitchfall-test-identity";
constexpr std::string_view kTestAudience = "pitchfall-local-web-client";
constexpr int64_t kTestTokenLifetime = 3600;
constexpr int64_t kClockSkew = 300;

// Gives the claims of a token only when its form, signature, algorithm, issuer, audience, subject
// and times all hold; any failure gives the same nullopt, so the caller can't tell which check
// refused it.
std::optional<json::object> ReadTestIdentity(std::string_view token, const std::string& key, int64_t now) {
  // With no key there is nothing to verify against, so every token is refused. The length limit
  // comes before any decoding work.
  if (key.empty() || token.size() > 4096) return std::nullopt;
  size_t d1 = token.find('.');
  size_t d2 = d1 == std::string_view::npos ? d1 : token.find('.', d1 + 1);
  // Exactly two dots are required. For "a.b.c" d1 is 1 and d2 is 3, so the header is "a", the
  // payload "b" and the signature "c". When the first dot is missing, d2 takes over npos from d1
  // and the same test catches it.
  if (d2 == std::string_view::npos || token.find('.', d2 + 1) != std::string_view::npos) return std::nullopt;
  auto signature = Base64UrlDecode(token.substr(d2 + 1));
  auto header = Base64UrlDecode(token.substr(0, d1));
  auto payload = Base64UrlDecode(token.substr(d1 + 1, d2 - d1 - 1));
  if (!signature || !header || !payload) return std::nullopt;
  // The signature covers the encoded text up to the second dot, "a.b" in the example, and not the
  // decoded bytes. Checking it here means that only JSON signed with this key reaches the parser.
  if (!HmacSha256Equals(key, token.substr(0, d2), *signature)) return std::nullopt;
  auto h = json::ParseObject(*header);
  auto claims = json::ParseObject(*payload);
  if (!h || !claims || json::Str(*h, "alg") != "HS256") return std::nullopt;
  if (json::Str(*claims, "iss") != kTestIssuer || json::Str(*claims, "aud") != kTestAudience)
    return std::nullopt;
  std::string sub = json::Str(*claims, "sub");
  if (sub.empty() || !IsPlainText(sub, 64)) return std::nullopt;
  int64_t iat = json::Int(*claims, "iat", 0), exp = json::Int(*claims, "exp", 0);
  // Expiry gets no allowance for clock differences, but the issue time does. With now at 10000,
  // exp must be at least 10001, iat at most 10300, and exp may lie at most 3900 after iat. A
  // missing exp reads as 0 and so counts as expired.
  if (exp <= now || iat > now + kClockSkew || exp - iat > kTestTokenLifetime + kClockSkew)
    return std::nullopt;
  return claims;
}

// The wait is in whole seconds and goes out three times: in the message, as retry_after in the
// body and in the response's retryAfter field.
HttpResponse TooMany(int64_t seconds) {
  json::object o;
  o["status"] = "error";
  o["msg"] = "Too many attempts: try again in " + std::to_string(seconds) + " s";
  o["code"] = "too_many_attempts";
  o["retry_after"] = seconds;
  HttpResponse r{429, json::Write(o)};
  r.retryAfter = static_cast<int>(seconds);
  return r;
}

// The store's clock counts seconds and the limits are given milliseconds, so 1700 becomes 1700000.
// Token times use the store's seconds directly; the two must not be mixed.
int64_t NowMs(RestContext& ctx) { return ctx.store.now() * 1000; }

// Folds case so that "Ann" and "ANN" share one count of failed logins, and cuts the key at 254
// bytes so that a huge input can't become a huge key. The cast to unsigned char is needed because
// tolower is undefined for negative values. The key serves the limits only; the account lookup
// gets the e-mail as it was sent.
std::string AccountKey(const std::string& email) {
  std::string key;
  for (char c : email) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key.substr(0, 254);
}

}  // namespace

// The handlers keep a reference to ctx, so ctx must outlive the router. Where a password is hashed
// or verified, the first function handed to Defer touches only its own copies and a shared result,
// and the second one does the work on the store and the limits. Keep ctx out of the first.
void AddAuthRoutes(Router& router, RestContext& ctx) {
  router.Add("GET", "/api/v1/server", Public([](const HttpRequest&, const PathParams&) {
               json::object o;
               o["name"] = "pitchfall-server";
               o["version"] = PF_VERSION;
               o["status"] = "ok";
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/auth/email/signup", Public([&ctx](const HttpRequest& req, const PathParams&) {
               auto body = Body(req);
               SignUp s{json::Str(body, "email"), json::Str(body, "name"), json::Str(body, "password"),
                        json::Str(body, "password_confirmation"), json::Str(body, "phone")};
               // Holds its own copy of the sign-up because the deferred step calls it after this
               // handler has returned.
               auto refused = [s](const Refusal& r) {
                 json::object o;
                 o["email"] = s.email;
                 o["name"] = s.name;
                 o["msg"] = r.what();
                 o["code"] = r.code();
                 o["status"] = "error";
                 return HttpResponse{r.status(), json::Write(o)};
               };
               try {
                 Accounts(ctx.store).CheckSignUp(s);
               } catch (const Refusal& r) {
                 return refused(r);
               }
               // Only a sign-up that would make an account counts against the address.
               if (int64_t wait = ctx.limits.signUpsPerAddress.Wait(req.remote, NowMs(ctx)))
                 return TooMany(wait);
               // Spent before the hash is made, so a sign-up that InsertEmailAccount refuses
               // afterwards still counts.
               ctx.limits.signUpsPerAddress.Spend(req.remote, NowMs(ctx));
               // Shared by both deferred functions: the first fills the string, the second reads
               // it, and neither can rely on this handler's locals.
               auto hash = std::make_shared<std::string>();
               return Defer(
                   req, [hash, password = s.password] { *hash = HashPassword(password); },
                   [&ctx, s, hash, refused] {
                     try {
                       // Can still throw a Refusal although CheckSignUp passed, since other
                       // requests may have changed the store while the password was hashed. Hence
                       // the second catch.
                       UserRecord user = Accounts(ctx.store).InsertEmailAccount(s, *hash);
                       json::object o;
                       o["email"] = user.email;
                       o["name"] = user.name;
                       o["phone"] = user.phone;
                       o["msg"] = "Welcome, " + user.name;
                       o["status"] = "ok";
                       return Ok(o);
                     } catch (const Refusal& r) {
                       return refused(r);
                     }
                   });
             }));

  router.Add("POST", "/api/v1/auth/email/login", Public([&ctx](const HttpRequest& req, const PathParams&) {
               auto body = Body(req);
               std::string email = json::Str(body, "email"), account = AccountKey(email);
               int64_t now = NowMs(ctx);
               // Takes the longer of the two waits: 0 s for the address and 40 s for the account
               // answers 429 with 40.
               int64_t wait = std::max(ctx.limits.loginsPerAddress.Wait(req.remote, now),
                                       ctx.limits.failedLoginsPerAccount.Wait(account, now));
               if (wait > 0) return TooMany(wait);
               // Each attempt that gets this far counts against the address, right or wrong. The
               // account's count goes up only on failure, in the deferred step below.
               ctx.limits.loginsPerAddress.Spend(req.remote, now);
               auto stored = Accounts(ctx.store).PasswordOf(email);
               auto ok = std::make_shared<bool>(false);
               return Defer(
                   req,
                   [ok, hash = stored.hash, password = json::Str(body, "password")] {
                     *ok = VerifyPassword(password, hash);
                   },
                   [&ctx, ok, account, id = stored.userId] {
                     // The password is verified before the id is looked at, so an e-mail without
                     // an account takes the same path and gets the same reply as a wrong password.
                     // The user is read again here because the record may have changed in the
                     // meantime.
                     auto user = *ok && !id.empty() ? Accounts(ctx.store).ById(id) : std::nullopt;
                     if (!user) {
                       ctx.limits.failedLoginsPerAccount.Spend(account, NowMs(ctx));
                       return ErrorReply(401, "invalid_credentials", "Wrong e-mail or password");
                     }
                     return LoginReply(ctx, *user);
                   });
             }));

  // Hands a signed-in user a refresh token, which the token/access route below trades for a new
  // access token.
  router.Add("GET", "/api/v1/auth/token/refresh",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& user) {
               int64_t exp = 0;
               std::string token = IssueToken(ctx, user, "refresh", exp);
               json::object o;
               o["exp"] = exp;
               o["token"] = token;
               o["status"] = "ok";
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/auth/token/access", Public([&ctx](const HttpRequest& req, const PathParams&) {
               auto body = Body(req);
               auto claims = ctx.tokens.Verify(json::Str(body, "token"), "refresh", ctx.store.now());
               // The token's subject is a handle, not a user id. Looking it up on each exchange
               // means that a token whose handle no longer finds an account stops working; house
               // accounts get the same 401.
               auto user = claims ? Accounts(ctx.store).ByHandle(claims->subject) : std::nullopt;
               if (!user || user->IsHouse()) return ErrorReply(401, "invalid_token", "Sign in again");
               int64_t exp = 0;
               std::string token = IssueToken(ctx, *user, "access", exp);
               json::object o;
               o["exp"] = exp;
               o["token"] = token;
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/auth/google/login", Public([&ctx](const HttpRequest& req, const PathParams&) {
               auto body = Body(req);
               if (!ctx.options.testIdentity) {
                 return ErrorReply(403, "unsupported", "Google sign-in is switched off on this server");
               }
               int64_t now = NowMs(ctx);
               if (int64_t wait = ctx.limits.loginsPerAddress.Wait(req.remote, now)) return TooMany(wait);
               ctx.limits.loginsPerAddress.Spend(req.remote, now);
               auto claims = ReadTestIdentity(json::Str(body, "token"), ctx.identityKey, ctx.store.now());
               if (!claims) {
                 return ErrorReply(401, "invalid_token",
                                   "That sign-in could not be verified: it was not signed for this server");
               }
               std::string subject = json::Str(*claims, "sub");
               Accounts accounts(ctx.store);
               // Only the first sign-in of a subject makes an account and counts as a sign-up. A
               // player who already has one can still log in when the address has used up its
               // sign-ups.
               if (!accounts.HasTestIdentityAccount(subject)) {
                 if (int64_t wait = ctx.limits.signUpsPerAddress.Wait(req.remote, now)) return TooMany(wait);
                 ctx.limits.signUpsPerAddress.Spend(req.remote, now);
               }
               UserRecord user = accounts.TestIdentityAccount(subject, json::Str(*claims, "email"),
                                                              json::Str(*claims, "name"));
               return LoginReply(ctx, user);
             }));

  router.Add("POST", "/api/v1/auth/facebook/login", Public([](const HttpRequest& req, const PathParams&) {
               Body(req);
               return ErrorReply(403, "unsupported", "Facebook sign-in is not available on this server");
             }));
}

}  // namespace pfserver
