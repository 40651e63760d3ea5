#include "engine/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;
// Layout measures text at this pixel size and scales linearly; subpixel hinting keeps advances close to
// linear, so the width drawn at any display size matches the width measured.
constexpr int kReferenceSize = 100;
constexpr int kMaxTextPixels = 1024;
constexpr std::size_t kTextCacheEntries = 512;
// Textures of texts let go are kept, up to this many, for new texts of their size class.
constexpr std::size_t kSpareTextTextures = 64;
// Longer texts are not rasterised ahead of their first draw.
constexpr std::size_t kMaxTextAheadBytes = 256;

// A text texture's size class: room for the ink and a clear texel right of and below it (so that filtering
// at the ink's edge blends into nothing rather than into an older text), widths in steps of an eighth,
// heights of four pixels.
int TextClassWidth(int inkWidth) {
  int w = 32;
  while (w < inkWidth + 1) w = (w + w / 8 + 7) & ~7;
  return w;
}
int TextClassHeight(int inkHeight) { return (inkHeight + 1 + 3) & ~3; }

// A texture dies with its renderer: one that outlives it must not touch SDL (the renderer freed it).
class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int w, int h, LifeWatch renderer)
      : texture_(texture), w_(w), h_(h), renderer_(std::move(renderer)) {}
  ~SdlTexture() override {
    if (LifeHold hold = renderer_.Hold()) SDL_DestroyTexture(texture_);
  }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  SDL_Texture* Get() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int w_, h_;
  LifeWatch renderer_;
};

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

float Cross(SDL_FPoint a, SDL_FPoint b) { return a.x * b.y - a.y * b.x; }
float Dot(SDL_FPoint a, SDL_FPoint b) { return a.x * b.x + a.y * b.y; }
float Len(SDL_FPoint a) { return std::sqrt(Dot(a, a)); }
SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }

std::filesystem::path EnvOr(const char* name, std::filesystem::path fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::filesystem::path(v) : fallback;
}

int FaceIndex(FontFace face) { return static_cast<int>(face); }

// Fonts by index: the three faces, then the two fallback fonts.
constexpr int kFontCount = 5;
constexpr int kFallbackFont = 3;
constexpr int kEmojiFont = 4;

// A stretch of text that one font draws.
struct TextRun {
  int font;
  std::string text;
};

// Whether a present leaves the window's back buffer as it was drawn. The offscreen driver's surface is never
// swapped; Mesa's software rasterisers under X copy the back buffer into the window and keep it. Elsewhere
// a swap may leave the back buffer undefined or an older frame, so every frame copies all of it.
bool KeepsBackBuffer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return false;
  const char* video = SDL_GetCurrentVideoDriver();
  const std::string_view driver = video ? video : "";
  if (driver == "offscreen") return true;
  if (driver != "x11") return false;
  // The renderer's context is current right after it was made.
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  const std::string_view gl = name ? name : "";
  return gl.find("llvmpipe") != std::string_view::npos || gl.find("softpipe") != std::string_view::npos;
}

}  // namespace

FontPaths FontPaths::FromEnvironment() {
  FontPaths p;
  p.body = EnvOr("PF_FONT_BODY", p.body);
  p.bodyBold = EnvOr("PF_FONT_BODY_BOLD", p.bodyBold);
  p.display = EnvOr("PF_FONT_DISPLAY", p.display);
  p.fallback = EnvOr("PF_FONT_FALLBACK", p.fallback);
  p.emoji = EnvOr("PF_FONT_EMOJI", p.emoji);
  return p;
}

