#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/core/utf8.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/markup.h"

namespace engine::ui {

FontFace BoldOf(FontFace face) { return face == FontFace::Body ? FontFace::BodyBold : face; }

float MeasureText(Renderer* renderer, std::string_view utf8, FontFace face, float size) {
  if (renderer) return renderer->MeasureText(utf8, face, size);
  return 0.55f * size * static_cast<float>(utf8::CodePointCount(utf8));
}

FontMetrics TextMetrics(Renderer* renderer, FontFace face) {
  if (renderer) return renderer->Metrics(face);
  return {0.8f, 0.2f, 1.2f};
}

namespace {

constexpr float kSlack = 0.01f;
// A text is laid out only as far as this many screens of the canvas can show.
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920, kScreens = 2;

struct Style {
  FontFace face;
  bool hasColor;
  Color color;
};

struct Glyph {
  std::string_view bytes;
  int style;
  enum class Kind { Char, Space, Break } kind;
};

struct LineRange {
  int a, b;
  bool ellipsis = false;
  int ellipsisStyle = 0;
};

// Lays text out in time linear in its length. Each distinct glyph is measured once; the width of a range is
// first estimated from the sums of those widths (which leave out kerning), and only a range close to the
// width in question is measured as a whole. Where a line breaks, and where "…" cuts it, is found by
// searching those sums.
class Layouter {
 public:
  Layouter(Renderer* renderer, const std::string& text, FontFace face, bool rich, std::size_t maxGlyphs)
      : renderer_(renderer) {
    if (rich) {
      spans_ = ParseMarkup(text);
    } else {
      spans_.push_back({text});
    }
    std::unordered_map<std::string, float> advances;  // by style and bytes, at size 1
    std::vector<std::array<float, 128>> ascii;        // the same for one-byte letters, by style
    prefix_.push_back(0);
    for (auto& span : spans_) {
      styles_.push_back({span.bold ? BoldOf(face) : face, span.hasColor, span.color});
      int style = static_cast<int>(styles_.size()) - 1;
      ascii.emplace_back().fill(-1);
      std::string_view s = span.text;
      for (size_t i = 0; i < s.size() && glyphs_.size() < maxGlyphs;) {
        size_t n = utf8::SequenceLength(s, i);
        std::string_view bytes = s.substr(i, n);
        i += n;
        if (bytes == "\r") continue;
        Glyph::Kind kind = bytes == "\n"  ? Glyph::Kind::Break
                           : bytes == " " ? Glyph::Kind::Space
                                          : Glyph::Kind::Char;
        glyphs_.push_back({bytes, style, kind});
        float advance = 0;
        if (kind != Glyph::Kind::Break && n == 1 && static_cast<unsigned char>(bytes[0]) < 128) {
          float& known = ascii.back()[static_cast<unsigned char>(bytes[0])];
          if (known < 0) known = MeasureText(renderer_, bytes, styles_[style].face, 100) / 100;
          advance = known;
        } else if (kind != Glyph::Kind::Break) {
          std::string key = std::to_string(style) + ':' + std::string(bytes);
          auto it = advances.find(key);
          if (it == advances.end())
            it = advances.emplace(key, MeasureText(renderer_, bytes, styles_[style].face, 100) / 100).first;
          advance = it->second;
        }
        prefix_.push_back(prefix_.back() + advance);
      }
    }
  }

