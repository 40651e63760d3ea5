#include "engine/sdl/sdl_host.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/assets/image_library.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/input/input_events.h"
#include "engine/render/draw_source.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_system.h"

namespace engine {

void PinGlDriver();
namespace {

constexpr Uint32 kFrameMs = 16;  // about 60 frames a second
constexpr int kIdleWaitMs = 33;
// How often the allocator's free memory goes back to the system. A trim takes about a millisecond, so it
// waits for a frame that left time to spare.
constexpr Uint64 kTrimEveryMs = 1000;
constexpr Uint64 kTrimWithinMs = 4;
// The font's own measuring of a letter a text shows for the first time takes tens of microseconds, and a
// screen's first frame shows dozens: frames that left time to spare measure the printable ASCII letters of
// each face ahead, this long a frame, until all are known.
constexpr std::chrono::microseconds kLettersAheadPerFrame{300};
// How long texts stay rasterised once no frame draws them, when no new text came meanwhile.
constexpr std::chrono::milliseconds kIdleTextTime{2000};
// Canvas units one wheel notch scrolls.
constexpr float kWheelStep = 120;

Key MapKey(const SDL_Keysym& k) {
  const bool ctrl = (k.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_v:
      return ctrl ? Key::Paste : Key::Other;
    case SDLK_c:
      return ctrl ? Key::Copy : Key::Other;
    case SDLK_a:
      return ctrl ? Key::SelectAll : Key::Other;
    default:
      return Key::Other;
  }
}

// What the fonts' thread hands over: the faces, and what it made ahead for the first frame.
struct MadeAhead {
  FontFaces faces;
  std::vector<std::pair<ArtKey, Image>> art;
  FirstFrame record;
};

template <class F>
void ToSink(Runtime& runtime, F&& f) {
  if (auto* sink = runtime.Service<InputSink>()) RunGuarded("input", [&] { f(*sink); });
}

}  // namespace

SdlHost::SdlHost(Runtime& runtime, HostOptions options) : runtime_(&runtime) {
  PinGlDriver();
  try {
    // The faces are read and parsed, and the image library loaded, while SDL connects to the display and
    // loads the GL driver, which takes most of a launch and leaves other cores idle. Only that thread
    // touches SDL_ttf until the renderer takes the faces.
    // Then the pixels that the last launch's first frame made for the first time, for this one's.
    std::future<MadeAhead> faces = std::async(
        std::launch::async, [fonts = options.fonts, root = options.assetsRoot, cache = options.rasterCache] {
          // SDL keeps an error text for each thread that met an error (a font it can't read), which a thread
          // SDL did not start lets go itself as it ends.
          struct ErrorsGo {
            ~ErrorsGo() { SDL_TLSCleanup(); }
          } errorsGo;
          MadeAhead made{FontFaces::Open(fonts), {}, {}};
          if (const ImageFunctions* img = ImageLibrary()) img->Init(IMG_INIT_PNG);
          if (!cache.empty()) {
            made.record = FirstFrame::Read(cache / FirstFrame::kFileName);
            made.faces.MakeTextsAhead(made.record.texts);
            for (const ArtKey& key : made.record.art)
              if (auto pixels = Assets::MakeArtPixels(root, cache, key))
                made.art.emplace_back(key, std::move(*pixels));
          }
          return made;
        });
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw HostError(std::string("cannot start SDL video: ") + SDL_GetError());
    videoStarted_ = true;

    // A 2D renderer tests no depth and no stencil: without those buffers a software driver doesn't keep
    // another window-sized buffer (two megabytes at 540x960).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags | SDL_WINDOW_OPENGL);
    if (!window_) {  // no OpenGL at all: the software renderer still needs a window
      window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags);
    }
    if (!window_) throw HostError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 320);

