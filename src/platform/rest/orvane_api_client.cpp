/*
 * Turns typed calls into HTTP requests and the platform's replies into records. Every request
 * passes through Exchange, which holds back requests to a server that has just timed out, forgets
 * the kept replies the request may make stale, and checks the shape of the answer. Reads made
 * through KeptGet or KeptExchange first look in a process-wide store, keyed by URL and valid for
 * one bearer at a time. A counter of forgets joins the two paths: such a read is stored only if
 * nothing was forgotten while it was under way.
 */
#include "platform/rest/orvane_api_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/net/beast_http_client.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"
#include "platform/percent_encoding.h"

namespace Orvane::Realtime {
namespace {

using engine::json::FromJson;
using engine::json::QuoteJsonString;
using engine::json::ToJson;
using engine::net::HttpResponse;

std::mutex factoryMutex;
OrvaneApiClient::HttpClientFactory& Factory() {
  static OrvaneApiClient::HttpClientFactory factory;
  return factory;
}

bool Success(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

// The body is put in as it stands, so it must already be JSON, and the key is not escaped: "List"
// and [1,2] give {"List":[1,2]}.
std::string Wrap(std::string_view key, const std::string& body) {
  return "{\"" + std::string(key) + "\":" + body + "}";
}

// The list endpoints answer with a bare array, while the list records are read from an object with
// one named member. Wrapping the text joins the two; the market list needs the key "result"
// instead of "List".
template <class T>
T ReadWrapped(const std::string& body, std::string_view key = "List") {
  return FromJson<T>(Wrap(key, body));
}

// A reply worth keeping on the device: a success status and JSON of the expected kind, not an error object.
bool UsableReply(const HttpResponse& response, engine::json::detail::Kind kind) {
  if (!Success(response) || !engine::json::IsValidJson(response.body)) return false;
  std::string_view document = engine::json::detail::CheckDocument(response.body);
  if (engine::json::detail::KindOf(document) != kind) return false;
  if (kind == engine::json::detail::Kind::Object &&
      engine::json::GetString(document, "status") == kErrorStatus)
    return false;
  return true;
}

// A reply that is no answer of the platform: not JSON at all (a proxy's or a captive portal's page, an empty
// or cut-off body), or JSON of another kind than the endpoint answers with. The request fails as if nothing
// had come back, so the player hears that the server can't be reached and nothing stored is touched. An
// error object is the platform's answer and stays one, whatever the endpoint.
void CheckReply(const HttpResponse& response, OrvaneApiClient::Reply expected, std::string_view method,
                std::string_view url) {
  using Kind = engine::json::detail::Kind;
  using Reply = OrvaneApiClient::Reply;
  // Callers that pass Nothing either take the body as it comes or look at the status first and
  // then call CheckReply themselves, as UserGet and the market reads do.
  if (expected == Reply::Nothing) return;
  // The message carries the URL only up to its query or fragment, and the size of the body instead
  // of its text. The kind is Protocol, not Timeout, so a malformed reply does not close the
  // time-out gate in Exchange.
  auto refuse = [&](std::string_view why) {
    const std::string* type = engine::net::FindHeader(response.headers, "content-type");
    throw engine::net::TransportError(
        engine::net::TransportError::Kind::Protocol,
        fmt::format("{} {}: {} (status {}, {} bytes{}{})", method, url.substr(0, url.find_first_of("?#")),
                    why, response.status, response.body.size(), type ? ", " : "",
                    type ? *type : std::string()));
  };
  if (!engine::json::IsValidJson(response.body)) refuse("the reply is not JSON");
  std::string_view document = engine::json::detail::CheckDocument(response.body);
  Kind kind = engine::json::detail::KindOf(document);
  if (kind == Kind::Object && engine::json::GetString(document, "status") == kErrorStatus) return;
  // A purchase answers a JSON string ("ok") or an object.
  if (expected == Reply::TextOrObject) {
    if (kind != Kind::String && kind != Kind::Object) refuse("the reply is neither a text nor an object");
    return;
  }
  if (kind != (expected == Reply::List ? Kind::Array : Kind::Object))
    refuse(expected == Reply::List ? "the reply is not a list" : "the reply is not an object");
}

// A reply kept, and the time it may change by itself, for the few that do.
struct KeptReply {
  std::string body;
  // Empty means that the reply does not expire: it stays until a request forgets its path or
  // another bearer takes over the store.
  std::optional<std::chrono::system_clock::time_point> until;
};

// What was read of the player's state, for every client of the process, by URL.
struct KeptReplies {
  // Guards all the members below. It is not recursive, and Exchange may take it through
  // ForgetWhatChanges, so it has to be released before a request is sent.
  std::mutex mutex;
  std::string bearer;  // whose state it is
  std::map<std::string, KeptReply, std::less<>> replies;
  long long forgets = 0;  // grows with every forget, so a read under way during one is not kept
};

KeptReplies& Kept() {
  static KeptReplies kept;
  return kept;
}

// The path of a platform URL below "/api/v1", without the query; empty for other URLs.
std::string_view ApiPath(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const auto scheme = url.find("//");
  const auto root = url.find("/api/v1/", scheme == std::string_view::npos ? 0 : scheme + 2);
  // The marker is eight characters long but only seven are skipped, so the slash stays:
  // "host/api/v1/users/me?x=1" gives "/users/me".
  return root == std::string_view::npos ? std::string_view() : url.substr(root + 7);
}

// These must agree with the paths the reads below ask for. If a read's path changes and its
// constant does not, its kept reply is no longer forgotten when the state behind it changes.
constexpr std::string_view kInventories = "/users/me/inventories";
constexpr std::string_view kInventoryItems = "/users/me/inventory_items";
constexpr std::string_view kProperties = "/properties/user";
// The closing slash matters: the prefix picks the statistics of single cards and leaves out
// "/properties/user" itself, which is compared whole.
constexpr std::string_view kCardPrefix = "/properties/user/items/";
constexpr std::string_view kUser = "/users/me";
constexpr std::string_view kPeriodicRewards = "/stores/periodic_rewards/";

bool IsRewardStatus(std::string_view path) {
  return path.starts_with(kPeriodicRewards) && path.ends_with("/status");
}

// Forgets the kept replies whose path `drop` picks.
template <class Pick>
void ForgetKept(Pick drop) {
  auto& kept = Kept();
  std::lock_guard lock(kept.mutex);
  // Raised even when no entry matches, since a read still under way has no entry to match yet.
  // KeptExchange compares the counter before it stores.
  ++kept.forgets;
  // The pick runs with the mutex held, so it must not use the store itself.
  std::erase_if(kept.replies, [&](const auto& entry) { return drop(ApiPath(entry.first)); });
}

// Paths are compared whole, so forgetting "/users/me" leaves "/users/me/inventories" kept. With
// everyCard set, the statistics of every card go as well.
void ForgetPaths(std::initializer_list<std::string_view> paths, bool everyCard = false) {
  ForgetKept([&](std::string_view path) {
    if (everyCard && path.starts_with(kCardPrefix)) return true;
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  });
}

bool StartsWithAny(std::string_view path, std::initializer_list<std::string_view> prefixes) {
  for (auto prefix : prefixes)
    if (path.starts_with(prefix)) return true;
  return false;
}

// Forgets what a request may change on the platform, as the platform answers it.
void ForgetWhatChanges(const engine::net::HttpRequest& request) {
  const std::string_view path = ApiPath(request.url);
  if (request.method == "GET") {
    // Claiming the daily reward is a read that pays.
    if (path.starts_with(kPeriodicRewards) && path.ends_with("/claim"))
      ForgetKept([](std::string_view kept) {
        // The status of every periodic reward goes, not just the one of the reward claimed.
        return kept == kInventories || kept == kInventoryItems || IsRewardStatus(kept);
      });
    // Other reads leave the store alone. Without this return, a GET on a path not listed below
    // would reach the last branch and empty the store.
    return;
  }
  if (path.empty()) {
    // The game web service: a custodial wallet gives the user a wallet address.
    ForgetPaths({kProperties});
    return;
  }
  // The friend and group reads are not kept, so there is nothing to forget, and returning here
  // spares the store from the last branch. "/friendgroup" matches both spellings in use,
  // "/friendgroups" and "/friendgroup/".
  if (StartsWithAny(path, {"/friends", "/friendgroup", "/groups"})) return;
  // The profile: only the user holds it.
  if (path == kUser) {
    ForgetPaths({kUser});
    return;
  }
  // Has to be tested before the general purchase prefix, which this path also starts with; that
  // branch would leave the upgraded card's old statistics in the store.
  if (path == "/stores/internal/purchases/upgrades") {
    const std::string card = engine::json::IsValidJson(request.body)
                                 ? engine::json::GetString(request.body, "item_id").value_or("")
                                 : std::string();
    // Without a readable item_id the upgraded card is unknown, so the statistics of all cards go.
    if (card.empty()) {
      ForgetPaths({kInventories, kInventoryItems}, true);
    } else {
      // Built with Segment just as GetUserItemProperties builds its URL, so that the two paths are
      // equal for ids that need encoding too.
      const std::string statistics = std::string(kCardPrefix) + OrvaneApiClient::Segment(card);
      ForgetPaths({kInventories, kInventoryItems, statistics});
    }
  } else if (StartsWithAny(path,
                           {"/stores/internal/purchases", "/stores/internal/redeem", "/stores/wheel/"})) {
    ForgetPaths({kInventories, kInventoryItems});
  } else if (path == "/events/active_deck" || path == "/events/tezos_wallet") {
    ForgetPaths({kProperties});
  } else if (path.starts_with("/events/")) {
    // Market deals and minting move cards and coins between players.
    ForgetPaths({kInventories, kInventoryItems, kProperties}, true);
  } else {
    // Signing in, and anything not known here.
    OrvaneApiClient::ForgetEverything();
  }
}

// A time of the platform ("2026-05-01T00:00:00Z", seconds' fractions and a UTC offset allowed).
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(std::string_view text) {
  namespace ch = std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  const std::string copy(text);
  // The count stored by %n is not one of the six conversions that sscanf returns. It marks where
  // the seconds end: for "2026-05-01T00:00:00Z" it is 19, which leaves "Z" to be read below.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
    return std::nullopt;
  const ch::year_month_day day{ch::year{y}, ch::month{static_cast<unsigned>(mo)},
                               ch::day{static_cast<unsigned>(d)}};
  // The calendar check refuses days such as 30 February. A second of 60 is let through, as in a
  // leap second.
  if (!day.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
  std::string_view rest = text.substr(static_cast<std::size_t>(used));
  // The fraction is dropped, not rounded: ".250Z" leaves "Z". When only digits follow the point,
  // the search finds nothing and the minimum takes the whole rest away.
  if (rest.starts_with('.'))
    rest.remove_prefix(std::min(rest.find_first_not_of("0123456789", 1), rest.size()));
  ch::minutes offset{0};
  if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
    int oh = 0, om = 0;
    if (std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &oh, &om) != 2) return std::nullopt;
    offset = ch::hours{oh} + ch::minutes{om};
    if (rest[0] == '-') offset = -offset;
  } else if (!rest.empty() && rest != "Z") {
    return std::nullopt;
  }
  // A local time ahead of UTC lies earlier in UTC, hence the subtraction:
  // "2026-05-01T02:00:00+02:00" becomes midnight UTC of the same day.
  return ch::sys_days{day} + ch::hours{h} + ch::minutes{mi} + ch::seconds{s} - offset;
}

// The daily reward's status turns by itself: at the next day, or sooner when the platform names an earlier
// time for the next reward. A claim forgets it. A status that can't say when it turns is not kept.
std::chrono::system_clock::time_point DailyStatusKeptUntil(const std::string& body) {
  namespace ch = std::chrono;
  const auto now = Orvane::UtcNow();
  // The next midnight in UTC, always later than now: at exactly midnight it is the one a day
  // ahead.
  const ch::system_clock::time_point nextDay = ch::floor<ch::days>(now) + ch::days{1};
  ClaimDailyRewardResponse status;
  try {
    status = FromJson<ClaimDailyRewardResponse>(body);
  } catch (const engine::json::JsonError&) {
    // Returning the present moment means "do not keep": KeptExchange stores a reply only if its
    // time is still to come.
    return now;
  }
  const auto at = ParseUtcTime(status.reward_at);
  // At 18:30 UTC, a reward named for 21:00 is kept until 21:00, and one named for two days later
  // only until the coming midnight.
  if (at && *at > now) return std::min(*at, nextDay);
  // Waiting for a time it did not name, or one already passed.
  if (status.reward_status == "no_reward") return now;
  return nextDay;
}

}  // namespace

const std::string OrvaneApiClient::UserAgent = "orvane-client-sdk/2.5.2.0";
std::string OrvaneApiClient::GameWebApiUrl;

// Takes effect for clients made afterwards; those already made keep their HTTP client. Setting an
// empty factory brings back the Beast client.
void OrvaneApiClient::SetHttpClientFactory(HttpClientFactory factory) {
  std::lock_guard lock(factoryMutex);
  Factory() = std::move(factory);
}

std::shared_ptr<engine::net::HttpClient> OrvaneApiClient::MakeHttpClient(
    const std::shared_ptr<const OrvaneServerSettings>& settings) {
  {
    std::lock_guard lock(factoryMutex);
    // The factory runs while the lock is held, so it must not call SetHttpClientFactory or
    // MakeHttpClient itself.
    if (Factory()) return Factory()();
  }
  engine::net::HttpClientOptions options;
  std::shared_ptr<const OrvaneServerSettings> used = settings ? settings : CurrentServerSettings();
  // A time-out of zero or less leaves the defaults of the HTTP client's options in place.
  // Otherwise the one value limits both the connecting and the whole exchange.
  if (used && used->connectionTimeout > 0) {
    options.connectTimeout = used->ConnectionTimeout();
    options.totalTimeout = used->ConnectionTimeout();
  }
  return std::make_shared<engine::net::BeastHttpClient>(options);
}

// The parameter has been moved from by the time the HTTP client is made, so MakeHttpClient is
// given the member. This needs settings to be declared before httpClient in the class.
OrvaneApiClient::OrvaneApiClient(std::shared_ptr<const OrvaneServerSettings> settings,
                                 std::shared_ptr<engine::net::HttpClient> http)
    : settings(std::move(settings)), httpClient(http ? std::move(http) : MakeHttpClient(this->settings)) {
  // Default headers are set on the HTTP client itself, so a client passed in and shared with
  // others carries them for those others too.
  httpClient->SetDefaultHeader("user-agent", UserAgent);
  InitSession();
}

void OrvaneApiClient::InitSession() {
  // A session that can't be loaded is not reported: the client goes on, and its Authorization
  // header stays as it was.
  try {
    Session = Orvane::Session::LoadValidSession();
  } catch (const std::exception&) {
  }
  // An expired session remains in Session, where callers can look at it, but its token is not put
  // into the header.
  if (!Session || Session->HasExpired()) return;
  httpClient->SetDefaultHeader("Authorization", "Bearer " + Session->Token());
}

void OrvaneApiClient::InitSession(const std::string& token) {
  try {
    Session = Orvane::Session::LoadValidSession(token);
  } catch (const std::exception&) {
  }
  if (!Session || Session->HasExpired()) return;
  httpClient->SetDefaultHeader("Authorization", "Bearer " + Session->Token());
}

void OrvaneApiClient::ClearSession() {
  // Empties the store for every client of the process, not only for this one.
  ForgetEverything();
  Session.reset();
  httpClient->RemoveDefaultHeader("Authorization");
}

std::string OrvaneApiClient::WebApiUrl() const {
  // The address in this client's settings comes first; the static one, shared by all clients, is
  // used when the settings are absent or leave it empty.
  return settings && !settings->GameWebApiUrl.empty() ? settings->GameWebApiUrl : GameWebApiUrl;
}

std::string OrvaneApiClient::Segment(std::string_view text) {
  std::string out = PercentEncode(text);
  // "." and ".." are not path segments of their own.
  if (out == ".") return "%2E";
  if (out == "..") return "%2E%2E";
  return out;
}

engine::net::HttpRequest OrvaneApiClient::ToStringContent(std::string method, std::string url,
                                                          std::string str) {
  engine::net::HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.body = std::move(str);
  request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return request;
}

// Requests sent on the main thread, which wait there for the answer. Those that then fail are
// counted, those held back by the gate are not.
std::atomic<long long> OrvaneApiClient::blockingRequests{0};
// Counts the card statistics that had to be asked for because no reply was kept, both from single
// reads and from the jobs of ReadItemPropertiesJob.
std::atomic<long long> OrvaneApiClient::itemPropertiesReads{0};

void OrvaneApiClient::ForgetMatch(const std::vector<std::string>& playedCards) {
  std::vector<std::string> statistics;
  for (const auto& card : playedCards) statistics.push_back(std::string(kCardPrefix) + Segment(card));
  // The item list stays kept, and so do the statistics of cards that were not played.
  ForgetKept([&](std::string_view path) {
    return path == kInventories || path == kProperties ||
           std::find(statistics.begin(), statistics.end(), path) != statistics.end();
  });
}

void OrvaneApiClient::ForgetEverything() {
  ForgetKept([](std::string_view) { return true; });
}

void OrvaneApiClient::ForgetItemProperties() {
  ForgetKept([](std::string_view path) { return path.starts_with(kCardPrefix); });
}

// The user and the statistics of the single cards stay kept.
void OrvaneApiClient::ForgetAccount() { ForgetPaths({kInventories, kInventoryItems, kProperties}); }

HttpResponse OrvaneApiClient::Send(engine::net::HttpRequest request, Reply expected) {
  return Exchange(*httpClient, request, expected, gate_);
}

HttpResponse OrvaneApiClient::Exchange(engine::net::HttpClient& http, const engine::net::HttpRequest& request,
                                       Reply expected, TimeoutGate& gate) {
  // A server that let a request of the main thread run out its time-out is not asked again in the same
  // frame: a start asks several in a row, and each would hold the window for one more time-out. The next
  // frame, a player's next tap among them, asks again.
  bool main = engine::Runtime::HasCurrent() && engine::Runtime::Current().Dispatcher().IsMainThread();
  std::string server = request.url.substr(0, request.url.find('/', request.url.find("//") + 2));
  // Thrown as a Timeout, so callers handle it like a real one. It comes before anything is
  // forgotten, so a request that is not sent leaves the store untouched.
  if (main && gate.frame == engine::Runtime::Current().frameCount && gate.server == server)
    throw engine::net::TransportError(
        engine::net::TransportError::Kind::Timeout,
        fmt::format("{} {}: not sent, the server did not answer a moment ago", request.method,
                    request.url.substr(0, request.url.find('?'))));
  HttpResponse response;
  if (main) ++blockingRequests;
  // Forgotten before the request, and again once the platform has answered: a read under way meanwhile
  // may have been answered before the change.
  ForgetWhatChanges(request);
  try {
    response = http.Send(request);
  } catch (const engine::net::TransportError& error) {
    // Only the main thread closes the gate and only the main thread is held back by it; a request
    // from another thread runs out its own time-out.
    if (main && error.GetKind() == engine::net::TransportError::Kind::Timeout) {
      gate.frame = engine::Runtime::Current().frameCount;
      gate.server = server;
    }
    // A request that failed on the way may still have reached the platform and taken effect, so
    // its paths are forgotten here as well.
    ForgetWhatChanges(request);
    throw;
  }
  ForgetWhatChanges(request);
  // Comes after the forgetting, because a request with a malformed reply may have been carried
  // out. The status code alone refuses nothing: an error status with JSON of the expected kind is
  // returned to the caller.
  CheckReply(response, expected, request.method, request.url);
  return response;
}

HttpResponse OrvaneApiClient::Get(const std::string& path, Reply expected) {
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = path;
  return Send(std::move(request), expected);
}

HttpResponse OrvaneApiClient::KeptExchange(engine::net::HttpClient& http,
                                           const engine::net::HttpRequest& request, Reply expected,
                                           TimeoutGate& gate, const std::string& bearer,
                                           const KeepUntil& keepUntil) {
  auto& kept = Kept();
  long long forgets = 0;
  {
    std::lock_guard lock(kept.mutex);
    // Another bearer empties the store, so that one player is not shown the state of another.
    // Raising the counter keeps reads begun before the switch from being stored after it.
    if (kept.bearer != bearer) {
      kept.replies.clear();
      kept.bearer = bearer;
      ++kept.forgets;
    }
    if (auto it = kept.replies.find(request.url); it != kept.replies.end()) {
      if (!it->second.until || Orvane::UtcNow() < *it->second.until) {
        // An answer from the store has only the status 200 and the body. Its headers are empty, so
        // a caller that needs a header can't use a kept read.
        HttpResponse answer;
        answer.status = 200;
        answer.body = it->second.body;
        return answer;
      }
      kept.replies.erase(it);
    }
    // Read under the same lock as the failed look-up. If it were read later, a forget in between
    // would go unnoticed and a stale reply could be stored.
    forgets = kept.forgets;
  }
  HttpResponse response = Exchange(http, request, expected, gate);
  // Only an answer is kept: an error, also one sent with a success status, is asked again next time.
  const auto shape =
      expected == Reply::List ? engine::json::detail::Kind::Array : engine::json::detail::Kind::Object;
  // Nothing and TextOrObject count as Object here, which is how the user, asked for with Nothing,
  // still gets kept.
  if (UsableReply(response, shape)) {
    KeptReply reply{response.body, std::nullopt};
    if (keepUntil) {
      reply.until = keepUntil(response.body);
      if (*reply.until <= Orvane::UtcNow()) return response;
    }
    std::lock_guard lock(kept.mutex);
    // Say a read of the inventories starts with the counter at 7 and a purchase runs meanwhile,
    // raising it to 9, once before sending and once after. The reply still goes to the caller but
    // is not stored, as it may show the state before the purchase.
    if (kept.forgets == forgets && kept.bearer == bearer) kept.replies[request.url] = std::move(reply);
  }
  return response;
}

HttpResponse OrvaneApiClient::KeptGet(const std::string& url, Reply expected) {
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = url;
  // No expiry function is passed, so what is read this way stays until it is forgotten.
  return KeptExchange(*httpClient, request, expected, gate_, Bearer());
}

HttpResponse OrvaneApiClient::Delete(const std::string& path, Reply expected) {
  engine::net::HttpRequest request;
  request.method = "DELETE";
  request.url = path;
  return Send(std::move(request), expected);
}

HttpResponse OrvaneApiClient::Post(const std::string& path, std::string body, Reply expected) {
  return Send(ToStringContent("POST", path, std::move(body)), expected);
}

HttpResponse OrvaneApiClient::Put(const std::string& path, std::string body, Reply expected) {
  return Send(ToStringContent("PUT", path, std::move(body)), expected);
}

// Authentication.

std::string OrvaneApiClient::Signup(const SignUpRequest& request) {
  // The body goes back unread, and it may be the platform's error object, so the caller has to
  // tell the two apart. The same holds for the other sign-in calls.
  return Post(ApiUrl("/auth/email/signup"), ToJson(request)).body;
}

std::string OrvaneApiClient::LoginEmail(const Login& login) {
  return Post(ApiUrl("/auth/email/login"), ToJson(login)).body;
}

std::string OrvaneApiClient::RefreshToken() { return Get(ApiUrl("/auth/token/refresh")).body; }

std::string OrvaneApiClient::AccessToken(const std::string& refToken) {
  // The record's name is written in full because the member function RefreshToken hides it inside
  // the class. As a POST to a path ForgetWhatChanges does not list, this empties the store, as the
  // other sign-in posts do.
  return Post(ApiUrl("/auth/token/access"), ToJson(Orvane::Realtime::RefreshToken{0, refToken})).body;
}

std::string OrvaneApiClient::GoogleLogin(const std::string& token) {
  LoginResponse request;
  request.token = token;
  return Post(ApiUrl("/auth/google/login"), ToJson(request)).body;
}

std::string OrvaneApiClient::FBLogin(const std::string& token) {
  LoginResponse request;
  request.token = token;
  return Post(ApiUrl("/auth/facebook/login"), ToJson(request)).body;
}

// The user.

std::optional<User> OrvaneApiClient::UserGet() {
  std::string url = ApiUrl("/users/me");
  // Kept for the bearer like the rest, so the first read of each session checks it with the platform and
  // the screens that follow ask nothing. A refusal is never kept.
  HttpResponse response = KeptGet(url, Reply::Nothing);
  // The platform refuses a session in JSON. A page from something in between (a proxy's 502) says nothing
  // about the session, which must not be given up over it.
  if (!Success(response) && engine::json::IsValidJson(response.body)) return std::nullopt;
  // What gets here is a success or a failure that is not JSON. The latter throws, so an empty
  // result means that the platform refused, and a TransportError that it gave no proper answer.
  CheckReply(response, Reply::Object, "GET", url);
  auto user = FromJson<User>(response.body);
  // A refusal or an exception leaves the user read earlier in place.
  UserData = std::make_shared<User>(user);
  return user;
}

User OrvaneApiClient::UserUpdate(const User& user) {
  const std::string url = ApiUrl("/users/me");
  HttpResponse response = Put(url, ToJson(user));
  User updated = FromJson<User>(response.body);
  // The platform answers with the user as it now stands: the next read of the user is that answer.
  if (UsableReply(response, engine::json::detail::Kind::Object) && !updated.id.empty()) {
    auto& kept = Kept();
    std::lock_guard lock(kept.mutex);
    // Has to follow the Put, which forgets this very URL. The bearer is compared because the store
    // may hold another session's replies.
    if (kept.bearer == Bearer()) kept.replies[url] = KeptReply{response.body, std::nullopt};
  }
  return updated;
}

Orvane::Realtime::UserInventoriesItemList OrvaneApiClient::UserInventoriesList() {
  return ReadWrapped<Orvane::Realtime::UserInventoriesItemList>(
      KeptGet(ApiUrl("/users/me/inventories"), Reply::List).body);
}

Orvane::Realtime::UserInventoriesItemList OrvaneApiClient::UserInventoriesItemList() {
  HttpResponse response = KeptGet(ApiUrl("/users/me/inventory_items"), Reply::List);
  // An error or an unreadable reply must not replace the cards the device already knows.
  if (UsableReply(response, engine::json::detail::Kind::Array)) {
    // Stored in the wrapped form, {"List":[...]}, the same text that ReadWrapped parses below.
    SessionPreferences::SetCardsList(
        Wrap("List", std::string(engine::json::detail::CheckDocument(response.body))));
  } else {
    engine::log::Warn("inventory items not stored: status {}", response.status);
  }
  return ReadWrapped<Orvane::Realtime::UserInventoriesItemList>(response.body);
}

UserTransactionsItemList OrvaneApiClient::UserTransactionsList() {
  // Asked anew each time. ForgetWhatChanges has no entry for transactions, so a kept list would
  // miss later purchases.
  return ReadWrapped<UserTransactionsItemList>(Get(ApiUrl("/users/me/transactions"), Reply::List).body);
}

Tessaro::Pitchfall::TransactionHistory OrvaneApiClient::GetNFTTransactionHistory() {
  return FromJson<Tessaro::Pitchfall::TransactionHistory>(
      Get(ApiUrl("/users/me/tradable_inventory_item_purchases")).body);
}

Tessaro::Pitchfall::UserProperties OrvaneApiClient::GetUserProperties() {
  UserProp = FromJson<Tessaro::Pitchfall::UserProperties>(KeptGet(ApiUrl("/properties/user")).body);
  return UserProp;
}

Tessaro::Pitchfall::CardData OrvaneApiClient::GetUserItemProperties(const std::string& itemID) {
  // Checked before the read, since afterwards the reply may already be in the store and would not
  // be counted.
  if (!HasItemProperties(itemID)) ++itemPropertiesReads;
  return FromJson<Tessaro::Pitchfall::CardData>(
      KeptGet(ApiUrl("/properties/user/items/" + Segment(itemID))).body);
}

std::function<void()> OrvaneApiClient::ReadItemPropertiesJob(const std::vector<std::string>& itemIDs) {
  std::vector<std::string> urls;
  for (const auto& id : itemIDs) urls.push_back(ApiUrl("/properties/user/items/" + Segment(id)));
  // The URLs, the bearer and a share of the HTTP client are captured now, so the job does not use
  // this object and may outlive it.
  return [http = httpClient, urls = std::move(urls), bearer = Bearer()] {
    // The job has a gate of its own and leaves the client's gate_ alone.
    TimeoutGate gate;
    for (const auto& url : urls) {
      engine::net::HttpRequest request;
      request.method = "GET";
      request.url = url;
      {
        auto& kept = Kept();
        std::lock_guard lock(kept.mutex);
        // A card already kept is neither asked for nor counted. The lock ends with this block,
        // because KeptExchange takes the same mutex.
        if (kept.bearer == bearer && kept.replies.contains(url)) continue;
      }
      ++itemPropertiesReads;
      // An exception from one read leaves the job, and the cards after it are not read.
      KeptExchange(*http, request, Reply::Object, gate, bearer);
    }
  };
}

bool OrvaneApiClient::HasItemProperties(const std::string& itemID) {
  auto& kept = Kept();
  std::lock_guard lock(kept.mutex);
  // Entries kept for another bearer count as missing, since KeptExchange would drop them at the
  // next read.
  return kept.bearer == Bearer() &&
         kept.replies.contains(ApiUrl("/properties/user/items/" + Segment(itemID)));
}

// Friends.

FriendResponse OrvaneApiClient::SendFriendRequest(const std::string& handle) {
  // The handle is quoted by QuoteJsonString, so a quote or a backslash in it can't end the JSON
  // string early.
  return FromJson<FriendResponse>(
      Post(ApiUrl("/friends"), "{\"handle\": " + QuoteJsonString(handle) + "}").body);
}

FriendsItemList OrvaneApiClient::GetFriendList() {
  return ReadWrapped<FriendsItemList>(Get(ApiUrl("/friends"), Reply::List).body);
}

Friends OrvaneApiClient::DeleteFriend(const std::string& Id) {
  return FromJson<Friends>(Delete(ApiUrl("/friends/" + Segment(Id))).body);
}

FriendActions OrvaneApiClient::FActions(const std::string& Id, const std::string& actions) {
  return FromJson<FriendActions>(
      Post(ApiUrl("/friends/" + Segment(Id) + "/actions"), ToJson(FriendActions{Id, actions})).body);
}

// Groups.

Groups OrvaneApiClient::SearchGroup(const std::string& grpn) {
  Groups request;
  request.name = grpn;
  return FromJson<Groups>(Post(ApiUrl("/groups/search"), ToJson(request)).body);
}

Groups OrvaneApiClient::CreateGroup(const std::string& grpName, const std::string& desc, bool isprivate) {
  Groups request;
  request.name = grpName;
  request.desc = desc;
  request.access = isprivate;
  return FromJson<Groups>(Post(ApiUrl("/groups"), ToJson(request)).body);
}

GroupItemList OrvaneApiClient::ListOfGroups() {
  return ReadWrapped<GroupItemList>(Get(ApiUrl("/groups"), Reply::List).body);
}

GroupItem OrvaneApiClient::GetGroup(const std::string& id) {
  return FromJson<GroupItem>(Get(ApiUrl("/groups/" + Segment(id))).body);
}

GroupItem OrvaneApiClient::UpdateGroup(GroupItem& group, const std::string& updatedName) {
  // The caller's group is renamed before the request is sent and keeps the new name even if the
  // request fails.
  group.name = updatedName;
  return FromJson<GroupItem>(Put(ApiUrl("/groups/" + Segment(group.id)), ToJson(group)).body);
}

GroupItem OrvaneApiClient::DeleteGroup(const std::string& Id) {
  return FromJson<GroupItem>(Delete(ApiUrl("/groups/" + Segment(Id))).body);
}

GroupResponse OrvaneApiClient::GetGroupInfo(const std::string& id) {
  return FromJson<GroupResponse>(Get(ApiUrl("/groups/" + Segment(id) + "/info")).body);
}

GroupActions OrvaneApiClient::GActions(const std::string& Id, const std::string& actions) {
  return FromJson<GroupActions>(
      Post(ApiUrl("/groups/" + Segment(Id) + "/actions"), ToJson(GroupActions{Id, actions})).body);
}

AddMember OrvaneApiClient::AddMemberToGroup(const AddMember& group) {
  return FromJson<AddMember>(Post(ApiUrl("/groups/" + Segment(group.id) + "/members"), ToJson(group)).body);
}

MemberItemList OrvaneApiClient::GetGroupMembersList(const std::string& id) {
  return ReadWrapped<MemberItemList>(Get(ApiUrl("/groups/" + Segment(id) + "/members"), Reply::List).body);
}

MemberItemList OrvaneApiClient::FilterGroupMemberList(const std::string& id, const std::string& filter) {
  return ReadWrapped<MemberItemList>(
      Get(ApiUrl("/groups/" + Segment(id) + "/members/filter/" + Segment(filter)), Reply::List).body);
}

MemberItem OrvaneApiClient::DeleteMemberFromGroup(const std::string& grpId, const std::string& memberId) {
  return FromJson<MemberItem>(
      Delete(ApiUrl("/groups/" + Segment(grpId) + "/members/" + Segment(memberId))).body);
}

GroupMembersActions OrvaneApiClient::GroupMemberActions(const std::string& grpId, const std::string& memberid,
                                                        const std::string& actions) {
  return FromJson<GroupMembersActions>(
      Post(ApiUrl("/groups/" + Segment(grpId) + "/members/" + Segment(memberid) + "/actions"),
           ToJson(GroupMembersActions{grpId, memberid, actions}))
          .body);
}

// Friend groups.

FriendGroups OrvaneApiClient::CreateFriendsGroup(const FriendGroups& group) {
  return FromJson<FriendGroups>(Post(ApiUrl("/friendgroups"), ToJson(group)).body);
}

FriendGroupItemList OrvaneApiClient::ListOfFriendsGroups() {
  return ReadWrapped<FriendGroupItemList>(Get(ApiUrl("/friendgroups"), Reply::List).body);
}

FriendGroupResponse OrvaneApiClient::GetFriendsGroupInfo(const std::string& id) {
  return FromJson<FriendGroupResponse>(Get(ApiUrl("/friendgroups/" + Segment(id))).body);
}

FriendGroupItem OrvaneApiClient::UpdateFriendGroup(FriendGroupItem& grpItem, const std::string& name) {
  // As in UpdateGroup, the caller's item has the new name even when the request throws.
  grpItem.name = name;
  return FromJson<FriendGroupItem>(Put(ApiUrl("/friendgroups/" + Segment(grpItem.id)), ToJson(grpItem)).body);
}

FriendGroupItem OrvaneApiClient::DeleteFriendsGroup(const std::string& Id) {
  return FromJson<FriendGroupItem>(Delete(ApiUrl("/friendgroups/" + Segment(Id))).body);
}

AddMember OrvaneApiClient::AddFriendToFriendGroup(const AddMember& member) {
  // The members of a friend group are under "/friendgroup/", while the groups themselves are under
  // "/friendgroups".
  return FromJson<AddMember>(
      Post(ApiUrl("/friendgroup/" + Segment(member.id) + "/friends"), ToJson(member)).body);
}

MemberItem OrvaneApiClient::DeleteFriendFromFriendGroup(const std::string& grpId,
                                                        const std::string& friendid) {
  return FromJson<MemberItem>(
      Delete(ApiUrl("/friendgroup/" + Segment(grpId) + "/friends/" + Segment(friendid))).body);
}

// Stores and rewards.

CatalogResponse OrvaneApiClient::GetCatalog(const std::string& StoreId, const std::string& CatalogId) {
  // Purchases and events do not forget catalogs: one stays kept until the bearer changes or
  // everything is forgotten.
  std::string body =
      KeptGet(ApiUrl("/stores/" + Segment(StoreId) + "/catalogs/" + Segment(CatalogId)), Reply::Object).body;
  engine::log::Debug("response...{}", body);
  return FromJson<CatalogResponse>(body);
}

CatalogResponse OrvaneApiClient::GetCardsCatalog() {
  HttpResponse response = KeptGet(ApiUrl("/stores/internal/catalogs/cardc"));
  if (UsableReply(response, engine::json::detail::Kind::Object)) {
    // The device's copy is replaced only by a usable catalog; after an error the one stored
    // earlier stays.
    SessionPreferences::SetDeckCardsList(response.body);
  } else {
    engine::log::Warn("card catalog not stored: status {}", response.status);
  }
  return FromJson<CatalogResponse>(response.body);
}

DailyRewardResponse OrvaneApiClient::GetDailyReward(const std::string& rewardid) {
  std::string body = KeptGet(ApiUrl("/stores/rewards/info/" + Segment(rewardid))).body;
  engine::log::Debug("Dailyresponse...{}", body);
  return FromJson<DailyRewardResponse>(body);
}

ClaimDailyRewardResponse OrvaneApiClient::StatusDailyReward(const std::string& rewardid) {
  // Built by hand instead of through KeptGet, because this reply changes with time and needs
  // DailyStatusKeptUntil to limit how long it is kept.
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = ApiUrl("/stores/periodic_rewards/" + Segment(rewardid) + "/status");
  std::string body =
      KeptExchange(*httpClient, request, Reply::Object, gate_, Bearer(), &DailyStatusKeptUntil).body;
  engine::log::Debug("Daily Reward Status  :   {}", body);
  return FromJson<ClaimDailyRewardResponse>(body);
}

ClaimDailyRewardResponse OrvaneApiClient::ClaimDailyReward(const std::string& rewardid) {
  // Must not become a kept read: a second claim would then be answered from the store and never
  // reach the platform. The "/claim" ending is what ForgetWhatChanges recognizes.
  std::string body = Get(ApiUrl("/stores/periodic_rewards/" + Segment(rewardid) + "/claim")).body;
  engine::log::Debug("Dailyresponse...{}", body);
  return FromJson<ClaimDailyRewardResponse>(body);
}

std::string OrvaneApiClient::InternalPurchase(const std::string& storelisting_id) {
  // The body is returned as raw JSON, so a plain success reads "ok" with the quotes included.
  return Post(ApiUrl("/stores/internal/purchases"),
              "{\"store_listing_id\": " + QuoteJsonString(storelisting_id) + "}", Reply::TextOrObject)
      .body;
}

RedeemResponse OrvaneApiClient::Redeem(const std::string& redeemCode) {
  std::string url = ApiUrl("/stores/internal/redeem");
  RedeemResponse request{redeemCode, "", ""};
  std::string requestBody = ToJson(request);
  // A redeem code is a secret of the player's: the request is described without it.
  engine::log::Debug("REDEEM...PATH...{}", url);
  engine::log::Debug("REDEEM...res...a code of {} characters", redeemCode.size());
  HttpResponse response = Post(url, requestBody);
  const std::string* type = engine::net::FindHeader(response.headers, "content-type");
  engine::log::Debug("REDEEM...RRR...status {} content-type {}", response.status,
                     type ? *type : std::string());
  engine::log::Debug("REDEEM...{}", response.body);
  return FromJson<RedeemResponse>(response.body);
}

// User events and the game web service.

std::string OrvaneApiClient::SendUserEvent(const std::string& eventName,
                                           const std::optional<std::string>& jsonBody) {
  // No body is sent as an empty one, and the reply is not checked. The event name also decides
  // what is forgotten: "active_deck" and "tezos_wallet" drop only the user's properties, other
  // names the inventories and card statistics too.
  std::string reply =
      Post(ApiUrl("/events/" + Segment(eventName)), jsonBody.value_or(""), Reply::Nothing).body;
  engine::log::Debug("User Event Result : {}", reply);
  return reply;
}

// The typed overloads only turn their record into JSON and go through the overload above.
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const ActiveDeck& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const TezosWalletEventParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const BuyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const ListMyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const DeListMyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const MintNFTEventParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}

