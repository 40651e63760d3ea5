#pragma once
// Small building blocks of the legacy screens: plain nodes placed by anchored position, in the shared
// colours. The legacy screens place their parts absolutely because their behaviour slides them around.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace com::tessarogames::legacy_screen {

engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
engine::ui::Image& Box(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                       engine::Color color);
engine::ui::Text& Label(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                        std::string_view text = {}, float fontSize = 40);
engine::ui::Button& Action(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                           std::string_view label, engine::ui::Text** labelText = nullptr);
// A panel that starts hidden.
engine::Node& Hidden(engine::Node& node);

}  // namespace com::tessarogames::legacy_screen