    std::vector<std::pair<ArtKey, Image>> art;
    try {
      MadeAhead made = faces.get();
      imageStarted_ = ImageLibrary() != nullptr;
      renderer_ = std::make_unique<SdlRenderer>(window_, std::move(made.faces));
      art = std::move(made.art);
      firstFrameWas_ = std::move(made.record);
    } catch (const HostError&) {
      throw;
    } catch (const std::exception& e) {
      throw HostError(e.what());
    }
    assets_ = std::make_unique<engine::Assets>(options.assetsRoot, renderer_.get());
    assets_->SetRasterCache(options.rasterCache);
    if (!options.rasterCache.empty()) {
      firstFrameFile_ = options.rasterCache / FirstFrame::kFileName;
      assets_->AdoptMadeAhead(std::move(art));
      assets_->NoteMadeArt(true);
      renderer_->NoteMadeTexts(true);
    }
    audio_ = std::make_unique<SdlAudio>(*assets_, false);  // opened after the first frame
    system_ = std::make_unique<SdlSystemServices>();
  } catch (...) {
    Shutdown();
    throw;
  }
  runtime.Provide<engine::Renderer>(renderer_.get());
  runtime.Provide<engine::Assets>(assets_.get());
  runtime.Provide<engine::Audio>(audio_.get());
  runtime.Provide<SystemServices>(system_.get());
  SDL_StartTextInput();
}

SdlHost::~SdlHost() {
  // Leave no dangling services behind in a runtime that outlives the host.
  if (runtime_->Service<engine::Renderer>() == renderer_.get()) runtime_->Provide<engine::Renderer>(nullptr);
  if (runtime_->Service<engine::Assets>() == assets_.get()) runtime_->Provide<engine::Assets>(nullptr);
  if (runtime_->Service<engine::Audio>() == audio_.get()) runtime_->Provide<engine::Audio>(nullptr);
  if (runtime_->Service<SystemServices>() == system_.get()) runtime_->Provide<SystemServices>(nullptr);
  Shutdown();
}

void SdlHost::Shutdown() {
  if (videoStarted_) SDL_StopTextInput();
  lastDrawn_.clear();
  scratch_.clear();
  system_.reset();
  audio_.reset();
  assets_.reset();
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (imageStarted_) ImageLibrary()->Quit();
  imageStarted_ = false;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  videoStarted_ = false;
}

void SdlHost::RequestQuit() {
  quit_ = true;
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);  // wakes a loop waiting for events
}

int SdlHost::Run(Runtime& runtime) {
  while (!quit_) {
    const Uint64 start = SDL_GetTicks64();
    const long long drawnBefore = framesDrawn_;
    if (!Step(runtime)) break;
    if (framesDrawn_ != drawnBefore) {
      const Uint64 spent = SDL_GetTicks64() - start;
      if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
    } else {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMs);  // leaves the event queued for the next step
    }
  }
  return 0;
}

bool SdlHost::Step(Runtime& runtime) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(runtime, e);
  if (quit_) return false;
  const Uint64 start = SDL_GetTicks64();
  // The sound device and its library wait until a frame is up; the music asked for meanwhile starts then.
  if (framesDrawn_ > 0) audio_->Open();
  runtime.Frame();
  {
    Runtime::DrawAfterFrame afterFrame(runtime);
    DrawIfChanged(runtime);
  }
  if (SDL_GetTicks64() - start < kTrimWithinMs) {
    ReleaseFreeMemory();
    if (!lettersMeasured_) lettersMeasured_ = renderer_->MeasureLettersAhead(kLettersAheadPerFrame);
  }
  return !quit_;
}

