#pragma once
// The matchmaking screen: a title, the room name, a radial countdown, the local player's card on the left
// and the opponent's on the right, a share panel, and the way out of a match, which is also the match's exit.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {
class LoadingPanelUIManager;
}

namespace Orvane::UI {

class MatchMakingPlayerScript;
class UIPanelManager;
class RadialTimerScript;

class MatchMakingPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<MatchMakingPlayerScript> LeftSidePlayerScript, RightSidePlayerScript;
  engine::Ref<RadialTimerScript> TimerScript;
  engine::Ref<engine::ui::Text> FindingOppText, RoomName, RoomDescription;
  engine::Ref<engine::Node> SharePanel;
  engine::Ref<Tessaro::Pitchfall::LoadingPanelUIManager> loadingPanelScript;
  // Nothing in the kit sets it: a game or the scene puts the code to copy here.
  std::string roomCode;
  // A game that leaves by a path of its own (not the cricket match's) sets it; CloseMM then takes it.
  std::function<void()> ExitPath;

  void Reset();
  // Leaves the game's channels, refreshes the currencies, tells the hub and unloads the match scene. A leave
  // already under way makes a second one do nothing.
  void CloseMM();
  void SetActive(bool flag) { node().SetActive(flag); }
  void HidePanel() {
    if (node().ActiveSelf()) node().SetActive(false);
  }
  void SetTitle(const std::string& text);
  void SetRoomName(const std::string& text);
  void ShowTimer();
  void HideTimer();
  void SetTimer(int seconds);
  void DecrTimer(int seconds);
  void ShowSharePanel();
  void HideSharePanel();
  void CopyRoomCode();
  void CopyText();
  void SetLeftPlayer(const Orvane::Realtime::Player& player);
  void ResetLeftPlayer();
  void ResetRightPlayer();
  void SetRightPlayer(const Orvane::Realtime::Player& player);
  void SetPlayerStatus(const std::string& playerId, const std::string& status);

  bool Leaving() const { return leaving_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool leaving_ = false;
  int backHandler_ = 0;
};

class InviteMatchMakingPanelScript : public engine::Component {
 public:
  engine::Ref<Orvane::UI::UIPanelManager> UIPanelManager;
  engine::Ref<engine::ui::InputField> GameCodeInput;
  engine::Ref<engine::Node> warningText;

  void Setup(Orvane::UI::UIPanelManager& manager) { UIPanelManager = manager; }
  void SelectNewGame();
  void SelectJoinGame();
  void SelectJoinGame(const std::string& code);
};

}  // namespace Orvane::UI
