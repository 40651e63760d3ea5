#pragma once
// Tic-tac-toe's realtime manager: connects when the scene starts, builds the game model from the join reply,
// turns state messages, entity events and game events into changes of the model and the board, and sends
// the player's mark. The lobby and HUD follow the platform base's own events directly.
#include <string>

#include "engine/scene/ref.h"
#include "platform/multicast.h"
#include "platform/realtime/orvane_realtime_manager.h"
#include "tictactoe/tictactoe_game.h"

namespace TicTacToe {

class GridScript;
class GamePlayManager;
class UIManagerScript;

class GameManager final : public Orvane::Realtime::OrvaneRealtimeManager<GameManager, TicTacToeGame> {
 public:
  static constexpr const char* kGameCode = "tictactoe";
  static constexpr const char* kLoginScene = "StartScene_Portrait";

  // Set in the scene.
  engine::Ref<UIManagerScript> uiManager;  // the older lobby: replay and the older theme picker
  engine::Ref<GridScript> Grid;
  engine::Ref<TicTacToe::GamePlayManager> GamePlayManager;

  Orvane::Multicast<const MarkMessage&> OnMark;
  Orvane::Multicast<const VariantEntity&> OnAddVariantEntity;
  Orvane::Multicast<const VariantEntity&> OnSetVariantEntity;
  Orvane::Multicast<const VariantEntity&> OnRestoreVariant;
  Orvane::Multicast<const BoardEntity&> OnAddBoardEntity;
  Orvane::Multicast<const BoardEntity&> OnSetBoardEntity;
  Orvane::Multicast<const PlayerOneEntity&> OnAddPlayerOneEntity;
  Orvane::Multicast<const PlayerTwoEntity&> OnAddPlayerTwoEntity;
  Orvane::Multicast<const PlayerOneEntity&> OnRestoreP1Entity;
  Orvane::Multicast<const PlayerOneEntity&> OnSetPlayerOneEntity;
  Orvane::Multicast<const PlayerTwoEntity&> OnSetPlayerTwoEntity;
  Orvane::Multicast<const PlayerTwoEntity&> OnRestoreP2Entity;
  Orvane::Multicast<const TicTacToeEvent&> OnGameWin;
  Orvane::Multicast<const ThemeData&> OnSetTheme;
  Orvane::Multicast<> Restore;
  // The socket opened (true) or closed (false); the lobby screen shows it.
  Orvane::Multicast<bool> OnConnectionState;

  // Sends {"action":"mark","cell":N} on the game channel.
  void MarkActionMessage(const TicTacToe::MarkActionMessage& msg);
  // The signed-in player, null until the player channel named them.
  const Orvane::Realtime::Player* LocalPlayer() const { return Player ? &*Player : nullptr; }
  bool IsLocalPlayer(const std::string& id) const { return Player && Player->Id == id; }
  void HandleOnLoginRequired();

  void ReplayInput(const std::string& payload) override;
  void ReplayButton(const std::string& payload) override;
  void OnConnect() override;
  void OnDisconnect(std::int32_t code) override;
  void OnGameState(const std::string& text) override;
  void ProcessEntities(const std::vector<Orvane::Realtime::RawEntity>& rows) override;
  void ProcessEntityEvent(const Orvane::Realtime::RawEvent& event) override;
  void ProcessGamePlayEvent(const Orvane::Realtime::RawEvent& event) override;

  // The board edge to build: the reported variant's, else `fallback`.
  int BoardSizeOr(int fallback) const;
  // A game phase began: the board is built afresh at the room's size (the picked one while the server has
  // not named it) in the theme, with the pawns of the game in play.
  void BuildBoardForGame(int pickedSize, int theme);

 protected:
  std::unique_ptr<TicTacToeGame> InitGame(const Orvane::Realtime::Config& config) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ProcessMark(const std::string& body);
  void OnPhaseTick(const Orvane::Realtime::PhaseEventBody& body);
  // Rebuilds the board at the reported variant's size when it was built at another one.
  void SyncBoardSize();
  void PlayEffect(const char* name);
};

}  // namespace TicTacToe
