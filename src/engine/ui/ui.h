#pragma once
// Everything a screen needs from the UI.
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/particles.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"
#include "engine/ui/text.h"
