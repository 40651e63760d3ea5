/*
 * Applies whole-state messages and single tick events to the same fields. A state passes an
 * identity and version check first; tick events are applied without one and leave Version as it
 * is.
 */
#include "platform/realtime/orvane_game.h"

#include <algorithm>

namespace Orvane::Realtime {

void OrvaneGame::SetState(const GameStateMessage& state) {
  if (Id && (state.Id != *Id || state.Version < 1 || state.Version <= Version)) return;
  Phase = state.Phase;
  GamePhase = state.GamePhase;
  // Players are replaced as a whole, while seats and scores are merged by key, so entries the
  // state does not mention stay.
  Players = state.Players.Players;
  for (const auto& seat : state.Players.Seating) SetSeating(seat.Id, seat.Pos);
  for (const auto& score : state.Scores) SetScore(score);
  CurrentTurn = state.Turns.CurrentTurn;
  TurnState = state.Turns.State;
  Version = state.Version;
}

void OrvaneGame::ProcessPlayerJoin(const PlayerJoinBody& body) {
  if (!body.Player) return;
  const Player& player = *body.Player;
  auto it = std::find_if(Players.begin(), Players.end(), [&](const Player& p) { return p.Id == player.Id; });
  // Removing the old entry first keeps one record per id; a player who joins again moves to the
  // end of the list.
  if (it != Players.end()) Players.erase(it);
  Players.push_back(player);
  Seating[player.Id] = body.Position;
}

void OrvaneGame::ProcessPlayerLeave(const std::string& playerId) {
  std::erase_if(Players, [&](const Player& p) { return p.Id == playerId; });
}

void OrvaneGame::ProcessSetRole(const RoleSetEventBody& body) { SetRole(body.Name, body.Id); }

void OrvaneGame::ProcessSetScores(const ScoresBody& body) {
  for (const auto& score : body.Scores) SetScore(score);
}

void OrvaneGame::Reset() {
  // Without an Id, SetState skips its check, so the next state is accepted although Version keeps
  // its old value.
  Id.reset();
  Players.clear();
  Seating.clear();
  Roles.clear();
  Scores.clear();
}

const Player* OrvaneGame::GetPlayer(std::string_view playerId) const {
  for (const auto& p : Players)
    if (p.Id == playerId) return &p;
  return nullptr;
}

}  // namespace Orvane::Realtime
