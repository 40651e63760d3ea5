#pragma once
// What every two-player game does alike: its two seats, joining and coming back, a player who drops
// and has a while to return, the wait for a matched player, the phase line and the second-by-second
// countdowns. A game adds its own rules through the hooks below and its own fields to its seat.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/games/game.h"

namespace pfserver {

struct SeatBase {
  PlayerInfo info;
  bool joined = false, connected = true;
  Scheduler::TimerId reconnectTimer = 0;
};

// A timer the players see: "set" when it starts, a "decr" each second, "timeout" at zero, or "clear"
// when it is stopped early.
struct Countdown {
  std::string kind, id;
  int remaining = 0;
  bool active = false;
  Scheduler::TimerId timer = 0;
  std::function<void()> done;
};

template <class SeatT>
class TwoSeatGame : public Game {
 public:
  TwoSeatGame(std::string id, GameHost& host, Scheduler& scheduler, const GameDef& game,
              const ConfigDef& config, bool isPrivate)
      : Game(std::move(id), host, scheduler), game_(game), config_(config), private_(isPrivate) {
    // A friends' room waits longer for the friend than a random match waits for a matched player.
    int64_t wait = private_ ? 600000 : Ms("join_wait_seconds", 30);
    joinTimer_ = timers_.After(wait, [this] {
      if (IsIdle()) Abandon();
    });
  }

  bool IsPrivate() const override { return private_; }
  bool IsSeated(const std::string& playerId) const override { return SeatOf(playerId) >= 0; }
  bool HasFreeSeat() const override { return seats_.size() < 2; }

  std::vector<std::string> PlayerIds() const override {
    std::vector<std::string> ids;
    ids.reserve(seats_.size());
    for (const auto& s : seats_) ids.push_back(s.info.id);
    return ids;
  }

  std::optional<Refused> Join(const PlayerInfo& player, const json::object& payload) override {
    int s = SeatOf(player.id);
    if (s < 0) {
      // Only a friends' room that has not started takes a player it was not given.
      if (!private_ || !HasFreeSeat() || !IsIdle()) return Refused{"room_full", "join crashed"};
      SeatT seat;
      seat.info = player;
      seats_.push_back(std::move(seat));
      s = static_cast<int>(seats_.size()) - 1;
    }
    SeatT& seat = seats_[s];
    seat.connected = true;
    if (seat.joined) {
      Resync(s);
      return std::nullopt;
    }
    if (auto refused = PrepareSeat(seat, payload)) return refused;
    seat.info = player;
    seat.joined = true;
    AnnounceJoin();
    if (seats_.size() == 2 && seats_[0].joined && seats_[1].joined) StartReady();
    return std::nullopt;
  }

  void Leave(const std::string& playerId) override {
    int s = SeatOf(playerId);
    if (s < 0 || IsOver()) return;
    if (!Started()) {
      Abandon();
      return;
    }
    Quit(s);
  }

  void Disconnected(const std::string& playerId) override {
    int s = SeatOf(playerId);
    if (s < 0 || IsOver() || !seats_[s].connected) return;
    seats_[s].connected = false;
    BroadcastSeatEvent("disconnect", s);
    // Turns go on without the player; whoever stays away too long has left the game.
    seats_[s].reconnectTimer = timers_.After(Ms("reconnect_seconds", 30), [this, playerId] {
      int seat = SeatOf(playerId);
      if (seat >= 0 && !seats_[seat].connected) Leave(playerId);
    });
  }

  void Reconnected(const std::string& playerId) override {
    int s = SeatOf(playerId);
    if (s < 0 || IsOver() || seats_[s].connected) return;
    seats_[s].connected = true;
    timers_.Cancel(seats_[s].reconnectTimer);
    BroadcastSeatEvent("rejoin", s);
  }

  void Abandon() override {
    // Once the game is under way, leaving is a quit and goes through Leave.
    if (IsOver() || Started()) return;
    Close();
    timers_.CancelAll();
    for (const auto& s : seats_) {
      if (!s.info.bot && s.joined) ActionError(s.info.id, "opp_not_found");
    }
    host_.Finished(id_);
  }

