#pragma once
// Tokens: HS256 JSON Web Tokens signed with the install's own key. The subject is the player's handle;
// "type" tells an access token from a refresh token so that neither passes for the other.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pfserver {

struct TokenClaims {
  std::string subject;  // the handle
  std::string type;     // "access" or "refresh"
  std::string id;       // jti
  int64_t issuedAt = 0;
  int64_t expiresAt = 0;
};

std::string HmacSha256(std::string_view key, std::string_view data);
// Whether `mac` is the HMAC-SHA256 of `data` under `key`, compared in constant time.
bool HmacSha256Equals(std::string_view key, std::string_view data, std::string_view mac);

class TokenSigner {
 public:
  explicit TokenSigner(std::string key) : key_(std::move(key)) {}
  std::string Sign(const TokenClaims& claims) const;
  // The claims of a token that this install signed, that has not expired at `now` and whose type is
  // `expectedType`; nothing otherwise.
  std::optional<TokenClaims> Verify(std::string_view token, std::string_view expectedType, int64_t now) const;

 private:
  std::string Mac(std::string_view data) const;
  std::string key_;
};

}  // namespace pfserver
