/*
 * Turns a record of art and texts into tab-separated lines and back. Write escapes the last field
 * of each line, and Read splits the lines, unescapes that field and range-checks the numbers. Read
 * ends with Bound, which applies the pixel budgets; Write checks only counts and text length, so a
 * caller wanting the budgets applied calls Bound first.
 */
#include "engine/sdl/first_frame.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace engine {
namespace {

// One line each: "art <width> <height> <path>" or "text <face> <px> <words>", fields apart by tabs, with
// tabs, line ends and backslashes in the last field escaped.
std::string Escape(std::string_view s) {
  // The backslash itself is escaped too: a backslash followed by the letter t is written as two
  // backslashes and t, and so reads back as those two characters, not as a tab.
  std::string out;
  for (char c : s) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A backslash that ends the field has no partner, so the whole field is refused, as it is for
    // an unknown escape.
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::optional<int> Number(std::string_view s, int low, int high) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole field must be digits with an optional minus: "12x" stops before the x and is
  // refused, as is an empty field.
  if (ec != std::errc() || end != s.data() + s.size() || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

FirstFrame FirstFrame::Read(const std::filesystem::path& file) {
  FirstFrame record;
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(file);
  } catch (const std::exception&) {
    return record;
  }
  // Texts at their limits fit: 64 of 256 bytes, each byte escaped to two, take 32768 bytes.
  if (!bytes || bytes->size() > 64 * 1024) return record;
  std::string_view rest(*bytes);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line end gives npos, and npos + 1 would wrap to 0 and loop forever.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::string_view field[4];
    bool four = true;
    for (int i = 0; i < 3 && four; ++i) {
      const std::size_t tab = line.find('\t');
      four = tab != std::string_view::npos;
      field[i] = line.substr(0, tab);
      if (four) line.remove_prefix(tab + 1);
    }
    if (!four) continue;
    field[3] = line;
    auto last = Unescape(field[3]);
    if (!last || last->empty() || last->size() > kMaxText) continue;
    if (field[0] == "art" && record.art.size() < kMaxEntries) {
      auto w = Number(field[1], 1, 4096), h = Number(field[2], 1, 4096);
      if (w && h) record.art.push_back({std::move(*last), *w, *h});
    } else if (field[0] == "text" && record.texts.size() < kMaxEntries) {
      // The face is checked before the cast, so a damaged number can't become a FontFace outside 0
      // to 2.
      auto face = Number(field[1], 0, 2), px = Number(field[2], 1, 1024);
      if (face && px) record.texts.push_back({std::move(*last), static_cast<FontFace>(*face), *px});
    }
  }
  record.Bound();
  return record;
}

void FirstFrame::Bound() {
  std::erase_if(texts, [](const TextUse& t) { return t.text.empty() || t.text.size() > kMaxText; });
  // Each kept while the pixels asked for so far stay within the budget.
  auto within = [](long long& spent, long long more, long long budget) {
    if (spent + more > budget) return false;
    spent += more;
    return true;
  };
  long long pixels = 0;
  std::erase_if(art, [&](const ArtKey& a) {
    return !within(pixels, static_cast<long long>(a.width) * a.height, kMaxArtPixels);
  });
  // Texts have a budget of their own; ten bytes at 40 px count as 10 * 40 * 40 = 16000.
  pixels = 0;
  std::erase_if(texts, [&](const TextUse& t) {
    return !within(pixels, static_cast<long long>(t.text.size()) * t.px * t.px, kMaxTextPixels);
  });
  if (art.size() > kMaxEntries) art.resize(kMaxEntries);
  if (texts.size() > kMaxEntries) texts.resize(kMaxEntries);
}

bool FirstFrame::Write(const std::filesystem::path& file) const {
  std::string out;
  for (std::size_t i = 0; i < art.size() && i < kMaxEntries; ++i)
    out += "art\t" + std::to_string(art[i].width) + '\t' + std::to_string(art[i].height) + '\t' +
           Escape(art[i].path) + '\n';
  for (std::size_t i = 0; i < texts.size() && i < kMaxEntries; ++i)
    if (texts[i].text.size() <= kMaxText)
      out += "text\t" + std::to_string(static_cast<int>(texts[i].face)) + '\t' + std::to_string(texts[i].px) +
             '\t' + Escape(texts[i].text) + '\n';
  try {
    std::error_code ec;
    // An error here is ignored; only an exception makes the result false.
    std::filesystem::create_directories(file.parent_path(), ec);
    WriteFileAtomically(file, out);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace engine
