#pragma once
// Drive commands that reach the match without the hub's screens: a signed-in player with the card lists the
// hub would have fetched, and the match scene opened over whatever shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {
class Application;
}

namespace drive {

// What the match commands need of the driver.
struct DriveHooks {
  std::function<bool(const std::string&)> canTap;
  std::function<bool(const std::string&)> tap;
  std::function<void()> step;
  std::function<bool(const std::string&)> shot;
  // A finger down and up at a point, whatever is there.
  std::function<void(engine::Vec2)> press;
  // Two taps at a point on two frames in a row, as a hurried double tap reaches the game.
  std::function<void(engine::Vec2)> pressTwice;
  // Where a control can be tapped; false when it can't.
  std::function<bool(const std::string&, engine::Vec2&)> where;
};

// `session NAME`: signs NAME up at the configured server (or in, when the account exists), stores the
// session and the card lists, and keeps a platform facade alive for the match's requests.
bool SessionCommand(app::Application& app, const std::vector<std::string>& args, std::string& error);
// `match KIND [CODE] [MATCHTYPE]`: loads the match scene additively. KIND is "quick" (random matchmaking),
// "friends" (a friends room of one's own) or "join" (the friends room CODE).
bool MatchCommand(app::Application& app, const std::vector<std::string>& args, std::string& error);
// `playmatch [SKIP] [SHOTS]`: plays whatever the match asks for until its result shows: the toss call,
// the choice to bat, and the first card of the hand each ball, except on the SKIP-th card turn (counting
// from 0), which runs out. With SHOTS, a screenshot of each phase goes to that folder.
// `playmatch mine [MIN]`: the same, for a journey whose point is the player's own road: it fails when the
// server played a card for the player or the player played fewer than MIN cards (default 10).
// No card is tapped while a cut connection is away.
bool PlayMatchCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error);
// `checkresult [outcome]`: the result screen against the server's result record and this match's runs in
// the player's statistics on the server; with "outcome", the outcome sentence too. Prints one line
// "result ..." that a journey with two players compares across them.
bool CheckResultCommand(app::Application& app, const std::vector<std::string>& args, std::string& error);
// `handopen [SECONDS]`: calls the toss as `playmatch` does and waits until the hand offers two cards at rest.
bool HandOpenCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                     std::string& error);
// `doubletap [TARGET]`: taps the hand's first two cards at once, as a hurried finger does; with a target,
// taps that control on two frames in a row.
bool DoubleTapCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error);
// `roomcode FILE`: writes the code of the friends room shown in the room popup to FILE, for the friend's
// journey.
bool RoomCodeCommand(app::Application& app, const std::vector<std::string>& args, std::string& error);
// `leftmatch [SECONDS]`: waits until the match scene has gone.
bool LeftMatchCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error);

}  // namespace drive