struct SdlRenderer::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool ttfStarted = false;
  // One font per face fixed at the reference size for measuring, one resized for rasterising. The two
  // fallback fonts (megabytes each) are opened when a text first needs a letter the faces lack.
  mutable std::array<TTF_Font*, kFontCount> measure{};
  mutable std::array<TTF_Font*, kFontCount> raster{};
  mutable std::array<int, kFontCount> rasterSize{};
  mutable std::array<bool, kFontCount> tried{};
  // What each font reads from; ~Impl closes the fonts before its members go.
  mutable std::array<std::shared_ptr<const FontFile>, kFontCount> fontFiles{};
  FontPaths fontPaths;
  std::array<FontMetrics, 3> metrics{};

  int outW = 1, outH = 1;
  float scale = 1, offX = 0, offY = 0;

  DrawList last;
  Color lastClear;

  // The frame is drawn into `kept` and copied to the window, so that a frame which changes a part of the
  // screen redraws only that part (the damaged rectangle) over what the last frame left there. Where the
  // window's back buffer keeps the last frame itself, the frame is drawn there and `kept` is never made.
  SDL_Texture* kept = nullptr;
  bool frameValid = false;  // holds the last list, drawn in full
  bool noTargets = false;   // the device can't draw into textures: every frame is drawn in full
  bool pending = false;     // a texture of the list being drawn was not ready (so not drawn)
  long long partialDraws = 0;
  // The window's back buffer still holds the last frame after a present (see KeepsBackBuffer), so a frame
  // redraws there only the part it changed, with no texture between; `windowStale` asks for all of it.
  bool keepsBackBuffer = false;
  bool windowStale = true;
  long long partialCopies = 0;

  struct TextEntry {
    std::string key;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, ascent = 0;  // the ink, at the texture's top left
    int texW = 0, texH = 0;        // the texture, of the ink's size class
    long long frame = 0;           // the last frame that drew it
    Uint64 drawnAt = 0;            // and when, in SDL ticks
  };
  std::list<TextEntry> lru;  // most recently used first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> textIndex;
  // A match shows a few dozen texts no screen showed before (scores, names, lines of commentary), and as
  // many older ones leave the cache. Their textures, entries and index nodes are kept for the next ones
  // rather than freed and made again: made anew, each landed among the match's own memory and stayed
  // there once the match was gone, pinning pages of it that the allocator could not hand back.
  struct SpareTexture {
    SDL_Texture* texture;
    int w, h;
  };
  std::vector<SpareTexture> spareTextures;  // oldest first
  std::list<TextEntry> spareEntries;
  std::vector<decltype(textIndex)::node_type> spareIndexNodes;
  std::vector<std::uint32_t> textPixels;  // a text's pixels on their way to its texture
  long long textTexturesMade = 0;
  Uint64 renderedAt = 0;  // SDL ticks at the start of the last frame drawn
  Uint64 textMadeAt = 0;  // and when a text was last rasterised
  // Widths at the reference size by face and text: screens built again (a hand of cards, a list's rows)
  // lay out the same words, and asking the font costs microseconds a word. A match adds a few words that
  // stay; they are packed together in blocks of their own rather than scattered over the match's memory.
  std::pmr::unsynchronized_pool_resource widthsMemory;
  std::pmr::unordered_map<std::pmr::string, int> widths{&widthsMemory};
  long long widthsMeasured = 0;
  int lettersAhead = 0;  // how many of the letters `MeasureLettersAhead` goes through it has measured
  long long frame = 0;

  struct Clip {
    SDL_Rect rect;
    bool empty;
  };
  std::vector<Clip> clips;

  ~Impl() {
    DropTextsAhead();
    if (kept) SDL_DestroyTexture(kept);
    for (auto& e : lru) SDL_DestroyTexture(e.texture);
    for (auto& s : spareTextures) SDL_DestroyTexture(s.texture);
    for (auto* f : measure)
      if (f) TTF_CloseFont(f);
    for (auto* f : raster)
      if (f) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (ttfStarted) TTF_Quit();
  }

  SDL_FPoint ToPixel(Vec2 p) const { return {offX + p.x * scale, offY + (kCanvasH - p.y) * scale}; }

  SDL_Rect CanvasRect() const {
    int x0 = static_cast<int>(std::lround(offX)), y0 = static_cast<int>(std::lround(offY));
    int x1 = static_cast<int>(std::lround(offX + kCanvasW * scale));
    int y1 = static_cast<int>(std::lround(offY + kCanvasH * scale));
    return {x0, y0, x1 - x0, y1 - y0};
  }

  void ApplyClip() {
    const Clip& top = clips.back();
    if (!top.empty) SDL_RenderSetClipRect(renderer, &top.rect);
  }

  void PushClip(const Rect& r) {
    SDL_FPoint tl = ToPixel({r.x, r.Top()}), br = ToPixel({r.Right(), r.y});
    int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
    int x1 = static_cast<int>(std::lround(br.x)), y1 = static_cast<int>(std::lround(br.y));
    SDL_Rect wanted{x0, y0, x1 - x0, y1 - y0};
    Clip next{{0, 0, 0, 0}, true};
    const Clip& top = clips.back();
    if (!top.empty && wanted.w > 0 && wanted.h > 0 && SDL_IntersectRect(&top.rect, &wanted, &next.rect))
      next.empty = false;
    clips.push_back(next);
    ApplyClip();
  }

  void PopClip() {
    if (clips.size() > 1) clips.pop_back();
    ApplyClip();
  }

  void SetMods(SDL_Texture* t, Color c) {
    SDL_Color s = ToSdl(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
  }

  void DrawQuad(const DrawCommand& cmd) {
    SDL_Texture* tex = nullptr;
    int texW = 0, texH = 0;
    if (cmd.texture) {
      auto* st = dynamic_cast<SdlTexture*>(cmd.texture->Ready());
      if (!st) {  // a stand-in from before the device existed: nothing to show
        pending = true;
        return;
      }
      tex = st->Get();
      texW = st->Width();
      texH = st->Height();
    }
    SDL_FPoint bl = ToPixel(cmd.corners[0]), tl = ToPixel(cmd.corners[1]), tr = ToPixel(cmd.corners[2]),
               br = ToPixel(cmd.corners[3]);
    SDL_FPoint ex = Sub(br, bl), ey = Sub(tl, bl);
    float w = Len(ex), h = Len(ey);
    if (w < 1e-3f || h < 1e-3f) return;
    SDL_FPoint diagGap = Sub({bl.x + tr.x, bl.y + tr.y}, {tl.x + br.x, tl.y + br.y});
    bool rectangle = Len(diagGap) < 0.5f && std::abs(Dot(ex, ey)) < 1e-3f * w * h;

    if (rectangle && tex) {
      float u0 = cmd.uv[0], v0 = cmd.uv[1], u1 = cmd.uv[2], v1 = cmd.uv[3];
      int flip = SDL_FLIP_NONE;
      if (u1 < u0) {
        std::swap(u0, u1);
        flip ^= SDL_FLIP_HORIZONTAL;
      }
      if (v1 < v0) {
        std::swap(v0, v1);
        flip ^= SDL_FLIP_VERTICAL;
      }
      // On screen (y down) an unmirrored quad turns from its bottom edge to its left edge clockwise, which
      // gives a negative cross product; a positive one is a reflection, drawn as a vertical flip.
      if (Cross(ex, ey) > 0) flip ^= SDL_FLIP_VERTICAL;
      const auto tw = static_cast<float>(texW), th = static_cast<float>(texH);
      SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                   static_cast<int>(std::lround((u1 - u0) * tw)),
                   static_cast<int>(std::lround((v1 - v0) * th))};
      if (src.w <= 0 || src.h <= 0) return;
      SDL_FPoint c{(bl.x + tr.x) / 2, (bl.y + tr.y) / 2};
      SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
      double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979;
      SetMods(tex, cmd.color);
      SDL_RenderCopyExF(renderer, tex, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
      return;
    }
    if (rectangle && !tex && std::abs(ex.y) < 1e-3f && std::abs(ey.x) < 1e-3f) {
      SDL_Color s = ToSdl(cmd.color);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
      SDL_FRect r{std::min(bl.x, br.x), std::min(tl.y, bl.y), w, h};
      SDL_RenderFillRectF(renderer, &r);
      return;
    }
    // Skewed quads, and rotated solid ones.
    SDL_Color s = ToSdl(cmd.color);
    SDL_Vertex v[4] = {{bl, s, {cmd.uv[0], cmd.uv[3]}},
                       {tl, s, {cmd.uv[0], cmd.uv[1]}},
                       {tr, s, {cmd.uv[2], cmd.uv[1]}},
                       {br, s, {cmd.uv[2], cmd.uv[3]}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (tex) SetMods(tex, Color::White());  // the vertices carry the colour
    SDL_RenderGeometry(renderer, tex, v, 4, idx, 6);
  }

  // Untextured triangles of consecutive commands go to the device in one call: a figure drawn in many
  // commands (a painter's triangles between runs of stamps) costs the driver one draw, not one each.
  void DrawTriangles(const DrawCommand& cmd) {
    if (cmd.vertices.size() < 3) return;
    SDL_Texture* tex = nullptr;
    if (cmd.texture) {
      auto* st = dynamic_cast<SdlTexture*>(cmd.texture->Ready());
      if (!st) {
        pending = true;
        return;
      }
      tex = st->Get();
    }
    if (tex) FlushGeometry();
    const std::size_t n = cmd.vertices.size() / 3 * 3;
    for (std::size_t i = 0; i < n; ++i) {
      const Vertex& in = cmd.vertices[i];
      geometry.push_back({ToPixel(in.position), ToSdl(in.color * cmd.color), {in.uv.x, in.uv.y}});
    }
    if (tex) {
      SetMods(tex, Color::White());
      FlushGeometry(tex);
    }
  }

  // A kept cloud's points, projected and stamped here rather than by whoever painted them.
  void DrawStamps(const DrawCommand& cmd) {
    if (!cmd.stamps) return;
    ForEachStampVertex(
        *cmd.stamps, [&](Color c) { return ToSdl(c * cmd.color); },
        [&](Vec2 at, SDL_Color color) {
          geometry.push_back({ToPixel(at), color, {0, 0}});
        });
  }

  // A kept model's polygons, cut and projected here rather than by whoever painted them.
  void DrawPolygons(const DrawCommand& cmd) {
    if (!cmd.polygons) return;
    ForEachPolygonVertex(*cmd.polygons, [&](Vec2 at, Color color) {
      geometry.push_back({ToPixel(at), ToSdl(color * cmd.color), {0, 0}});
    });
  }

  void FlushGeometry(SDL_Texture* tex = nullptr) {
    geometryPeak = std::max(geometryPeak, geometry.size());
    if (geometry.size() >= 3)
      SDL_RenderGeometry(renderer, tex, geometry.data(), static_cast<int>(geometry.size()), nullptr, 0);
    geometry.clear();
  }
  std::vector<SDL_Vertex> geometry;  // triangles waiting to be drawn, kept for their room
  // The most triangles' corners one flush held since the room was last looked at. The busiest frame of a
  // match (a cut-scene's crowd close up) can double the room to megabytes, which the home menu never
  // needs; kept, those pages stay resident, so a room far over what was used lately goes.
  std::size_t geometryPeak = 0;
  void ReleaseIdleGeometry() {
    constexpr std::size_t kKeptRoom = 16384;
    if (geometry.capacity() > kKeptRoom && geometry.capacity() / 4 > geometryPeak) {
      std::vector<SDL_Vertex> smaller;
      smaller.reserve(std::max(kKeptRoom, geometryPeak * 2));
      geometry.swap(smaller);
    }
    geometryPeak = 0;
  }

  // A missing or unreadable fallback font leaves its characters to the next one in the chain, or to boxes.
  TTF_Font* Fallback(int index) const {
    if (!tried[index]) {
      tried[index] = true;
      if (index == kFallbackFont)
        OpenFallback(index, fontPaths.fallback, "Chinese, Japanese and Korean letters");
      if (index == kEmojiFont) OpenFallback(index, fontPaths.emoji, "emoji");
    }
    return measure[index];
  }

  void OpenFallback(int index, const std::filesystem::path& path, std::string_view what) const {
    if (!std::filesystem::is_regular_file(path)) {
      log::Warn("no fallback font at {}: {} show as boxes", path.string(), what);
      return;
    }
    const std::string file = path.string();
    fontFiles[index] = FontFile::Map(path);
    if (fontFiles[index]) {
      measure[index] = fontFiles[index]->Open(kReferenceSize);
      raster[index] = fontFiles[index]->Open(kReferenceSize);
    }
    rasterSize[index] = kReferenceSize;
    if (measure[index] && raster[index]) return;
    log::Warn("cannot open the fallback font {}: {}", file, TTF_GetError());
    for (auto* f : {measure[index], raster[index]})
      if (f) TTF_CloseFont(f);
    measure[index] = raster[index] = nullptr;
  }

  TTF_Font* RasterFont(int font, int px) {
    if (rasterSize[font] != px) {
      TTF_SetFontSize(raster[font], px);
      rasterSize[font] = px;
    }
    return raster[font];
  }

  // Splits text into runs by the first font of the face's chain that has each character. Plain ASCII, the
  // common case, is one run of the face itself.
  std::vector<TextRun> Runs(const std::string& text, FontFace face) const {
    int primary = FaceIndex(face);
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return {{primary, text}};
    std::array<int, 4> chain{primary, face == FontFace::Display ? FaceIndex(FontFace::BodyBold) : -1,
                             kFallbackFont, kEmojiFont};
    std::vector<TextRun> runs;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t from = at;
      char32_t cp = utf8::Next(text, at);
      // Joiners and presentation selectors of emoji sequences have no glyph of their own: drawn alone they
      // would be boxes.
      if (cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F) continue;
      int font = primary;
      for (int candidate : chain) {
        if (candidate < 0) continue;
        TTF_Font* f = candidate < kFallbackFont ? measure[candidate] : Fallback(candidate);
        if (f && TTF_GlyphIsProvided32(f, cp)) {
          font = candidate;
          break;
        }
      }
      if (runs.empty() || runs.back().font != font) runs.push_back({font, ""});
      runs.back().text.append(text, from, at - from);
    }
    return runs;
  }

  int MeasureWidth(const std::string& text, FontFace face) const {
    int total = 0;
    for (const TextRun& run : Runs(text, face)) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(measure[run.font], run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
  }

  // One surface for the whole text, its runs side by side on one baseline; `ascent` is that baseline's
  // distance from the top.
  SDL_Surface* RenderRuns(const std::string& text, FontFace face, int px, int& ascent) {
    std::vector<TextRun> runs = Runs(text, face);
    if (runs.size() == 1) {
      TTF_Font* font = RasterFont(runs[0].font, px);
      ascent = TTF_FontAscent(font);
      return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    std::vector<std::pair<SDL_Surface*, int>> parts;  // each run's surface and ascent
    int width = 0, below = 0;
    ascent = 0;
    for (const TextRun& run : runs) {
      TTF_Font* font = RasterFont(run.font, px);
      SDL_Surface* part = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!part) continue;
      int a = TTF_FontAscent(font);
      parts.emplace_back(part, a);
      width += part->w;
      ascent = std::max(ascent, a);
      below = std::max(below, part->h - a);
    }
    SDL_Surface* out = parts.empty() ? nullptr
                                     : SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), ascent + below,
                                                                      32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (auto& [part, a] : parts) {
      if (out) {
        // Runs don't overlap, so each is copied as it is, alpha and all.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect to{x, ascent - a, part->w, part->h};
        SDL_BlitSurface(part, nullptr, out, &to);
      }
      x += part->w;
      SDL_FreeSurface(part);
    }
    return out;
  }

  static std::string TextKey(const std::string& text, FontFace face, int px) {
    return std::to_string(FaceIndex(face)) + '|' + std::to_string(px) + '|' + text;
  }

  // The cached texture of a text, most recently used from now on; null when it has none.
  const TextEntry* UseText(const std::string& key) {
    auto it = textIndex.find(key);
    if (it == textIndex.end()) return nullptr;
    lru.splice(lru.begin(), lru, it->second);
    it->second->frame = frame;
    it->second->drawnAt = renderedAt;
    return &*it->second;
  }

  // The pixel size a text command is rasterised at; 0 for one too small to draw.
  int TextPixels(const DrawCommand& cmd) const {
    const int px = static_cast<int>(std::lround(cmd.size * scale));
    return px < 1 ? 0 : std::min(px, kMaxTextPixels);
  }

  // Texts rasterised ahead (FontFaces::MakeTextsAhead), each taken by its first draw; and those made since
  // noting began.
  std::vector<FontFaces::MadeText> textsAhead;
  bool notingTexts = false;
  std::vector<TextUse> madeTexts;

  SDL_Surface* MadeAhead(const std::string& text, FontFace face, int px, int& ascent) {
    for (auto it = textsAhead.begin(); it != textsAhead.end(); ++it) {
      if (it->use.px == px && it->use.face == face && it->use.text == text) {
        SDL_Surface* surface = it->surface;
        ascent = it->ascent;
        textsAhead.erase(it);
        return surface;
      }
    }
    return nullptr;
  }

  void DropTextsAhead() {
    for (auto& t : textsAhead) SDL_FreeSurface(t.surface);
    textsAhead.clear();
    textsAhead.shrink_to_fit();
  }

  const TextEntry* TextTexture(const std::string& text, FontFace face, int px) {
    std::string key = TextKey(text, face, px);
    if (const TextEntry* kept = UseText(key)) return kept;
    if (notingTexts) madeTexts.push_back({text, face, px});
    int ascent = 0;
    SDL_Surface* surface = textsAhead.empty() ? nullptr : MadeAhead(text, face, px, ascent);
    if (!surface) surface = RenderRuns(text, face, px, ascent);
    if (!surface) {
      log::Warn("text \"{}\" could not be rasterised: {}", text, TTF_GetError());
      return nullptr;
    }
    const int w = surface->w, h = surface->h;
    int texW = TextClassWidth(w);
    const int texH = TextClassHeight(h);
    SDL_Texture* t = UploadText(surface, texW, texH);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    if (spareEntries.empty()) spareEntries.emplace_back();
    lru.splice(lru.begin(), spareEntries, spareEntries.begin());
    TextEntry& e = lru.front();
    e.key = key;  // into the capacity the entry had
    e.texture = t;
    e.w = w, e.h = h, e.ascent = ascent, e.texW = texW, e.texH = texH, e.frame = frame;
    e.drawnAt = textMadeAt = renderedAt;
    if (spareIndexNodes.empty()) {
      textIndex.emplace(std::move(key), lru.begin());
    } else {
      auto node = std::move(spareIndexNodes.back());
      spareIndexNodes.pop_back();
      node.key() = key;
      node.mapped() = lru.begin();
      textIndex.insert(std::move(node));
    }
    return &e;
  }

  // A texture of the size class, or a spare one of its height a little wider, holding the text's pixels at
  // its top left and clear elsewhere.
  SDL_Texture* UploadText(SDL_Surface* surface, int& texW, int texH) {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    // The narrowest spare of the height that is wide enough, and not much wider.
    auto spare = spareTextures.end();
    for (auto it = spareTextures.begin(); it != spareTextures.end(); ++it)
      if (it->h == texH && it->w >= texW && it->w <= texW + texW / 4 &&
          (spare == spareTextures.end() || it->w < spare->w))
        spare = it;
    SDL_Texture* t = nullptr;
    if (spare != spareTextures.end()) {
      t = spare->texture;
      texW = spare->w;
      spareTextures.erase(spare);
    } else {
      t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texW, texH);
      if (t) {
        ++textTexturesMade;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
    }
    if (t) {
      textPixels.assign(static_cast<std::size_t>(texW) * texH, 0);
      if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
      for (int y = 0; y < argb->h; ++y)
        std::memcpy(
            &textPixels[static_cast<std::size_t>(y) * texW],
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
            static_cast<std::size_t>(argb->w) * 4);
      if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
      SDL_UpdateTexture(t, nullptr, textPixels.data(), texW * 4);
    }
    if (argb != surface) SDL_FreeSurface(argb);
    return t;
  }

  void DrawText(const DrawCommand& cmd) {
    if (cmd.text.empty()) return;
    const int px = TextPixels(cmd);
    if (px < 1) return;
    const int wanted = static_cast<int>(std::lround(cmd.size * scale));
    const TextEntry* e = TextTexture(cmd.text, cmd.face, px);
    if (!e) return;
    SDL_FPoint b = ToPixel(cmd.corners[0]);
    if (cmd.rotation == 0) b = {std::round(b.x), std::round(b.y)};  // glyphs stay on whole pixels
    // Text larger than the rasteriser goes is drawn enlarged; every run is drawn as wide as it was laid out,
    // which the whole-pixel size and the hinting of small sizes would otherwise move by a few pixels.
    const float grow = static_cast<float>(wanted) / static_cast<float>(px);
    const float w = cmd.width > 0 ? cmd.width * scale : static_cast<float>(e->w) * grow;
    const float ascent = static_cast<float>(e->ascent) * grow;
    SDL_FRect dst{b.x, b.y - ascent, w, static_cast<float>(e->h) * grow};
    SDL_FPoint pivot{0, ascent};
    SetMods(e->texture, cmd.color);
    // The canvas turns counter-clockwise for positive angles; SDL turns clockwise on a y-down screen.
    const SDL_Rect ink{0, 0, e->w, e->h};
    SDL_RenderCopyExF(renderer, e->texture, &ink, &dst, -cmd.rotation, &pivot, SDL_FLIP_NONE);
  }

  // Once no new text has come for `idle`, the texts that no frame drew for that long (those of screens
  // closed since) give their textures back; the texts of the list on show stay, drawn or not.
  int ReleaseIdleTexts(Uint64 now, Uint64 idle) {
    if (now - textMadeAt < idle) return 0;
    std::vector<std::uint32_t>().swap(textPixels);  // sized for the largest text rasterised so far
    int released = 0;
    while (!lru.empty() && lru.back().frame != frame && now - lru.back().drawnAt >= idle) {
      TextEntry& old = lru.back();
      SDL_DestroyTexture(old.texture);
      textIndex.erase(old.key);
      lru.pop_back();
      ++released;
    }
    return released;
  }

  void TrimTextCache() {
    while (lru.size() > kTextCacheEntries && lru.back().frame != frame) {
      TextEntry& old = lru.back();
      spareTextures.push_back({old.texture, old.texW, old.texH});
      old.texture = nullptr;
      if (auto node = textIndex.extract(old.key); node && spareIndexNodes.size() < kSpareTextTextures)
        spareIndexNodes.push_back(std::move(node));
      if (spareEntries.size() < kSpareTextTextures)
        spareEntries.splice(spareEntries.begin(), lru, std::prev(lru.end()));
      else
        lru.pop_back();
    }
    if (spareTextures.size() > kSpareTextTextures) {
      const std::size_t extra = spareTextures.size() - kSpareTextTextures;
      for (std::size_t i = 0; i < extra; ++i) SDL_DestroyTexture(spareTextures[i].texture);
      spareTextures.erase(spareTextures.begin(), spareTextures.begin() + static_cast<std::ptrdiff_t>(extra));
    }
  }

  // Where a command can put ink, in pixels, a little generously: filtering reaches a pixel past a quad's
  // edge, and a text's box is its line's height from the baseline's start.
  SDL_Rect Bounds(const DrawCommand& cmd) const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto add = [&](Vec2 canvas) {
      SDL_FPoint p = ToPixel(canvas);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    };
    switch (cmd.kind) {
      case DrawCommand::Kind::Quad:
        for (const Vec2& c : cmd.corners) add(c);
        break;
      case DrawCommand::Kind::Triangles:
        for (const Vertex& v : cmd.vertices) add(v.position);
        break;
      case DrawCommand::Kind::Stamps:  // wherever the cloud's points fall: the whole canvas
      case DrawCommand::Kind::Polygons:
        add({0, 0});
        add({kCanvasW, kCanvasH});
        break;
      case DrawCommand::Kind::Text: {
        const FontMetrics& m = metrics[FaceIndex(cmd.face)];
        float w = cmd.width > 0
                      ? cmd.width
                      : static_cast<float>(MeasureWidth(cmd.text, cmd.face)) * cmd.size / kReferenceSize;
        float up = std::max(m.ascent, m.lineHeight) * cmd.size, down = m.lineHeight * cmd.size;
        Vec2 o = cmd.corners[0];
        if (cmd.rotation == 0) {
          add({o.x - down, o.y - down});
          add({o.x + w + down, o.y + up});
        } else {  // any turn about the baseline's start stays within this circle
          float r = std::sqrt(w * w + up * up) + down;
          add({o.x - r, o.y - r});
          add({o.x + r, o.y + r});
        }
        break;
      }
      default:
        break;
    }
    if (x1 < x0) return {0, 0, 0, 0};
    constexpr float kMargin = 2;
    int left = static_cast<int>(std::floor(x0 - kMargin)), top = static_cast<int>(std::floor(y0 - kMargin));
    return {left, top, static_cast<int>(std::ceil(x1 + kMargin)) - left,
            static_cast<int>(std::ceil(y1 + kMargin)) - top};
  }

  // The part of the screen that differs between the last list and `list`, or nothing when the whole frame
  // must be drawn (no frame kept, another size of list or clear colour, clips that changed, art that was
  // not ready last time, or most of the screen changed anyway).
  std::optional<SDL_Rect> Damage(const DrawList& list, Color clear) const {
    if (!frameValid || pending || !(clear == lastClear) || list.size() != last.size()) return std::nullopt;
    SDL_Rect damage{0, 0, 0, 0};
    auto add = [&](const SDL_Rect& r) {
      if (r.w <= 0 || r.h <= 0) return;
      if (damage.w <= 0) {
        damage = r;
      } else {
        SDL_UnionRect(&damage, &r, &damage);
      }
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == last[i]) continue;
      if (list[i].kind != last[i].kind || list[i].kind == DrawCommand::Kind::PushClip ||
          list[i].kind == DrawCommand::Kind::PopClip)
        return std::nullopt;
      add(Bounds(list[i]));
      add(Bounds(last[i]));
    }
    SDL_Rect screen{0, 0, outW, outH}, clipped{0, 0, 0, 0};
    if (damage.w > 0 && !SDL_IntersectRect(&damage, &screen, &clipped)) clipped = {0, 0, 0, 0};
    if (static_cast<long long>(clipped.w) * clipped.h * 2 > static_cast<long long>(outW) * outH)
      return std::nullopt;
    return clipped;
  }

  // Draws `list` into the kept frame (all of it, or only `damage`) and makes the frame the render target;
  // false when the device can't draw into textures. `drawn` is what changed in the frame: the damage, or
  // nothing for all of it.
  bool RenderToFrame(const DrawList& list, Color clear, std::optional<SDL_Rect> damage,
                     std::optional<SDL_Rect>& drawn) {
    drawn.reset();
    if (noTargets) return false;
    int fw = 0, fh = 0;
    if (kept && (SDL_QueryTexture(kept, nullptr, nullptr, &fw, &fh) != 0 || fw != outW || fh != outH)) {
      SDL_DestroyTexture(kept);
      kept = nullptr;
    }
    if (!kept) {
      frameValid = false;
      damage.reset();
      kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
      if (!kept) {
        log::Info("drawing every frame in full: {}", SDL_GetError());
        noTargets = true;
        return false;
      }
      SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer, kept) != 0) {
      noTargets = true;
      return false;
    }
    if (damage && damage->w <= 0) {  // nothing changed
      drawn = damage;
      return true;
    }
    Render(list, clear, damage);
    if (damage) ++partialDraws;
    drawn = damage;
    frameValid = true;
    return true;
  }

  // Draws `list` straight into the window's back buffer, which holds the last frame (keepsBackBuffer):
  // only the damaged rectangle, or all of it after the window was exposed or resized.
  void DrawIntoWindow(const DrawList& list, Color clear) {
    SDL_SetRenderTarget(renderer, nullptr);
    std::optional<SDL_Rect> damage = windowStale ? std::nullopt : Damage(list, clear);
    windowStale = false;
    if (damage && damage->w <= 0) return;  // nothing changed
    Render(list, clear, damage);
    if (damage) {
      ++partialDraws;
      ++partialCopies;
    }
    frameValid = true;
  }

  // Copies the kept frame to the window's back buffer, which holds no frame of its own.
  void CopyToWindow() {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, kept, nullptr, nullptr);
  }

  // Draws the whole list, or only what falls in `damage` over what is there.
  void Render(const DrawList& list, Color clear, std::optional<SDL_Rect> damage = std::nullopt) {
    ++frame;
    renderedAt = SDL_GetTicks64();
    pending = false;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_Rect base = CanvasRect();
    if (damage) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &*damage);
      if (!SDL_IntersectRect(&base, &*damage, &base)) base = {0, 0, 0, 0};
    } else {
      SDL_RenderClear(renderer);
    }
    clips.assign(1, Clip{base, base.w <= 0 || base.h <= 0});
    ApplyClip();
    for (const DrawCommand& cmd : list) {
      const bool triangles = cmd.kind == DrawCommand::Kind::Triangles ||
                             cmd.kind == DrawCommand::Kind::Stamps || cmd.kind == DrawCommand::Kind::Polygons;
      if (!triangles || cmd.texture) FlushGeometry();
      if (cmd.kind == DrawCommand::Kind::PushClip) {
        PushClip(cmd.clip);
        continue;
      }
      if (cmd.kind == DrawCommand::Kind::PopClip) {
        PopClip();
        continue;
      }
      if (clips.back().empty) {
        // Outside the damaged part, or clipped away: still on show, so its texture stays.
        if (cmd.kind == DrawCommand::Kind::Text && !cmd.text.empty())
          if (const int px = TextPixels(cmd)) UseText(TextKey(cmd.text, cmd.face, px));
        continue;
      }
      switch (cmd.kind) {
        case DrawCommand::Kind::Quad:
          DrawQuad(cmd);
          break;
        case DrawCommand::Kind::Triangles:
          DrawTriangles(cmd);
          break;
        case DrawCommand::Kind::Stamps:
          DrawStamps(cmd);
          break;
        case DrawCommand::Kind::Polygons:
          DrawPolygons(cmd);
          break;
        case DrawCommand::Kind::Text:
          DrawText(cmd);
          break;
        default:
          break;
      }
    }
    FlushGeometry();
    SDL_RenderSetClipRect(renderer, nullptr);
    TrimTextCache();
  }
};

