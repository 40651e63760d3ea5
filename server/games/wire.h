#pragma once
// Building blocks of the game channel's messages. A tick is {"events":[[at, ctx, type, name, body], ...]}
// with the event list last; a state is the game state with the entity list as its first member.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/json.h"

namespace pfserver {

struct PlayerInfo {
  std::string id, handle, name, avatar;
  bool bot = false;
};

namespace wire {

json::object Player(const PlayerInfo& p);  // {"Id","ProjectId","Handle","Name","Avatar"}
json::object Phase(std::string_view from, std::string_view to);  // {"From","To"}
json::array EntityRow(std::string_view id, std::string_view parent, std::string_view type, json::object data);
json::object EntityBody(std::string_view id, std::string_view type, std::string_view parent,
                        json::object data);
json::object ResultRow(std::string_view playerId, int64_t amount, std::string_view score);
json::object EmptyRow();
// A result as "pvp_result" and "showdown" carry it: the winner's and the loser's rows (or both rows on a
// tie), what was paid and won; the keys in the order peers have always had them.
struct ResultFields {
  json::value id;
  json::object data;  // left out when empty
  json::object winner = EmptyRow(), loser = EmptyRow();
  json::array paid, rewards, tie;
  std::string reason, status;
};
json::object Result(ResultFields f);
json::object TimerSet(std::string_view id, int64_t seconds);
json::object TimerDecr(std::string_view id, int64_t seconds);
json::object TimerId(std::string_view id);

class Tick {
 public:
  explicit Tick(int64_t at) : at_(at) {}
  Tick& Add(std::string_view ctx, std::string_view type, std::string_view name, json::value body);
  bool Empty() const { return events_.empty(); }
  std::string Payload() const;

 private:
  int64_t at_;
  json::array events_;
};

struct StateFields {
  std::string id, phase, gamePhase, currentTurn, turnState, turnPhaseFrom, turnPhaseTo;
  std::vector<PlayerInfo> players;
  std::vector<std::pair<std::string, std::string>> roles;  // player id, role name
  std::vector<std::pair<std::string, int>> seating;        // player id, seat
  json::array scores;
  int64_t version = 1;
};
std::string State(json::array entities, const StateFields& f);

// The game's configuration as the game channel's join reply carries it.
json::object Config(std::string_view id, std::string_view name, bool isPrivate,
                    const std::vector<std::string>& roles, int64_t ante);
std::string JoinReply(const json::object& config, const std::vector<std::string>& roles,
                      const std::string& statePayload);

}  // namespace wire
}  // namespace pfserver
