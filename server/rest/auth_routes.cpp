// Sign-up, e-mail login, the test identity standing in for Google, and the token exchanges.
#include "server/auth/base64url.h"
#include "server/rest/records.h"
#include "server/rest/routes.h"
#include "server/store/accounts.h"

namespace pfserver {
namespace {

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

// The local test identity: an unsigned token whose payload names the test account. It stands in for a
// Google ID token on a machine with no network; accounts it makes are kept apart from e-mail accounts.
std::optional<json::object> ReadTestIdentity(const std::string& token, int64_t now) {
  size_t d1 = token.find('.');
  if (d1 == std::string::npos || token.size() > 4096) return std::nullopt;
  size_t d2 = token.find('.', d1 + 1);
  auto payload =
      Base64UrlDecode(token.substr(d1 + 1, d2 == std::string::npos ? std::string::npos : d2 - d1 - 1));
  if (!payload) return std::nullopt;
  auto claims = json::ParseObject(*payload);
  if (!claims || json::Str(*claims, "iss") != "pitchfall-test-identity") return std::nullopt;
  std::string sub = json::Str(*claims, "sub");
  if (sub.empty() || !IsPlainText(sub, 64)) return std::nullopt;
  int64_t exp = json::Int(*claims, "exp", 0);
  if (exp != 0 && exp <= now) return std::nullopt;
  return claims;
}

}  // namespace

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
               try {
                 UserRecord user = Accounts(ctx.store).CreateEmailAccount(s);
                 json::object o;
                 o["email"] = user.email;
                 o["name"] = user.name;
                 o["phone"] = user.phone;
                 o["msg"] = "Welcome, " + user.name;
                 o["status"] = "ok";
                 return Ok(o);
               } catch (const Refusal& r) {
                 json::object o;
                 o["email"] = s.email;
                 o["name"] = s.name;
                 o["msg"] = r.what();
                 o["code"] = r.code();
                 o["status"] = "error";
                 return HttpResponse{r.status(), json::Write(o)};
               }
             }));

  router.Add("POST", "/api/v1/auth/email/login", Public([&ctx](const HttpRequest& req, const PathParams&) {
               auto body = Body(req);
               auto user = Accounts(ctx.store).Login(json::Str(body, "email"), json::Str(body, "password"));
               if (!user) return ErrorReply(401, "invalid_credentials", "Wrong e-mail or password");
               return LoginReply(ctx, *user);
             }));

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
               auto claims = ReadTestIdentity(json::Str(body, "token"), ctx.store.now());
               if (!claims)
                 return ErrorReply(401, "invalid_token", "That sign-in did not come from the test identity");
               UserRecord user = Accounts(ctx.store).TestIdentityAccount(
                   json::Str(*claims, "sub"), json::Str(*claims, "email"), json::Str(*claims, "name"));
               return LoginReply(ctx, user);
             }));

  router.Add("POST", "/api/v1/auth/facebook/login", Public([](const HttpRequest& req, const PathParams&) {
               Body(req);
               return ErrorReply(403, "unsupported", "Facebook sign-in is not available on this server");
             }));
}

}  // namespace pfserver
