#pragma once
// A renderer with no device, for tests that run the real tree without a window: textures only know their
// size, text is measured by a fixed advance per code point, and drawing just remembers the list.
#include "engine/render/renderer.h"

namespace engine {

class HeadlessRenderer final : public Renderer {
 public:
  explicit HeadlessRenderer(float pixelsPerUnit = 1) : ppu_(pixelsPerUnit) {}

  TexturePtr CreateTexture(const Image& image) override;
  void Draw(const DrawList& list, Color clear) override;
  // There are no pixels: always an empty image.
  Image ReadPixels() override { return {}; }
  float PixelsPerUnit() const override { return ppu_; }
  Vec2 OutputSizePixels() const override { return Vec2{1080, 1920} * ppu_; }
  float MeasureText(std::string_view utf8, FontFace face, float size) override;
  FontMetrics Metrics(FontFace face) override;

  void SetPixelsPerUnit(float ppu) { ppu_ = ppu; }

  // What the last Draw received, and how many there were.
  DrawList lastList;
  Color lastClear;
  int drawCount = 0;

 private:
  float ppu_;
};

}  // namespace engine
