/*
 * Fills the toss panels from TossData, seen from the local player's side. LocalId supplies the
 * identity that the call panel and the choice panel compare with the ids in the data, while names
 * come from the match's player list. Each Refresh can be repeated, and fields it has no data for
 * keep their earlier content.
 */
#include "match/gameplay/toss_panels.h"

#include "engine/core/log.h"
#include "foundation/theme/kit.h"
#include "match/diagnostics.h"
#include "match/match_players.h"
#include "match/pitchfall_game_manager.h"

namespace Tessaro::Pitchfall {

namespace {

// Gives an empty string when there is no manager or no player yet, so callers must not treat two
// empty ids as a match.
std::string LocalId() {
  auto manager = PitchfallGameManager::Instance;
  if (!manager) return {};
  const std::optional<Orvane::Realtime::Player>& player = manager->Player;
  return player ? player->Id : std::string();
}

}  // namespace

void TossPanelScript::Refresh(const TossData& data) {
  std::string local = LocalId();
  engine::log::Info("loggedInPlayer{}", local);
  if (auto manager = PitchfallGameManager::Instance; manager && manager->Game()) {
    for (const auto& player : manager->Game()->Players)
      theme::SetText(player.Id == local ? PlayerOne : PlayerTwo, player.Name);
  }
  if (data.heads.empty()) {
    Diagnose("toss_panel_script", "refresh", "heads_is_null");
  } else if (data.heads == local) {
    theme::SetText(TossCallOne, "Heads");
    theme::SetText(TossCallTwo, "Tails");
  }
  if (data.tails.empty()) {
    Diagnose("toss_panel_script", "refresh", "tails_is_null");
  } else if (data.tails == local) {
    theme::SetText(TossCallOne, "Tails");
    theme::SetText(TossCallTwo, "Heads");
  }
}

void TossResultPanelScript::Refresh(const TossData& data) {
  theme::SetText(Result, data.toss);
  engine::log::Info("Refresh data - {}", data.winner);
  // The toss outcome is already shown by now; the winner lines wait until an id arrives.
  if (data.winner.empty()) return;
  std::string name = PlayerName(data.winner);
  theme::SetText(Hint, "Waiting for " + name + " to choose..");
  theme::SetText(Winner, name + " won toss.");
}

void TossChoicePanelScript::Refresh(const TossData& data) {
  const auto* winner = FindPlayer(data.winner);
  const auto* loser = FindPlayer(data.loser);
  // With another value or none, the four markers stay as they were.
  if (data.choice == "bat_first") {
    theme::Show(BattingSelected);
    theme::Show(BowlingSelected_Bottom);
    theme::Hide(BowlingSelected);
    theme::Hide(BattingSelected_Bottom);
  } else if (data.choice == "bowl_first") {
    theme::Show(BowlingSelected);
    theme::Show(BattingSelected_Bottom);
    theme::Hide(BattingSelected);
    theme::Hide(BowlingSelected_Bottom);
  }
  // The empty check matters because LocalId may be empty too, and an undecided toss would then
  // read as "You".
  if (!data.winner.empty() && data.winner == LocalId()) {
    theme::SetText(PlayerName, "You");
    theme::SetText(bottomText, loser ? loser->Name + " Will" : "Opponent Will");
  } else {
    theme::SetText(PlayerName, winner ? winner->Name : "Opponent");
    theme::SetText(bottomText, "You Will ");
  }
}

}  // namespace Tessaro::Pitchfall
