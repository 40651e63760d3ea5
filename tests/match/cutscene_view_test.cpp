// The ball cut-scene's behaviour on a hand-stepped clock: which timeline a ball plays, the backup, the end of
// the ball putting the pitch back, the caption, the bat's sound, the figures' colours and the batsman's
// picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/game_events.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/cutscene/ball_timelines.h"
#include "match/cutscene/pitch_screen.h"
#include "platform/support/device_fixture.h"
#include "services/analytics.h"
#include "support/ui_fixture.h"

namespace Tessaro::Pitchfall {
namespace {

using com::tessarogames::game::v2::CutsceneControllerView;
using foundation::EventManager;
using Orvane::Realtime::Player;

// Lookups go through the map on each call and return a pointer into it, or null for an id it
// lacks. A test can therefore edit a player in place, or point `other` at an unknown id to make
// Opponent() null, and the view sees it the next time it asks.
struct Roster final : MatchRoster {
  std::map<std::string, Player> players;
  std::string local, other;
  const Player* FindPlayer(std::string_view id) const override {
    auto it = players.find(std::string(id));
    return it == players.end() ? nullptr : &it->second;
  }
  const Player* LocalPlayer() const override { return FindPlayer(local); }
  const Player* Opponent() const override { return FindPlayer(other); }
};

// Flattens what is reported to one "name|key|value" string per value, so a test can compare the
// whole list at once. An event with no values leaves no entry.
struct Attributions final : services::Attribution {
  std::vector<std::string> events;
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    for (auto& [k, v] : values) events.push_back(std::string(name) + "|" + k + "|" + v);
  }
};

Player Named(std::string id, std::string name, std::string avatar) {
  Player p;
  p.Id = std::move(id);
  p.Name = std::move(name);
  p.Avatar = std::move(avatar);
  return p;
}

// Counts end-of-ball events over the whole test. PlayOut compares the count before and after, so
// it is never reset between balls.
struct Ends {
  int count = 0;
  void Heard(const foundation::OnCutsceneEndEvent&) { ++count; }
};

// A timeline that moves nothing and only carries the end signal at its full length, so a test can
// tell two of them apart by how long the ball lasts.
std::shared_ptr<engine::TimelineAsset> Plain(std::string name, float length) {
  auto a = std::make_shared<engine::TimelineAsset>(std::move(name), length);
  a->AddMarker(length, std::string(engine::TimelineAsset::kEndSignal));
  return a;
}

class CutsceneView : public pf::test::UiFixture {
 protected:
  // Asset paths hang off PF_SOURCE_DIR, or the working directory when it is unset. The runtime
  // gets a bare pointer to the assets; the fixture keeps ownership.
  void SetUp() override {
    const char* src = std::getenv("PF_SOURCE_DIR");
    assets = std::make_unique<engine::Assets>(std::filesystem::path(src ? src : ".") / "assets", &renderer);
    runtime.Provide<engine::Assets>(assets.get());
    roster->players = {{"p1", Named("p1", "Asha", "Profile4_SQ")},
                       {"p2", Named("p2", "Ravi", "Profile7_SQ")}};
    roster->local = "p1";
    roster->other = "p2";
    EventManager::Instance().AddListener(ends, &Ends::Heard);
  }
  // The event manager and the attribution sink outlive a single test, while `ends` dies with the
  // fixture and an installed sink is a local of the test body, already destroyed by now. Both must
  // be let go here before the next test runs.
  void TearDown() override {
    EventManager::Instance().Release();
    services::Attribution::Install(nullptr);
  }

  // Builds the pitch; `tracks`, when given, replaces the generated timelines.
  void Build(std::vector<std::shared_ptr<const engine::TimelineAsset>> tracks = {}) {
    // An empty `tracks` means "keep the generated timelines", so a test that wants a pitch without
    // any has to pass a list holding a null entry. The slide handler needs both rects and the view
    // needs the handler before a ball is bowled, or the hand has nothing to slide.
    BuildScene([this, tracks](engine::Scene& s) {
      view = &BuildPitch(s.Root(), {"Cover Drive", "Sweep"}, {"Yorker", "Leg Spin"});
      if (!tracks.empty()) view->AltTracks = tracks;
      view->roster = roster;
      auto& slides = s.Root().AddChild("Slides").Add<foundation::GameStartTweenHandler>();
      hand = &s.Root().AddChild("HandCards");
      scoreCard = &s.Root().AddChild("ScoreCard");
      slides.m_handCardsRect = hand;
      slides.m_scoreCardRect = scoreCard;
      view->GameStartTweenHandler = &slides;
    });
  }

