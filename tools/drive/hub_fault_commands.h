#pragma once
// Drive commands for playing the game under faults:
//
//   server stop|kill|hang|resume|start   the journey's own server ends (SIGTERM or SIGKILL), stops
//                                        answering while it keeps accepting connections (SIGSTOP), answers
//                                        again, or starts again on the same data; each returns once it holds
//   fault PATH=KIND ...                  the server's routes answer badly from the next request on (the
//   fault clear                          kinds are the server's --fault ones); clear turns them off
//   monkey SEED COUNT [NAME...]          COUNT random taps on whatever can be tapped, back presses, drags and
//                                        typing, from a seeded generator; never on controls named NAME
//   failures                             passes while no exception has reached the frame loop
//   failures expected                    such exceptions are part of this journey (garbage frames whose
//                                        handlers give up); otherwise any of them fails it at its end
//
// The server commands read the journey's environment: PF_JOURNEY_SERVER_PIDFILE (or PF_JOURNEY_SERVER_PID)
// names the server, PF_JOURNEY_SERVER_START is the shell command that starts it, PF_JOURNEY_FAULT_FILE is
// the fault file it was started with.
#include <functional>
#include <optional>
#include <string>

#include "command_line.h"

namespace app {
class Application;
}

namespace drive {

// Records every exception that reaches a guarded callback (and still logs it), for `failures` and
// `monkey`. Call once before the game starts.
void WatchFailures();

// At the end of a journey: false, with what reached the frame loop in `error`, unless that was expected.
bool JourneyEndsWithoutFailures(std::string& error);

// Runs the command when it is one of the above; nullopt otherwise. `pump` runs the game for a short while.
std::optional<bool> HubFaultCommand(app::Application& app, const Command& command,
                                    const std::function<void()>& pump, std::string& error);

}  // namespace drive
