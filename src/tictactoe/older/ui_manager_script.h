#pragma once
// The earlier screen manager of the tic-tac-toe scene, with its own panels: public and private rooms, a join
// by typed game id with an entry fee, a landing panel, game-over and between-games panels, a themes step
// and a variants step. What runs in the live scene is its exit path (Home, Leave), the replay entry points
// the realtime manager calls, and the steps that controls and the older theme picker call directly. Its
// realtime handlers are attached only by SStart, which the live scene does not run.
#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "platform/realtime/messages.h"

namespace foundation {
class ExitPanel;
}
namespace hub {
class UnlockTheme;
}

namespace TicTacToe {

class GameJoinPanelScript;
class GameLandingPanelScript;
class PlayAreaBackManager;

class UIManagerScript final : public engine::Component {
 public:
  enum class UIPanels : int {
    LobbyConnectpanel = 0,
    LobbyPanel = 1,
    GameJoinPanel = 2,
    GameLandingPanel = 3,
    GamePanel = 4,
    GameOverPanel = 5,
    BetweenGamesPanel = 6,
    ThemePanel = 7,
    VariantsPanel = 8,
    GameOverStatus = 9,
  };
  static constexpr const char* kLobbyInitialText = "Play a game with a random player";
  static constexpr const char* kInvalidGameId = "Error: Invalid Game Id";
  static inline engine::Ref<UIManagerScript> Instance;

  engine::Ref<engine::Node> HUD, NotConnectedImage, NotText, LobbyConnectpanel, VariantsPanel, LobbyPanel,
      GameJoinPanel, GamePanel, GameLandingPanel, GoalPanel, GameOverPanel, BetweenGamesPanel,
      DisconnectPanel, gameOverStatusPanel, Themes, SelectedTheme;
  engine::Ref<engine::Node> ReadyButton, ReadyLoader, CreateButton, CreateLoader, JoinButton, JoinLoader;
  engine::Ref<engine::ui::Text> LobbyStatusText, GameJoinFeeText, PlayerNameText, HandleText, Id, ProjectId,
      GameOverStatusText, gamejoinErrorText;
  std::string lobbyInitialText = kLobbyInitialText;
  engine::Ref<engine::ui::InputField> GameInput;
  int GameJoinFee = 0;
  engine::Ref<GameJoinPanelScript> GameJoinPanelScript;
  engine::Ref<TicTacToe::GameLandingPanelScript> GameLandingPanelScript;
  bool Connected = true;
  engine::Ref<engine::Node> Confitte;
  UIPanels CurrentPanel = UIPanels::LobbyConnectpanel;
  bool ShowPanel = false;
  bool IsRematch = false;
  engine::Ref<PlayAreaBackManager> PlayAreaSettings;
  std::string SelectedThemeName = "Board";
  std::string SelectedVariant = "classic";
  int SelectedVar = 0;
  engine::Ref<engine::Node> gameOverStatus;
  engine::Ref<foundation::ExitPanel> exitPanel;
  // The unlock popup that the older theme picker opens for a locked theme.
  engine::Ref<hub::UnlockTheme> unlockThemePanel;
  std::vector<engine::Ref<engine::Node>> Btn_Variants;

  void SetPanel();
  void SelectVariant(int id);
  void ActivateTheme();
  void JoinLobbyNextClick();
  void LobbyConnect();
  void LobbyReady(const std::string& access);
  void ConnectGame();
  void ShareRoomCode();
  // The scene's way out: asks to leave (or closes the themes step).
  void Home();
  // Leaves the game's channels and goes back to the hub through the loading page.
  void Leave();
  void OnBackClick() { Home(); }
  void ReplayInput(const std::string& id, const std::string& text);
  void ReplayButton(const std::string& id);
  void ReplayGameConnect() { ConnectGame(); }
  void ReplayGameJoin();
  void Refresh(bool state, engine::Node& object) {
    if (object.ActiveSelf() != state) object.SetActive(state);
  }

  // The older flow's realtime wiring, which the live scene never starts.
  engine::Routine SStart();
  void SStop();
  void OnJoinLobby();
  void OnReceiveGameVariants(const Orvane::Realtime::VariantList& variants);
  void OnConnectGame(const Orvane::Realtime::ConnectGameReply& reply);
  void OnJoinGame();
  void OnPlayerJoin(const Orvane::Realtime::Player& player, std::int16_t seat);
  void OnReadyPhase();
  void OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnGamePhase();
  void OnGameOver();
  void ShowGameOver();
  void OnBetweenGames();
  void Results(const Orvane::Realtime::PVPResult& result);
  void GameJoinError(const Orvane::Realtime::OnGameJoinFailedMessage& message);
  void OnPlayerInfo(const Orvane::Realtime::Player& player);

  // How many times the confirmation's yes runs Leave (it is added once, however often the player asks).
  int LeaveActions() const { return leaveBound_ ? 1 : 0; }
  bool Leaving() const { return leaving_; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Go(UIPanels panel);
  void ClosePause();
  void LogEvent(int parameter, const std::string& value);
  engine::Routine GameOverConfitte();
  engine::Subscriptions listening_;
  bool subscribed_ = false, leaveBound_ = false, leaving_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

class GameJoinPanelScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> JoinStatus, JoinRoles, Access, MinPlayers, MaxPlayers, AllowViewers,
      PinRequired, Roles, InviteOnly, Item, JoinFee, BuyIn, MinBuyIn, MaxBuyIn, Ante, Blinds;
  engine::Ref<engine::Node> BuyInGO;
  engine::Ref<engine::ui::InputField> BuyInAmountInput;

  void SetData(const Orvane::Realtime::ConnectGameReply& reply);
  // Joins with the typed buy-in; text that is not a number joins with 0.
  void JoinGame();
  void ReplayInputBuyIn(const std::string& text);
};

}  // namespace TicTacToe
