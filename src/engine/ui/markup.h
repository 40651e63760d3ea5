#pragma once
// The small markup of rich text: <b>…</b> and <color=#RRGGBB>…</color> (or #RRGGBBAA), nested, plus the
// entities &lt; and &amp;. Anything else, unknown tags included, shows as typed. Text that comes from a
// player goes through Literal() before it is put inside markup, so a name like "<b>x</b>" shows as typed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextSpan {
  std::string text;
  bool bold = false;
  bool hasColor = false;  // false: the text's own colour
  Color color;
  bool operator==(const TextSpan&) const = default;
};

// Splits markup into runs of one style; neighbouring runs of the same style are merged.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

// Makes `text` show literally inside markup.
std::string EscapeMarkup(std::string_view text);
inline std::string Literal(std::string_view text) { return EscapeMarkup(text); }

}  // namespace engine::ui
