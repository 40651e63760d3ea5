/*
 * IGame is the interface through which state and events come in, and OrvaneGame implements all of
 * it with final methods. A derived game therefore cannot replace this handling and builds on the
 * public fields instead. SetState brings in a whole snapshot, and the Process methods then each
 * change one part of it. The phase queries compare the Phase string on every call, so they follow
 * whichever of the two wrote it last.
 */
#pragma once
// The client's mirror of a game that the realtime server owns. The manager applies state messages and tick
// events through IGame; OrvaneGame holds the platform-level part and each game derives its own model from it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/messages.h"

namespace Orvane::Realtime {

class IGame {
 public:
  // Lets a game be destroyed through an IGame pointer.
  virtual ~IGame() = default;
  virtual void SetState(const GameStateMessage& state) = 0;
  virtual void ProcessPlayerJoin(const PlayerJoinBody& body) = 0;
  virtual void ProcessPlayerLeave(const std::string& playerId) = 0;
  virtual void ProcessSetRole(const RoleSetEventBody& body) = 0;
  virtual void ProcessSetScores(const ScoresBody& body) = 0;
  virtual void ProcessCurrentTurn(const CurrentTurnEventBody& body) = 0;
  virtual void ProcessTurnState(const TurnStateEventBody& body) = 0;
  virtual void ProcessTurnPlayers(const TurnPlayersEventBody& body) = 0;
  virtual void ProcessTurnActions(const TurnActionsEventBody& body) = 0;
  virtual void ProcessTurnPhase(const TurnPhaseEventBody& body) = 0;
  virtual void ProcessGamePhaseChange(const PhaseEventBody& body) = 0;
  virtual void ProcessPhaseChange(const PhaseEventBody& body) = 0;
  virtual bool IsIdlePhase() const = 0;
  virtual bool IsReadyPhase() const = 0;
  virtual bool IsGamePhase() const = 0;
  virtual bool IsGameOverPhase() const = 0;
  virtual bool IsBetweenGamesPhase() const = 0;
};

class OrvaneGame : public IGame {
 public:
  // When set, a state of another game, of version below 1 or not newer than the last one is ignored.
  std::optional<std::string> Id;
  Orvane::Realtime::Config Config;
  std::string CurrentTurn;
  std::string TurnPhase;
  std::string TurnState;
  std::vector<std::string> TurnPlayerIds;
  std::vector<std::string> TurnActions;
  std::string Phase;
  // Independent of Phase: IsGamePhase reads Phase, not this field.
  std::string GamePhase;
  std::vector<Pot> Pots;
  Pot CurrentPot;
  std::vector<Player> Players;
  // Player id to seat. ProcessPlayerLeave removes only the player record, so a seat can be listed
  // for someone no longer in Players.
  std::map<std::string, std::int16_t> Seating;
  // Role name to the id that holds it, so each name has one holder and a later one replaces the
  // earlier.
  std::map<std::string, std::string> Roles;
  // Keyed by the score item's own Id, not by PlayerId, so one player can have several entries.
  std::map<std::string, ScoreItem> Scores;
  std::int64_t StartTime = 0;
  std::int64_t UpdatedTime = 0;
  // Moved forward only by SetState. With Id set and Version at 5, a state of version 5 is ignored
  // and one of version 6 is applied.
  std::int64_t Version = 0;

  void SetState(const GameStateMessage& state) final;
  void ProcessPlayerJoin(const PlayerJoinBody& body) final;
  void ProcessPlayerLeave(const std::string& playerId) final;
  void ProcessSetRole(const RoleSetEventBody& body) final;
  void ProcessSetScores(const ScoresBody& body) final;
  void ProcessCurrentTurn(const CurrentTurnEventBody& body) final { CurrentTurn = body.Id; }
  void ProcessTurnState(const TurnStateEventBody& body) final { TurnState = body.State; }
  void ProcessTurnPlayers(const TurnPlayersEventBody& body) final { TurnPlayerIds = body.Ids; }
  void ProcessTurnActions(const TurnActionsEventBody& body) final { TurnActions = body.Actions; }
  void ProcessTurnPhase(const TurnPhaseEventBody& body) final { TurnPhase = body.To; }
  void ProcessGamePhaseChange(const PhaseEventBody& body) final { GamePhase = body.To; }
  void ProcessPhaseChange(const PhaseEventBody& body) final { Phase = body.To; }
  bool IsIdlePhase() const final { return Phase == "idle"; }
  bool IsReadyPhase() const final { return Phase == "ready"; }
  bool IsGamePhase() const final { return Phase == "game"; }
  bool IsGameOverPhase() const final { return Phase == "game_over"; }
  // The phase the manager raises its between-games event for.
  bool IsBetweenGamesPhase() const final { return Phase == "between_games"; }

  void Reset();
  // Null when the id is not present. The pointer goes into Players, so do not keep it across a
  // state, join, leave or Reset, which can move or remove the record.
  const Player* GetPlayer(std::string_view playerId) const;
  // Also true while Phase is still empty, before any state or phase event has arrived.
  bool IsNonGamePhase() const { return Phase != "game"; }
  void SetScore(const ScoreItem& item) { Scores[item.Id] = item; }
  void SetRole(const std::string& name, const std::string& id) { Roles[name] = id; }
  void SetSeating(const std::string& id, std::int16_t pos) { Seating[id] = pos; }
};

}  // namespace Orvane::Realtime
