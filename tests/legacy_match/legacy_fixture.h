/*
 * Builds the legacy match screen in a test scene and lets a test drive it in the server's place.
 * BuildMatchScreen has to run first: it sets the bootstrap, and the helpers that reach the
 * injector or a mediator go through it. From then on Feed turns JSON into a turn record for the
 * turn-flow mediator, taps play the player's cards, and the HUD and scorecard accessors show what
 * came of it. The recording cut-scene plays nothing, so a ball that starts one stays open until
 * CutsceneEnds raises the event that closes it.
 */
#pragma once
// The legacy match screen on the real engine with a context that supplies what the legacy context leaves
// unbound: the match state, the opponent and challenge records, both player models and the signals the views
// inject. Cards of a small deck, helpers to double-tap a hand card and to feed turn records.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/codec.h"
#include "foundation/events/game_events.h"
#include "foundation/foundation_fixture.h"
#include "legacy_match/context/game_play_context.h"
#include "legacy_match/context/game_play_screen.h"
#include "legacy_match/hud/game_play_ui_view.h"
#include "legacy_match/input/drop_behaviour.h"
#include "legacy_match/records/player.h"
#include "legacy_match/resources/card_sprites.h"
#include "legacy_match/scorecard/score_board_view.h"
#include "legacy_match/turn_flow/game_play_mediator.h"

namespace pf::test {

namespace v2 = com::tessarogames::game::v2;
namespace data = com::tessarogames::data;
namespace gm = com::tessarogames::gamemodels;
namespace mm = com::tessarogames::matchmaking::v2;

// The legacy context with the bindings a running screen needs.
class TestGamePlayContext : public v2::GamePlayContext {
 public:
  using GamePlayContext::GamePlayContext;

 protected:
  // The base bindings go in first and these are added to them. They are singletons, so the objects
  // the fixture fetches and fills are the same ones the mediators and views are given.
  void MapBindings() override {
    GamePlayContext::MapBindings();
    auto& in = GetInjector();
    in.BindSingleton<v2::MatchInfo>();
    in.BindSingleton<mm::Challenge>();
    in.BindSingleton<data::IPlayer, data::Player>();
    in.BindSingleton<gm::ChallengeInfo>();
    in.BindSingleton<gm::IPlayer, gm::Player>();
    in.BindSingleton<v2::FallBackReadyToDispatchSignal>();
    in.BindSingleton<v2::OnReplayGameSignal>();
    in.BindSingleton<mm::OnEnableMatchMakingSignal>();
  }
};

// Records the cut-scenes the turn flow starts.
class RecordingCutscene : public v2::BallCutscene {
 public:
  // Keeps one line per call and drops the flag: bat "Flick", bowl "Yorker" and result "4" become
  // "Flick v Yorker = 4". The base is not called, so no animation runs and nothing here reports an
  // end.
  void SetCutsceneObjects(bool, const std::string& bat, const std::string& bowl,
                          const std::string& result) override {
    played.push_back(bat + " v " + bowl + " = " + result);
  }
  std::vector<std::string> played;
};

// "cards" are the ones the player owns, with levels, while "allCards" is the wider list. Square
// Drive stands only in the second, so it can be played by the opponent but not from this player's
// collection. Sweep starts as Rare and honor as 3, which lets the flow test see both change when
// rewards arrive.
inline constexpr const char* kLegacyPlayer = R"({
  "cards": [
    {"name":"Flick","level":1,"levelName":"Common","cardType":0},
    {"name":"Cover Drive","level":2,"levelName":"UnCommon","cardType":0},
    {"name":"Pull Shot","level":1,"levelName":"Common","cardType":0},
    {"name":"Sweep","level":3,"levelName":"Rare","cardType":0},
    {"name":"Cut Shot","level":1,"levelName":"Common","cardType":0},
    {"name":"Yorker","level":1,"levelName":"Common","cardType":1},
    {"name":"Bouncer","level":2,"levelName":"UnCommon","cardType":1},
    {"name":"Inswinger","level":1,"levelName":"Common","cardType":1},
    {"name":"Googly","level":4,"levelName":"Epic","cardType":1},
    {"name":"Slow","level":1,"levelName":"Common","cardType":1}],
  "allCards": [
    {"name":"Flick","levelName":"Common","cardType":0}, {"name":"Cover Drive","levelName":"UnCommon","cardType":0},
    {"name":"Pull Shot","levelName":"Common","cardType":0}, {"name":"Sweep","levelName":"Rare","cardType":0},
    {"name":"Cut Shot","levelName":"Common","cardType":0}, {"name":"Square Drive","levelName":"Rare","cardType":0},
    {"name":"Yorker","levelName":"Common","cardType":1}, {"name":"Bouncer","levelName":"UnCommon","cardType":1},
    {"name":"Inswinger","levelName":"Common","cardType":1}, {"name":"Googly","levelName":"Epic","cardType":1},
    {"name":"Slow","levelName":"Common","cardType":1}],
  "decks": [{"name":"main","cards":["Flick","Yorker"],"active":true}],
  "chatMessages": ["Wave", "Cheer"],
  "meta": {"playerId":"p1","userName":"Pat","activeDeck":"main","honor":3}
})";

