/*
 * Turns a text into a square grid of modules and draws it centred in the view. The grid is cached
 * with the text it was made from, and both drawing and counting refresh it first.
 */
#include "services/qr_code_view.h"

#include <qrcodegen.hpp>

#include <algorithm>

#include "engine/core/log.h"

namespace services {

std::vector<bool> QrModules(const std::string& text, int& size) {
  try {
    auto qr = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
    size = qr.getSize();
    std::vector<bool> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        out[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
            qr.getModule(x, y);
    return out;
  } catch (const std::exception& e) {
    // A text too long for a QR code makes the encoder throw; the caller then gets size 0 and an
    // empty grid.
    engine::log::Warn("no QR code for a text of {} bytes: {}", text.size(), e.what());
    size = 0;
    return {};
  }
}

void QrCodeView::Encode() const {
  // A failed encoding is cached as well, so the warning isn't logged again on each draw of the
  // same text.
  if (valid_ && encoded_ == text) return;
  modules_ = QrModules(text, size_);
  encoded_ = text;
  valid_ = true;
}

int QrCodeView::ModuleCount() const {
  Encode();
  return size_;
}

void QrCodeView::Populate(engine::DrawList& out, const engine::ui::DrawContext& context) {
  Encode();
  const engine::Rect& r = context.rect;
  float side = std::min(r.w, r.h);
  engine::Rect square{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
  engine::ui::AddQuad(out, context, square, light * engine::Color{1, 1, 1, DrawColor(context).a});
  if (size_ == 0) return;
  // The border counts on both sides: 21 modules with a border of 4 share the side among 29 units.
  float unit = side / static_cast<float>(size_ + 2 * border);
  engine::Color ink = dark * engine::Color{1, 1, 1, DrawColor(context).a};
  // One quad per run of dark modules in a row keeps the draw list short.
  for (int y = 0; y < size_; ++y) {
    int x = 0;
    while (x < size_) {
      if (!modules_[Index(x, y)]) {
        ++x;
        continue;
      }
      int start = x;
      while (x < size_ && modules_[Index(x, y)]) ++x;
      float left = square.x + unit * static_cast<float>(border + start);
      // Row 0 is the top one and y grows upwards on screen, so rows step down from Top().
      float top = square.Top() - unit * static_cast<float>(border + y);
      engine::ui::AddQuad(out, context, {left, top - unit, unit * static_cast<float>(x - start), unit}, ink);
    }
  }
}

}  // namespace services
