#pragma once
// The tic-tac-toe scene's screen controller from the moment the scene opens until the player leaves: the
// lobby (connect, variant, theme, random or invite matchmaking, configuration), the ticket and the server's
// match into the game channel, and the board, game-over and between-games states as the phases arrive.
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "platform/realtime/messages.h"

namespace Orvane::UI {
class HUDScript;
class GameOverStatusPanel;
}  // namespace Orvane::UI

namespace TicTacToe {

class BetweenGames;
class GamePanelScript;
class GameLandingPanelScript;

class UIPanelManagerScript final : public Orvane::UI::UIPanelManager {
 public:
  using MatchMakingType = Orvane::Realtime::MatchMakingType;
  static constexpr float kLobbyConnectDelay = 0.1f;
  // After the opponent left, the result banner has this long before the notice with the way home.
  static constexpr float kSeriesOverDelay = 3;

  Orvane::Realtime::GameCompleteConfig GameCompleteConfig;
  bool InviteMatchMakingEnabled = false, RandomMatchMakingEnabled = false;
  MatchMakingType MatchMakingChoice = MatchMakingType::Random;
  Orvane::Realtime::VariantData VariantChoice;
  Orvane::Realtime::GameConfig GameConfigChoice;
  int GridSize = 3;
  int ThemePos = 0;
  std::string MatchMakingTicket;
  std::string GameId;
  bool GameConfigFetched = false;
  Ref<TicTacToe::GameLandingPanelScript> GameLandingPanelScript;
  Ref<TicTacToe::GamePanelScript> GamePanelScript;
  Ref<Orvane::UI::GameOverStatusPanel> GameOverStatusPanel;
  std::string JoinGameStatus = "Joining game ...";
  std::string MatchMakingStatus = "Searching for a game...";
  std::string WaitingForOpponentStatus = "Waiting for opponent ..";
  Ref<engine::ui::ParticleSystem> Confitte;
  Ref<Orvane::UI::HUDScript> HUDScript;
  // Shown on the board while the rematch counts down.
  Ref<Node> BetweenGamesOverlay;
  // The overlay's line with the last game's result.
  Ref<engine::ui::Text> BetweenGamesOutcome;
  // The overlay's widget, whose notice says the opponent left.
  Ref<TicTacToe::BetweenGames> BetweenGamesWidget;
  // The invite panel's line for a room that can't be joined.
  Ref<engine::ui::Text> JoinErrorText;

  void OnSelectVariant(const Orvane::Realtime::VariantData& variant) override;
  void OnSelectTheme(const std::string& theme) override;
  void OnSelectGameConfig(const Orvane::Realtime::GameConfig& config) override;
  void OnSelectMatchMakingType(MatchMakingType type) override;
  void OnSelectRandomMatchMaking() override;
  void OnSelectInviteJoinGame(const std::string& id) override;
  void OnSelectInviteNewGame() override;
  void OnReceiveMatchMakingTicket(const Orvane::Realtime::MatchMakingReply& reply) override;

  void LobbyConnect();
  void ConnectGame();
  void RefreshGridSize(const Orvane::Realtime::VariantData& variant);
  void RefreshThemePos(const std::string& theme);
  bool FilterGameConfigByMatchMakingVariant(const Orvane::Realtime::GameConfig& config) const;
  // The banner's value for a result: win 0, loss 1, quit 2, draw 3.
  int ResultStatus(const Orvane::Realtime::PVPResult& result) const;
  // The result in words, as the banner shows it.
  static const char* OutcomeText(int status);

  void OnJoinLobby();
  void OnReceiveGameCompleteConfig(const Orvane::Realtime::GameCompleteConfig& config);
  void OnMatchMakingResponse(const Orvane::Realtime::MatchMakingReply& reply);
  void OnConnectGame(const Orvane::Realtime::ConnectGameReply& reply);
  void OnPlayerJoin(const Orvane::Realtime::Player& player, std::int16_t seat);
  void OnReadyPhase();
  void OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnGamePhase();
  void OnResult(const Orvane::Realtime::PVPResult& result);
  void OnGameOver();
  void OnBetweenGames();
  void OnTurnTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnTurnTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnTurnTimerClear(const std::string& id);
  // A room that refused the join: its channels go (they would keep retrying and hold up the next code) and
  // the invite panel says why.
  void OnGameJoinFail(const Orvane::Realtime::OnGameJoinFailedMessage& message);
  // The opponent left a game under way or between games: no rematch can come, so once the banner had its
  // time the overlay says so and offers the way home.
  void OnOpponentLeft(const std::string& id, std::int16_t seat);

  void Go(Orvane::UI::UIPanels panel);

 protected:
  void OnStart() override;

 private:
  engine::Routine Start();
  engine::Routine GameOverConfitte();
  void HideBanner();
  void ShowSeriesOver();
};

}  // namespace TicTacToe
