/*
 * Answers texture and text queries with plain arithmetic and records each draw for later
 * inspection.
 */
#include "engine/render/headless_renderer.h"

#include "engine/core/utf8.h"

namespace engine {

TexturePtr HeadlessRenderer::CreateTexture(const Image& image) {
  return std::make_shared<SizedTexture>(image.width, image.height);
}

void HeadlessRenderer::Draw(const DrawList& list, Color clear) {
  // A copy, so the caller can empty its own list afterwards.
  lastList = list;
  lastClear = clear;
  ++drawCount;
}

float HeadlessRenderer::MeasureText(std::string_view text, FontFace face, float size) {
  // Ten code points at size 20 measure 110 units in every face.
  return 0.55f * size * static_cast<float>(utf8::CodePointCount(text));
}

FontMetrics HeadlessRenderer::Metrics(FontFace face) { return {0.8f, 0.2f, 1.2f}; }

}  // namespace engine