  Text::Layout Run(float size, float width, float height, float lineSpacing, bool wrap, bool cut) {
    size_ = size;
    Text::Layout out;
    out.size = size;
    out.lineHeight = LineHeight(size, lineSpacing);
    FontMetrics m = Metrics();
    out.ascent = (out.lineHeight - (m.ascent + m.descent) * size) / 2 + m.ascent * size;
    bool wrapping = wrap && width > 0;
    // Cut to the box, or else to what two screens can show.
    int maxLines = cut && height > 0 ? MaxLines(height, out.lineHeight)
                                     : MaxLines(kScreens * kCanvasHeight, out.lineHeight);
    std::vector<LineRange> lines = Break(wrapping, width, maxLines);
    if (!cut && static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines);

    if (cut) {
      bool clipped = static_cast<int>(lines.size()) > maxLines;
      if (clipped) lines.resize(maxLines);
      if (!lines.empty()) {
        LineRange& last = lines.back();
        if (clipped || (width > 0 && Over(last.a, last.b, width))) Ellipsize(last, width);
      }
      for (auto& line : lines)
        if (!line.ellipsis && width > 0 && Over(line.a, line.b, width)) Ellipsize(line, width);
      for (auto& line : lines) out.truncated |= line.ellipsis;
    }

    for (auto& range : lines) {
      Text::Line line;
      for (int i = range.a; i < range.b;) {
        int j = i;
        std::string piece;
        while (j < range.b && glyphs_[j].style == glyphs_[i].style) piece += glyphs_[j++].bytes;
        AddRun(line, std::move(piece), glyphs_[i].style);
        i = j;
      }
      if (range.ellipsis) {
        if (!line.runs.empty() && glyphs_[range.b - 1].style == range.ellipsisStyle) {
          Text::Run& r = line.runs.back();
          r.text += utf8::kEllipsis;
          line.width -= r.width;
          r.width = MeasureText(renderer_, r.text, r.face, size_);
          line.width += r.width;
        } else {
          AddRun(line, std::string(utf8::kEllipsis), range.ellipsisStyle);
        }
      }
      out.width = std::max(out.width, line.width);
      out.lines.push_back(std::move(line));
    }
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
  }

  // Whether the text fits `width` x `height` at `size` without cutting anything.
  bool Fits(float size, float width, float height, float lineSpacing, bool wrap) {
    size_ = size;
    float lineHeight = LineHeight(size, lineSpacing);
    int maxLines = height > 0 ? static_cast<int>(std::floor((height + kSlack) / lineHeight)) : -1;
    std::vector<LineRange> lines = Break(wrap && width > 0, width, maxLines);
    if (maxLines >= 0 && static_cast<int>(lines.size()) > maxLines) return false;
    if (width > 0)
      for (const auto& line : lines)
        if (Over(line.a, line.b, width)) return false;
    return true;
  }

 private:
  FontMetrics Metrics() const {
    return TextMetrics(renderer_, styles_.empty() ? FontFace::Body : styles_[0].face);
  }
  float LineHeight(float size, float lineSpacing) const { return Metrics().lineHeight * size * lineSpacing; }
  static int MaxLines(float height, float lineHeight) {
    return std::max(1, static_cast<int>(std::floor((height + kSlack) / lineHeight)));
  }

  // The width of glyphs [a, b) from the glyphs' own widths.
  float Estimate(int a, int b) const { return (prefix_[b] - prefix_[a]) * size_; }

  // The width of glyphs [a, b) as drawn, measured run by run.
  float Width(int a, int b) const {
    float w = 0;
    for (int i = a; i < b;) {
      int j = i;
      std::string piece;
      while (j < b && glyphs_[j].style == glyphs_[i].style) piece += glyphs_[j++].bytes;
      w += MeasureText(renderer_, piece, styles_[glyphs_[i].style].face, size_);
      i = j;
    }
    return w;
  }

  // Whether glyphs [a, b) and `extra` units more are wider than `width`. A range whose estimate is far from
  // the width can't come out the other side of it (kerning moves a line by a few percent), so only a range
  // near the width is measured, and that is never much more than a line.
  bool Over(int a, int b, float width, float extra = 0) const {
    float estimate = Estimate(a, b) + extra;
    if (estimate > width * 1.25f + size_) return true;
    if (estimate < width * 0.8f - size_) return false;
    return Width(a, b) + extra > width + kSlack;
  }

  // The largest b in [lo, hi] for which glyphs [a, b) and `extra` fit `width` (lo when none does).
  int LongestFitting(int a, int lo, int hi, float width, float extra) const {
    // By the estimate first, then a step or two by measure.
    int l = lo, h = hi;
    while (l < h) {
      int mid = l + (h - l + 1) / 2;
      if (Estimate(a, mid) + extra <= width + kSlack) {
        l = mid;
      } else {
        h = mid - 1;
      }
    }
    int b = l;
    while (b > lo && Over(a, b, width, extra)) --b;
    while (b < hi && !Over(a, b + 1, width, extra)) ++b;
    return b;
  }

  bool IsChar(int i) const { return glyphs_[i].kind == Glyph::Kind::Char; }