  // `total` is the innings score after this ball and `runs` what the ball itself brought, so 6
  // runs on a score of 4 is Ball(..., "10", "6"). A wicket passes "Out". The view reacts within
  // the call: tests read the chosen timeline straight after it, with no frame in between.
  void Ball(const std::string& bat, const std::string& bowl, const std::string& total,
            const std::string& runs) {
    EventManager::Instance().TriggerEvent(foundation::SetCutsceneCardsEvent(bat, bowl, total, runs, true));
  }
  // Runs frames until the ball's end signal; false when it never comes.
  bool PlayOut(double seconds = 15) {
    // The count is taken on entry, so ends of earlier balls don't satisfy the wait. An end that
    // has already come before the call isn't seen either; call this while the ball is still
    // running.
    const int before = ends.count;
    return runtime.RunUntil([&] { return ends.count > before; }, seconds);
  }
  // Gives the name of the assigned timeline, which says nothing about whether it is running: the
  // asset can be set while the controller stands still. Check Playing() on the controller for
  // that.
  std::string Playing() const {
    auto& p = *view->masterController;
    return p.asset ? p.asset->name : "";
  }
  // The fixture's audio keeps adding to one list, so this is a total for the test so far and not
  // for the last ball.
  int Effects(const std::string& name) const {
    return static_cast<int>(std::count(audio.effects.begin(), audio.effects.end(), name));
  }
  // Leaves the runs at their default; a test that needs a score sets it on the returned value.
  Tessaro::Pitchfall::InningsData Innings(std::string batsman, std::string bowler) {
    Tessaro::Pitchfall::InningsData d;
    d.batsman_id = std::move(batsman);
    d.bowler_id = std::move(bowler);
    d.innings = 1;
    return d;
  }

