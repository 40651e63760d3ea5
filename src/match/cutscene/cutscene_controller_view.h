#pragma once
// The ball cut-scene of the match: after every showdown it picks the timeline named by the two cards and the
// ball's outcome, plays it on the pitch, and at the timeline's end signal puts camera and stumps back, tells
// the panels (OnCutsceneEndEvent) and brings the hand of cards back. It also keeps the batsman's name and
// score on a caption with the batsman's picture, and dresses the three figures in their sides' colours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/context/context.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/cutscene/cricketer_figure.h"
#include "match/cutscene/cutscene_ports.h"
#include "match/model/innings_data.h"

namespace com::tessarogames::game::v2 {

using Orvane::Realtime::Player;
using Tessaro::Pitchfall::Kit;

// One figure on the pitch. Its role is its node's name: "Batsman", "Bowler" or "Keeper".
class CharacterModelView : public engine::View {
 public:
  // The figure's shirt and its trousers; each takes a side's kit.
  engine::Ref<Tessaro::Pitchfall::CricketerFigure> Shirt;
  engine::Ref<Tessaro::Pitchfall::CricketerFigure> Pant;
  Kit PlayerColor;      // the local player's side
  Kit OpponentColor;    // the other side
  std::string outcome;  // the ball's round outcome, set on the batsman

  // The local player's colours for the figure of the side `playerId` plays on, else the opponent's.
  void SetupCharacter(const std::string& BatterID, const std::string& BowlerID, const std::string& playerId);
  // Called by the shot's animation when the bat meets the ball.
  void ShotCompleted();
};

class CharacterVisualController : public engine::Component {
 public:
  engine::Ref<CharacterModelView> Batsman;
  engine::Ref<CharacterModelView> Bowler;
  engine::Ref<CharacterModelView> Keeper;  // may be absent

  CharacterModelView* GetBatsmanModel() const { return Batsman.Get(); }
  CharacterModelView* GetBowlerModel() const { return Bowler.Get(); }
  CharacterModelView* GetKeeperModel() const { return Keeper.Get(); }
};

class CutsceneControllerView : public engine::View {
 public:
  using TimelinePtr = std::shared_ptr<const engine::TimelineAsset>;

  // Scene objects.
  engine::Ref<engine::Node> GameplayCamera;
  engine::Ref<engine::Node> BattingStumps;
  engine::Ref<engine::Node> BowlingStumps;
  engine::Ref<CharacterVisualController> controller;
  engine::Ref<engine::TimelinePlayer> masterController;
  engine::Ref<engine::Node> cameraInitialPosition;
  engine::Ref<engine::Node> CutsceneScoreCardContainer;
  engine::Ref<engine::ui::Text> batterNameAndScoreText;
  engine::Ref<engine::ui::Image> playerProfileImageSprite;
  engine::Ref<engine::Node> miniCam;
  // The stump and bail pieces the timelines move, and where each one rests.
  engine::Ref<engine::Node> stump_01, stump_02, stump_03, bridge_01, bridge_02;
  engine::Ref<engine::Node> stump_01Transform, stump_02Transform, stump_03Transform, bridge_01Transform,
      bridge_02Transform;

  // Set by the match scene: its slide tweens, and the players of its game model and HUD.
  engine::Ref<foundation::GameStartTweenHandler> GameStartTweenHandler;
  std::shared_ptr<const Tessaro::Pitchfall::MatchRoster> roster;

  // The ball timelines, searched by name; the 25th is the backup.
  static constexpr std::size_t kBackupTrack = 24;
  std::vector<TimelinePtr> AltTracks;
  std::vector<TimelinePtr> AltTracks2;
  TimelinePtr BackupTrack;

  // State.
  std::string batsmanName;
  std::string scoreText;
  std::string oldscore = "0";
  bool isInCutscene = false;
  bool isCutsceneInProgress = false;
  std::optional<Player> player;
  std::optional<Player> opponent;
  bool firstbat = false;
  std::string crowdSound = "CrowdApplause_01";

  // Called on every innings entity.
  void Refresh(const Tessaro::Pitchfall::InningsData& data);
  // Bound to the end signal of every ball timeline.
  void OnSignalReceived();
  // The player's turn is open: the hand comes in now, even while the ball still plays.
  void TurnOpened();
  // While the pitch is still hidden (the countdown before the match), puts the camera at rest and paints
  // the pitch once off the frame, so that the match's first frame costs no more than the next.
  void Prepare();
  Tessaro::Pitchfall::PitchCamera* GetGameplayCamera() const;
  // The older entry: plays the timeline named by the two cards alone.
  void SetCutsceneObjects(bool isActive, const std::string& BattingCardName,
                          const std::string& BowlingCardName, const std::string& result);

  // Event handlers.
  void SetupScore(const foundation::SendScoreDataEvent& e);
  void SetCutsceneObjects(const foundation::SetCutsceneCardsEvent& e);
  void SetScoreCardSlide(const foundation::ScoreCardSlideEvent& e);
  void HideUI(const foundation::HideUIEvent& e);

  // The timeline the player was given for these cards and this round outcome (for checks and tools).
  static std::string TimelineName(const std::string& bat, const std::string& bowl,
                                  const std::string& roundOutcome);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SelectTimeline(const std::string& name);
  void PlayTimeline();
  void ShowAvatar(const Player* who);
  void SlideHand(float y);
  void Report(std::string_view step, std::string_view code);
  static void TakePose(engine::Node* node, const engine::Node* rest, bool withScale);
};

// Mediators of the two views; they add nothing to them.
class CharacterModelMediator : public engine::Mediator {
 public:
  std::optional<Player> _player;
  engine::Ref<CharacterModelView> _view;
};

class CutsceneControllerMediator : public engine::Mediator {
 public:
  engine::Ref<CutsceneControllerView> view;
};

}  // namespace com::tessarogames::game::v2