FontFaces FontFaces::Open(const FontPaths& paths) {
  FontFaces faces;
  faces.paths_ = paths;
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  } else {
    TTF_Init();  // counted, so that our TTF_Quit leaves other users alone
  }
  faces.ttfStarted_ = true;
  const std::filesystem::path* files[3] = {&paths.body, &paths.bodyBold, &paths.display};
  for (int i = 0; i < 3; ++i) {
    const std::string file = files[i]->string();
    if (!std::filesystem::is_regular_file(*files[i]))
      throw std::runtime_error("font not found: " + file + " (install fonts-inter and fonts-bebas-neue)");
    faces.files_[i] = FontFile::Map(*files[i]);
    if (!faces.files_[i]) throw std::runtime_error("cannot read font " + file);
    faces.measure_[i] = faces.files_[i]->Open(kReferenceSize);
    faces.raster_[i] = faces.files_[i]->Open(kReferenceSize);
    if (!faces.measure_[i] || !faces.raster_[i])
      throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    for (TTF_Font* f : {faces.measure_[i], faces.raster_[i]})
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    const float ref = kReferenceSize;
    faces.metrics_[i] = {static_cast<float>(TTF_FontAscent(faces.measure_[i])) / ref,
                         static_cast<float>(-TTF_FontDescent(faces.measure_[i])) / ref,
                         static_cast<float>(TTF_FontLineSkip(faces.measure_[i])) / ref};
  }
  return faces;
}

