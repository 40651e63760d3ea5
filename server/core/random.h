#pragma once
// Secure random text for ids, salts and keys, and a seedable generator for game play.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pfserver {

std::vector<unsigned char> SecureBytes(size_t count);
std::string SecureHex(size_t bytes);
// An id in the familiar 8-4-4-4-12 hex form; never holds a character that a topic could not carry.
std::string NewId();
// Upper-case letters and digits without the easily confused 0, O, 1 and I.
std::string SecureCode(size_t length);
uint64_t SecureSeed();

class Rng {
 public:
  explicit Rng(uint64_t seed) : engine_(seed) {}
  int Uniform(int lo, int hi);  // both ends included
  double Unit();                // [0, 1)
  // An index drawn with the given non-negative weights; -1 when they add up to nothing.
  int Weighted(const std::vector<int>& weights);
  uint64_t Next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace pfserver
