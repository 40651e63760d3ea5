#pragma once
// How the server's threads share the processor with its own workers and with other programs.
#include <chrono>

namespace pfserver {

// Asks the scheduler for short turns on the processor for the calling thread: a thread that mostly sleeps
// and answers at once when woken (the loop) then runs ahead of a busy thread that holds the processor for a
// whole turn of a few milliseconds (a password hash, another program's build). The thread's share of time
// stays the same. Returns false where the system offers no such request; nothing changes then.
bool AskShortTurns(std::chrono::microseconds turn = std::chrono::microseconds(100));

// Lowers the calling thread's priority, so that its work gives way to the loop's.
bool YieldToLoop();

}  // namespace pfserver
