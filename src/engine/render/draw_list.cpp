#include "engine/render/draw_list.h"

namespace engine {

bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || texture != o.texture || !(color == o.color)) return false;
  for (int i = 0; i < 4; ++i)
    if (!(corners[i] == o.corners[i]) || uv[i] != o.uv[i]) return false;
  return vertices == o.vertices && text == o.text && face == o.face && size == o.size &&
         rotation == o.rotation && width == o.width && clip == o.clip;
}

}  // namespace engine
