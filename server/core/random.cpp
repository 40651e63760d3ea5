/*
 * Draws from two separate sources: OpenSSL's generator for ids, codes and seeds, and a seeded
 * Mersenne Twister for play, where the same seed and the same order of calls repeat the same
 * results. The secure text helpers all build on SecureBytes, which throws instead of returning
 * weak bytes.
 */
#include "server/core/random.h"

#include <openssl/rand.h>

#include <numeric>
#include <stdexcept>

namespace pfserver {

std::vector<unsigned char> SecureBytes(size_t count) {
  std::vector<unsigned char> bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system's random source failed");
  }
  return bytes;
}

std::string SecureHex(size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : SecureBytes(bytes)) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string NewId() {
  std::string hex = SecureHex(16);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

std::string SecureCode(size_t length) {
  static constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // 32 symbols
  std::string out;
  // 256 is a multiple of 32, so the remainder favours no symbol.
  for (unsigned char b : SecureBytes(length)) out += kAlphabet[b % 32];
  return out;
}

uint64_t SecureSeed() {
  uint64_t seed = 0;
  for (unsigned char b : SecureBytes(8)) seed = (seed << 8) | b;
  return seed;
}

int Rng::Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }

double Rng::Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

int Rng::Weighted(const std::vector<int>& weights) {
  long total = std::accumulate(weights.begin(), weights.end(), 0L);
  if (total <= 0) return -1;
  // Walks the weights, taking each off the pick: with {2, 0, 3} the pick is 0 to 4, and a 3
  // becomes 1 after index 0, passes the zero and lands on index 2.
  long pick = std::uniform_int_distribution<long>(0, total - 1)(engine_);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    if (pick < weights[i]) return static_cast<int>(i);
    pick -= weights[i];
  }
  return -1;
}

}  // namespace pfserver
