#pragma once
// A QR code drawn as a graphic: dark modules on a light square with a quiet border, filling the node's
// rectangle. The code is made again only when the text changes.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace services {

// The modules of the QR code of `text` (error correction level M), row by row from the top; `size` is the
// number of modules a side. Empty with size 0 when the text is too long for any QR code.
std::vector<bool> QrModules(const std::string& text, int& size);

class QrCodeView : public engine::ui::Graphic {
 public:
  std::string text;
  engine::Color dark{0.043f, 0.086f, 0.188f, 1};  // the ground colour
  engine::Color light = engine::Color::White();
  int border = 2;  // modules of quiet zone

  int ModuleCount() const;
  void Populate(engine::DrawList& out, const engine::ui::DrawContext& context) override;

 private:
  void Encode() const;
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x);
  }
  mutable std::string encoded_;
  mutable bool valid_ = false;
  mutable std::vector<bool> modules_;
  mutable int size_ = 0;
};

}  // namespace services
