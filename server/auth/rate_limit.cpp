/*
 * Keeps a token bucket per key, with the clock passed in by the caller in milliseconds. Wait and
 * Spend both go through Refilled, which creates a full bucket or credits the elapsed time before
 * the count is used. Both may change the shared table and take no lock, so concurrent callers must
 * serialise them.
 */
#include "server/auth/rate_limit.h"

#include <algorithm>
#include <cmath>

namespace pfserver {

RateLimiter::RateLimiter(int burst, int64_t refillMs, size_t maxKeys)
    : burst_(burst), refillMs_(std::max<int64_t>(1, refillMs)), maxKeys_(std::max<size_t>(1, maxKeys)) {}

RateLimiter::Bucket& RateLimiter::Refilled(const std::string& key, int64_t nowMs) {
  auto it = buckets_.find(key);
  if (it == buckets_.end()) {
    if (buckets_.size() >= maxKeys_) Prune(nowMs);
    it = buckets_.emplace(key, Bucket{static_cast<double>(burst_), nowMs}).first;
  }
  Bucket& b = it->second;
  if (nowMs > b.at) {
    // Credit is fractional: at refillMs 2000, 500 ms add 0.25 of a token.
    b.tokens = std::min<double>(burst_, b.tokens + static_cast<double>(nowMs - b.at) / refillMs_);
    b.at = nowMs;
  }
  return b;
}

void RateLimiter::Prune(int64_t nowMs) {
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    // A refilled bucket equals a new one, so erasing it loses nothing.
    double tokens = it->second.tokens + static_cast<double>(nowMs - it->second.at) / refillMs_;
    it = tokens >= burst_ ? buckets_.erase(it) : std::next(it);
  }
  // Every key is still spending: the table stays bounded all the same.
  while (buckets_.size() >= maxKeys_) buckets_.erase(buckets_.begin());
}

int64_t RateLimiter::Wait(const std::string& key, int64_t nowMs) {
  if (!Enabled()) return 0;
  Bucket& b = Refilled(key, nowMs);
  if (b.tokens >= 1) return 0;
  // Rounds up to whole seconds: 0.25 tokens at refillMs 30000 lack 22500 ms, giving 23.
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil((1 - b.tokens) * refillMs_ / 1000.0)));
}

void RateLimiter::Spend(const std::string& key, int64_t nowMs) {
  if (!Enabled()) return;
  Bucket& b = Refilled(key, nowMs);
  b.tokens = std::max(0.0, b.tokens - 1);
}

}  // namespace pfserver
