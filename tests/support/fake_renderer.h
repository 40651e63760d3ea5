#pragma once
// A renderer with no device for UI tests: textures only know their size, every code point is 0.55 of the
// font size wide, and drawn lists are kept for inspection.
#include <string_view>

#include "engine/render/renderer.h"

namespace pf::test {

class FakeRenderer final : public engine::Renderer {
 public:
  engine::TexturePtr CreateTexture(const engine::Image& image) override {
    return std::make_shared<engine::SizedTexture>(image.width, image.height);
  }
  void Draw(const engine::DrawList& list, engine::Color) override {
    last = list;
    ++frames;
  }
  engine::Image ReadPixels() override { return {}; }
  float PixelsPerUnit() const override { return 1; }
  engine::Vec2 OutputSizePixels() const override { return {1080, 1920}; }

  float MeasureText(std::string_view utf8, engine::FontFace, float size) override {
    int count = 0;
    for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
    measured += count;
    return 0.55f * size * static_cast<float>(count);
  }
  engine::FontMetrics Metrics(engine::FontFace) override { return {0.8f, 0.2f, 1.2f}; }

  engine::DrawList last;
  int frames = 0;
  long long measured = 0;  // code points measured so far
};

}  // namespace pf::test
