#pragma once
// The realtime side of the port: one record per open socket, the channels it joined, and the routing
// of every frame to the lobby or a game. Topics of a player are open to that player only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/games/game.h"
#include "server/http/http_server.h"
#include "server/realtime/lobby.h"
#include "server/realtime/phoenix.h"
#include "server/rest/routes.h"

namespace pfserver {

class RealtimeHub final : public RealtimeEndpoint, public GameHost, public LobbySink {
 public:
  RealtimeHub(RestContext& rest, Scheduler& scheduler);
  ~RealtimeHub() override;

  std::optional<uint64_t> Open(const HttpRequest& upgrade, std::shared_ptr<SocketLink> link) override;
  void Message(uint64_t connection, std::string_view text) override;
  void Closed(uint64_t connection) override;

  void Broadcast(const std::string& gameId, std::string_view event, std::string payload) override;
  void ToPlayer(const std::string& gameId, const std::string& playerId, std::string_view event,
                std::string payload) override;
  void Finished(const std::string& gameId) override;
  void ToLobby(const std::string& userId, std::string_view event, std::string payload) override;

  void CloseAll();

 private:
  struct Conn {
    uint64_t id = 0;
    std::shared_ptr<SocketLink> link;
    UserRecord user;
    std::map<std::string, std::optional<std::string>> joined;  // topic -> join ref
    int badFrames = 0;
  };

  void Join(Conn& c, const phoenix::Frame& f);
  void LeaveTopic(Conn& c, const std::string& topic);
  // To the connections of these users that joined the topic.
  void SendTo(const std::string& topic, const std::vector<std::string>& userIds, std::string_view event,
              const std::string& payload);
  std::vector<const Conn*> ConnectionsOf(const std::string& userId) const;
  bool OtherConnectionOn(uint64_t except, const std::string& userId, const std::string& topic) const;

  RestContext& rest_;
  Lobby lobby_;
  std::map<uint64_t, Conn> conns_;
  std::unordered_map<std::string, std::vector<uint64_t>> byUser_;  // a player's connections
  uint64_t next_ = 1;
};

}  // namespace pfserver
