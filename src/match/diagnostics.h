#pragma once
// What the match screens report without showing anything: missing data as a pair sent to both analytics
// services, and the usage events of a match.
#include <string_view>

namespace Tessaro::Pitchfall {

// The attribution event `screen` with {step: code}, then the analytics event `screen` with the parameter
// `step` = `code`. Screens name themselves in lower snake case ("toss_panel_script").
void Diagnose(std::string_view screen, std::string_view step, std::string_view code);
// The attribution event with {name: "1"}, then the analytics event with no parameter.
void SendEventsDataVoid(std::string_view name);

}  // namespace Tessaro::Pitchfall