FontFaces::FontFaces(FontFaces&& other) noexcept
    : paths_(std::move(other.paths_)),
      ttfStarted_(std::exchange(other.ttfStarted_, false)),
      measure_(std::exchange(other.measure_, {})),
      raster_(std::exchange(other.raster_, {})),
      metrics_(other.metrics_),
      files_(std::move(other.files_)),
      ahead_(std::exchange(other.ahead_, {})) {}

std::shared_ptr<const FontFile> FontFile::Map(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX)
    data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (data == MAP_FAILED) return nullptr;
  // A text reads a few glyphs here and there: only the pages read count as the game's memory.
  ::madvise(data, static_cast<std::size_t>(st.st_size), MADV_RANDOM);
  return std::shared_ptr<const FontFile>(new FontFile(data, static_cast<std::size_t>(st.st_size)));
}

FontFile::~FontFile() { ::munmap(const_cast<void*>(data_), size_); }

TTF_Font* FontFile::Open(int size) const {
  SDL_RWops* rw = SDL_RWFromConstMem(data_, static_cast<int>(size_));
  return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

void FontFaces::MakeTextsAhead(const std::vector<TextUse>& texts) {
  for (const TextUse& use : texts) {
    const int face = FaceIndex(use.face);
    if (face < 0 || face >= 3 || !raster_[face] || use.px < 1 || use.px > kMaxTextPixels ||
        use.text.empty() || use.text.size() > kMaxTextAheadBytes ||
        !std::all_of(use.text.begin(), use.text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      continue;
    // As the renderer draws a text of one run (RenderRuns).
    TTF_SetFontSize(raster_[face], use.px);
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(raster_[face], use.text.c_str(), SDL_Color{255, 255, 255, 255}))
      ahead_.push_back({use, surface, TTF_FontAscent(raster_[face])});
  }
  for (TTF_Font* f : raster_)
    if (f) TTF_SetFontSize(f, kReferenceSize);  // the size the renderer takes them at
}

FontFaces::~FontFaces() {
  for (auto& t : ahead_) SDL_FreeSurface(t.surface);
  for (auto* f : measure_)
    if (f) TTF_CloseFont(f);
  for (auto* f : raster_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

SdlRenderer::SdlRenderer(SDL_Window* window, const FontPaths& fonts)
    : SdlRenderer(window, FontFaces::Open(fonts)) {}

SdlRenderer::SdlRenderer(SDL_Window* window, FontFaces fonts) : impl_(std::make_unique<Impl>()) {
  impl_->window = window;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // OpenGL first: it filters, and its geometry path copes with large textures. Under the offscreen video
  // driver it runs on Mesa's EGL, which is how tests take screenshots without a display.
  for (const char* name : {"opengl", "opengles2"}) {
    int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count && !impl_->renderer; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == name)
        impl_->renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
    }
    if (impl_->renderer) break;
    log::Info("renderer \"{}\" unavailable: {}", name, SDL_GetError());
  }
  if (!impl_->renderer) {
    log::Warn("no accelerated renderer; drawing in software, without filtering");
    impl_->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl_->renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->keepsBackBuffer = KeepsBackBuffer(impl_->renderer);

  impl_->ttfStarted = std::exchange(fonts.ttfStarted_, false);
  for (int i = 0; i < 3; ++i) {
    impl_->measure[i] = std::exchange(fonts.measure_[i], nullptr);
    impl_->raster[i] = std::exchange(fonts.raster_[i], nullptr);
    impl_->rasterSize[i] = kReferenceSize;
    impl_->metrics[i] = fonts.metrics_[i];
  }
  for (int i = 0; i < 3; ++i) impl_->fontFiles[i] = std::move(fonts.files_[i]);
  impl_->textsAhead = std::exchange(fonts.ahead_, {});
  impl_->fontPaths = fonts.paths_;
  UpdateOutputSize();
  log::Info("renderer: {}", DriverName());
}

SdlRenderer::~SdlRenderer() { EndLife(); }

TexturePtr SdlRenderer::CreateTexture(const Image& image) {
  if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
    return nullptr;
  SDL_Texture* t = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  if (!t) {
    log::Error("cannot create a {}x{} texture: {}", image.width, image.height, SDL_GetError());
    return std::make_shared<SizedTexture>(image.width, image.height);
  }
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(t, image.width, image.height, Life());
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
  std::optional<SDL_Rect> changed;
  if (impl_->keepsBackBuffer) {
    impl_->DrawIntoWindow(list, clear);
  } else if (impl_->RenderToFrame(list, clear, impl_->Damage(list, clear), changed)) {
    impl_->CopyToWindow();
  } else {
    impl_->Render(list, clear);
    impl_->windowStale = true;
  }
  SDL_RenderPresent(impl_->renderer);
  if (&list != &impl_->last) impl_->last = list;
  impl_->lastClear = clear;
}

Image SdlRenderer::ReadPixels() {
  // What the window shows: the back buffer or the kept frame as the last draws left it, or the last list
  // drawn again.
  if (impl_->keepsBackBuffer) {
    if (!impl_->frameValid) impl_->DrawIntoWindow(impl_->last, impl_->lastClear);
    return ReadWindow();
  }
  bool kept = impl_->frameValid && SDL_SetRenderTarget(impl_->renderer, impl_->kept) == 0;
  std::optional<SDL_Rect> drawn;
  if (!kept) kept = impl_->RenderToFrame(impl_->last, impl_->lastClear, std::nullopt, drawn);
  if (!kept) impl_->Render(impl_->last, impl_->lastClear);
  Image img;
  img.width = impl_->outW;
  img.height = impl_->outH;
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                           img.width * 4) != 0) {
    log::Error("cannot read pixels: {}", SDL_GetError());
    img = {};
  }
  if (kept) SDL_SetRenderTarget(impl_->renderer, nullptr);
  return img;
}

Image SdlRenderer::ReadWindow() {
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  Image img;
  img.width = impl_->outW;
  img.height = impl_->outH;
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                           img.width * 4) != 0)
    img = {};
  return img;
}

