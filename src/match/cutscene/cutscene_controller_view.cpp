/*
 * Runs the ball cut-scene on the match screen: it picks the timeline for the two cards played,
 * starts it, and puts the stage back when the end signal arrives. SetCutsceneObjects selects and
 * plays and hides the hand and the stumps; OnSignalReceived announces the end and undoes all that.
 * Two scores carry the caption across a ball: oldscore shows while it plays and scoreText replaces
 * it afterwards. Refresh and SetupScore keep the names, avatars and kits in step with the innings.
 */
#include "match/cutscene/cutscene_controller_view.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "services/analytics.h"

namespace com::tessarogames::game::v2 {
namespace {

using foundation::EventManager;

constexpr const char* kDefaultAvatar = "ProfileIcons/Profile1_SQ";
// The two y positions of the hand container, 449 units apart.
constexpr float kHandShown = -351;
constexpr float kHandHidden = -800;

engine::Audio* AudioOf(const engine::Component& c) { return c.GetRuntime().Service<engine::Audio>(); }

}  // namespace

// --- Figures
// ------------------------------------------------------------------------------------------------

void CharacterModelView::SetupCharacter(const std::string& BatterID, const std::string& BowlerID,
                                        const std::string& playerId) {
  // The node's name decides the role, and a node with another name keeps its kit. The keeper wears
  // the bowling side's colours, so when the local player bats, the bowler and the keeper both get
  // OpponentColor.
  const std::string& role = node().name;
  const std::string* side = nullptr;
  if (role == "Batsman") side = &BatterID;
  if (role == "Bowler" || role == "Keeper") side = &BowlerID;
  if (!side) return;
  const Kit& kit = *side == playerId ? PlayerColor : OpponentColor;
  if (Shirt) Shirt->shirtKit = kit;
  if (Pant) Pant->pantKit = kit;
}

void CharacterModelView::ShotCompleted() {
  // No bat sound for a wicket or a dot ball. A single does get it, although TimelineName gives it
  // the dot ball's timeline.
  if (outcome == "Out" || outcome == "0") return;
  if (engine::Audio* audio = AudioOf(*this)) audio->PlayEffect("Bat hitting Ball sound");
}

// --- The cut-scene
// ---------------------------------------------------------------------------------------------

void CutsceneControllerView::OnEnable() {
  // SetCutsceneObjects is overloaded, so its event type has to be spelled out for the compiler to
  // choose the one-argument form. Each listener added here needs its match in OnDisable.
  auto& bus = EventManager::Instance();
  bus.AddListener(*this, &CutsceneControllerView::SetupScore);
  bus.AddListener<foundation::SetCutsceneCardsEvent>(*this, &CutsceneControllerView::SetCutsceneObjects);
  bus.AddListener(*this, &CutsceneControllerView::SetScoreCardSlide);
  bus.AddListener(*this, &CutsceneControllerView::HideUI);
}

void CutsceneControllerView::OnDisable() {
  auto& bus = EventManager::Instance();
  bus.RemoveListener(*this, &CutsceneControllerView::SetupScore);
  bus.RemoveListener<foundation::SetCutsceneCardsEvent>(*this, &CutsceneControllerView::SetCutsceneObjects);
  bus.RemoveListener(*this, &CutsceneControllerView::SetScoreCardSlide);
  bus.RemoveListener(*this, &CutsceneControllerView::HideUI);
}

void CutsceneControllerView::OnStart() {
  View::OnStart();
  if (AltTracks.size() > kBackupTrack) {
    BackupTrack = AltTracks[kBackupTrack];
  } else if (!AltTracks.empty()) {
    // A short list still has a ball to fall back on.
    engine::log::Warn("CutsceneControllerView: only {} ball timelines; the last one is the backup",
                      AltTracks.size());
    BackupTrack = AltTracks.back();
  }
  oldscore = "0";
  // SelectTimeline searches this copy, not AltTracks itself.
  AltTracks2 = AltTracks;
  TakePose(GameplayCamera.Get(), cameraInitialPosition.Get(), true);
}

void CutsceneControllerView::OnUpdate() {
  // isInCutscene asks for a ball and isCutsceneInProgress marks it as started, so the backup is
  // launched once rather than on every frame. OnSignalReceived lowers both.
  if (!isInCutscene || isCutsceneInProgress) return;
  if (masterController) {
    masterController->asset = BackupTrack;
    PlayTimeline();
  }
  isCutsceneInProgress = true;
}

Tessaro::Pitchfall::PitchCamera* CutsceneControllerView::GetGameplayCamera() const {
  return GameplayCamera ? GameplayCamera->Get<Tessaro::Pitchfall::PitchCamera>() : nullptr;
}

// "Cover Drive" and "Yorker" with "4" give "Cover Drive + Yorker + 4". A "1" shares the dot ball's
// " + 0", and other results such as "2" use the bare pair. The text has to match a timeline's name
// exactly, or SelectTimeline falls back.
std::string CutsceneControllerView::TimelineName(const std::string& bat, const std::string& bowl,
                                                 const std::string& roundOutcome) {
  std::string pair = bat + " + " + bowl;
  if (roundOutcome == "Out" || roundOutcome == "6" || roundOutcome == "4") return pair + " + " + roundOutcome;
  if (roundOutcome == "0" || roundOutcome == "1") return pair + " + 0";
  return pair;
}

// Only sets the asset; the caller starts it with PlayTimeline.
void CutsceneControllerView::SelectTimeline(const std::string& name) {
  if (!masterController) return;
  bool found = false;
  for (const TimelinePtr& t : AltTracks2) {
    if (t && t->name == name) {
      masterController->asset = t;  // the last one of the name wins
      found = true;
    }
  }
  if (found) return;
  // Nothing of that name: the timeline of the previous ball plays again, and before any ball the backup,
  // so that the end signal always comes.
  if (!masterController->asset) masterController->asset = BackupTrack;
  engine::log::Warn("CutsceneControllerView: no ball timeline named \"{}\"", name);
}

void CutsceneControllerView::PlayTimeline() {
  engine::TimelinePlayer* p = masterController.Get();
  if (!p) return;
  // The end goes through Invoke because SetCutsceneObjects still has work to do after this call:
  // ended directly, the ball would bring back the stumps and the hand first, and the caller would
  // then hide them for good.
  if (!p->asset) {
    // Not a single timeline to play: the ball ends at once rather than never.
    Invoke(0, [this] { OnSignalReceived(); });
    return;
  }
  // OnSignalReceived hides the player after each ball, so the next one normally starts by
  // activating its node; a node still active is told to play.
  if (p->node().ActiveSelf()) {
    p->Play();
  } else {
    p->node().SetActive(true);
  }
}

void CutsceneControllerView::SetCutsceneObjects(const foundation::SetCutsceneCardsEvent& e) {
  engine::log::Debug("Cutscene cards: {} / {}", e.BattingCardName, e.BowlingCardName);
  theme::Hide(miniCam);
  // RoundOutcome is the result of this ball and picks the timeline and the bat sound, while
  // Outcome is the score text for the caption once the ball is over.
  SelectTimeline(TimelineName(e.BattingCardName, e.BowlingCardName, e.RoundOutcome));
  PlayTimeline();
  if (engine::Audio* audio = AudioOf(*this)) audio->PlayEffect(crowdSound);
  scoreText = e.Outcome;
  if (controller)
    if (CharacterModelView* batsman = controller->GetBatsmanModel()) batsman->outcome = e.RoundOutcome;
  // The caption keeps the score from before the ball so as not to give the result away: with
  // oldscore "12" and Outcome "16" it reads [12] now and [16] after the end signal.
  theme::SetText(batterNameAndScoreText, batsmanName + " [" + oldscore + "]*");
  SlideHand(kHandHidden);
  theme::Hide(BattingStumps);
  theme::Hide(BowlingStumps);
}

// Looks up the bare pair without an outcome suffix and leaves the scores alone. On "Out" the
// timeline is selected and the hand slides away, but nothing plays and the stumps stay.
void CutsceneControllerView::SetCutsceneObjects(bool, const std::string& BattingCardName,
                                                const std::string& BowlingCardName,
                                                const std::string& result) {
  engine::log::Debug("Cutscene cards: {} / {}", BattingCardName, BowlingCardName);
  theme::Hide(miniCam);
  SelectTimeline(BattingCardName + " + " + BowlingCardName);
  theme::SetText(batterNameAndScoreText, batsmanName + " [" + oldscore + "]*");
  SlideHand(kHandHidden);
  if (result == "Out") return;
  PlayTimeline();
  theme::Hide(BattingStumps);
  theme::Hide(BowlingStumps);
}

void CutsceneControllerView::OnSignalReceived() {
  isInCutscene = false;
  isCutsceneInProgress = false;
  if (engine::Audio* audio = AudioOf(*this)) audio->StopAllEffects();
  // The scene is put back even when a listener of the end event fails.
  struct Restore {
    // The destructor runs once TriggerEvent is done, by return or by exception, so listeners still
    // see the stage as the ball left it. A score that a listener sets through Refresh is the one
    // the caption then shows. Destructors are noexcept by default, so an exception escaping from
    // here would end the program.
    CutsceneControllerView* view;
    ~Restore() {
      CutsceneControllerView& v = *view;
      TakePose(v.GameplayCamera.Get(), v.cameraInitialPosition.Get(), true);
      theme::Hide(v.masterController);
      if (v.batterNameAndScoreText)
        v.batterNameAndScoreText->text = v.batsmanName + " [" + v.scoreText + "]*";
      // The score just shown becomes the starting caption of the next ball.
      v.oldscore = v.scoreText;
      theme::Show(v.GameplayCamera);
      theme::Show(v.BattingStumps);
      theme::Show(v.BowlingStumps);
      // The timeline may have thrown the stumps and bails about, so each goes back to its rest
      // node, keeping its own scale.
      TakePose(v.stump_01.Get(), v.stump_01Transform.Get(), false);
      TakePose(v.stump_02.Get(), v.stump_02Transform.Get(), false);
      TakePose(v.stump_03.Get(), v.stump_03Transform.Get(), false);
      TakePose(v.bridge_01.Get(), v.bridge_01Transform.Get(), false);
      TakePose(v.bridge_02.Get(), v.bridge_02Transform.Get(), false);
      v.SlideHand(kHandShown);
    }
  } restore{this};
  EventManager::Instance().TriggerEvent(foundation::OnCutsceneEndEvent{});
}

void CutsceneControllerView::Refresh(const Tessaro::Pitchfall::InningsData& data) {
  const Player* batsman = roster ? roster->FindPlayer(data.batsman_id) : nullptr;
  batsmanName = batsman ? batsman->Name : "";
  const Player* local = roster ? roster->LocalPlayer() : nullptr;
  const Player* other = roster ? roster->Opponent() : nullptr;
  // Copies, so that SetupScore can use both players later without asking the roster again.
  player = local ? std::optional<Player>(*local) : std::nullopt;
  opponent = other ? std::optional<Player>(*other) : std::nullopt;
  // The innings total: an update that lands while a ball plays keeps the caption's score instead of
  // zeroing it, and a new innings still starts at 0.
  scoreText = std::to_string(data.runs);
  // With no local player known this is false, and the opponent's avatar is shown.
  const bool localBats = player && player->Id == data.batsman_id;
  ShowAvatar(localBats ? (player ? &*player : nullptr) : (opponent ? &*opponent : nullptr));
  firstbat = localBats;
  const std::string localId = player ? player->Id : "";
  if (controller) {
    if (auto* m = controller->GetBatsmanModel()) m->SetupCharacter(data.batsman_id, data.bowler_id, localId);
    if (auto* m = controller->GetBowlerModel()) m->SetupCharacter(data.batsman_id, data.bowler_id, localId);
    if (auto* m = controller->GetKeeperModel()) m->SetupCharacter(data.batsman_id, data.bowler_id, localId);
  }
}

void CutsceneControllerView::SetupScore(const foundation::SendScoreDataEvent& e) {
  // Both scores are set together, so the caption doesn't fall back to an earlier total when the
  // next ball starts.
  scoreText = oldscore = std::to_string(e.Score);
  // The batsman changes sides at the innings break.
  const std::optional<Player>& next = firstbat ? opponent : player;
  if (!next || next->Avatar.empty())
    Report("setup_score", firstbat ? "opponent_data_null" : "player_data_null");
  ShowAvatar(next ? &*next : nullptr);
}

void CutsceneControllerView::SetScoreCardSlide(const foundation::ScoreCardSlideEvent&) {
  if (!GameStartTweenHandler) return;
  if (engine::Node* rect = GameStartTweenHandler->GetScoreCardContainerRect())
    GameStartTweenHandler->Slide(*rect, 1, 0, foundation::SlideDirection::Y);
}

void CutsceneControllerView::TurnOpened() { SlideHand(kHandShown); }

void CutsceneControllerView::Prepare() {
  TakePose(GameplayCamera.Get(), cameraInitialPosition.Get(), true);
  Tessaro::Pitchfall::PreparePitch(node());
}

void CutsceneControllerView::HideUI(const foundation::HideUIEvent&) { SlideHand(kHandHidden); }

void CutsceneControllerView::SlideHand(float y) {
  if (!GameStartTweenHandler) return;
  if (engine::Node* rect = GameStartTweenHandler->GetHandContainerRect())
    GameStartTweenHandler->Slide(*rect, y, 0, foundation::SlideDirection::Y);
}

// Tries the player's avatar, then the default one; if neither loads, the image keeps what it
// shows.
void CutsceneControllerView::ShowAvatar(const Player* who) {
  engine::ui::Image* image = playerProfileImageSprite.Get();
  if (!image) return;
  engine::SpritePtr sprite;
  if (who) sprite = theme::AvatarSprite(image->node(), who->Avatar);
  if (!sprite) sprite = theme::Sprite(image->node(), kDefaultAvatar);
  if (sprite) image->sprite = sprite;
}

// Either service may be absent and is then skipped. Attribution takes the step as a key with the
// code as its value, Firebase takes them as separate arguments.
void CutsceneControllerView::Report(std::string_view step, std::string_view code) {
  constexpr std::string_view screen = "cutscene_controller_view";
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(screen, {{std::string(step), std::string(code)}});
  if (foundation::FirebaseController::Instance)
    foundation::FirebaseController::Instance->LogFirebaseEvent(screen, step, code);
}

// The copied values are relative to the parent, so the two nodes coincide only if their parents
// do. With either one missing nothing moves.
void CutsceneControllerView::TakePose(engine::Node* node, const engine::Node* rest, bool withScale) {
  if (!node || !rest) return;
  node->anchoredPosition = rest->anchoredPosition;
  node->depth = rest->depth;
  node->localEuler = rest->localEuler;
  if (withScale) node->localScale = rest->localScale;
}

}  // namespace com::tessarogames::game::v2
