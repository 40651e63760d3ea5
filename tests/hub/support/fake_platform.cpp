/*
 * Answers HTTP requests from accounts, tokens and catalogs held in memory. The constructor
 * installs Handle as the handler of the fake client; Handle applies the down switch and the
 * configured faults around Answer, which does the routing. Answer serves the sign-in routes and
 * the market first, then needs an account from Bearer, which accepts tokens that TokenFor has
 * recorded. Purchases and profile edits change the account itself, so later replies show them.
 */
#include "hub/support/fake_platform.h"

#include <fmt/format.h>

#include "engine/json/codec.h"
#include "platform/rest/records.h"
#include "platform/session/session.h"
#include "platform/support/device_fixture.h"

namespace pf::test {

using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::net::TransportError;

namespace {
HttpResponse Json(int status, std::string body) { return HttpResponse{status, std::move(body), {}}; }
HttpResponse Error(int status, const std::string& code) {
  return Json(status, fmt::format(R"({{"status":"error","code":"{}","msg":"{}"}})", code, code));
}
std::string Path(const HttpRequest& r) {
  auto at = r.url.find("/api/v1");
  return at == std::string::npos ? r.url : r.url.substr(at + 7);
}
std::string UserJson(const FakePlatform::Account& a) {
  return fmt::format(R"({{"id":"{}","handle":"{}","name":"{}","email":"{}","avatar":"{}"}})", a.id, a.handle,
                     a.name, a.email, a.avatar);
}
}  // namespace

FakePlatform::FakePlatform() {
  avatarCatalog =
      R"([{"code":"avatar_01","item_id":"avatar_01","name":"Opener","logo":"Avatar_01","price":200,"currency":"CHIP"},)"
      R"({"code":"avatar_07","item_id":"avatar_07","name":"Legend","logo":"Avatar_07","price":40,"currency":"GEMS"}])";
  // SHELLS is neither of the two currencies used elsewhere here; the popup test relies on this
  // item to get a price line without an icon.
  storeCatalog =
      R"([{"code":"no_ads","item_id":"no_ads","name":"Remove Ads","logo":"NoAds","price":100,"currency":"GEMS"},)"
      R"({"code":"odd","item_id":"odd","name":"Odd","logo":"Odd","price":5,"currency":"SHELLS"}])";
  // The handler keeps a raw this while http is shared, so the client must get no requests once the
  // platform is gone.
  http->SetHandler([this](const HttpRequest& r) { return Handle(r); });
}

// The reference stays valid as more accounts are added, because the vector holds pointers and not
// the accounts. Duplicate e-mails aren't checked here; FindByEmail returns the first.
FakePlatform::Account& FakePlatform::AddAccount(const std::string& email, const std::string& password,
                                                const std::string& name, const std::string& avatar) {
  auto account = std::make_unique<Account>();
  account->email = email;
  account->password = password;
  account->name = name;
  account->avatar = avatar;
  // TokenFor draws on the same counter, so numbers are unique but not consecutive: player1, then a
  // token t2, then player3.
  int n = next_++;
  account->handle = "player" + std::to_string(n);
  account->id = "u-" + std::to_string(n);
  accounts_.push_back(std::move(account));
  return *accounts_.back();
}

FakePlatform::Account* FakePlatform::FindByHandle(const std::string& handle) {
  for (auto& a : accounts_)
    if (a->handle == handle) return a.get();
  return nullptr;
}

FakePlatform::Account* FakePlatform::FindByEmail(const std::string& email) {
  for (auto& a : accounts_)
    if (a->email == email) return a.get();
  return nullptr;
}

// The counter in "jti" keeps two tokens made for one account in the same second distinct. Zero or
// negative seconds put the expiry at or before now.
std::string FakePlatform::TokenFor(const Account& account, int seconds) {
  std::string token = MakeJwt(R"({"sub":")" + account.handle + R"(","jti":"t)" + std::to_string(next_++) +
                              R"(","exp":)" + std::to_string(UnixNow() + seconds) + "}");
  tokens_[token] = account.handle;
  return token;
}

int FakePlatform::Count(const std::string& method, const std::string& path) const {
  int n = 0;
  for (const auto& r : http->Requests())
    if (r.method == method && Path(r) == path) ++n;
  return n;
}

std::vector<std::string> FakePlatform::Paths() const {
  std::vector<std::string> out;
  for (const auto& r : http->Requests()) out.push_back(r.method + " " + Path(r));
  return out;
}

// Gives null for a missing header, another scheme, an unknown token or an expired one, and Answer
// turns each into the same 401. Refresh tokens aren't in tokens_, so they don't pass either.
FakePlatform::Account* FakePlatform::Bearer(const HttpRequest& r) {
  const std::string* auth = engine::net::FindHeader(r.headers, "Authorization");
  if (!auth || auth->rfind("Bearer ", 0) != 0) return nullptr;
  auto it = tokens_.find(auth->substr(7));
  if (it == tokens_.end() || Orvane::Session(it->first).HasExpired()) return nullptr;
  return FindByHandle(it->second);
}

