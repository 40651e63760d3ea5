/*
 * Gives parameter names ids that hold for the whole process, and draws the shine. An effect writes
 * the sweep position into a shared material under such an id, and Populate reads it back to place
 * the band.
 */
#include "foundation/effects/material.h"

#include <algorithm>
#include <mutex>

namespace foundation {

int Material::PropertyToID(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, int, std::less<>> ids;
  std::lock_guard lock(mutex);
  auto it = ids.find(name);
  if (it != ids.end()) return it->second;
  // Entries are never removed, so size plus one is always unused.
  int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

void ShineOverlay::Populate(engine::DrawList& out, const engine::ui::DrawContext& context) {
  if (!material) return;
  static const int location = Material::PropertyToID("_ShineLocation");
  float t = material->GetFloat(location);
  if (t <= 0 || t >= 1) return;
  const engine::Rect& r = context.rect;
  float band = r.w * bandWidth;
  // With r.x 0, width 100 and band 22, t 0.5 centres at 50; t 0 gives -22, wholly outside.
  float centre = r.x - band + (r.w + 2 * band) * t;
  // A bright core with softer sides, each cut to the rectangle.
  const float widths[3] = {band, band * 0.6f, band * 0.25f};
  const float alphas[3] = {0.35f, 0.6f, 1.f};
  for (int i = 0; i < 3; ++i) {
    float left = std::max(r.x, centre - widths[i] / 2), right = std::min(r.Right(), centre + widths[i] / 2);
    if (right <= left) continue;
    engine::Color c = DrawColor(context);
    c.a *= strength * alphas[i];
    engine::ui::AddQuad(out, context, {left, r.y, right - left, r.h}, c);
  }
}

}  // namespace foundation
