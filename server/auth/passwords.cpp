/*
 * Turns passwords into self-describing scrypt records and checks passwords against them.
 * HashPassword derives a key from a fresh salt and stores the costs, salt and key in one
 * '$'-separated string; VerifyPassword reads these back and repeats the derivation with the stored
 * costs. Changing the cost constants therefore affects new records only, and older ones still
 * verify while Derive accepts their costs.
 */
#include "server/auth/passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>
#include <vector>

#include "server/auth/base64url.h"
#include "server/core/random.h"

namespace pfserver {
namespace {

// N = 2^14, r = 8, p = 1: the interactive-login cost suggested for scrypt.
constexpr uint64_t kLogN = 14;
constexpr uint64_t kR = 8;
constexpr uint64_t kP = 1;
constexpr size_t kKeyLength = 32;

bool Derive(std::string_view password, std::string_view salt, uint64_t logN, uint64_t r, uint64_t p,
            std::string& out) {
  // When verifying, the costs come from the stored text, so these limits bound the time and memory
  // that one record can demand.
  if (logN < 10 || logN > 20 || r == 0 || r > 32 || p == 0 || p > 16) return false;
  out.assign(kKeyLength, '\0');
  // scrypt's main table takes 128 * r * N bytes: 16 MiB for r = 8 and N = 16384. The extra 8 MiB
  // covers its smaller buffers, since OpenSSL fails the call when the need exceeds maxMem.
  uint64_t maxMem = uint64_t{128} * r * (uint64_t{1} << logN) + (uint64_t{1} << 20) * 8;
  return EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), uint64_t{1} << logN, r, p, maxMem,
                        reinterpret_cast<unsigned char*>(out.data()), out.size()) == 1;
}

// Empty parts are kept, so "a$$b" gives three. The parts are views into `s`, which must outlive
// them.
std::vector<std::string_view> SplitDollar(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t pos = s.find('$', start);
    parts.push_back(s.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
    if (pos == std::string_view::npos) break;
    start = pos + 1;
  }
  return parts;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  auto saltBytes = SecureBytes(16);
  std::string salt(saltBytes.begin(), saltBytes.end());
  std::string key;
  if (!Derive(password, salt, kLogN, kR, kP, key)) throw std::runtime_error("scrypt failed");
  return "scrypt$" + std::to_string(kLogN) + "$" + std::to_string(kR) + "$" + std::to_string(kP) + "$" +
         Base64Encode(salt) + "$" + Base64Encode(key);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  auto parts = SplitDollar(stored);
  if (parts.size() != 6 || parts[0] != "scrypt") return false;
  uint64_t logN = 0, r = 0, p = 0;
  try {
    logN = std::stoull(std::string(parts[1]));
    r = std::stoull(std::string(parts[2]));
    p = std::stoull(std::string(parts[3]));
  } catch (...) {
    return false;
  }
  auto salt = Base64Decode(parts[4]);
  auto expected = Base64Decode(parts[5]);
  // The length check also keeps the comparison below within `expected`.
  if (!salt || !expected || expected->size() != kKeyLength) return false;
  std::string key;
  if (!Derive(password, *salt, logN, r, p, key)) return false;
  return CRYPTO_memcmp(key.data(), expected->data(), kKeyLength) == 0;
}

}  // namespace pfserver