void SdlRenderer::Invalidate() {
  impl_->frameValid = false;
  impl_->windowStale = true;
}

void SdlRenderer::KeepFrameInTexture() {
  impl_->keepsBackBuffer = false;
  Invalidate();
}

float SdlRenderer::PixelsPerUnit() const { return impl_->scale; }

Vec2 SdlRenderer::OutputSizePixels() const {
  return {static_cast<float>(impl_->outW), static_cast<float>(impl_->outH)};
}

float SdlRenderer::MeasureText(std::string_view utf8, FontFace face, float size) {
  if (utf8.empty()) return 0;
  constexpr std::size_t kMeasuredEntries = 50000, kMeasuredLength = 256;
  if (utf8.size() > kMeasuredLength) {
    ++impl_->widthsMeasured;
    return static_cast<float>(impl_->MeasureWidth(std::string(utf8), face)) * size / kReferenceSize;
  }
  std::pmr::string key(1, static_cast<char>('0' + FaceIndex(face)), &impl_->widthsMemory);
  key += utf8;
  auto it = impl_->widths.find(key);
  if (it == impl_->widths.end()) {
    if (impl_->widths.size() >= kMeasuredEntries) impl_->widths.clear();
    ++impl_->widthsMeasured;
    it = impl_->widths.emplace(std::move(key), impl_->MeasureWidth(std::string(utf8), face)).first;
  }
  return static_cast<float>(it->second) * size / kReferenceSize;
}

