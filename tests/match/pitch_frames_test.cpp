// The pitch drawn by the real renderer with no display: several frames of each kind of ball go to PNG files
// (under $PF_FRAMES_DIR, or the test's temporary folder) for a person to look at, and the frames are checked
// for what must be there: a lit green ground, the red ball in flight, and the end of every cut-scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/ui/event_system.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/game_events.h"
#include "match/cutscene/pitch_screen.h"

namespace Tessaro::Pitchfall {
namespace {

namespace fs = std::filesystem;
using com::tessarogames::game::v2::CutsceneControllerView;

// Without PF_SOURCE_DIR this is the working directory, so the test must then be started from the
// folder that holds "assets".
fs::path SourceDir() {
  const char* src = std::getenv("PF_SOURCE_DIR");
  return src ? fs::path(src) : fs::path(".");
}

fs::path FramesDir() {
  const char* dir = std::getenv("PF_FRAMES_DIR");
  return dir ? fs::path(dir) : fs::path(::testing::TempDir()) / "pitch_frames";
}

// The ids must match the ones the fixture puts in its innings. The pointers handed out are to the
// roster's own members, so they last only as long as it does; an unknown id gives null.
struct TwoPlayers final : MatchRoster {
  Orvane::Realtime::Player asha, ravi;
  TwoPlayers() {
    asha.Id = "p1";
    asha.Name = "Asha";
    asha.Avatar = "Profile4_SQ";
    ravi.Id = "p2";
    ravi.Name = "Ravi";
    ravi.Avatar = "Profile7_SQ";
  }
  const Orvane::Realtime::Player* FindPlayer(std::string_view id) const override {
    return id == "p1" ? &asha : id == "p2" ? &ravi : nullptr;
  }
  const Orvane::Realtime::Player* LocalPlayer() const override { return &asha; }
  const Orvane::Realtime::Player* Opponent() const override { return &ravi; }
};

struct EndProbe {
  int ends = 0;
  void Heard(const foundation::OnCutsceneEndEvent&) { ++ends; }
};

// Counts pixels within `tolerance` of a colour.
int CountNear(const engine::Image& img, engine::Color c, int tolerance) {
  // Channels are scaled from 0..1 to 0..255. For #D2262E that is about 210, 38, 46, so a tolerance
  // of 30 accepts red from about 180 to 240.
  const int r = static_cast<int>(c.r * 255), g = static_cast<int>(c.g * 255), b = static_cast<int>(c.b * 255);
  int n = 0;
  // Four bytes a pixel, alpha ignored; an empty image counts zero.
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    if (std::abs(img.rgba[i] - r) <= tolerance && std::abs(img.rgba[i + 1] - g) <= tolerance &&
        std::abs(img.rgba[i + 2] - b) <= tolerance)
      ++n;
  }
  return n;
}

// Pixels that are mostly green: the outfield.
int Grass(const engine::Image& img) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    // The floor of 70 drops dark pixels and the margins drop greys: (60, 120, 70) counts, while
    // (250, 250, 250) and (10, 60, 10) don't.
    if (img.rgba[i + 1] > 70 && img.rgba[i + 1] > img.rgba[i] + 30 && img.rgba[i + 1] > img.rgba[i + 2] + 10)
      ++n;
  }
  return n;
}

class PitchFrames : public ::testing::Test {
 protected:
  PitchFrames() : host(runtime, Options()), events(runtime) {
    events.Install();
    runtime.Scenes().Register("Pitch", [this](engine::Scene& s) {
      view = &BuildPitch(s.Root(), {"Cover Drive", "Sweep", "Defensive Block", "Hook Shot", "Pull Shot"},
                         {"Yorker", "Bouncer", "Leg Spin", "Outswinger"});
    });
    // The builder sets `view`, which is null until then, so the load has to come before the roster
    // and innings are given.
    runtime.Scenes().LoadNow("Pitch");
    view->roster = std::make_shared<TwoPlayers>();
    InningsData innings;
    innings.batsman_id = "p1";
    innings.bowler_id = "p2";
    view->Refresh(innings);
    runtime.Advance(0.1);
    foundation::EventManager::Instance().AddListener(probe, &EndProbe::Heard);
  }
  // The event manager isn't owned by the fixture. It is released in the destructor's body because
  // the probe and runtime are still alive there.
  ~PitchFrames() override { foundation::EventManager::Instance().Release(); }