// A new screen's first frames (its art rasterised, the driver's shaders compiled) and the requests behind
// it use memory for a while, which the allocator keeps once it is free; it goes back now and then, with
// the vertex buffers of a screen that was left (the stadium's) that the draw lists kept for it and the
// textures of texts no longer on show.
void SdlHost::ReleaseFreeMemory() {
  const Uint64 now = SDL_GetTicks64();
  if (now - lastTrim_ < kTrimEveryMs) return;
  lastTrim_ = now;
  ReleaseIdleVertexBuffers();
  renderer_->ReleaseIdleTexts(kIdleTextTime);
  renderer_->ReleaseIdleGeometry();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool SdlHost::DrawIfChanged(Runtime& runtime) {
  ClearKeepingVertices(scratch_);
  Color clear = Color::Hex("#0B1630");  // the ground colour, until a draw source says otherwise
  if (auto* source = runtime.Service<DrawSource>()) {
    RunGuarded("draw list", [&] {
      source->BuildDrawList(scratch_);
      clear = source->ClearColor();
    });
  }
  if (drawnOnce_ && !dirty_ && clear == lastClear_ && scratch_ == lastDrawn_) return false;
  renderer_->Draw(scratch_, clear);
  std::swap(lastDrawn_, scratch_);
  lastClear_ = clear;
  dirty_ = false;
  drawnOnce_ = true;
  if (++framesDrawn_ == 1) NoteFirstFrame();
  return true;
}

// What the first frame made goes on record for the next launch, when it differs from what this one found;
// what was made ahead and not taken goes.
void SdlHost::NoteFirstFrame() {
  if (firstFrameFile_.empty()) return;
  FirstFrame now{assets_->TakeMadeArt(), renderer_->TakeMadeTexts()};
  assets_->NoteMadeArt(false);
  renderer_->NoteMadeTexts(false);
  assets_->DropMadeAhead();
  renderer_->DropMadeAhead();
  now.Bound();
  if (now != firstFrameWas_ && !now.Write(firstFrameFile_))
    log::Info("cannot note the first frame in {}", firstFrameFile_.string());
  firstFrameFile_.clear();
  firstFrameWas_ = {};
}

bool SdlHost::SaveScreenshot(const std::filesystem::path& png) {
  dirty_ = true;
  DrawIfChanged(*runtime_);
  Image img = renderer_->ReadPixels();
  if (img.Empty()) return false;
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                            img.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const ImageFunctions* image = ImageLibrary();
  const bool ok = image && image->SavePNG(surface, png.string().c_str()) == 0;
  if (!ok) log::Error("cannot save {}: {}", png.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

void SdlHost::ResizeWindow(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  ApplyResize();
}

void SdlHost::ApplyResize() {
  renderer_->UpdateOutputSize();
  assets_->SetPixelsPerUnit(renderer_->PixelsPerUnit());
  dirty_ = true;
}

int SdlHost::FingerSlot(long long finger, bool release) {
  auto it = fingers_.find(finger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    id = 1;
    for (const auto& [f, slot] : fingers_)  // the lowest free id, so ids stay small
      if (slot == id) ++id;
    fingers_[finger] = id;
  }
  if (release) fingers_.erase(finger);
  return id;
}

void SdlHost::HandleEvent(Runtime& runtime, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ApplyResize();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          renderer_->Invalidate();
          dirty_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The kept frame's texture lost its pixels.
      renderer_->Invalidate();
      dirty_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_ = renderer_->WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      PointerEvent p{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                     mouse_};
      ToSink(runtime, [&](InputSink& s) { s.OnPointer(p); });
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = renderer_->WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      PointerEvent p{PointerEvent::Type::Move, 0, mouse_};
      ToSink(runtime, [&](InputSink& s) { s.OnPointer(p); });
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      WheelEvent w{mouse_, Vec2{e.wheel.preciseX, e.wheel.preciseY} * (kWheelStep * sign)};
      ToSink(runtime, [&](InputSink& s) { s.OnWheel(w); });
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                 : PointerEvent::Type::Move;
      PointerEvent p{type, FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP),
                     renderer_->NormalizedToCanvas({e.tfinger.x, e.tfinger.y})};
      ToSink(runtime, [&](InputSink& s) { s.OnPointer(p); });
      break;
    }
    case SDL_KEYDOWN: {
      KeyEvent k{MapKey(e.key.keysym), (e.key.keysym.mod & KMOD_SHIFT) != 0};
      if (k.key == Key::Other) break;
      // A held back key is one press: each press steps back once, however long it stays down.
      if (k.key == Key::Back && e.key.repeat) break;
      ToSink(runtime, [&](InputSink& s) { s.OnKey(k); });
      break;
    }
    case SDL_TEXTINPUT: {
      TextEvent t{e.text.text};
      ToSink(runtime, [&](InputSink& s) { s.OnText(t); });
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
