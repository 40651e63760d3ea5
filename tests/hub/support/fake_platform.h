#pragma once
// A small platform in memory behind the fake HTTP backend: accounts, tokens, inventories, catalogs and
// statistics, enough for the hub's roads from sign-up to the home menu and back. Tests switch it "down" (no
// answer at all) or make it refuse tokens.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/net/fake_http_client.h"

namespace pf::test {

class FakePlatform {
 public:
  struct Account {
    std::string email, password, name, handle, id, avatar;
    int coins = 1000, stars = 50;
    std::set<std::string> owned;  // inventory codes besides the currencies
    std::string tier = "gully";
    int level = 1, games = 0;
  };

  FakePlatform();

  std::shared_ptr<engine::net::FakeHttpClient> http = std::make_shared<engine::net::FakeHttpClient>();

  bool down = false;           // every request fails in transport
  bool refuseTokens = false;   // /users/me answers 401 whatever the token
  bool refuseRefresh = false;  // the access-token exchange answers without a token
  int tokenSeconds = 3600;     // lifetime of the access tokens handed out
  // Routes (the path after /api/v1, or a prefix ending in "*") whose reply is replaced: "html" (a captive
  // portal's page), "gateway" (a proxy's 502 page), "empty", "truncated" (the reply cut in half),
  // "wrongtype" (JSON of the other kind) or "timeout" (no answer in time).
  std::map<std::string, std::string> faults;

  Account& AddAccount(const std::string& email, const std::string& password, const std::string& name,
                      const std::string& avatar = "");
  Account* FindByHandle(const std::string& handle);
  Account* FindByEmail(const std::string& email);
  // A valid access token for the account, as the login would give it.
  std::string TokenFor(const Account& account, int seconds = 3600);
  std::string RefreshTokenFor(const Account& account) { return "refresh-" + account.handle; }

  // Requests whose method and path (after /api/v1) match, e.g. ("PUT", "/users/me").
  int Count(const std::string& method, const std::string& path) const;
  std::vector<std::string> Paths() const;

  std::string avatarCatalog;  // JSON of the avatar catalog's items array
  std::string storeCatalog;   // the same for the store

 private:
  engine::net::HttpResponse Handle(const engine::net::HttpRequest& request);
  engine::net::HttpResponse Answer(const engine::net::HttpRequest& request);
  Account* Bearer(const engine::net::HttpRequest& request);
  std::vector<std::unique_ptr<Account>> accounts_;
  std::map<std::string, std::string> tokens_;  // access token -> handle
  int next_ = 1;
};

}  // namespace pf::test
