#pragma once
// The match scene's lobby flow: from the moment the scene opens to the start of the match. Lobby join,
// configurations and variants, the deck, matchmaking type and configuration, the ticket (with a time limit
// for instant tournaments), a friends room's code, joining the game with the chosen cards, both players,
// their best cards and the waiting timer; during the match the turn timers, the result banner and the join
// and action errors.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "match/lobby/lobby_events.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "match/model/pitchfall_records.h"

namespace foundation {
struct MatchMakingConfig;
}
namespace Orvane::UI {
class HUDScript;
class GameOverStatusPanel;
}  // namespace Orvane::UI

namespace Tessaro::Pitchfall {

class PitchfallGameManager;
class CardSelectionPanelScript;
class GamePanelScript;

enum class CustomPanel : int { NotSet = 0, CardSelectionPanel = 1 };

class UIPanelManagerScript final : public Orvane::UI::UIPanelManager {
 public:
  using MatchMakingType = Orvane::Realtime::MatchMakingType;

  UIPanelManagerScript();

  Ref<Node> roomCreatedPopup;
  Ref<engine::ui::Text> roomCodeText;
  Ref<engine::ui::InputField> BriskoroomCodeText, BriskoroomPinText;
  Ref<engine::ui::Text> warningText;
  Ref<Node> pinWarningText, codeWarningText;
  // Why the partner room could not be joined.
  Ref<engine::ui::Text> briskoWarningText;
  Ref<PitchfallGameManager> GameManager;
  Orvane::Realtime::GameCompleteConfig GameCompleteConfig;
  bool InviteMatchMakingEnabled = false, RandomMatchMakingEnabled = false;
  MatchMakingType MatchMakingChoice = MatchMakingType::Invite;
  Orvane::Realtime::VariantData VariantChoice;
  Orvane::Realtime::GameConfig GameConfigChoice;
  int GridSize = 0, ThemePos = 0;
  std::string MatchMakingTicket, GameId, pin;
  bool GameConfigFetched = false;
  Ref<Node> CardSelectionPanel;
  Ref<Tessaro::Pitchfall::CardSelectionPanelScript> CardSelectionPanelScript;
  Ref<Tessaro::Pitchfall::GamePanelScript> GamePanelScript;
  Ref<Orvane::UI::GameOverStatusPanel> GameOverStatusPanel;
  const std::string SearchingStatus = "Searching...";
  std::string JoinGameStatus, MatchMakingStatus, WaitingForOpponentStatus, OpponentFound;
  std::optional<Orvane::Realtime::Player> opponentPlayer;
  Ref<Orvane::UI::HUDScript> HUDScript;
  std::shared_ptr<foundation::MatchMakingConfig> MatchMakingConfig;
  bool matchFound = false;
  engine::RoutineHandle matchMakingRoutine;
  bool matchMakingRoutineStarted = false;
  Tessaro::Pitchfall::CustomPanel CurrentCustomPanel = Tessaro::Pitchfall::CustomPanel::NotSet;
  bool isDataSetUp = false;
  // How long an instant tournament searches for an opponent.
  float instantSearchSeconds = 30;

  void Setup(PitchfallGameManager& gameManager);
  void Refresh() override;
  void HideAllCustomPanels();
  void RefreshCards(const std::vector<CardItem>& cards);

  void OnSelectVariant(const Orvane::Realtime::VariantData& variant) override;
  void OnSelectGameConfig(const Orvane::Realtime::GameConfig& config) override;
  void OnSelectMatchMakingType(MatchMakingType type) override;
  void OnSelectRandomMatchMaking() override;
  void OnSelectInviteJoinGame(const std::string& id) override;
  void OnSelectInviteNewGame() override;
  void OnReceiveMatchMakingTicket(const Orvane::Realtime::MatchMakingReply& reply) override;

  void LobbyConnect();
  void OnJoinLobby();
  void OnReceiveGameCompleteConfig(const Orvane::Realtime::GameCompleteConfig& config);
  bool FilterGameConfigByMatchMakingVariant(const Orvane::Realtime::GameConfig& config) const;
  void OnSelectCards(const std::vector<std::string>& selectedCards);
  void JoinInviteGame();
  void ConnectGame();
  void OnMatchMakingResponse(const Orvane::Realtime::MatchMakingReply& reply);
  void JoinCreatedRoom();
  void CopyText();
  void JoinBriskoroom();
  void OnConnectGame(const Orvane::Realtime::ConnectGameReply& reply);
  void OnGetGameState(const OnGetGameStateEvent& event);
  void OnPlayerJoin(const Orvane::Realtime::Player& player, std::int16_t position);
  void OnRecieveBestCardsEvent(const std::optional<std::vector<PlayerData>>& players);
  void OnReadyPhase();
  void OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnGamePhase();
  void OnGameOver();
  void OnBetweenGames();
  void OnResult(const Orvane::Realtime::PVPResult& result);
  void OnTurnTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnTurnTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnTurnTimerClear(const std::string& id);
  void OnPhaseChange(const Orvane::Realtime::PhaseEventBody& body);
  void OnGamePhaseChange(const Orvane::Realtime::PhaseEventBody& body);
  void GameJoinError(const Orvane::Realtime::OnGameJoinFailedMessage& message);
  void OnPlayerActionError(const std::string& code);
  void SetFirebaseEvents();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine StartRoutine_();
  void CheckRoom();
  void SendJoin();
  void LeaveRoomChannels();
  engine::Routine MatchMakingTimer(float waitTime);
  void Panel(Orvane::UI::UIPanels panel);
  void ShowDeckPanel();
  void SetTitle(const std::string& text);
  std::optional<Orvane::Realtime::Player> LocalPlayer() const;
  // The room's channel is joined; the deck is confirmed. The "join" goes out once both hold.
  bool roomJoined_ = false, deckConfirmed_ = false;
};

}  // namespace Tessaro::Pitchfall
