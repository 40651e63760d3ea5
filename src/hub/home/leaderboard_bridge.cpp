/*
 * Connects the event bus to the current leaderboard service. While the component is enabled, a
 * login sets the player that scores are posted for, and score and open requests reach the handlers
 * registered in OnEnable. Each call asks for the current board anew and does nothing when there is
 * none.
 */
#include "hub/home/leaderboard_bridge.h"

#include "engine/scene/listener.h"
#include "engine/scene/ref.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

void LeaderboardBridge::OnEnable() {
  auto& bus = foundation::EventManager::Instance();
  bus.AddListener(*this, &LeaderboardBridge::HandlePostScore);
  bus.AddListener(*this, &LeaderboardBridge::HandleOpenLeaderboard);
  bus.AddListener(*this, &LeaderboardBridge::HandleUserLoggedIn);
}

// Mirrors OnEnable one for one; a listener added there must be removed here, or it would be
// registered again on the next enable.
void LeaderboardBridge::OnDisable() {
  auto& bus = foundation::EventManager::Instance();
  bus.RemoveListener(*this, &LeaderboardBridge::HandlePostScore);
  bus.RemoveListener(*this, &LeaderboardBridge::HandleOpenLeaderboard);
  bus.RemoveListener(*this, &LeaderboardBridge::HandleUserLoggedIn);
}

void LeaderboardBridge::HandleUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& event) {
  // Scores are posted for whoever is signed in.
  if (auto* board = services::Leaderboard::Current())
    board->SetPlayer(event.UserData.handle, event.UserData.name);
}

void LeaderboardBridge::PostScore(int score) {
  // Without a board the score is dropped, not kept for later, and the result of posting is
  // ignored.
  if (auto* board = services::Leaderboard::Current()) board->SubmitScore(leaderboardId, score, [](bool) {});
}

void LeaderboardBridge::ShowLeaderboard() {
  auto* board = services::Leaderboard::Current();
  if (!board) return;
  // The notice is taken before the load and copied into the callback, because the scores may
  // arrive later.
  std::string notice = board->Notice();
  board->LoadScores(leaderboardId, services::LeaderboardTimeSpan::AllTime,
                    services::LeaderboardCollection::Public, 20,
                    engine::WhileAlive(*this, [this, notice](std::vector<services::LeaderboardScore> scores) {
                      if (showBoard) showBoard(scores, notice);
                    }));
}

void LeaderboardBridge::GetCurrentPlayerRecord() {
  if (auto* board = services::Leaderboard::Current())
    board->LoadPlayerScore("levelID", [](std::optional<services::LeaderboardScore>) {});
}

void LeaderboardBridge::GetLeaderboardRecord() {
  if (auto* board = services::Leaderboard::Current()) {
    board->LoadScores(leaderboardId, services::LeaderboardTimeSpan::AllTime,
                      services::LeaderboardCollection::Public, 20,
                      [](std::vector<services::LeaderboardScore>) {});
  }
}

}  // namespace hub
