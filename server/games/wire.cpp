/*
 * Builds the JSON pieces of the game channel's messages and writes the finished ones out as text.
 * The small builders return their object by value, so a caller can move it into a Tick event or a
 * larger object. Tick gathers events that share one time, State nests players, roles, seats and
 * turns under the entity list, and JoinReply wraps a state that has already been written.
 */
#include "server/games/wire.h"

namespace pfserver::wire {

json::object Player(const PlayerInfo& p) {
  json::object o;
  o["Id"] = p.id;
  o["ProjectId"] = "pitchfall";
  o["Handle"] = p.handle;
  o["Name"] = p.name;
  o["Avatar"] = p.avatar;
  return o;
}

json::object Phase(std::string_view from, std::string_view to) {
  json::object o;
  o["From"] = from;
  o["To"] = to;
  return o;
}

// A row is read by position, so an absent parent is written as null to keep the type and data in
// the third and fourth places.
json::array EntityRow(std::string_view id, std::string_view parent, std::string_view type,
                      json::object data) {
  json::array row;
  row.emplace_back(id);
  if (parent.empty()) {
    row.emplace_back(nullptr);
  } else {
    row.emplace_back(parent);
  }
  row.emplace_back(type);
  row.emplace_back(std::move(data));
  return row;
}

// Type comes before parent here, the reverse of EntityRow, and the compiler cannot catch a swap of
// two string views. An empty parent stays an empty string.
json::object EntityBody(std::string_view id, std::string_view type, std::string_view parent,
                        json::object data) {
  json::object o;
  o["Id"] = id;
  o["Type"] = type;
  o["Parent"] = parent;
  o["Data"] = std::move(data);
  return o;
}

json::object ResultRow(std::string_view playerId, int64_t amount, std::string_view score) {
  json::object o;
  o["Id"] = playerId;
  o["id"] = playerId;
  o["Amount"] = amount;
  o["score"] = score;
  return o;
}

// Fills the side of a result that has no row of its own, so "Winner" and "Loser" keep their full
// set of keys even on a tie.
json::object EmptyRow() { return ResultRow("", 0, ""); }

json::object Result(ResultFields f) {
  json::object o;
  o["Id"] = std::move(f.id);
  if (!f.data.empty()) o["Data"] = std::move(f.data);
  o["Loser"] = std::move(f.loser);
  o["Paid"] = std::move(f.paid);
  o["PotId"] = "";
  o["Reason"] = f.reason;
  o["Rewards"] = std::move(f.rewards);
  o["Status"] = f.status;
  o["Tie"] = std::move(f.tie);
  o["Winner"] = std::move(f.winner);
  return o;
}

json::object TimerSet(std::string_view id, int64_t seconds) {
  json::object o;
  o["Id"] = id;
  o["Timer"] = seconds;
  return o;
}

// "Timer" is what remains after the step and "Value" the size of the step: a countdown set to 3
// first sends Timer 2, Value 1.
json::object TimerDecr(std::string_view id, int64_t seconds) {
  json::object o;
  o["Id"] = id;
  o["Timer"] = seconds;
  o["Value"] = 1;
  return o;
}

json::object TimerId(std::string_view id) {
  json::object o;
  o["Id"] = id;
  return o;
}

// Returns the tick itself so that calls can be chained; events go out in the order they were
// added.
Tick& Tick::Add(std::string_view ctx, std::string_view type, std::string_view name, json::value body) {
  json::array e;
  e.emplace_back(at_);
  e.emplace_back(ctx);
  e.emplace_back(type);
  e.emplace_back(name);
  e.emplace_back(std::move(body));
  events_.emplace_back(std::move(e));
  return *this;
}

// Copies the events instead of moving them, so the same tick can be written again or added to
// afterwards.
std::string Tick::Payload() const {
  json::object o;
  o["events"] = events_;
  return json::Write(o);
}

std::string State(json::array entities, const StateFields& f) {
  json::object o;
  o["entities"] = std::move(entities);
  o["Id"] = f.id;
  o["Phase"] = f.phase;
  o["GamePhase"] = f.gamePhase;
  json::object players;
  json::array list, roles, seating;
  for (const auto& p : f.players) list.emplace_back(Player(p));
  for (const auto& [id, name] : f.roles) {
    json::object r;
    r["Id"] = id;
    r["Name"] = name;
    roles.emplace_back(std::move(r));
  }
  for (const auto& [id, pos] : f.seating) {
    json::object s;
    s["Id"] = id;
    s["Pos"] = pos;
    seating.emplace_back(std::move(s));
  }
  players["Players"] = std::move(list);
  players["Roles"] = std::move(roles);
  players["Seating"] = std::move(seating);
  o["Players"] = std::move(players);
  json::object turns;
  turns["CurrentTurn"] = f.currentTurn;
  turns["State"] = f.turnState;
  o["Turns"] = std::move(turns);
  o["Results"] = json::array();
  o["Scores"] = f.scores;
  o["TurnPhase"] = Phase(f.turnPhaseFrom, f.turnPhaseTo);
  o["Version"] = f.version;
  return json::Write(o);
}

json::object Config(std::string_view id, std::string_view name, bool isPrivate,
                    const std::vector<std::string>& roles, int64_t ante) {
  json::object players;
  players["Access"] = isPrivate ? "private" : "public";
  players["InviteOnly"] = isPrivate;
  players["AllowViewers"] = false;
  players["Max"] = 2;
  players["Min"] = 2;
  players["PinRequired"] = false;
  players["Roles"] = json::ToArray(roles);
  json::object chips;
  chips["Item"] = "coin";
  chips["JoinFee"] = 0;
  chips["BuyInRequired"] = false;
  chips["MaxBuyIn"] = 0;
  chips["MinBuyIn"] = 0;
  chips["Ante"] = ante;
  chips["Blinds"] = json::array();
  json::object o;
  o["Id"] = id;
  o["Name"] = name;
  o["Players"] = std::move(players);
  o["Chips"] = std::move(chips);
  return o;
}

std::string JoinReply(const json::object& config, const std::vector<std::string>& roles,
                      const std::string& statePayload) {
  json::object o;
  o["Status"] = "joined";
  o["Roles"] = json::ToArray(roles);
  o["Config"] = config;
  // The state arrives as text and is parsed back so that it nests as an object, not as a quoted
  // string. Text that does not parse becomes an empty object.
  auto state = json::Parse(statePayload);
  o["State"] = state ? *state : json::value(json::object());
  return json::Write(o);
}

}  // namespace pfserver::wire