HttpResponse FakePlatform::Handle(const HttpRequest& r) {
  if (down) throw TransportError(TransportError::Kind::Connect, "connection refused");
  std::string path = Path(r);
  std::string kind;
  for (const auto& [route, k] : faults) {
    if (route == path || (route.ends_with('*') && path.starts_with(route.substr(0, route.size() - 1))))
      kind = k;
  }
  // A timeout is thrown before Answer runs and leaves the accounts as they were. The faults below
  // replace a reply whose effects have already happened: a truncated purchase still takes the
  // coins.
  if (kind == "timeout") throw TransportError(TransportError::Kind::Timeout, "timed out");
  HttpResponse reply = Answer(r);
  if (kind == "html")
    return Json(200, "<!DOCTYPE html><html><body><h1>Sign in to the network</h1></body></html>");
  if (kind == "gateway") return Json(502, "<html><body><h1>502 Bad Gateway</h1></body></html>");
  if (kind == "empty") return Json(200, "");
  // Cutting {"status":"ok"} of 15 characters leaves the first 7, {"statu. The status becomes 200
  // even when Answer refused the request.
  if (kind == "truncated") return Json(200, reply.body.substr(0, reply.body.size() / 2));
  if (kind == "wrongtype") return Json(200, !reply.body.empty() && reply.body.front() == '{' ? "[]" : "{}");
  return reply;
}

HttpResponse FakePlatform::Answer(const HttpRequest& r) {
  using namespace Orvane::Realtime;
  std::string path = Path(r);
  if (path == "/auth/email/signup") {
    auto request = engine::json::FromJson<SignUpRequest>(r.body);
    if (FindByEmail(request.email)) return Error(422, "email_taken");
    AddAccount(request.email, request.password, request.name);
    return Json(200, R"({"status":"ok"})");
  }
  if (path == "/auth/email/login") {
    auto login = engine::json::FromJson<Login>(r.body);
    Account* a = FindByEmail(login.email);
    // An unknown e-mail and a wrong password get the same reply.
    if (!a || a->password != login.password) return Error(401, "invalid_credentials");
    return Json(200, fmt::format(R"({{"token":"{}","exp":3600,"user":{}}})", TokenFor(*a, tokenSeconds),
                                 UserJson(*a)));
  }
  if (path == "/auth/google/login") {
    // A Google ID token here is "google:" and the account's e-mail.
    std::string body = r.body;
    for (auto& a : accounts_) {
      // The quotes on both sides demand a whole JSON string, so an address that is only part of
      // another doesn't match.
      if (body.find("\"google:" + a->email + "\"") != std::string::npos) {
        return Json(200,
                    fmt::format(R"({{"token":"{}","user":{}}})", TokenFor(*a, tokenSeconds), UserJson(*a)));
      }
    }
    return Json(401, R"({"status":"error","code":"invalid_token","msg":"That sign-in was refused"})");
  }
  if (path == "/auth/token/access") {
    // Refusals on this route come with status 200 and no token, so the client has to read the body
    // to notice them.
    if (refuseRefresh) return Json(200, R"({"status":"error","code":"invalid_token"})");
    std::string body = r.body;
    for (auto& a : accounts_) {
      // The closing quote keeps refresh-player1 from matching refresh-player10.
      if (body.find("\"" + RefreshTokenFor(*a) + "\"") != std::string::npos)
        return Json(200, fmt::format(R"({{"token":"{}"}})", TokenFor(*a, tokenSeconds)));
    }
    return Json(200, R"({"status":"error","code":"invalid_token"})");
  }
  // The card market of the game web service, open to all.
  if (path == "/market") return Json(200, "[]");
  // Each route below needs a live access token, and refuseTokens shuts them all at once.
  Account* a = refuseTokens ? nullptr : Bearer(r);
  if (!a) return Error(401, "unauthorized");
  if (path == "/auth/token/refresh")
    return Json(200, fmt::format(R"({{"token":"{}"}})", RefreshTokenFor(*a)));
  if (path == "/users/me" && r.method == "GET") return Json(200, UserJson(*a));
  if (path == "/users/me" && r.method == "PUT") {
    auto user = engine::json::FromJson<User>(r.body);
    // Only the avatar and the name are taken from the body; id, handle and e-mail can't be changed
    // this way.
    a->avatar = user.avatar;
    a->name = user.name;
    return Json(200, UserJson(*a));
  }
  if (path == "/users/me/inventories") {
    // The array is left open here; owned codes follow, each with its leading comma, and the return
    // closes it.
    std::string list =
        fmt::format(R"([{{"code":"coin","value":{},"type":0}},{{"code":"star","value":{},"type":0}})",
                    a->coins, a->stars);
    for (const auto& code : a->owned) list += fmt::format(R"(,{{"code":"{}","value":1,"type":1}})", code);
    return Json(200, list + "]");
  }
  if (path == "/users/me/inventory_items") return Json(200, "[]");
  if (path == "/friends" && r.method == "GET") return Json(200, "[]");
  if (path == "/properties/user") {
    return Json(200, fmt::format(R"({{"e_total":{{"tier":"{}","value":{}}},"g_total":{},"gh_last":[1,0,2]}})",
                                 a->tier, a->level, a->games));
  }
  // Must come before the prefix test below, which would otherwise answer with the store's items.
  if (path == "/stores/internal/catalogs/avatarc") return Json(200, R"({"items":)" + avatarCatalog + "}");
  if (path.rfind("/stores/internal/catalogs/", 0) == 0) return Json(200, R"({"items":)" + storeCatalog + "}");
  if (path.rfind("/stores/rewards/info/", 0) == 0) return Json(200, R"({"items":[]})");
  if (path == "/stores/internal/purchases") {
    std::string body = r.body;
    if (body.find("avatar_01") != std::string::npos) {
      // The price is fixed here and doesn't follow avatarCatalog. The default 1000 coins pay for
      // five purchases, and the sixth is refused; buying an owned item charges again.
      if (a->coins < 200) return Json(200, R"({"status":"error","code":"insufficient_balance"})");
      a->coins -= 200;
      a->owned.insert("avatar_01");
      return Json(200, R"("ok")");
    }
    return Json(200, R"({"status":"error","code":"not_found"})");
  }
  return Error(404, "not_found");
}

}  // namespace pf::test
