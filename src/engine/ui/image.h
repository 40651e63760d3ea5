#pragma once
// A sprite or a plain colour in the node's rectangle: stretched, nine-sliced by the sprite's borders, or
// filled part-way (a bar or a clock-face wipe).
#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: Bottom, Right, Top, Left.
  enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  Image() = default;
  explicit Image(SpritePtr s) : sprite(std::move(s)) {}
  explicit Image(Color c) { color = c; }

  SpritePtr sprite;  // none draws the colour alone
  Type type = Type::Simple;
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rectangle
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  void Populate(DrawList& out, const DrawContext& context) override;
  // The sprite's natural size (zero without a sprite), for layouts.
  Vec2 PreferredSize() const;
  // Sets the node's size to the sprite's natural size.
  void SetNativeSize();

 private:
  Rect DrawRect(const Rect& rect) const;
  void Sliced(DrawList& out, const DrawContext& context, Color c) const;
  void Filled(DrawList& out, const DrawContext& context, Rect r, Color c) const;
  void Radial(DrawList& out, const DrawContext& context, Rect r, Color c) const;
};

}  // namespace engine::ui
