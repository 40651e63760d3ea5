#pragma once
// Token buckets by key (an address, an account): `burst` tries at once, and one more each `refillMs`.
// The table keeps at most `maxKeys` keys; full buckets are forgotten first, since they hold nothing.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace pfserver {

class RateLimiter {
 public:
  RateLimiter(int burst, int64_t refillMs, size_t maxKeys = 20000);
  // Seconds until the key may try again; 0 when it may now. Spends nothing.
  int64_t Wait(const std::string& key, int64_t nowMs);
  // Spends one try, if there is one left.
  void Spend(const std::string& key, int64_t nowMs);
  bool Enabled() const { return burst_ > 0; }

 private:
  struct Bucket {
    double tokens = 0;
    int64_t at = 0;
  };
  Bucket& Refilled(const std::string& key, int64_t nowMs);
  void Prune(int64_t nowMs);

  int burst_;
  int64_t refillMs_;
  size_t maxKeys_;
  std::unordered_map<std::string, Bucket> buckets_;
};

// The limits of sign-up and login; a burst of 0 turns one off.
struct SignInLimits {
  RateLimiter signUpsPerAddress{20, 30000};
  RateLimiter loginsPerAddress{30, 2000};
  RateLimiter failedLoginsPerAccount{6, 60000};

  static SignInLimits Off() { return SignInLimits{{0, 1}, {0, 1}, {0, 1}}; }
};

}  // namespace pfserver
