#pragma once
// A match as the realtime layer sees it. Rules live in each game's own classes; a Game only turns them
// into messages through its GameHost, and waits only through a Scheduler.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/json.h"
#include "server/core/scheduler.h"
#include "server/games/wire.h"

namespace pfserver {

class GameHost {
 public:
  virtual ~GameHost() = default;
  // To everyone on "game:{id}".
  virtual void Broadcast(const std::string& gameId, std::string_view event, std::string payload) = 0;
  // To one player on "gp:{id}:{player}".
  virtual void ToPlayer(const std::string& gameId, const std::string& playerId, std::string_view event,
                        std::string payload) = 0;
  // The game has ended and may be dropped.
  virtual void Finished(const std::string& gameId) = 0;
};

struct Refused {
  std::string code, reason;
};

class Game {
 public:
  Game(std::string id, GameHost& host, Scheduler& scheduler)
      : id_(std::move(id)), host_(host), timers_(scheduler) {}
  virtual ~Game() = default;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const std::string& id() const { return id_; }
  virtual bool IsPrivate() const = 0;
  virtual bool IsSeated(const std::string& playerId) const = 0;
  virtual bool HasFreeSeat() const = 0;
  virtual bool IsOver() const = 0;
  virtual bool IsIdle() const = 0;  // nobody has started it yet
  // The join reply for someone who may join the game channel.
  virtual std::string JoinReply(const std::string& playerId) = 0;
  // The "join" push: takes a free seat or brings a seated player back up to date.
  virtual std::optional<Refused> Join(const PlayerInfo& player, const json::object& payload) = 0;
  virtual std::optional<Refused> Action(const std::string& playerId, const json::object& payload) = 0;
  // The player left the game channel on purpose.
  virtual void Leave(const std::string& playerId) = 0;
  virtual void Disconnected(const std::string& playerId) = 0;
  virtual void Reconnected(const std::string& playerId) = 0;
  // A player who was matched never came: the game is called off.
  virtual void Abandon() = 0;
  virtual std::vector<std::string> PlayerIds() const = 0;

  // Chat and gifts are the same in every game: passed on to both players with the sender added.
  std::optional<Refused> Chat(const std::string& playerId, const json::object& payload);
  std::optional<Refused> Gift(const std::string& playerId, const json::object& payload);

 protected:
  int64_t Now() { return timers_.scheduler().NowMs(); }
  void Broadcast(std::string_view event, std::string payload) {
    host_.Broadcast(id_, event, std::move(payload));
  }
  void ToPlayer(const std::string& playerId, std::string_view event, std::string payload) {
    host_.ToPlayer(id_, playerId, event, std::move(payload));
  }
  // An error on the player's own channel: the client raises it as an action error with this code.
  void ActionError(const std::string& playerId, const std::string& code);

  std::string id_;
  GameHost& host_;
  TimerGroup timers_;
};

}  // namespace pfserver