  std::unique_ptr<engine::Assets> assets;
  // Shared with the view, so a change made to the players after Build reaches it without handing
  // the roster over again.
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  engine::Node* hand = nullptr;
  engine::Node* scoreCard = nullptr;
  Ends ends;
  // Null until Build has run, as are `hand` and `scoreCard`. The scene owns all three.
  CutsceneControllerView* view = nullptr;
};

TEST_F(CutsceneView, TheRoundOutcomePicksTheTimelineAndEveryBallEnds) {
  Build();
  // The backup is the entry at index 24, so the list needs at least 25 entries for the next line
  // to read it.
  ASSERT_GE(view->AltTracks.size(), 25u);
  EXPECT_EQ(view->BackupTrack, view->AltTracks[24]);
  struct Case {
    const char* runs;
    const char* timeline;
  };
  // A single uses the dot ball's timeline, and 2 and 3 fall back to the name of the two cards with
  // no outcome after it. "Out", 0, 4 and 6 have timelines of their own.
  const Case cases[] = {
      {"Out", "Cover Drive + Yorker + Out"}, {"6", "Cover Drive + Yorker + 6"},
      {"4", "Cover Drive + Yorker + 4"},     {"0", "Cover Drive + Yorker + 0"},
      {"1", "Cover Drive + Yorker + 0"},     {"2", "Cover Drive + Yorker"},
      {"3", "Cover Drive + Yorker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs);
    Ball("Cover Drive", "Yorker", "10", c.runs);
    EXPECT_EQ(Playing(), c.timeline);
    EXPECT_TRUE(view->masterController->Playing());
    EXPECT_FALSE(view->BattingStumps->ActiveSelf());
    EXPECT_FALSE(view->BowlingStumps->ActiveSelf());
    ASSERT_TRUE(PlayOut());
    EXPECT_FALSE(view->masterController->node().ActiveSelf());
  }
  // One applause for each of the seven cases, wicket and dot ball included.
  EXPECT_EQ(Effects("CrowdApplause_01"), 7);
}

TEST_F(CutsceneView, TheLaterOfTwoTimelinesOfOneNameWins) {
  std::vector<std::shared_ptr<const engine::TimelineAsset>> tracks;
  tracks.reserve(30);
  for (int i = 0; i < 30; ++i) tracks.push_back(Plain("Filler " + std::to_string(i), 1));
  // The same name at 3 and 27, with lengths of 1 and 2 seconds, so both the pointer and the
  // playing time show which one was taken.
  tracks[3] = Plain("A + B + 4", 1);
  tracks[27] = Plain("A + B + 4", 2);
  Build(tracks);
  Ball("A", "B", "4", "4");
  EXPECT_EQ(view->masterController->asset, tracks[27]);
  // The 1-second entry would have ended within this wait. The next wait carries on from 1.5 s, so
  // the end at 2 s falls inside it.
  EXPECT_FALSE(PlayOut(1.5));  // the 2-second one
  EXPECT_TRUE(PlayOut(1));
}

TEST_F(CutsceneView, WithNoMatchTheBackupPlaysFirstAndThenThePreviousBallAgain) {
  Build();
  // No ball has matched yet, so there is no previous timeline to repeat and the backup has to
  // serve. Once Sweep and Leg Spin have played, the same unknown cards repeat that ball.
  Ball("Unknown Shot", "Mystery", "0", "0");
  EXPECT_EQ(view->masterController->asset, view->BackupTrack);
  EXPECT_EQ(Playing(), "Backup");
  ASSERT_TRUE(PlayOut());

  Ball("Sweep", "Leg Spin", "6", "6");
  ASSERT_TRUE(PlayOut());
  Ball("Unknown Shot", "Mystery", "6", "6");
  EXPECT_EQ(Playing(), "Sweep + Leg Spin + 6");
  EXPECT_TRUE(PlayOut());
}

TEST_F(CutsceneView, WithoutAnyTimelineTheBallStillEnds) {
  // One null entry makes the list non-empty, so Build installs it, yet there is nothing in it to
  // play. The ball must still signal its end, or whatever waits for that signal would hang.
  std::vector<std::shared_ptr<const engine::TimelineAsset>> none{nullptr};
  Build(none);
  Ball("Cover Drive", "Yorker", "4", "4");
  EXPECT_TRUE(PlayOut(1));
  EXPECT_TRUE(view->BattingStumps->ActiveSelf());
}

TEST_F(CutsceneView, TheBatSoundsOnlyForBallsThatScore) {
  Build();
  Ball("Cover Drive", "Yorker", "Out", "Out");
  ASSERT_TRUE(PlayOut());
  Ball("Cover Drive", "Yorker", "0", "0");
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(Effects("Bat hitting Ball sound"), 0);
  // Since 0 and 1 share a timeline, the sound can't be a cue inside it: it has to follow from the
  // runs. The counts are running totals, so 1 here and 2 after the four mean one hit each.
  Ball("Cover Drive", "Yorker", "1", "1");  // the same timeline as a dot ball
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(Effects("Bat hitting Ball sound"), 1);
  Ball("Sweep", "Leg Spin", "5", "4");
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(Effects("Bat hitting Ball sound"), 2);
}

TEST_F(CutsceneView, TheCaptionShowsTheScoreBeforeTheBallUntilItEnds) {
  Build();
  // The refresh supplies the batsman's name for the caption; its runs are left at the default,
  // hence [0].
  view->Refresh(Innings("p1", "p2"));
  Ball("Cover Drive", "Yorker", "4", "4");
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [0]*");
  Advance(1);
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [0]*");
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [4]*");
  // The total goes from 4 to 10. While the ball plays the caption must stay at 4, or it would give
  // the result away.
  Ball("Sweep", "Leg Spin", "10", "6");
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [4]*");
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [10]*");
  // The server's innings update often lands while the ball still plays: the caption ends on the total.
  Ball("Flick", "Yorker", "11", "1");
  auto innings = Innings("p1", "p2");
  // The update already holds the 11 that the ball's own total gives. The end sets the caption to
  // that total and doesn't add the run again, so it reads 11 and not 12.
  innings.runs = 11;
  view->Refresh(innings);
  ASSERT_TRUE(PlayOut());
  EXPECT_EQ(view->batterNameAndScoreText->text, "Asha [11]*");
}

TEST_F(CutsceneView, TheHandOfCardsLeavesForEachBallAndComesBackAfterIt) {
  Build();
  // The bare node needs a resting height before the ball, because that is where the slide has to
  // bring it back to.
  hand->anchoredPosition = {0, -351};
  Ball("Cover Drive", "Yorker", "4", "4");
  Advance(0.5);  // one slide
  EXPECT_FLOAT_EQ(hand->anchoredPosition.y, -800);
  ASSERT_TRUE(PlayOut());
  Advance(0.5);
  EXPECT_FLOAT_EQ(hand->anchoredPosition.y, -351);
  // The same slide works without a ball: hiding the UI sends the hand down to -800, and the score
  // card takes its place at 1.
  EventManager::Instance().TriggerEvent(foundation::HideUIEvent{});
  EventManager::Instance().TriggerEvent(foundation::ScoreCardSlideEvent{});
  Advance(0.5);
  EXPECT_FLOAT_EQ(hand->anchoredPosition.y, -800);
  EXPECT_FLOAT_EQ(scoreCard->anchoredPosition.y, 1);
}

// The next turn's clock starts when the local server opens the turn: the longest ball and the hand's slide
// back fit in the time it gives a showdown, and a turn that opens while a ball still plays brings the hand.
TEST_F(CutsceneView, TheHandIsBackBeforeTheNextTurnsClockRuns) {
  // Takes the longest of all timelines the default cards can produce, so a new card or a longer
  // outcome is measured here too.
  float longest = 0;
  for (const auto& t : BuildBallTimelines(DefaultBattingCards(), DefaultBowlingCards()))
    longest = std::max(longest, t->duration);
  const char* src = std::getenv("PF_SOURCE_DIR");
  std::ifstream file(std::filesystem::path(src ? src : ".") / "server/data/games.json");
  std::stringstream text;
  text << file.rdbuf();
  std::smatch m;
  const std::string games = text.str();
  // A file that can't be opened leaves the text empty and stops the test here, so the time limit
  // is never compared with a made-up number.
  ASSERT_TRUE(std::regex_search(games, m, std::regex(R"re("showdown_seconds":\s*([0-9.]+))re")));
  const float showdown = std::stof(m[1].str());
  Build();
  // Ball, slide back and half a second to spare must together stay below the showdown time.
  // Lengthening a timeline or the slide, or shortening the server's value, can break this.
  EXPECT_LT(longest + view->GameStartTweenHandler->time + 0.5f, showdown)
      << "the longest ball lasts " << longest << " s";

  hand->anchoredPosition = {0, -351};
  Ball("Cover Drive", "Yorker", "4", "4");
  Advance(0.5);
  ASSERT_FLOAT_EQ(hand->anchoredPosition.y, -800);
  // Opening the turn brings the hand back in the middle of the ball without ending it. The end
  // that follows must leave the hand where it is, which the last check covers.
  view->TurnOpened();
  Advance(0.5);
  EXPECT_FLOAT_EQ(hand->anchoredPosition.y, -351);
  EXPECT_EQ(ends.count, 0) << "the ball plays on";
  ASSERT_TRUE(PlayOut());
  Advance(0.5);
  EXPECT_FLOAT_EQ(hand->anchoredPosition.y, -351);
}

TEST_F(CutsceneView, AfterTheEndSignalCameraAndEveryStumpPieceAreAtRest) {
  Build();
  engine::Node& camera = *view->GameplayCamera;
  const engine::Node& rest = *view->cameraInitialPosition;
  // `pieces` and `rests` pair up by index, so a piece added to one needs its rest transform at the
  // same place in the other.
  engine::Node* pieces[5] = {view->stump_01.Get(), view->stump_02.Get(), view->stump_03.Get(),
                             view->bridge_01.Get(), view->bridge_02.Get()};
  engine::Node* rests[5] = {view->stump_01Transform.Get(), view->stump_02Transform.Get(),
                            view->stump_03Transform.Get(), view->bridge_01Transform.Get(),
                            view->bridge_02Transform.Get()};
  // Compares exactly, without a tolerance: the end has to put the rest values back, not come close
  // to them. Scale is left out and checked for the camera alone further down.
  auto atRest = [](const engine::Node& n, const engine::Node& r) {
    return n.anchoredPosition == r.anchoredPosition && n.depth == r.depth && n.localEuler == r.localEuler;
  };
  EXPECT_TRUE(atRest(camera, rest));

  // A bowled ball sends the stumps flying and moves the camera.
  Ball("Cover Drive", "Yorker", "Out", "Out");
  // Stops 0.3 s before the end, while the pieces are still displaced. Without these checks the
  // ones after the end would also pass for a timeline that moved nothing.
  Advance(view->masterController->asset->duration - 0.3);
  EXPECT_FALSE(atRest(camera, rest));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(atRest(*pieces[i], *rests[i])) << i;
  ASSERT_TRUE(PlayOut());
  EXPECT_TRUE(atRest(camera, rest));
  EXPECT_EQ(camera.localScale, rest.localScale);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(atRest(*pieces[i], *rests[i])) << i;
  EXPECT_TRUE(camera.ActiveSelf());
  EXPECT_TRUE(view->BattingStumps->ActiveSelf() && view->BowlingStumps->ActiveSelf());
  EXPECT_FALSE(view->isInCutscene || view->isCutsceneInProgress);
  Frames(3);  // nothing plays on after the end
  EXPECT_TRUE(atRest(camera, rest));
}

TEST_F(CutsceneView, ASceneThatFlagsACutscenePlaysTheBackupOnce) {
  Build();
  // Raising the flag is enough; the view picks it up in its own frames, which is why two are run
  // before looking. Both flags must be down after the end, or the backup could start over.
  view->isInCutscene = true;
  Frames(2);
  EXPECT_TRUE(view->isCutsceneInProgress);
  EXPECT_EQ(Playing(), "Backup");
  EXPECT_TRUE(view->masterController->Playing());
  ASSERT_TRUE(PlayOut());
  EXPECT_FALSE(view->isInCutscene);
  EXPECT_FALSE(view->isCutsceneInProgress);
}

TEST_F(CutsceneView, InningsUpdatesDressTheSidesAndShowTheBatsmansPicture) {
  Build();
  auto& batsman = *view->controller->GetBatsmanModel();
  auto& bowler = *view->controller->GetBowlerModel();
  auto& keeper = *view->controller->GetKeeperModel();
  auto& picture = *view->playerProfileImageSprite;

  // The kit belongs to the player, not to the role: p1 is the local player, so the batsman wears
  // the player's kit while bowler and keeper wear the opponent's. With the ids swapped below, all
  // of them change sides.
  view->Refresh(Innings("p1", "p2"));
  EXPECT_EQ(view->batsmanName, "Asha");
  EXPECT_TRUE(view->firstbat);
  EXPECT_EQ(batsman.Shirt->shirtKit, PlayerKit());
  EXPECT_EQ(batsman.Pant->pantKit, PlayerKit());
  EXPECT_EQ(bowler.Shirt->shirtKit, OpponentKit());
  EXPECT_EQ(keeper.Pant->pantKit, OpponentKit());
  // Stops the test before the path is read through an unset sprite.
  ASSERT_TRUE(picture.sprite);
  EXPECT_EQ(picture.sprite->path, "ProfileIcons/Profile4_SQ");

  view->Refresh(Innings("p2", "p1"));
  EXPECT_EQ(view->batsmanName, "Ravi");
  EXPECT_FALSE(view->firstbat);
  EXPECT_EQ(batsman.Shirt->shirtKit, OpponentKit());
  EXPECT_EQ(bowler.Shirt->shirtKit, PlayerKit());
  EXPECT_EQ(keeper.Shirt->shirtKit, PlayerKit());
  EXPECT_EQ(picture.sprite->path, "ProfileIcons/Profile7_SQ");

  // A store avatar shows as chosen, as a profile icon does.
  roster->players["p2"].Avatar = "Avatar_05";
  view->Refresh(Innings("p2", "p1"));
  EXPECT_EQ(picture.sprite->path, "Avatars/Avatar_05");

  // An unknown batsman has no name; an avatar that doesn't load shows the default picture.
  roster->players["p2"].Avatar = "NoSuchFace";
  view->Refresh(Innings("p9", "p1"));
  EXPECT_EQ(view->batsmanName, "");
  EXPECT_EQ(picture.sprite->path, "ProfileIcons/Profile1_SQ");
}

TEST_F(CutsceneView, TheSecondInningsResetsTheScoreAndSwapsThePicture) {
  Attributions attributions;
  services::Attribution::Install(&attributions);
  Build();
  view->Refresh(Innings("p1", "p2"));
  Ball("Cover Drive", "Yorker", "4", "4");
  ASSERT_TRUE(PlayOut());
  // The event's default score is 0, which replaces the 4 just made. The local player was batting,
  // so the picture moves on to p2's.
  EventManager::Instance().TriggerEvent(foundation::SendScoreDataEvent{});
  EXPECT_EQ(view->scoreText, "0");
  EXPECT_EQ(view->oldscore, "0");
  EXPECT_EQ(view->playerProfileImageSprite->sprite->path,
            "ProfileIcons/Profile7_SQ");  // the opponent bats now
  // With both players known nothing is reported, so the single entry expected below can come only
  // from the missing opponent.
  EXPECT_TRUE(attributions.events.empty());

  // No player has this id, so Opponent() turns null. The score is still set, the gap is reported
  // once and the default picture stands in.
  roster->other = "gone";
  view->Refresh(Innings("p1", "p2"));
  foundation::SendScoreDataEvent reset;
  reset.Score = 3;
  EventManager::Instance().TriggerEvent(reset);
  EXPECT_EQ(view->oldscore, "3");
  EXPECT_EQ(attributions.events,
            (std::vector<std::string>{"cutscene_controller_view|setup_score|opponent_data_null"}));
  EXPECT_EQ(view->playerProfileImageSprite->sprite->path, "ProfileIcons/Profile1_SQ");
}

TEST_F(CutsceneView, TheOlderEntryPlaysTheTimelineOfTheTwoCardsUnlessOut) {
  std::vector<std::shared_ptr<const engine::TimelineAsset>> tracks;
  tracks.reserve(25);
  // Twenty-five entries fill the list up to index 24, the backup's place.
  for (int i = 0; i < 25; ++i) tracks.push_back(Plain("Filler " + std::to_string(i), 1));
  tracks[5] = Plain("A + B", 1);
  Build(tracks);
  // For "Out" the timeline is assigned but not started: the controller's node stays inactive and
  // the stumps stay up. The same cards with 2 runs then play it and hide the stumps.
  view->SetCutsceneObjects(true, "A", "B", "Out");
  EXPECT_EQ(Playing(), "A + B");
  EXPECT_FALSE(view->masterController->node().ActiveSelf());
  EXPECT_TRUE(view->BattingStumps->ActiveSelf());
  view->SetCutsceneObjects(true, "A", "B", "2");
  EXPECT_TRUE(view->masterController->Playing());
  EXPECT_FALSE(view->BattingStumps->ActiveSelf());
  EXPECT_TRUE(PlayOut(2));
}

TEST_F(CutsceneView, AHiddenPitchHearsNoBalls) {
  Build();
  view->node().SetActive(false);
  Ball("Cover Drive", "Yorker", "4", "4");
  // The ball passed without even choosing a timeline. The same call after showing the node works,
  // so the cause is the hidden node and not the cards.
  EXPECT_FALSE(view->masterController->asset);
  view->node().SetActive(true);
  Ball("Cover Drive", "Yorker", "4", "4");
  EXPECT_EQ(Playing(), "Cover Drive + Yorker + 4");
}

// A pitch painted during the countdown, while hidden, shows exactly what one never painted before shows.
TEST_F(CutsceneView, APitchPreparedWhileHiddenDrawsWhatAFreshOneDraws) {
  CutsceneControllerView* views[2] = {};
  engine::Node* panels[2] = {};
  BuildScene([&](engine::Scene& s) {
    for (int i = 0; i < 2; ++i) {
      panels[i] = &s.Root().AddChild(i ? "Fresh" : "Prepared");
      panels[i]->Stretch();
      views[i] = &BuildPitch(*panels[i], {"Cover Drive", "Sweep"}, {"Yorker", "Leg Spin"});
      views[i]->roster = roster;
      panels[i]->SetActive(false);
    }
  });
  // Must come while the panel is still hidden, and for the first view alone; the second is the
  // yardstick.
  views[0]->Prepare();
  // Both show in the same frame, the prepared one's commands first. Each stadium seats a crowd of its own,
  // so runs of stamps are compared by the triangles they stamp, and the kept polygons (which the two share)
  // by the triangles they come to through the camera each run was handed.
  for (engine::Node* panel : panels) panel->SetActive(true);
  Frames(1);
  engine::DrawList list = Draw();
  // Counts the polygon commands that were expanded, so the check below fails if the scene stops
  // using them and the comparison loses that part.
  std::size_t runs = 0;
  for (engine::DrawCommand& c : list) {
    if (c.kind == engine::DrawCommand::Kind::Stamps) {
      // Writes the triangles into the command's own vertices and drops the shared data, so that
      // the comparison at the end sees geometry and not which object a command points to.
      engine::ExpandStamps(*c.stamps, c.vertices);
      c.stamps.reset();
    } else if (c.kind == engine::DrawCommand::Kind::Polygons) {
      engine::ExpandPolygons(*c.polygons, c.vertices);
      c.polygons.reset();
      ++runs;
    }
  }
  EXPECT_GT(runs, 0u);
  // Each panel must give as many commands as the other for the split down the middle to separate
  // them.
  ASSERT_EQ(list.size() % 2, 0u);
  const auto half = static_cast<std::ptrdiff_t>(list.size() / 2);
  const engine::DrawList prepared(list.begin(), list.begin() + half), fresh(list.begin() + half, list.end());
  // Two blank halves would also be equal; this makes sure there is a real picture to compare.
  std::size_t vertices = 0;
  for (const engine::DrawCommand& c : fresh) vertices += c.vertices.size();
  EXPECT_GT(vertices, 1000u);
  EXPECT_TRUE(prepared == fresh);
}

TEST(StoredCards, TheCatalogueGivesEachCardOnceInItsOrder) {
  // Gives the test storage of its own, so the first check starts with no catalogue and what is
  // stored here stays out of other tests.
  pf::test::DeviceStorageScope storage("cutscene-cards");
  EXPECT_TRUE(StoredCardNames().batting.empty());
  // Sweep appears at two levels and counts once, at its first place, so batting gives Sweep, then
  // Flick. Coins is neither bat nor bowl and is left out.
  Orvane::SessionPreferences::SetDeckCardsList(
      R"({"items":[{"name":"Sweep","item_type":"bat"},{"name":"Yorker","item_type":"bowl","level":1},)"
      R"({"name":"Sweep","item_type":"bat","level":2},{"name":"Coins","item_type":"currency"},)"
      R"({"name":"Flick","item_type":"bat"}]})");
  const CardNames names = StoredCardNames();
  EXPECT_EQ(names.batting, (std::vector<std::string>{"Sweep", "Flick"}));
  EXPECT_EQ(names.bowling, (std::vector<std::string>{"Yorker"}));
  // Text that can't be parsed gives empty lists. Yorker was there a moment ago, so this also shows
  // that names from the earlier catalogue don't linger.
  Orvane::SessionPreferences::SetDeckCardsList("{not a catalogue");
  EXPECT_TRUE(StoredCardNames().bowling.empty());
}

}  // namespace
}  // namespace Tessaro::Pitchfall
