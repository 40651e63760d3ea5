// Any text as a stored access token: a session with or without claims, never a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/session/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Orvane::Session session(std::string(reinterpret_cast<const char*>(data), size));
  (void)session.HasExpired();
  (void)session.Handle();
  (void)session.Exp();
  return 0;
}
