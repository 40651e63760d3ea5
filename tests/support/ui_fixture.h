#pragma once
// The real tree with no window: a runtime on a manual clock, the fake renderer, an in-memory system
// (clipboard), an audio stand-in that records effects, and the event system installed. Helpers find nodes
// by name across the loaded scenes and tap, drag, type and press keys the way the host would deliver them.
//
//   struct LoginScreenTest : pf::test::UiFixture {};
//   TEST_F(LoginScreenTest, SignsIn) {
//     BuildScene([](engine::Scene& s) { BuildLoginScreen(s.Root()); });
//     TypeInto("Username", "ann@example.com");
//     ASSERT_TRUE(Tap("LoginUser"));
//   }
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "engine/ui/ui.h"
#include "support/fake_renderer.h"

namespace pf::test {

class RecordingAudio final : public engine::Audio {
 public:
  void PlayMusic(std::string_view name, bool) override { music = name; }
  void StopMusic() override { music.clear(); }
  void PlayEffect(std::string_view name, float) override { effects.emplace_back(name); }
  void StopAllEffects() override {}
  void SetMusicMuted(bool m) override { musicMuted = m; }
  void SetEffectsMuted(bool m) override { effectsMuted = m; }
  bool MusicMuted() const override { return musicMuted; }
  bool EffectsMuted() const override { return effectsMuted; }
  std::string music;
  std::vector<std::string> effects;
  bool musicMuted = false, effectsMuted = false;
};

class UiHarness {
 public:
  // Services first: they outlive the scenes the runtime tears down.
  FakeRenderer renderer;
  engine::MemorySystemServices system;
  RecordingAudio audio;
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock, .poolThreads = 1}};
  engine::ui::EventSystem events{runtime};

  UiHarness() {
    runtime.Provide<engine::Renderer>(&renderer);
    runtime.Provide<engine::SystemServices>(&system);
    runtime.Provide<engine::Audio>(&audio);
    events.Install();
  }

  // Registers a scene under `name` and loads it at once.
  engine::Scene& BuildScene(engine::SceneBuilder builder, const std::string& name = "Test",
                            engine::LoadMode mode = engine::LoadMode::Single) {
    runtime.Scenes().Register(name, std::move(builder));
    engine::Scene& scene = runtime.Scenes().LoadNow(name, mode);
    Frames(1);
    return scene;
  }

  // The first node of that name, searching the topmost scene first (the persistent scene, then the
  // loaded ones newest first). A "/" path is taken below a scene root.
  engine::Node* Find(std::string_view name) {
    std::vector<engine::Scene*> scenes{&runtime.Scenes().Persistent()};
    auto loaded = runtime.Scenes().LoadedScenes();
    scenes.insert(scenes.end(), loaded.rbegin(), loaded.rend());
    for (engine::Scene* s : scenes) {
      if (!s->HasRoot()) continue;
      engine::Node* n =
          name.find('/') != std::string_view::npos ? s->Root().Find(name) : s->Root().FindDeep(name);
      if (n) return n;
    }
    return nullptr;
  }
  engine::Node& Get(std::string_view name) {
    engine::Node* n = Find(name);
    if (!n) throw std::runtime_error("no node named " + std::string(name));
    return *n;
  }
  template <class T>
  T& Get(std::string_view name) {
    T* t = Get(name).Get<T>();
    if (!t) throw std::runtime_error(std::string(name) + " has no such component");
    return *t;
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) runtime.Advance(1.0 / 60.0);
  }
  void Advance(double seconds) { runtime.Advance(seconds); }

  // Taps the centre of the node when it can be tapped, then runs a frame. False (and nothing sent) when it
  // is missing, covered, disabled or off screen.
  // A tap on the spot of the one before waits out the double-tap time first, as a person's would: a quicker
  // one is the second tap of a double tap (TapAt twice makes those).
  bool Tap(std::string_view name) {
    engine::Node* n = Find(name);
    return n && TapOn(*n);
  }
  bool TapOn(engine::Node& n) {
    engine::Vec2 at;
    if (!events.IsTappable(n, &at)) return false;
    if (lastTapTime_ >= 0 && (at - lastTapAt_).Length() < events.dragThreshold * 3) {
      while (runtime.unscaledTime - lastTapTime_ <= events.doubleClickTime) Frames(1);
      if (!events.IsTappable(n, &at)) return false;
    }
    lastTapAt_ = at;
    lastTapTime_ = runtime.unscaledTime;
    TapAt(at);
    return true;
  }
  bool CanTap(std::string_view name) {
    engine::Node* n = Find(name);
    return n && events.IsTappable(*n);
  }
  void TapAt(engine::Vec2 at) {
    Pointer(engine::PointerEvent::Type::Down, at);
    Pointer(engine::PointerEvent::Type::Up, at);
    Frames(1);
  }

  void Pointer(engine::PointerEvent::Type type, engine::Vec2 at, int id = 0) {
    events.OnPointer({type, id, at});
  }
  void Press(engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Down, at); }
  void MoveTo(engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Move, at); }
  void Release(engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Up, at); }

  // Presses at `from`, moves to `to` in `steps` moves one frame apart, and releases there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool release = true) {
    Press(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    if (release) Release(to);
  }

  void Wheel(engine::Vec2 at, engine::Vec2 delta) { events.OnWheel({at, delta}); }
  void Key(engine::Key key, bool shift = false) { events.OnKey({key, shift}); }
  void Type(std::string_view text) { events.OnText({std::string(text)}); }
  // Taps the field (focusing it) and types.
  bool TypeInto(std::string_view name, std::string_view text) {
    if (!Tap(name)) return false;
    Type(text);
    return true;
  }

  engine::DrawList Draw() {
    engine::DrawList list;
    events.Drawing().BuildDrawList(list);
    return list;
  }

 private:
  engine::Vec2 lastTapAt_;
  double lastTapTime_ = -1;
};

struct UiFixture : ::testing::Test, UiHarness {};

}  // namespace pf::test
