#include "engine/render/headless_renderer.h"

namespace engine {

int CountCodePoints(std::string_view utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TexturePtr HeadlessRenderer::CreateTexture(const Image& image) {
  return std::make_shared<SizedTexture>(image.width, image.height);
}

void HeadlessRenderer::Draw(const DrawList& list, Color clear) {
  lastList = list;
  lastClear = clear;
  ++drawCount;
}

float HeadlessRenderer::MeasureText(std::string_view utf8, FontFace face, float size) {
  return 0.55f * size * static_cast<float>(CountCodePoints(utf8));
}

FontMetrics HeadlessRenderer::Metrics(FontFace face) { return {0.8f, 0.2f, 1.2f}; }

}  // namespace engine
