#pragma once
// The desktop host: an SDL window with the renderer, assets, audio and system services it provides to a
// runtime, and the frame loop that turns SDL events into canvas-space input and draws only what changed.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/first_frame.h"
#include "engine/sdl/sdl_renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Assets;
class Runtime;
class SdlAudio;
class SdlSystemServices;

// SDL, the window or the renderer could not start; the message is one line for the user.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HostOptions {
  std::string title = "Pitchfall";
  int width = 540, height = 960;
  std::filesystem::path assetsRoot;
  // Where large vector art is kept once rasterised (see Assets::SetRasterCache); empty keeps nothing.
  std::filesystem::path rasterCache;
  // Renders without a display (SDL's offscreen video driver over Mesa's EGL), for screenshots and tests.
  bool offscreen = false;
  FontPaths fonts = FontPaths::FromEnvironment();
};

class SdlHost {
 public:
  // Starts SDL and provides Renderer, Assets, Audio and SystemServices to `runtime`, which must outlive the
  // host. Throws HostError.
  SdlHost(Runtime& runtime, HostOptions options = {});
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Runs until the window closes or RequestQuit(); at most about 60 frames a second while the screen
  // changes, and a frame every ~33 ms while it is still. Returns the exit code.
  int Run(Runtime& runtime);
  // One iteration without pacing: events, a runtime frame, and a draw if the list changed. False once quit
  // was asked for.
  bool Step(Runtime& runtime);
  // Draws the current list and writes the output as PNG; false when that failed.
  bool SaveScreenshot(const std::filesystem::path& png);
  // Safe from any thread.
  void RequestQuit();
  bool QuitRequested() const { return quit_; }
  // The next step draws even when the list is unchanged.
  void Invalidate() { dirty_ = true; }
  // Resizes the window and applies the new scale at once.
  void ResizeWindow(int width, int height);

  SdlRenderer& Renderer() { return *renderer_; }
  engine::Assets& Assets() { return *assets_; }
  SdlAudio& Audio() { return *audio_; }
  SdlSystemServices& System() { return *system_; }
  long long FramesDrawn() const { return framesDrawn_; }

 private:
  void Shutdown();
  void HandleEvent(Runtime& runtime, const SDL_Event& e);
  void ApplyResize();
  bool DrawIfChanged(Runtime& runtime);
  void ReleaseFreeMemory();
  int FingerSlot(long long finger, bool release);

  Runtime* runtime_;
  bool videoStarted_ = false;
  bool imageStarted_ = false;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlSystemServices> system_;

  std::atomic<bool> quit_{false};
  bool dirty_ = true;
  bool drawnOnce_ = false;
  long long framesDrawn_ = 0;
  // The record of the first frame's new art and texts, as this launch found it, and where it goes.
  FirstFrame firstFrameWas_;
  std::filesystem::path firstFrameFile_;
  void NoteFirstFrame();
  unsigned long long lastTrim_ = 0;
  bool lettersMeasured_ = false;  // every letter the renderer measures ahead is known
  DrawList lastDrawn_, scratch_;
  Color lastClear_;
  Vec2 mouse_;
  std::map<long long, int> fingers_;  // SDL finger id to pointer id (1 and up; 0 is the mouse)
};

}  // namespace engine
