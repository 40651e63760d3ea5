#pragma once
// What the realtime server says about a running game: the flat records the tick and state parser cuts out of
// its payloads, the state message decoded as a whole, and the platform's match result.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "platform/rest/records.h"

namespace Orvane::Realtime {

// One tick event [at, ctx, type, name, body]. Quotes are removed from ctx, type and name; the body is raw
// JSON exactly as it stood (white space outside strings removed). Missing elements stay absent.
struct RawEvent {
  std::optional<std::string> Ctx;
  std::optional<std::string> Type;
  std::optional<std::string> Name;
  std::optional<std::string> BodyStr;
  std::int64_t At = 0;

  bool IsPhaseCtx() const { return Ctx == "phases"; }
  bool IsTimerCtx() const { return Ctx == "timers"; }
  bool IsPlayerCtx() const { return Ctx == "players"; }
  bool IsGameCtx() const { return Ctx == "game"; }
  bool IsEntityCtx() const { return Ctx == "entities"; }
  bool IsTurnCtx() const { return Ctx == "turns"; }
  bool IsScoreCtx() const { return Ctx == "scores"; }
  bool IsBetCtx() const { return Ctx == "bets"; }
  bool IsResultCtx() const { return Ctx == "results"; }
  bool IsPhaseEvent() const { return Ctx == "phases" && Type == "phase"; }
  bool IsGamePhaseEvent() const { return Ctx == "phases" && Type == "game_phase"; }
  bool IsPlayerEvent() const { return Type == "player"; }
  bool IsRoleEvent() const { return Type == "role"; }
  bool IsPhaseTimer() const { return Type == "phase"; }
  bool IsTurnTimer() const { return Type == "turn"; }
  bool IsGamePhaseTimer() const { return Type == "game_phase"; }
  bool IsTimerSet() const { return Name == "set"; }
  bool IsTimerDecr() const { return Name == "decr"; }
  bool IsTimerIncr() const { return Name == "incr"; }
  bool IsTimerClear() const { return Name == "clear"; }
  bool IsTimerTimeout() const { return Name == "timeout"; }

  bool operator==(const RawEvent&) const = default;
};

// One entity row [id, parent, type, data]; note that the record keeps Type before Parent.
struct RawEntity {
  std::optional<std::string> Id;
  std::optional<std::string> Type;
  std::optional<std::string> Parent;
  std::optional<std::string> DataStr;

  bool operator==(const RawEntity&) const = default;
};

struct Player {
  std::string Id, ProjectId, Handle, Name, Avatar;
  bool operator==(const Player&) const = default;
};
PF_RECORD(Player, Id, ProjectId, Handle, Name, Avatar)

struct Role {
  std::string Id, Name;
};
PF_RECORD(Role, Id, Name)

struct SeatingPosition {
  std::string Id;
  std::int16_t Pos = 0;
};
PF_RECORD(SeatingPosition, Id, Pos)

struct ScoreItem {
  std::string Id, PlayerId, Score, IntScore;
  bool operator==(const ScoreItem&) const = default;
};
PF_RECORD(ScoreItem, Id, PlayerId, Score, IntScore)

struct GameStatePlayers {
  std::vector<Orvane::Realtime::Player> Players;
  std::vector<Orvane::Realtime::Role> Roles;
  std::vector<SeatingPosition> Seating;
};
PF_RECORD(GameStatePlayers, Players, Roles, Seating)

struct GameStateTurns {
  std::string CurrentTurn, State;
};
PF_RECORD(GameStateTurns, CurrentTurn, State)

struct TurnPhaseEventBody {
  std::string From, To;
};
PF_RECORD(TurnPhaseEventBody, From, To)

// Match results.

struct ResultRow {
  // Two separate keys that differ only in case.
  std::string Id, id;
  std::int32_t Amount = 0;
  std::string score;
};
PF_RECORD(ResultRow, Id, id, Amount, score)

struct Bet {
  std::string Id;
  std::int32_t amount = 0;
};
PF_RECORD(Bet, Id, amount)

struct Reward {
  std::string id;
  std::int32_t amount = 0;
  CatalogItem item;
};
PF_RECORD(Reward, id, amount, item)

struct PVPResult {
  std::int16_t Id = 0;
  ResultRow Loser;
  std::vector<Bet> Paid;
  std::string PotId, Reason;
  std::vector<Orvane::Realtime::Reward> Rewards;
  std::string Status;
  std::vector<ResultRow> Tie;
  ResultRow Winner;
};
PF_RECORD(PVPResult, Id, Loser, Paid, PotId, Reason, Rewards, Status, Tie, Winner)
// Whether a result says how the game ended: a reason, and the tied rows of a tie or the winner or loser
// otherwise. One that doesn't is not shown as an outcome.
inline bool NamesItsOutcome(const PVPResult& result) {
  if (result.Reason.empty()) return false;
  if (result.Status == "tie") return !result.Tie.empty();
  return !result.Winner.id.empty() || !result.Loser.id.empty();
}

// The "state" payload decoded as a whole.
struct GameStateMessage {
  std::string Id, Phase, GamePhase;
  GameStatePlayers Players;
  GameStateTurns Turns;
  std::vector<PVPResult> Results;
  std::vector<ScoreItem> Scores;
  TurnPhaseEventBody TurnPhase;
  std::int64_t Version = 0;
};
PF_RECORD(GameStateMessage, Id, Phase, GamePhase, Players, Turns, Results, Scores, TurnPhase, Version)

}  // namespace Orvane::Realtime
