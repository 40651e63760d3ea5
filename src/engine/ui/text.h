#pragma once
// A label: UTF-8 text in one of the game's faces, wrapped to the node's width and aligned in its rectangle.
// Text that doesn't fit can run on (Wrap), end in "…" (Ellipsis), or shrink down to minFontSize and only then
// end in "…" (Shrink). Markup is read only with richText on.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

enum class TextOverflow { Wrap, Ellipsis, Shrink };

class Text : public Graphic {
 public:
  static constexpr unsigned kNodeKinds = Graphic::kNodeKinds | kind::kText;
  Text() = default;
  explicit Text(std::string t) : text(std::move(t)) {}

  std::string text;
  FontFace face = FontFace::Body;
  float fontSize = 40;
  float minFontSize = 24;  // Shrink stops here
  TextAnchor alignment = TextAnchor::MiddleCenter;
  TextOverflow overflow = TextOverflow::Wrap;
  bool wrap = true;  // off: only line breaks in the text start new lines
  float lineSpacing = 1;
  bool richText = false;

  struct Run {
    std::string text;
    FontFace face;
    bool hasColor;
    Color color;
    float x;  // from the line's left end
    float width;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    float size = 0;        // the font size used
    float lineHeight = 0;  // line to line
    float ascent = 0;      // top of a line to its baseline
    float width = 0;       // the widest line
    float height = 0;      // all lines
    bool truncated = false;
  };

  // The layout for the node's current rectangle.
  const Layout& CurrentLayout() const;
  // The lines shown, joined by "\n", without markup: what a player reads.
  std::string ShownText() const;
  // The font size used after shrinking.
  float ShownFontSize() const { return CurrentLayout().size; }

  // Layout sizes: the width of the longest line unwrapped, and the height of the text wrapped at the
  // node's current width, both at fontSize.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // Width of a piece of plain text in this text's face and size.
  float Measure(std::string_view plain) const;

  void Populate(DrawList& out, const DrawContext& context) override;

 private:
  struct Key {
    std::string text;
    FontFace face;
    float fontSize, minFontSize, lineSpacing, width, height;
    TextOverflow overflow;
    bool wrap, richText;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float width, float height, TextOverflow mode) const;
  const Layout& Cached(const Key& key) const;
  // The cached layout for a rectangle of this size, made on a miss.
  const Layout& LayoutIn(float width, float height, TextOverflow mode) const;
  std::size_t MaxShownGlyphs(const Key& key) const;
  mutable std::vector<std::pair<Key, Layout>> cache_;
};

// The face used for bold markup in `face`.
FontFace BoldOf(FontFace face);

// Text measurement with the renderer when one is provided, and plain estimates otherwise (tests of game
// code that run without one).
float MeasureText(Renderer* renderer, std::string_view utf8, FontFace face, float size);
FontMetrics TextMetrics(Renderer* renderer, FontFace face);

}  // namespace engine::ui
