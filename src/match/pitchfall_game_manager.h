#pragma once
// The cricket match's realtime manager, one per match scene: it starts the scene (the player's cards, the
// lobby flow, the phase director, the connection), mirrors the server's cricket entities, game events and
// results into the match model and the screens, and sends the toss call, the bat-or-bowl choice and one card
// per ball. It computes nothing of the match itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "match/cards/card_item.h"
#include "match/model/pitchfall_game.h"
#include "platform/realtime/orvane_realtime_manager.h"

namespace foundation {
struct MatchMakingConfig;
}

namespace Tessaro::Pitchfall {

class UIPanelManagerScript;
class GamePlayManager;

class PitchfallGameManager final
    : public Orvane::Realtime::OrvaneRealtimeManager<PitchfallGameManager, PitchfallGame> {
 public:
  PitchfallGameManager();

  // Set in the scene.
  engine::Ref<Tessaro::Pitchfall::UIPanelManagerScript> UIPanelManager;
  engine::Ref<Tessaro::Pitchfall::GamePlayManager> GamePlayManager;
  std::shared_ptr<foundation::MatchMakingConfig> MatchMakingConfig;

  // Inventory ids of the confirmed deck.
  std::vector<std::string> SelectedCards;
  const std::string D_VAR, D_CI, D_TOSS, I_PREFIX, C_PREFIX, H_PREFIX;
  std::vector<CardItem> CardItems;

  void ReplayInput(const std::string& payload) override;
  void ReplayButton(const std::string& payload) override;
  void OnConnect() override;
  void OnDisconnect(std::int32_t code) override;
  void OnGameState(const std::string& text) override;
  void ProcessEntities(const std::vector<Orvane::Realtime::RawEntity>& rows) override;
  void ProcessEntityEvent(const Orvane::Realtime::RawEvent& event) override;
  void ProcessGamePlayEvent(const Orvane::Realtime::RawEvent& event) override;
  void ProcessResult(const Orvane::Realtime::RawEvent& event) override;

  void HeadsActionMessage();
  void TailsActionMessage();
  void BatFirstActionMessage();
  void BowlFirstActionMessage();
  void BatActionMessage(const std::string& card, const std::string& cardName);
  void BowlActionMessage(const std::string& card, const std::string& cardName);
  void SendCallActionMessage(const CardItem& item);

  // The confirmed deck's cards, in inventory order.
  std::vector<CardItem> GetCardItems();
  void HandleOnLoginRequired();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  // A fresh model for every successful game join. A join of the same game again (the channel's rejoin after
  // a lost connection) starts from what this client already mirrors: the server's state brings it up to
  // date, but each ball's result comes only once, as it is played, and a ball that the rejoin completes
  // arrives before that state.
  std::unique_ptr<PitchfallGame> InitGame(const Orvane::Realtime::Config& config) override;

 private:
  engine::Routine StartUp();
  void Route(const std::string& id, const std::string& data, bool fromEvent);
  void SendAction(const std::string& action);
  void NotePlayed(const ShowdownResult& ball);

  // The cards the balls so far played, both players' (the platform adds to their statistics), and whether
  // the match's result came.
  std::vector<std::string> playedCards_;
  bool resultSeen_ = false;
  // The game channel whose join made the current model.
  std::string gameTopic_;
};

}  // namespace Tessaro::Pitchfall