bool SdlRenderer::MeasureLettersAhead(std::chrono::microseconds budget) {
  constexpr FontFace kFaces[] = {FontFace::Body, FontFace::BodyBold, FontFace::Display};
  constexpr int kFirst = 0x20, kLast = 0x7e, kPerFace = kLast - kFirst + 1;
  constexpr int kAll = kPerFace * static_cast<int>(std::size(kFaces));
  const auto until = std::chrono::steady_clock::now() + budget;
  while (impl_->lettersAhead < kAll) {
    const int i = impl_->lettersAhead++;
    const char letter = static_cast<char>(kFirst + i % kPerFace);
    // The same entry a text's layout makes for the letter on its own.
    MeasureText(std::string_view(&letter, 1), kFaces[i / kPerFace], kReferenceSize);
    if (std::chrono::steady_clock::now() >= until) break;
  }
  return impl_->lettersAhead >= kAll;
}

long long SdlRenderer::WidthsMeasured() const { return impl_->widthsMeasured; }

FontMetrics SdlRenderer::Metrics(FontFace face) { return impl_->metrics[FaceIndex(face)]; }

void SdlRenderer::UpdateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  impl_->outW = std::max(w, 1);
  impl_->outH = std::max(h, 1);
  impl_->frameValid = false;
  impl_->windowStale = true;
  const auto ow = static_cast<float>(impl_->outW), oh = static_cast<float>(impl_->outH);
  impl_->scale = std::min(ow / kCanvasW, oh / kCanvasH);
  impl_->offX = (ow - kCanvasW * impl_->scale) / 2;
  impl_->offY = (oh - kCanvasH * impl_->scale) / 2;
}

