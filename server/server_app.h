#pragma once
// The whole server: content, database, token key, REST routes and the realtime hub on one port, all on
// one thread so that no rule needs a lock. Only password hashing leaves it, for a few worker threads.
#include <functional>
#include <memory>
#include <system_error>

#include "server/core/options.h"

namespace pfserver {

class ServerApp {
 public:
  // Throws with a readable message when the data folder, the key or the content cannot be used.
  explicit ServerApp(ServerOptions options);
  ~ServerApp();

  std::error_code Listen();
  uint16_t Port() const;
  void Run();   // until Stop
  void Stop();  // from any thread

  // For tests that move the wall clock (the daily reward): Unix seconds.
  void SetClockForTests(std::function<int64_t()> now);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pfserver
