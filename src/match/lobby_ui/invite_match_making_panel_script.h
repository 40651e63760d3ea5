#pragma once
// The invite panel lives beside the matchmaking screen.
#include "match/lobby_ui/match_making_panel_script.h"
