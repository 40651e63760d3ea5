#include "platform/session/session.h"

#include <mutex>

#include "engine/json/codec.h"
#include "engine/json/jwt.h"
#include "foundation/preferences/session_preferences.h"

namespace Orvane {
namespace {

std::mutex clockMutex;
std::function<std::chrono::system_clock::time_point()>& ClockOverride() {
  static std::function<std::chrono::system_clock::time_point()> clock;
  return clock;
}

// The latest expiry, in seconds, that the clock's time points can hold (the year 2255); a later claim is
// treated as no claim rather than wrapped around.
constexpr std::int64_t kLatestExpiry = 9'000'000'000;

}  // namespace

std::chrono::system_clock::time_point UtcNow() {
  std::lock_guard lock(clockMutex);
  return ClockOverride() ? ClockOverride()() : std::chrono::system_clock::now();
}

void SetUtcClock(std::function<std::chrono::system_clock::time_point()> clock) {
  std::lock_guard lock(clockMutex);
  ClockOverride() = std::move(clock);
}

namespace {
// The token's header must be a JSON object and its signature base64url, though neither is checked further.
bool WellFormedEnvelope(std::string_view token) {
  std::size_t first = token.find('.');
  std::size_t last = token.rfind('.');
  if (first == std::string_view::npos || first == last) return false;
  std::optional<std::string> header = engine::json::DecodeBase64Url(token.substr(0, first));
  if (!header || !engine::json::IsValidJson(*header)) return false;
  std::string_view trimmed = engine::json::detail::CheckDocument(*header);
  if (engine::json::detail::KindOf(trimmed) != engine::json::detail::Kind::Object) return false;
  return engine::json::DecodeBase64Url(token.substr(last + 1)).has_value();
}
}  // namespace

Session::Session(std::string jwt) : token_(std::move(jwt)) {
  try {
    if (!WellFormedEnvelope(token_)) return;
    std::optional<std::string> payload = engine::json::DecodeJwtPayload(token_);
    if (payload) jwt_ = engine::json::FromJson<JwtData>(*payload);
  } catch (const std::exception&) {
    jwt_.reset();
  }
}

std::optional<Session> Session::Load() {
  std::string token = SessionPreferences::AccessToken();
  if (token.empty()) return std::nullopt;
  return Session(std::move(token));
}

Session Session::LoadValidSession() { return LoadValidSession(SessionPreferences::AccessToken()); }

Session Session::LoadValidSession(const std::string& token) {
  if (token.empty()) throw TokenExpiredException();
  return Session(token);
}

void Session::Clear() { SessionPreferences::SetAccessToken(""); }

std::int64_t Session::ExpirySeconds() const {
  if (!expirySeconds_) expirySeconds_ = jwt_ ? jwt_->exp : 0;
  return *expirySeconds_;
}

std::chrono::system_clock::time_point Session::Exp() const {
  std::int64_t seconds = ExpirySeconds();
  if (seconds > kLatestExpiry || seconds < 0) return std::chrono::system_clock::time_point{};
  return std::chrono::system_clock::time_point{} + std::chrono::seconds(seconds);
}

bool Session::HasExpired() const {
  std::int64_t seconds = ExpirySeconds();
  if (seconds <= 0 || seconds > kLatestExpiry) return true;
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
  return now > seconds * 1000;
}

void Session::CheckExpiry() const {
  if (HasExpired()) throw TokenExpiredException();
}

std::optional<std::string> Session::Handle() const {
  if (!jwt_) return std::nullopt;
  return jwt_->sub;
}

}  // namespace Orvane
