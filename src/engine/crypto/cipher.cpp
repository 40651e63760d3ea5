/*
 * Wraps OpenSSL so that callers deal only in strings: AES-128-CBC both ways, random bytes and
 * Base64. Encryption and decryption share one routine, which differs only in a direction flag and
 * an extra length check for cipher text. Bad input and cipher failures come back as an empty
 * optional, while a failing random source throws. No state is kept between calls.
 */
#include "engine/crypto/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {

namespace {

// Lets unique_ptr free the context on each early return of Run.
struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv, std::string_view in) {
  if (key.size() != kAesBlock || iv.size() != kAesBlock) return std::nullopt;
  // Padding always adds at least one byte, so even an empty plain text encrypts to a full block;
  // empty or partial-block cipher text can't be valid.
  if (!encrypt && (in.empty() || in.size() % kAesBlock != 0)) return std::nullopt;
  Cipher context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                                    encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Room for the padding, which adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
  std::string out(in.size() + kAesBlock, '\0');
  int length = 0, final = 0;
  // Update may hold back a block, so Final writes right after what Update produced. When
  // decrypting, Final also checks the padding and fails if it is malformed.
  if (EVP_CipherUpdate(context.get(), Bytes(out), &length, Bytes(in), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), Bytes(out) + length, &final) != 1)
    return std::nullopt;
  out.resize(static_cast<std::size_t>(length + final));
  return out;
}

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks a character outside it, "=" included, which the decoder
// handles before asking.
int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> Aes128CbcEncrypt(std::string_view key, std::string_view iv,
                                            std::string_view plain) {
  return Run(true, key, iv, plain);
}

std::optional<std::string> Aes128CbcDecrypt(std::string_view key, std::string_view iv,
                                            std::string_view cipherText) {
  return Run(false, key, iv, cipherText);
}

std::string RandomBytes(std::size_t count) {
  std::string out(count, '\0');
  // A failure must throw: the string is still zero-filled and would otherwise pass for random
  // bytes.
  if (count > 0 && RAND_bytes(Bytes(out), static_cast<int>(count)) != 1)
    throw std::runtime_error("the secure random source gave no bytes");
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes form a 24-bit group, cut into four 6-bit indexes. The unsigned cast stops bytes
    // from 0x80 up from sign-extending over the group. The single byte "M" (0x4D) gives indexes 19
    // and 16, so "TQ==".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Empty text passes and decodes to an empty string, which is distinct from the empty optional.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    unsigned n = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      if (c == '=') {
        // Padding only closes the last group, and only in its last one or two places.
        if (!last || j < 2) return std::nullopt;
        ++pad;
        // Shifts in zeros so that the real bits keep their place in the group.
        n <<= 6;
        continue;
      }
      int v = ValueOf(c);
      // Also refuses a character after padding, as in "TQ=Q".
      if (v < 0 || pad > 0) return std::nullopt;
      n = (n << 6) | static_cast<unsigned>(v);
    }
    out += static_cast<char>((n >> 16) & 0xFF);
    // Each "=" drops one byte: "TQ==" has pad 2 and yields just "M".
    if (pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace engine::crypto
