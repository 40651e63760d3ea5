#pragma once
// The listeners of a UI control: a screen that closed never hears a click meant for it.
#include "engine/scene/listener.h"

namespace engine::ui {

template <class... A>
using Signal = Listeners<A...>;

}  // namespace engine::ui