// The refs and shared pointers are empty until BuildMatchScreen fills them. playerObject is parsed
// at construction and read only when the screen is built, so a test can alter it in between.
struct LegacyMatchFixture : FoundationFixture {
  engine::Ref<v2::GamePlayBootStrap> bootstrap;
  engine::Ref<RecordingCutscene> cutscene;
  std::shared_ptr<v2::MatchInfo> match;
  std::shared_ptr<mm::Challenge> challenge;
  std::shared_ptr<data::IPlayer> player;
  std::shared_ptr<gm::ChallengeInfo> challengeInfo;
  data::PlayerObject playerObject = engine::json::FromJson<data::PlayerObject>(kLegacyPlayer);

  LegacyMatchFixture() {
    // Drop availability and the card sheets are static and outlive a single test; without this
    // reset a test would start with whatever the one before it left behind.
    DragAndDropBehaviour::DropBehaviour::SetAvailability(true);
    com::tessarogames::common::CardSprites::ClearSheets();
  }

  // Builds the screen under a context that is started before its views; `prepare` fills the models first.
  void BuildMatchScreen(std::function<void()> prepare = {}) {
    BuildScene([this, prepare](engine::Scene& s) {
      auto& screen = v2::BuildGamePlayScreen(s.Root());
      bootstrap = &screen;
      // The bootstrap owns the context, and Injector() looks it up there each time, so the test
      // context must be in place before the first model is fetched.
      screen.context = std::make_unique<TestGamePlayContext>(screen.node());
      screen.context->Start();
      auto& in = Injector();
      match = in.Get<v2::MatchInfo>();
      challenge = in.Get<mm::Challenge>();
      player = in.Get<data::IPlayer>();
      challengeInfo = in.Get<gm::ChallengeInfo>();
      player->Init(playerObject);
      challenge->playerId = "p1";
      challenge->playerName = "Pat";
      challenge->opponentId = "p2";
      challenge->opponentName = "Olly";
      challenge->opponentEmailId = "olly@example.com";
      // These seconds set the player's turn timer and also appear in the hint "You have 10
      // seconds".
      challenge->timeInterval = 10;
      // Two automatic plays are allowed, which leaves room for the single one in the flow test.
      match->autoCardDeployLimit = 2;
      auto& view = *s.Root().FindDeep("GamePlayView")->Get<v2::GamePlayView>();
      // The recorder replaces the view's cut-scene controller during the build, ahead of any
      // completed ball, so every cut-scene the view starts is caught.
      cutscene = &view.node().AddChild("Cutscene").Add<RecordingCutscene>();
      view.CutsceneControllerView = cutscene.Get();
      // Runs last, so it can use the fetched models and override any default set above. An empty
      // function is skipped.
      if (prepare) prepare();
    });
  }

  engine::Injector& Injector() { return bootstrap->context->GetInjector(); }
  template <class S>
  S& Signal() {
    // The reference outlasts the pointer returned here because the injector keeps the singleton;
    // that holds only for signals bound as singletons.
    return *Injector().Get<S>();
  }
  v2::GamePlayUIView& Hud() { return Get<v2::GamePlayUIView>("GamePlayUIView"); }
  v2::SlotManager& Hand() { return *Hud().m_slotManager; }
  v2::ScoreBoardView& ScoreCard() { return Get<v2::ScoreBoardView>("ScoreBoardView"); }
  std::string Text(std::string_view node) { return Get<engine::ui::Text>(node).text; }

  // Gives the first card of that name, passing over empty slots, or null when the hand has none. A
  // card just played is still found until a turn record updates the hand, which lets a test check
  // where it was dropped.
  v2::GamePlayCardView* HandCard(const std::string& name) {
    for (auto& card : Hand().HandCards())
      if (card && card->cardName == name) return card.Get();
    return nullptr;
  }
  // Slot order is kept and empty slots are left out, so tests can compare the whole list, order
  // included.
  std::vector<std::string> HandNames() {
    std::vector<std::string> names;
    for (auto& card : Hand().HandCards())
      if (card) names.push_back(card->cardName);
    return names;
  }
  // Two taps a frame apart: a double click for the card's pointer input.
  bool DoubleTap(engine::Node& node) {
    // The position is read once and used for both taps, so the second lands on the same spot even
    // if the first one moved the card. A node that cannot be tapped gives false and receives no
    // tap at all.
    engine::Vec2 at;
    if (!events.IsTappable(node, &at)) return false;
    TapAt(at);
    TapAt(at);
    return true;
  }

  template <class M, class V>
  M& MediatorOf(std::string_view viewNode) {
    // A missing mediator is thrown with the view's name, so the test fails with a readable reason
    // instead of on a null pointer.
    M* mediator = bootstrap->context->MediatorOf<M>(Get<V>(viewNode));
    if (!mediator) throw std::runtime_error("no mediator for " + std::string(viewNode));
    return *mediator;
  }
  v2::GamePlayMediator& TurnFlow() {
    return MediatorOf<v2::GamePlayMediator, v2::GamePlayView>("GamePlayView");
  }
  v2::GamePlayUIMediator& HudMediator() {
    return MediatorOf<v2::GamePlayUIMediator, v2::GamePlayUIView>("GamePlayUIView");
  }
  // A turn record, as the server would send it.
  void Feed(std::string_view json) { TurnFlow().updateTurn(v2::ReadTurnRecord(json)); }
  // The end of the ball's cut-scene.
  void CutsceneEnds() { foundation::EventManager::Instance().TriggerEvent(foundation::SendTurnDataEvent{}); }
};

}  // namespace pf::test