Vec2 SdlRenderer::WindowToCanvas(Vec2 p) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  float rx = ww > 0 ? static_cast<float>(impl_->outW) / static_cast<float>(ww) : 1;
  float ry = wh > 0 ? static_cast<float>(impl_->outH) / static_cast<float>(wh) : 1;
  return {(p.x * rx - impl_->offX) / impl_->scale, kCanvasH - (p.y * ry - impl_->offY) / impl_->scale};
}

Vec2 SdlRenderer::NormalizedToCanvas(Vec2 n) const {
  return {(n.x * static_cast<float>(impl_->outW) - impl_->offX) / impl_->scale,
          kCanvasH - (n.y * static_cast<float>(impl_->outH) - impl_->offY) / impl_->scale};
}

Rect SdlRenderer::CanvasViewport() const {
  return {impl_->offX, impl_->offY, kCanvasW * impl_->scale, kCanvasH * impl_->scale};
}

long long SdlRenderer::PartialDraws() const { return impl_->partialDraws; }

long long SdlRenderer::PartialCopies() const { return impl_->partialCopies; }

std::string SdlRenderer::DriverName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
  return info.name;
}

int SdlRenderer::TextCacheSize() const { return static_cast<int>(impl_->lru.size()); }
void SdlRenderer::ReleaseIdleGeometry() { impl_->ReleaseIdleGeometry(); }
std::size_t SdlRenderer::GeometryRoom() const { return impl_->geometry.capacity(); }
int SdlRenderer::ReleaseIdleTexts(std::chrono::milliseconds idle) {
  return impl_->ReleaseIdleTexts(SDL_GetTicks64(), static_cast<Uint64>(std::max<long long>(idle.count(), 0)));
}
long long SdlRenderer::TextTexturesMade() const { return impl_->textTexturesMade; }
void SdlRenderer::NoteMadeTexts(bool on) { impl_->notingTexts = on; }
std::vector<TextUse> SdlRenderer::TakeMadeTexts() { return std::exchange(impl_->madeTexts, {}); }
void SdlRenderer::DropMadeAhead() { impl_->DropTextsAhead(); }

}  // namespace engine
