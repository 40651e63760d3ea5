/*
 * Issues and checks compact HS256 tokens. Sign joins the encoded header and payload with a dot and
 * appends the MAC of that text; Verify finds the same dots, checks the MAC, and only then decodes
 * and parses the JSON. Both use Mac, so a token verifies only under the key that signed it. Verify
 * answers each refusal with the same empty optional and gives no reason.
 */
#include "server/auth/jwt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "server/auth/base64url.h"
#include "server/core/json.h"

namespace pfserver {
namespace {
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
}

// Returns the raw 32-byte digest, not hex, so the result may contain zero bytes.
std::string HmacSha256(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &len);
  return std::string(reinterpret_cast<char*>(out), len);
}

bool HmacSha256Equals(std::string_view key, std::string_view data, std::string_view mac) {
  std::string expected = HmacSha256(key, data);
  // The sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both
  // buffers.
  return mac.size() == expected.size() && CRYPTO_memcmp(mac.data(), expected.data(), expected.size()) == 0;
}

std::string TokenSigner::Mac(std::string_view data) const { return HmacSha256(key_, data); }

std::string TokenSigner::Sign(const TokenClaims& claims) const {
  json::object payload;
  payload["aud"] = "pitchfall";
  payload["exp"] = claims.expiresAt;
  payload["iat"] = claims.issuedAt;
  payload["iss"] = "pitchfall-server";
  payload["jti"] = claims.id;
  payload["nbf"] = claims.issuedAt;
  payload["sub"] = claims.subject;
  payload["type"] = claims.type;
  std::string signingInput = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(json::Write(payload));
  return signingInput + "." + Base64UrlEncode(Mac(signingInput));
}

std::optional<TokenClaims> TokenSigner::Verify(std::string_view token, std::string_view expectedType,
                                               int64_t now) const {
  // Bounds the hashing and decoding work before any of it starts; exactly 4096 characters still
  // pass.
  if (token.size() > 4096) return std::nullopt;
  size_t d1 = token.find('.');
  if (d1 == std::string_view::npos) return std::nullopt;
  size_t d2 = token.find('.', d1 + 1);
  // Exactly two dots are required: "a.b.c" goes on, while "a.b" and "a.b.c.d" are refused.
  if (d2 == std::string_view::npos || token.find('.', d2 + 1) != std::string_view::npos) return std::nullopt;
  // The MAC covers the text as received, so key order and spacing in the JSON never have to be
  // reproduced.
  std::string_view signingInput = token.substr(0, d2);
  auto signature = Base64UrlDecode(token.substr(d2 + 1));
  if (!signature) return std::nullopt;
  std::string expected = Mac(signingInput);
  if (signature->size() != expected.size() ||
      CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  auto header = Base64UrlDecode(token.substr(0, d1));
  auto body = Base64UrlDecode(token.substr(d1 + 1, d2 - d1 - 1));
  if (!header || !body) return std::nullopt;
  auto h = json::ParseObject(*header);
  auto p = json::ParseObject(*body);
  if (!h || !p || json::Str(*h, "alg") != "HS256") return std::nullopt;
  TokenClaims claims;
  claims.subject = json::Str(*p, "sub");
  claims.type = json::Str(*p, "type");
  claims.id = json::Str(*p, "jti");
  claims.issuedAt = json::Int(*p, "iat");
  claims.expiresAt = json::Int(*p, "exp");
  // Expiry is exclusive: with expiresAt 1000 the token passes at 999 and fails at 1000. `now` must
  // use the same unit as the claims.
  if (claims.subject.empty() || claims.type != expectedType || claims.expiresAt <= now) return std::nullopt;
  return claims;
}

}  // namespace pfserver
