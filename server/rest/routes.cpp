/*
 * Resolves bearer tokens to users, issues tokens, and wraps route handlers so that refusals and
 * database errors turn into error replies. Authed finds the user first and calls the handler only
 * when there is one; Public calls it directly, and both run inside Guard. Defer returns a
 * placeholder whose finish step passes through Guard again, because it runs after the route's own
 * Guard has returned. Authed handlers keep a reference to ctx, so the RestContext must outlive the
 * routes built from it.
 */
#include "server/rest/routes.h"

#include <spdlog/spdlog.h>

#include "server/core/random.h"
#include "server/store/accounts.h"

namespace pfserver {

// The handle is looked up on each call, so a validly signed token still yields nullopt when no
// user has that handle or the user is a house account.
std::optional<UserRecord> UserFromToken(RestContext& ctx, const std::string& token) {
  auto claims = ctx.tokens.Verify(token, "access", ctx.store.now());
  if (!claims) return std::nullopt;
  auto user = Accounts(ctx.store).ByHandle(claims->subject);
  if (!user || user->IsHouse()) return std::nullopt;
  return user;
}

std::optional<UserRecord> UserFromBearer(RestContext& ctx, const std::string& authorization) {
  constexpr std::string_view kScheme = "Bearer ";
  // The `<=` also rejects a header that is just the scheme with nothing after it. The match is
  // case-sensitive, so "bearer x" fails.
  if (authorization.size() <= kScheme.size() || authorization.compare(0, kScheme.size(), kScheme) != 0) {
    return std::nullopt;
  }
  return UserFromToken(ctx, authorization.substr(kScheme.size()));
}

std::string IssueToken(RestContext& ctx, const UserRecord& user, const std::string& type,
                       int64_t& expiresAt) {
  int64_t now = ctx.store.now();
  // Any type other than "refresh" gets the short life: with now = 1000, "access" expires at 44200
  // and "refresh" at 2593000.
  expiresAt = now + (type == "refresh" ? kRefreshTokenSeconds : kAccessTokenSeconds);
  return ctx.tokens.Sign(TokenClaims{user.handle, type, SecureHex(12), now, expiresAt});
}

namespace {

HttpResponse Guard(const std::function<HttpResponse()>& body, const HttpRequest& request) {
  try {
    return body();
  } catch (const Refusal& r) {
    return ErrorReply(r.status(), r.code(), r.what());
  } catch (const DatabaseError& e) {
    // The database text goes to the log only; the client gets a fixed message.
    spdlog::error("{} {}: database: {}", request.method, request.path, e.what());
    return ErrorReply(500, "server_error", "The server could not do that");
  }
}

}  // namespace

RouteHandler Authed(RestContext& ctx, AuthedHandler handler) {
  return [&ctx, handler = std::move(handler)](const HttpRequest& request, const PathParams& params) {
    return Guard(
        [&] {
          auto user = UserFromBearer(ctx, request.authorization);
          if (!user) return ErrorReply(401, "unauthorized", "Sign in again");
          return handler(request, params, *user);
        },
        request);
  };
}

RouteHandler Public(RouteHandler handler) {
  return [handler = std::move(handler)](const HttpRequest& request, const PathParams& params) {
    return Guard([&] { return handler(request, params); }, request);
  };
}

json::object Body(const HttpRequest& request) {
  auto o = json::ParseObject(request.body);
  if (!o) throw Refusal("bad_request", "The body must be a JSON object");
  return std::move(*o);
}

HttpResponse Ok(const json::value& v) { return HttpResponse{200, json::Write(v)}; }

HttpResponse Defer(const HttpRequest& request, std::function<void()> work,
                   std::function<HttpResponse()> finish) {
  HttpResponse placeholder;
  placeholder.deferred = std::make_shared<Deferred>();
  placeholder.deferred->work = std::move(work);
  // Method and path are copied because the request may be gone when finish runs, and Guard needs
  // them for its log line.
  placeholder.deferred->finish = [finish = std::move(finish), method = request.method, path = request.path] {
    HttpRequest where;
    where.method = method;
    where.path = path;
    return Guard(finish, where);
  };
  return placeholder;
}

}  // namespace pfserver
