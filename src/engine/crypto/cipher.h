#pragma once
// Small ciphers for game code that must not see OpenSSL: AES-128-CBC with PKCS#7 padding, the system's
// secure random source and Base64.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

inline constexpr std::size_t kAesBlock = 16;

// `key` and `iv` must be 16 bytes each; empty for any other length or a cipher failure.
std::optional<std::string> Aes128CbcEncrypt(std::string_view key, std::string_view iv,
                                            std::string_view plain);
// Empty when the lengths are wrong, the cipher text is not whole blocks or the padding does not check out.
std::optional<std::string> Aes128CbcDecrypt(std::string_view key, std::string_view iv,
                                            std::string_view cipherText);

// Bytes from the system's secure random source. Throws std::runtime_error when it has none to give.
std::string RandomBytes(std::size_t count);

// Standard Base64 (RFC 4648, section 4) with "=" padding.
std::string Base64Encode(std::string_view bytes);
// Strict: the standard alphabet, a length that is a multiple of four and padding only at the end. Empty
// otherwise.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::crypto