  // The lines, at most `maxLines` + 1 of them when that is not negative: one more than fit shows that
  // something was left out.
  std::vector<LineRange> Break(bool wrapping, float width, int maxLines) const {
    std::vector<LineRange> lines;
    int n = static_cast<int>(glyphs_.size());
    int start = -1, end = 0;
    auto flush = [&] {
      lines.push_back({start, end});
      start = -1;
    };
    auto full = [&] { return maxLines >= 0 && static_cast<int>(lines.size()) > maxLines; };
    for (int i = 0; i < n && !full();) {
      if (glyphs_[i].kind == Glyph::Kind::Break) {
        if (start < 0) start = end = i;
        flush();
        ++i;
        continue;
      }
      if (glyphs_[i].kind == Glyph::Kind::Space) {
        ++i;
        continue;
      }
      int j = i;
      while (j < n && IsChar(j)) ++j;
      if (start < 0) {
        start = i;
        if (!wrapping || !Over(i, j, width)) {
          end = i = j;
          continue;
        }
        // A word wider than the line breaks between letters; at least one goes on each line.
        end = i = LongestFitting(i, i + 1, j - 1, width, 0);
        flush();
        continue;
      }
      if (!wrapping || !Over(start, j, width)) {
        end = i = j;
        continue;
      }
      flush();
    }
    if (start >= 0 && !full()) flush();
    return lines;
  }

  // Shortens the line until it and "…" fit the width.
  void Ellipsize(LineRange& line, float width) const {
    int style = line.b > line.a ? glyphs_[line.b - 1].style : 0;
    float dots = MeasureText(renderer_, utf8::kEllipsis,
                             styles_.empty() ? FontFace::Body : styles_[style].face, size_);
    if (width > 0) line.b = LongestFitting(line.a, line.a, line.b, width, dots);
    while (line.b > line.a && glyphs_[line.b - 1].kind == Glyph::Kind::Space) --line.b;
    line.ellipsis = true;
    line.ellipsisStyle = line.b > line.a ? glyphs_[line.b - 1].style : style;
  }

  void AddRun(Text::Line& line, std::string piece, int style) const {
    const Style& st = styles_[style];
    float w = MeasureText(renderer_, piece, st.face, size_);
    line.runs.push_back({std::move(piece), st.face, st.hasColor, st.color, line.width, w});
    line.width += w;
  }

