#pragma once
// The REST routes. Every route but sign-in checks the bearer token and acts for its owner only.
#include <functional>
#include <optional>
#include <string>

#include "server/auth/jwt.h"
#include "server/auth/rate_limit.h"
#include "server/core/json.h"
#include "server/core/options.h"
#include "server/http/router.h"
#include "server/store/store.h"

namespace pfserver {

struct RestContext {
  StoreContext& store;
  const TokenSigner& tokens;
  const ServerOptions& options;
  std::string identityKey;  // signs the local test identity's ID tokens; empty: none is accepted
  SignInLimits limits;
};

constexpr int64_t kAccessTokenSeconds = int64_t{12} * 3600;
constexpr int64_t kRefreshTokenSeconds = int64_t{30} * 24 * 3600;

using AuthedHandler = std::function<HttpResponse(const HttpRequest&, const PathParams&, const UserRecord&)>;

// Refusals become error replies; a missing, bad or expired token becomes 401.
RouteHandler Authed(RestContext& ctx, AuthedHandler handler);
RouteHandler Public(RouteHandler handler);

std::optional<UserRecord> UserFromToken(RestContext& ctx, const std::string& token);
std::optional<UserRecord> UserFromBearer(RestContext& ctx, const std::string& authorization);
std::string IssueToken(RestContext& ctx, const UserRecord& user, const std::string& type, int64_t& expiresAt);

json::object Body(const HttpRequest& request);  // the body as an object, or a 400 refusal
HttpResponse Ok(const json::value& v);
// A reply made in two steps: `work` on a worker thread, then `finish` on the loop, guarded like a route.
HttpResponse Defer(const HttpRequest& request, std::function<void()> work,
                   std::function<HttpResponse()> finish);

void AddAuthRoutes(Router& router, RestContext& ctx);
void AddUserRoutes(Router& router, RestContext& ctx);
void AddStoreRoutes(Router& router, RestContext& ctx);
void AddSocialRoutes(Router& router, RestContext& ctx);
void AddMarketRoutes(Router& router, RestContext& ctx);

inline void AddAllRoutes(Router& router, RestContext& ctx) {
  AddAuthRoutes(router, ctx);
  AddUserRoutes(router, ctx);
  AddStoreRoutes(router, ctx);
  AddSocialRoutes(router, ctx);
  AddMarketRoutes(router, ctx);
}

}  // namespace pfserver
