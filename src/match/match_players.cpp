/*
 * Answers who is playing by reading the HUD's player cards and the game model afresh on each call,
 * keeping no copy of its own. Everything starts from PitchfallGameManager::Instance, so before the
 * match scene is up the answers are null or empty. HudRoster offers the same lookups through the
 * MatchRoster interface.
 */
#include "match/match_players.h"

#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/hud_script.h"
#include "match/pitchfall_game_manager.h"

namespace Tessaro::Pitchfall {

namespace {

Orvane::UI::HUDScript* Hud() {
  auto manager = PitchfallGameManager::Instance;
  if (!manager || !manager->UIPanelManager) return nullptr;
  return manager->UIPanelManager->HUDScript.Get();
}

class HudRoster final : public MatchRoster {
 public:
  const Orvane::Realtime::Player* FindPlayer(std::string_view id) const override {
    // The qualified name is needed: a plain FindPlayer would find this member first and call
    // itself without end.
    return Tessaro::Pitchfall::FindPlayer(id);
  }
  const Orvane::Realtime::Player* LocalPlayer() const override {
    auto* hud = Hud();
    return hud ? Orvane::UI::PlayerOf(hud->PlayerOne) : nullptr;
  }
  const Orvane::Realtime::Player* Opponent() const override {
    auto* hud = Hud();
    return hud ? Orvane::UI::PlayerOf(hud->PlayerTwo) : nullptr;
  }
};

}  // namespace

std::shared_ptr<const MatchRoster> SceneRoster() { return std::make_shared<HudRoster>(); }

std::optional<Orvane::Realtime::Player> LocalPlayer() {
  auto* hud = Hud();
  // The condition groups as (hud && PlayerOne), and the result is a copy, so it stays valid when
  // the card changes.
  return hud && hud->PlayerOne ? hud->PlayerOne->Player : std::nullopt;
}

std::optional<Orvane::Realtime::Player> OpponentPlayer() {
  auto* hud = Hud();
  return hud && hud->PlayerTwo ? hud->PlayerTwo->Player : std::nullopt;
}

// The pointer comes from the current game model, which InitGame can replace, so use it at once and
// don't store it.
const Orvane::Realtime::Player* FindPlayer(std::string_view id) {
  auto manager = PitchfallGameManager::Instance;
  if (!manager || !manager->Game()) return nullptr;
  return manager->Game()->GetPlayer(id);
}

std::string PlayerName(std::string_view id) {
  const auto* player = FindPlayer(id);
  return player ? player->Name : std::string();
}

}  // namespace Tessaro::Pitchfall
