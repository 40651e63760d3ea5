#pragma once
// Layouts of the widgets that come with their own look: the date picker and a tap-to-copy text.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace foundation {

class CalendarController;
class CopyToClipboard;

// A popup month calendar; starts hidden. Show it with ShowCalendar(target).
CalendarController& BuildCalendarPicker(engine::Node& parent);
// A pill with the text and a copy icon; tapping anywhere on it copies.
CopyToClipboard& BuildCopyableText(engine::Node& parent, std::string name, std::string_view text);

}  // namespace foundation
