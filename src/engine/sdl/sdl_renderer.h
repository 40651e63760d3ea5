#pragma once
// The drawing backend over SDL_Renderer (OpenGL first). The 1080x1920 canvas (y up) is scaled uniformly to
// fit the output and centred; the bars around it show the clear colour and nothing draws into them.
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

struct SDL_Surface;
struct SDL_Window;
struct _TTF_Font;

namespace engine {

// A font file mapped read-only into memory. FreeType then reads a glyph's outline from memory; opened as a
// file, each glyph it loads for the first time costs a seek and a read of the file.
class FontFile {
 public:
  // Null when the file can't be opened or mapped.
  static std::shared_ptr<const FontFile> Map(const std::filesystem::path& path);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  // A font at `size` over the mapping, or null (TTF_GetError says why). The mapping must outlive it.
  _TTF_Font* Open(int size) const;

 private:
  FontFile(const void* data, std::size_t size) : data_(data), size_(size) {}
  const void* data_;
  std::size_t size_;
};

// The three faces, and the fonts asked for the characters they lack: first one for Chinese, Japanese and
// Korean, then one with emoji faces; the display face, which has Latin letters only, asks the bold body
// face first. Each can be overridden by an environment variable (PF_FONT_BODY, PF_FONT_BODY_BOLD,
// PF_FONT_DISPLAY, PF_FONT_FALLBACK, PF_FONT_EMOJI) for systems that keep fonts elsewhere. Without a fallback
// font such characters show as the face's empty box.
struct FontPaths {
  std::filesystem::path body = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
  std::filesystem::path bodyBold = "/usr/share/fonts/opentype/inter/Inter-Bold.otf";
  std::filesystem::path display = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf";
  std::filesystem::path fallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
  std::filesystem::path emoji = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
  static FontPaths FromEnvironment();
};

// A text as the renderer rasterises it: its words, face and size in pixels.
struct TextUse {
  std::string text;
  FontFace face = FontFace::Body;
  int px = 0;
  bool operator==(const TextUse&) const = default;
};

// The three faces opened and measured, which needs no window: the host opens them on a thread of its own
// while SDL loads the GL driver, and hands them to the renderer.
class FontFaces {
 public:
  // Starts SDL_ttf (counted) and opens each face twice, for measuring and for rasterising. Throws
  // std::runtime_error when a face is missing or unreadable.
  static FontFaces Open(const FontPaths& paths);
  FontFaces(FontFaces&& other) noexcept;
  FontFaces& operator=(FontFaces&&) = delete;
  FontFaces(const FontFaces&) = delete;
  ~FontFaces();  // closes what no renderer took
  // Rasterises texts ahead of their first draw, for the renderer to take with the faces: plain ASCII ones
  // only, which the face itself draws (others need the fallback fonts, opened when first needed).
  void MakeTextsAhead(const std::vector<TextUse>& texts);

 private:
  FontFaces() = default;
  friend class SdlRenderer;
  FontPaths paths_;
  bool ttfStarted_ = false;
  std::array<_TTF_Font*, 3> measure_{};
  std::array<_TTF_Font*, 3> raster_{};
  std::array<FontMetrics, 3> metrics_{};
  std::array<std::shared_ptr<const FontFile>, 3> files_{};  // what the fonts read from
  struct MadeText {
    TextUse use;
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<MadeText> ahead_;
};

class SdlRenderer final : public Renderer {
 public:
  // Throws std::runtime_error when no SDL renderer can be created or a font is missing.
  SdlRenderer(SDL_Window* window, const FontPaths& fonts);
  SdlRenderer(SDL_Window* window, FontFaces fonts);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  TexturePtr CreateTexture(const Image& image) override;
  void Draw(const DrawList& list, Color clear) override;
  // The last frame drawn, as the kept frame holds it (or the last list drawn again).
  Image ReadPixels() override;
  // What the window's back buffer holds now; after a present it is only defined where the back buffer is
  // kept (the offscreen driver, software rasterisers).
  Image ReadWindow();
  // The next draw draws everything again and copies all of it to the window: the window was exposed or
  // the device lost its textures.
  void Invalidate();
  float PixelsPerUnit() const override;
  // The output's size in pixels; the canvas is letterboxed inside it.
  Vec2 OutputSizePixels() const override;
  float MeasureText(std::string_view utf8, FontFace face, float size) override;
  FontMetrics Metrics(FontFace face) override;

  // Draws through the kept frame even where the window's back buffer keeps the last frame, as on drivers
  // whose back buffer doesn't (for tests of that path).
  void KeepFrameInTexture();
  // Re-reads the output size after the window changed.
  void UpdateOutputSize();
  // A point in window coordinates (SDL mouse coordinates) to canvas units.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  // Normalised window coordinates (SDL touch coordinates, 0..1 from the top left) to canvas units.
  Vec2 NormalizedToCanvas(Vec2 normalized) const;
  // Where the canvas lies in the output, in pixels from the top left.
  Rect CanvasViewport() const;
  std::string DriverName() const;
  // Frames that redrew only the part of the screen that changed.
  long long PartialDraws() const;
  // Frames that brought only the part that changed to the window (copied from the kept frame, or drawn
  // straight into a back buffer that keeps the last frame).
  long long PartialCopies() const;
  int TextCacheSize() const;
  // Once no new text has been rasterised for `idle`, frees the textures of the texts that no frame has
  // drawn for that long and that the last list drawn doesn't hold; returns how many went.
  int ReleaseIdleTexts(std::chrono::milliseconds idle);
  // Measures the next few printable ASCII letters of each face that no text has measured yet, for about
  // `budget`, so that a screen's first texts find their letters' widths known; true once all are.
  bool MeasureLettersAhead(std::chrono::microseconds budget);
  // Texts `MeasureText` measured through the font so far (the rest were known).
  long long WidthsMeasured() const;
  // Lets the room kept for triangles shrink when the frames since the last call used far less of it.
  void ReleaseIdleGeometry();
  // Triangles' corners the renderer has room for between draws.
  std::size_t GeometryRoom() const;
  // Textures made for texts; a text that replaces one let go from the cache mostly takes over its texture.
  long long TextTexturesMade() const;
  // While on, the texts rasterised are noted, in order.
  void NoteMadeTexts(bool on);
  std::vector<TextUse> TakeMadeTexts();
  // Frees the texts made ahead that no draw took.
  void DropMadeAhead();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