void OrvaneApiClient::CreateCustodialWallet(const Tessaro::Pitchfall::CustodialWalletParams& param) {
  std::string reply = Post(WebApiUrl() + "/wallet", ToJson(param), Reply::Nothing).body;
  engine::log::Debug("Custodial Wallet Result : {}", reply);
}

std::optional<MarketList> OrvaneApiClient::GetMarketCardList() {
  std::string url = WebApiUrl() + "/market";
  // Asked with Nothing so that a failure status gives an empty optional, whatever its body looks
  // like. The shape is checked only after a success.
  HttpResponse response = Get(url, Reply::Nothing);
  if (!Success(response)) return std::nullopt;
  CheckReply(response, Reply::List, "GET", url);
  return ReadWrapped<MarketList>(response.body, "result");
}

Tessaro::Pitchfall::MarketCardData OrvaneApiClient::GetMarketCardData(const std::string& item_id) {
  std::string url = WebApiUrl() + "/item/" + Segment(item_id);
  HttpResponse response = Get(url, Reply::Nothing);
  // A failure status gives a default record here, not an empty optional as in GetMarketCardList.
  if (!Success(response)) return {};
  CheckReply(response, Reply::Object, "GET", url);
  return FromJson<Tessaro::Pitchfall::MarketCardData>(response.body);
}

}  // namespace Orvane::Realtime
