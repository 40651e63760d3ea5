#pragma once
#include <chrono>
#include <cstdint>

namespace pfserver {

// True when a Pitchfall server answers on 127.0.0.1:port within the time.
bool ProbeServer(uint16_t port, std::chrono::milliseconds timeout);

}  // namespace pfserver
