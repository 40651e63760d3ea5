#pragma once
// Matchmaking and the running games: random tickets that meet another player or, after a few seconds, a
// computer opponent; friends' rooms named by their code; and every game channel request.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/core/options.h"
#include "server/core/random.h"
#include "server/core/scheduler.h"
#include "server/games/game.h"
#include "server/store/store.h"

namespace pfserver {

using ReplyFn = std::function<void(std::string_view status, const std::string& responseJson)>;

class LobbySink {
 public:
  virtual ~LobbySink() = default;
  // A message the server sends by itself on the player's "lobby:{handle}" channel.
  virtual void ToLobby(const std::string& userId, std::string_view event, std::string payload) = 0;
};

class Lobby {
 public:
  Lobby(GameHost& host, LobbySink& sink, Scheduler& scheduler, StoreContext& store,
        const ServerOptions& options);
  ~Lobby();

  void LobbyEvent(const UserRecord& user, const std::string& event, const json::object& payload,
                  const ReplyFn& reply);
  // The join reply for the game channel, or the refusal {code, reason}.
  bool CanJoinGame(const UserRecord& user, const std::string& gameId, std::string& reply);
  bool GameExists(const std::string& gameId) const;
  void GameEvent(const UserRecord& user, const std::string& gameId, const std::string& event,
                 const json::object& payload, const ReplyFn& reply);
  void LeftGameChannel(const std::string& userId, const std::string& gameId);
  void Disconnected(const std::string& userId, const std::string& gameId);
  void GameChannelJoined(const std::string& userId, const std::string& gameId);
  void LobbyLeft(const std::string& userId);
  // Drops the game a while after it ended, so that late messages still find it.
  void Finished(const std::string& gameId);

  Game* FindGame(const std::string& gameId);

 private:
  struct Ticket {
    std::string id, userId;
    PlayerInfo player;
    Scheduler::TimerId botTimer = 0;
  };

  std::pair<const GameDef*, const ConfigDef*> FindConfig(const std::string& configId) const;
  Game& CreateGame(const GameDef& game, const ConfigDef& config, bool isPrivate,
                   const std::vector<PlayerInfo>& players, std::string id = {});
  // Opens the partner's standing room of that code again, empty, once its last match is over.
  void OpenPartnerRoom(const std::string& code);
  void Matched(const GameDef& game, const ConfigDef& config, Ticket first, Ticket second);
  void MatchWithBot(const std::string& configId, const std::string& ticketId);
  void RemoveTickets(const std::string& userId);
  PlayerInfo MakeBot(const GameDef& game);
  std::string MatchPayload(const std::string& ticketId, const std::string& gameId) const;
  json::object CompleteConfig(const GameDef& game, const std::string& catalog) const;

  GameHost& host_;
  LobbySink& sink_;
  Scheduler& scheduler_;
  StoreContext& store_;
  const ServerOptions& options_;
  Rng rng_;
  std::map<std::string, std::vector<Ticket>> queues_;  // by configuration
  std::map<std::string, std::unique_ptr<Game>> games_;
  std::map<std::string, std::string> lastGame_;  // user -> game code of their last "configs"
  struct PartnerRoom {
    std::string gameCode, configId, pin;
  };
  std::map<std::string, PartnerRoom> partnerRooms_;  // by room code
  TimerGroup timers_;
};

PlayerInfo PlayerOf(const UserRecord& user);

}  // namespace pfserver
