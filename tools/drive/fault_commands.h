#pragma once
// Drive commands for journeys under faults: the realtime connection of a match cut at a chosen moment, and a
// recorded match replayed with no server.
//
//   cut MOMENT [NTH] [SHOTS]   arms a cut of the match's realtime connection at the NTH (default 1) time
//                      the MOMENT comes: "toss" (the toss phase begins), "turn" (the hand opens for this
//                      player's card) or "cutscene" (a ball's cut-scene is under way). The websocket is
//                      dropped as a lost network drops it; the game must show its disconnect panel, reconnect
//                      and rejoin. Cuts armed one after another come one after another: each counts its
//                      moments from the rejoin that ended the one before. With SHOTS, a screenshot of the
//                      disconnect panel and one of the rejoined match go to that folder as they happen.
//   cuts [SECONDS]     waits until every armed cut has come and its rejoin has finished; one line per cut,
//                      and a failure for a cut that never came, a disconnect panel that never showed or a
//                      match that never came back.
//   record on|off      records the realtime sessions of the scenes opened from now on (or stops).
//   heartbeat [SECONDS]       waits until the recording match connection has sent a heartbeat and heard its
//                      answer (a server that stays silent for two seconds is asked whether it is still
//                      there).
//   replay [MIN_HEARTBEATS]   replays the newest recorded cassette in the scenes opened from now on; fails
//                      when there is none or when it holds fewer heartbeats than asked for.
//   result save|same FILE     writes what the result screen shows to FILE, or checks that it shows the same.
#include <functional>
#include <optional>
#include <string>

#include "command_line.h"

namespace app {
class Application;
}

namespace drive {

// Runs the command when it is one of the above: its outcome, or nullopt for any other command. `pump` runs
// frames for that many seconds of real time.
std::optional<bool> FaultCommand(app::Application& app, const Command& command,
                                 const std::function<void(double)>& pump, std::string& error);

// Whether an armed cut has dropped the connection and the match is not yet rejoined: a player can't play
// then, and `playmatch` waits.
bool CutUnderWay();

}  // namespace drive
