#pragma once
// Reading the claims of a JSON Web Token. The signature is not checked: the client only looks at its own
// session's claims (expiry, user id); the server is the one that trusts or refuses a token.
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// The payload of "header.payload.signature" as JSON text (an object). Empty when the token does not have
// three parts, the payload is not base64url (padding may be present or left out) or does not decode to a JSON
// object.
std::optional<std::string> DecodeJwtPayload(std::string_view token);

// Base64url (RFC 4648, section 5); trailing "=" padding may be there or not. Empty on any other character.
std::optional<std::string> DecodeBase64Url(std::string_view text);

}  // namespace engine::json
