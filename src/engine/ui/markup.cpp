/*
 * Turns marked-up text into styled runs, and escapes plain text so that it survives that parse.
 * ParseMarkup scans left to right, keeping a bold depth and a stack of open colours; each visible
 * piece takes the style these give at that moment and joins the previous run when the style
 * matches. Malformed input isn't an error: what isn't recognised comes out as text.
 */
#include "engine/ui/markup.h"

#include <cctype>

namespace engine::ui {
namespace {

bool IsHex(std::string_view s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

struct Style {
  bool bold = false;
  bool hasColor = false;
  Color color;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view s) {
  std::vector<TextSpan> out;
  std::vector<Style> colors;  // open <color> tags
  // A depth rather than a flag, so closing an inner bold tag leaves the outer one in force.
  int boldDepth = 0;
  auto current = [&] {
    Style st;
    st.bold = boldDepth > 0;
    if (!colors.empty()) st = Style{st.bold, true, colors.back().color};
    return st;
  };
  auto emit = [&](std::string_view text) {
    Style st = current();
    if (!out.empty() && out.back().bold == st.bold && out.back().hasColor == st.hasColor &&
        (!st.hasColor || out.back().color == st.color)) {
      out.back().text += text;
      return;
    }
    out.push_back({std::string(text), st.bold, st.hasColor, st.hasColor ? st.color : Color{}});
  };

  size_t i = 0;
  while (i < s.size()) {
    std::string_view rest = s.substr(i);
    if (rest[0] == '&') {
      if (rest.starts_with("&lt;")) {
        emit("<");
        i += 4;
        continue;
      }
      if (rest.starts_with("&amp;")) {
        emit("&");
        i += 5;
        continue;
      }
    } else if (rest[0] == '<') {
      size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        std::string_view tag = rest.substr(1, close - 1);
        bool known = true;
        if (tag == "b") {
          ++boldDepth;
        } else if (tag == "/b" && boldDepth > 0) {
          --boldDepth;
        } else if (tag == "/color" && !colors.empty()) {
          colors.pop_back();
        } else if (tag.starts_with("color=#") && (tag.size() == 13 || tag.size() == 15) &&
                   IsHex(tag.substr(7))) {
          // The length test counts seven characters of prefix plus 6 or 8 digits; substr(6) keeps
          // the # for Color::Hex.
          colors.push_back({false, true, Color::Hex(tag.substr(6))});
        } else {
          known = false;
        }
        if (known) {
          i += close + 1;
          continue;
        }
      }
    }
    // An unrecognised tag or entity gives up only its first character here; the scan then goes on
    // inside it.
    emit(rest.substr(0, 1));
    ++i;
  }
  return out;
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '&') {
      // Without this, typed text that happens to spell an entity would be decoded by ParseMarkup.
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine::ui
