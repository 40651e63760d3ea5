#pragma once
// The bridge to the outside leaderboard service: a score the match reports is posted to the game's board,
// and a request to open the leaderboard shows the board. Failures of the service are ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/game_events.h"
#include "services/leaderboard.h"

namespace Orvane::Realtime {
struct OnUserLoggedInEvent;
}

namespace hub {

class LeaderboardBridge final : public engine::Component {
 public:
  // The game's board at the service.
  std::string leaderboardId = "5b1f0a3e-7c42-4d2b-9a61-3f8e2c1d9b70";
  // Shows the entries of the board; the service has no screen of its own here.
  std::function<void(const std::vector<services::LeaderboardScore>& scores, const std::string& notice)>
      showBoard;

  void PostScore(int score);
  void ShowLeaderboard();
  void GetCurrentPlayerRecord();
  void GetLeaderboardRecord();

  void HandlePostScore(const foundation::PostScoreOnLeaderboardEvent& event) { PostScore(event.score); }
  void HandleOpenLeaderboard(const foundation::OpenLeaderboardSignalEvent&) { ShowLeaderboard(); }
  void HandleUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& event);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hub
