#pragma once
// The client's view of its platform login: the stored access token (a JSON Web Token) and the two claims it
// reads from it without checking the signature, the handle (subject) and the expiry. The server alone judges
// whether a token is genuine. A token that does not decode has no claims and counts as expired.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/json/record.h"

namespace Orvane {

struct JwtData {
  std::string aud;
  std::int64_t exp = 0;
  std::int64_t iat = 0;
  std::string iss;
  std::string jti;
  std::int64_t nbf = 0;
  std::optional<std::string> sub;
  std::string type;
};
PF_RECORD(JwtData, aud, exp, iat, iss, jti, nbf, sub, type)

// The current UTC time as the session sees it; tests replace it.
std::chrono::system_clock::time_point UtcNow();
void SetUtcClock(std::function<std::chrono::system_clock::time_point()> clock);

class Session {
 public:
  class TokenExpiredException : public std::runtime_error {
   public:
    TokenExpiredException() : std::runtime_error("the session's token is missing or has expired") {}
  };

  // Never fails: a token that does not decode leaves Jwt() empty.
  explicit Session(std::string jwt);

  // The stored access token's session; empty when no token is stored.
  static std::optional<Session> Load();
  // The same, but throws TokenExpiredException when no token is stored. The expiry is not tested here.
  static Session LoadValidSession();
  static Session LoadValidSession(const std::string& token);
  // Stores the empty text as the access token.
  static void Clear();

  void CheckExpiry() const;
  // True once the current time is past the expiry claim; the expiry is computed on first use and kept.
  bool HasExpired() const;
  std::chrono::system_clock::time_point Exp() const;
  // The subject claim; empty when the token did not decode or has no subject.
  std::optional<std::string> Handle() const;

  const std::string& Token() const { return token_; }
  const std::optional<JwtData>& Jwt() const { return jwt_; }
  const std::optional<std::string>& JwtJsonStr() const { return jwtJsonStr_; }

 private:
  // Seconds since 1970; an expiry that no time point can hold counts as long past.
  std::int64_t ExpirySeconds() const;

  mutable std::optional<std::int64_t> expirySeconds_;
  std::optional<JwtData> jwt_;
  std::optional<std::string> jwtJsonStr_;
  std::string token_;
};

}  // namespace Orvane
