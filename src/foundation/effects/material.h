#pragma once
// A material's named float parameters, shared by the graphics that draw with it and the effects that
// animate it. Parameters are looked up by id, made once from the name.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace foundation {

class Material {
 public:
  static int PropertyToID(std::string_view name);
  void SetFloat(int id, float value) { floats_[id] = value; }
  float GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0 : it->second;
  }

 private:
  std::map<int, float> floats_;
};

// The shine shader: a soft light band across the node's rectangle at the material's "_ShineLocation", from
// just before the left edge (0) to just past the right edge (1).
class ShineOverlay : public engine::ui::Graphic {
 public:
  std::shared_ptr<Material> material;
  float bandWidth = 0.22f;  // of the rectangle's width
  float strength = 0.45f;

  void Populate(engine::DrawList& out, const engine::ui::DrawContext& context) override;
};

}  // namespace foundation