  static engine::HostOptions Options() {
    engine::HostOptions o;
    o.offscreen = true;
    o.width = 540;
    o.height = 960;
    o.assetsRoot = SourceDir() / "assets";
    return o;
  }

  // Nothing advances between the save and the read, so the file and the returned pixels show the
  // same moment. A failed save fails the test but lets it run on.
  engine::Image Shot(const std::string& name) {
    const fs::path file = FramesDir() / (name + ".png");
    EXPECT_TRUE(host.SaveScreenshot(file)) << file;
    return host.Renderer().ReadPixels();
  }

  // Order matters: the runtime holds the clock's address, and the host and event system are built
  // on the runtime.
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock, .poolThreads = 1}};
  engine::SdlHost host;
  engine::ui::EventSystem events;
  CutsceneControllerView* view = nullptr;
  EndProbe probe;
};

TEST_F(PitchFrames, EveryKindOfBallPlaysToItsEndOnAFloodlitGround) {
  const engine::Image idle = Shot("idle");
  // An eighth of a 540 by 960 frame is 64,800 pixels.
  EXPECT_GT(Grass(idle), idle.width * idle.height / 8)
      << "the outfield should fill a good part of the screen";

  struct Ball {
    const char* file;
    const char* bat;
    const char* bowl;
    const char* runs;
  };
  const Ball balls[] = {
      {"block", "Defensive Block", "Yorker", "0"}, {"run", "Cover Drive", "Outswinger", "2"},
      {"four", "Pull Shot", "Bouncer", "4"},       {"six", "Sweep", "Leg Spin", "6"},
      {"out", "Cover Drive", "Yorker", "Out"},     {"caught", "Hook Shot", "Bouncer", "Out"},
  };
  const engine::Color ballRed = engine::Color::Hex("#D2262E");
  for (const Ball& b : balls) {
    SCOPED_TRACE(b.file);
    // One fixture plays all six balls and the count is never reset, so each ball is measured from
    // its own start.
    const int endsBefore = probe.ends;
    // Comparing with a std::string tests the text; two char pointers would compare addresses.
    foundation::EventManager::Instance().TriggerEvent(foundation::SetCutsceneCardsEvent(
        b.bat, b.bowl, b.runs == std::string("Out") ? "Out" : "12", b.runs, true));
    int frame = 0, redFrames = 0;
    for (double t = 0; t < 12 && probe.ends == endsBefore; t += 0.4) {
      runtime.Advance(0.4, 1.0 / 30);
      // Leaves before the shot, so `frame` counts only pictures taken while the cut-scene was
      // running.
      if (probe.ends != endsBefore) break;
      const engine::Image img =
          Shot(std::string(b.file) + "_" + (frame < 10 ? "0" : "") + std::to_string(frame));
      if (CountNear(img, ballRed, 30) > 12) ++redFrames;
      ++frame;
    }
    // Fails both when 12 seconds pass with no signal and when one ball signals twice in the last
    // step.
    EXPECT_EQ(probe.ends, endsBefore + 1) << "the end signal came";
    // Six pictures 0.4 seconds apart mean at least 2.4 seconds played before the end.
    EXPECT_GE(frame, 6) << "a cut-scene of a few seconds";
    EXPECT_GE(redFrames, 1) << "the ball shows in flight";
    const engine::Image after = Shot(std::string(b.file) + "_end");
    EXPECT_GT(Grass(after), after.width * after.height / 8);
  }
}

}  // namespace
}  // namespace Tessaro::Pitchfall