 protected:
  // Past the ready countdown: leaving from here on is a quit.
  virtual bool Started() const = 0;
  // A seated player left a started game.
  virtual void Quit(int seat) = 0;
  // The game is called off before it started: stop its countdowns and mark it over.
  virtual void Close() = 0;
  // Whatever a seat needs before its player counts as joined; a refusal leaves the player out.
  virtual std::optional<Refused> PrepareSeat(SeatT&, const json::object& /*payload*/) { return std::nullopt; }
  // Adds what the game tells of one seated player beside the "join" itself.
  virtual void AnnounceSeat(wire::Tick&, int /*seat*/) {}
  virtual void StartReady() = 0;
  // Brings a player who is back on the game channel up to date.
  virtual void Resync(int seat) = 0;
  virtual void BroadcastState() = 0;

  int SeatOf(const std::string& playerId) const {
    for (size_t i = 0; i < seats_.size(); ++i) {
      if (seats_[i].info.id == playerId) return static_cast<int>(i);
    }
    return -1;
  }
  static int Other(int seat) { return 1 - seat; }

  // A seat for a player chosen by matchmaking; none when the player is seated already or the game is full.
  // A computer player counts as joined at once.
  SeatT* AddSeat(const PlayerInfo& player) {
    if (SeatOf(player.id) >= 0 || seats_.size() >= 2) return nullptr;
    SeatT& seat = seats_.emplace_back();
    seat.info = player;
    seat.joined = player.bot;
    return &seat;
  }

  int64_t Ms(const char* key, int64_t fallbackSeconds) const {
    return game_.Timing(key, fallbackSeconds) * 1000;
  }
  int Seconds(const char* key, int64_t fallback) const {
    return static_cast<int>(game_.Timing(key, fallback));
  }

  void AddPhase(wire::Tick& tick, const std::string& to) {
    tick.Add("phases", "phase", "set", wire::Phase(phase_, to));
    phase_ = to;
  }

  void StartCountdown(Countdown& c, const std::string& kind, const std::string& id, int seconds,
                      std::function<void()> done) {
    StopCountdown(c);
    c.kind = kind;
    c.id = id;
    c.remaining = seconds;
    c.active = true;
    c.done = std::move(done);
    wire::Tick tick(Now());
    tick.Add("timers", kind, "set", wire::TimerSet(id, seconds));
    Broadcast("tick", tick.Payload());
    c.timer = timers_.After(1000, [this, &c] { StepCountdown(c); });
  }

  void StopCountdown(Countdown& c) {
    if (!c.active) return;
    c.active = false;
    c.done = nullptr;
    timers_.Cancel(c.timer);
    wire::Tick tick(Now());
    tick.Add("timers", c.kind, "clear", wire::TimerId(c.id));
    Broadcast("tick", tick.Payload());
  }

  const GameDef& game_;
  const ConfigDef& config_;
  bool private_;
  std::vector<SeatT> seats_;
  std::string phase_ = "idle";
  Scheduler::TimerId joinTimer_ = 0;

 private:
  // Every seated player is announced, so that the one who joins second also learns of the first.
  void AnnounceJoin() {
    wire::Tick tick(Now());
    for (size_t i = 0; i < seats_.size(); ++i) {
      if (!seats_[i].joined) continue;
      json::object body;
      body["Player"] = wire::Player(seats_[i].info);
      body["Position"] = static_cast<int>(i);
      tick.Add("players", "player", "join", body);
      AnnounceSeat(tick, static_cast<int>(i));
    }
    Broadcast("tick", tick.Payload());
    BroadcastState();
  }

  void BroadcastSeatEvent(const std::string& event, int seat) {
    wire::Tick tick(Now());
    json::object body;
    body["Id"] = seats_[seat].info.id;
    body["Position"] = seat;
    tick.Add("players", "player", event, body);
    Broadcast("tick", tick.Payload());
  }

  void StepCountdown(Countdown& c) {
    c.remaining -= 1;
    wire::Tick tick(Now());
    tick.Add("timers", c.kind, "decr", wire::TimerDecr(c.id, c.remaining));
    if (c.remaining <= 0) tick.Add("timers", c.kind, "timeout", wire::TimerId(c.id));
    Broadcast("tick", tick.Payload());
    if (c.remaining > 0) {
      c.timer = timers_.After(1000, [this, &c] { StepCountdown(c); });
      return;
    }
    c.active = false;
    auto done = std::move(c.done);
    c.done = nullptr;
    if (done) done();
  }
};

}  // namespace pfserver