  Renderer* renderer_;
  std::vector<TextSpan> spans_;
  std::vector<Style> styles_;
  std::vector<Glyph> glyphs_;
  std::vector<float> prefix_;  // prefix_[i]: the glyphs before glyph i, at size 1
  float size_ = 0;
};

Renderer* RendererOf(const Component& c) { return c.GetRuntime().Service<Renderer>(); }

}  // namespace

// A text longer than the screen could show at the smallest size it is laid out at is cut first: two
// screens' worth of lines (the line's box, or the canvas, wide) of glyphs a tenth of the size wide
// (narrower than any letter of the game's faces) is more than can ever be seen, in a scroll view too, and
// the layout never walks the rest of a hostile server's text.
std::size_t Text::MaxShownGlyphs(const Key& key) const {
  float size = key.overflow == TextOverflow::Shrink ? std::min(key.minFontSize, key.fontSize) : key.fontSize;
  float lineHeight = TextMetrics(RendererOf(*this), face).lineHeight * size * key.lineSpacing;
  if (!(size > 0) || !(lineHeight > 0)) return std::string::npos;
  const float lineWidth = key.wrap && key.width > 0 ? std::min(key.width, kCanvasWidth) : kCanvasWidth;
  double perLine = std::ceil(lineWidth / (0.1f * size)) + 1;
  double lines = std::ceil(kScreens * kCanvasHeight / lineHeight);
  return static_cast<std::size_t>(std::min(perLine * lines, 1e9));
}

Text::Key Text::MakeKey(float width, float height, TextOverflow mode) const {
  return {text, face, fontSize, minFontSize, lineSpacing, width, height, mode, wrap, richText};
}

const Text::Layout& Text::Cached(const Key& key) const {
  for (size_t i = 0; i < cache_.size(); ++i) {
    if (cache_[i].first == key) {
      if (i > 0) std::swap(cache_[i], cache_[0]);
      return cache_[0].second;
    }
  }
  Layouter layouter(RendererOf(*this), key.text, key.face, key.richText, MaxShownGlyphs(key));
  Layout layout;
  switch (key.overflow) {
    case TextOverflow::Wrap:
      layout = layouter.Run(key.fontSize, key.width, key.height, key.lineSpacing, key.wrap, false);
      break;
    case TextOverflow::Ellipsis:
      layout = layouter.Run(key.fontSize, key.width, key.height, key.lineSpacing, key.wrap, true);
      break;
    case TextOverflow::Shrink: {
      // The largest whole size step that fits, found by halving; below minFontSize the text is cut instead.
      float lowest = std::min(key.minFontSize, key.fontSize);
      int steps = static_cast<int>(std::floor(key.fontSize - lowest));
      auto sizeAt = [&](int k) { return k >= steps ? lowest : key.fontSize - static_cast<float>(k); };
      int lo = 0, hi = steps;
      if (layouter.Fits(sizeAt(0), key.width, key.height, key.lineSpacing, key.wrap)) {
        hi = 0;
      } else {
        while (lo + 1 < hi) {
          int mid = (lo + hi) / 2;
          if (layouter.Fits(sizeAt(mid), key.width, key.height, key.lineSpacing, key.wrap)) {
            hi = mid;
          } else {
            lo = mid;
          }
        }
      }
      layout = layouter.Run(sizeAt(hi), key.width, key.height, key.lineSpacing, key.wrap, true);
      break;
    }
  }
  cache_.insert(cache_.begin(), {key, std::move(layout)});
  if (cache_.size() > 4) cache_.pop_back();
  return cache_[0].second;
}

const Text::Layout& Text::LayoutIn(float width, float height, TextOverflow mode) const {
  // Compared in place: a frame asks every text shown for its layout, and a key made each time would copy
  // the words.
  for (size_t i = 0; i < cache_.size(); ++i) {
    const Key& k = cache_[i].first;
    if (k.width == width && k.height == height && k.overflow == mode && k.face == face &&
        k.fontSize == fontSize && k.minFontSize == minFontSize && k.lineSpacing == lineSpacing &&
        k.wrap == wrap && k.richText == richText && k.text == text) {
      if (i > 0) std::swap(cache_[i], cache_[0]);
      return cache_[0].second;
    }
  }
  return Cached(MakeKey(width, height, mode));
}

const Text::Layout& Text::CurrentLayout() const {
  Vec2 size = node().Size();
  return LayoutIn(size.x, size.y, overflow);
}

std::string Text::ShownText() const {
  std::string out;
  const Layout& l = CurrentLayout();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    if (i) out += '\n';
    for (auto& r : l.lines[i].runs) out += r.text;
  }
  return out;
}

float Text::PreferredWidth() const { return Cached(MakeKey(-1, -1, TextOverflow::Wrap)).width; }

float Text::PreferredHeight() const {
  return Cached(MakeKey(node().Size().x, -1, TextOverflow::Wrap)).height;
}

float Text::Measure(std::string_view plain) const {
  return MeasureText(RendererOf(*this), plain, face, fontSize);
}

void Text::Populate(DrawList& out, const DrawContext& context) {
  if (text.empty()) return;
  Color base = DrawColor(context);
  if (base.a <= 0) return;
  const Rect& r = context.rect;  // the node's rectangle: its size is the one CurrentLayout() reads
  const Layout& layout = LayoutIn(r.w, r.h, overflow);
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0 ? r.Top() : row == 1 ? r.Center().y + layout.height / 2 : r.y + layout.height;
  float scale = context.Scale(), rotation = context.Rotation();
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - line.width) / 2 : r.Right() - line.width;
    float baseline = top - layout.lineHeight * static_cast<float>(i) - layout.ascent;
    for (const Run& run : line.runs) {
      if (run.text.find_first_not_of(' ') == std::string::npos) continue;
      DrawCommand& cmd = out.emplace_back();
      cmd.kind = DrawCommand::Kind::Text;
      cmd.text = run.text;
      cmd.face = run.face;
      cmd.size = layout.size * scale;
      cmd.rotation = rotation;
      cmd.width = run.width * scale;
      cmd.color = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
      cmd.corners[0] = context.World({x + run.x, baseline});
    }
  }
}

}  // namespace engine::ui
