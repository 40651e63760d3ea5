/*
 * Finds art, text and sounds below a root folder and turns art into sprites that are cached by
 * path. LoadSprite resolves a file and Rasterize gives the sprite its size and texture: bitmaps
 * are decoded at once, while vector art gets a deferred texture that makes its pixels at first
 * draw. Those pixels come from art made ahead, from the raster cache on disk or from a fresh
 * rasterising, in that order. cache_ and sources_ share their keys, so that a change of display
 * scale can redo vector sprites in place. Without a renderer only sizes are worked out.
 */
#include "engine/assets/assets.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/image_library.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Sprites this large would not fit a texture on common devices; art is never meant to be.
constexpr int kMaxRasterSide = 4096;
// How far the display scale may drift before vector art is rasterised again.
constexpr float kRescaleRatio = 1.2f;

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A screen's art is dozens of small files read one after another, on the frame that loads the screen.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char chunk[16384];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, got);
  // fread returns 0 both at the end and on an error, so a partly read file is told apart here. An
  // empty file gives an empty string, not nothing.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  return text;
}

// A length in user units: a plain number or px. Other units and percentages say nothing about the size.
std::optional<float> ParseLength(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  if (EndsWith(v, "px")) v.remove_suffix(2);
  float out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole text must be used up: "24px" gives 24, while "50%" and "2em" leave a rest and give
  // nothing. Written as !(out > 0) so that NaN is refused along with zero and negatives.
  if (ec != std::errc() || end != v.data() + v.size() || !(out > 0)) return std::nullopt;
  return out;
}

// The PNG header carries the size; headless runs read just that.
std::optional<Vec2> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(sig, sig + 8, h) || std::string_view(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
    return std::nullopt;
  // Reads four bytes, highest first, whatever the machine's own order: 0, 0, 1, 44 is 300. Width
  // sits at byte 16 and height at 20, right after the chunk name checked above.
  auto be = [&](int at) {
    return static_cast<float>((std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) |
                              (std::uint32_t{h[at + 2]} << 8) | std::uint32_t{h[at + 3]});
  };
  return Vec2{be(16), be(20)};
}

// The caller keeps `surface` and must free it. When the conversion fails a default Image comes
// back.
Image SurfaceToImage(SDL_Surface* surface) {
  Image img;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad rows: pitch can be more than width * 4, while Image
  // packs them tightly.
  for (int y = 0; y < img.height; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::copy(row, row + static_cast<std::ptrdiff_t>(img.width) * 4,
              img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * img.width * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

// Vector art at least this many pixels is kept in the raster cache.
constexpr int kCachedRasterPixels = 256 * 256;
// Opens each cache file, followed by width and height and then the pixels. ReadRaster refuses a
// file with another opening, so a change of layout needs a new value here.
constexpr std::string_view kRasterMagic = "PFRGBA1\n";

// The name holds a hash of the art's text as well as the size, so edited art or another scale gets
// its own file rather than old pixels.
fs::path RasterCacheFile(const fs::path& folder, std::string_view svg, int w, int h) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the art's text
  for (unsigned char c : svg) hash = (hash ^ c) * 1099511628211ull;
  // 16 hex digits, two ints of at most 11 characters and 7 fixed characters make 45, so the name
  // fits.
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(hash), w, h);
  return folder / name;
}

// Pixels kept by an earlier run; nothing when the file is missing or not exactly what was asked for.
std::optional<Image> ReadRaster(const fs::path& file, int w, int h) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string magic(kRasterMagic.size(), '\0');
  std::int32_t size[2] = {0, 0};
  // The size is read in the machine's own byte order, just as WriteRaster writes it.
  if (!in.read(magic.data(), static_cast<std::streamsize>(magic.size())) || magic != kRasterMagic ||
      !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] != w || size[1] != h)
    return std::nullopt;
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  // Too few pixels fail the read and bytes left over fail the peek, so only a file of the exact
  // length is used.
  if (!in.read(reinterpret_cast<char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size())) ||
      in.peek() != std::char_traits<char>::eof())
    return std::nullopt;
  return image;
}

// Written beside and renamed into place, so a reader never sees half a file; a cache that can't be written
// only costs the next run the rasterising.
void WriteRaster(const fs::path& file, const Image& image) {
  // Errors are collected here instead of thrown. If the folder can't be made, opening the file
  // below fails and nothing is kept.
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    const std::int32_t size[2] = {image.width, image.height};
    out.write(kRasterMagic.data(), static_cast<std::streamsize>(kRasterMagic.size()));
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(image.rgba.data()),
              static_cast<std::streamsize>(image.rgba.size()));
    if (!out) {
      // Closed first, since some systems refuse to delete an open file.
      out.close();
      fs::remove(part, ec);
      return;
    }
  }
  // The stream's scope has ended by now, so the data is flushed and the file closed before it
  // takes its final name.
  fs::rename(part, file, ec);
  if (ec) fs::remove(part, ec);
}

// Vector art's pixels at a size: kept ones when the cache has them, else rasterised (and kept when large).
std::optional<Image> VectorPixels(const fs::path& file, const fs::path& cache, int w, int h) {
  auto svg = ReadFile(file);
  if (!svg) return std::nullopt;
  // Large art takes long to rasterise (a full-screen backdrop, tens of milliseconds): its pixels are kept
  // by content and size.
  const bool cached = !cache.empty() && w * h >= kCachedRasterPixels;
  const fs::path kept = cached ? RasterCacheFile(cache, *svg, w, h) : fs::path();
  if (cached)
    if (auto image = ReadRaster(kept, w, h)) return image;
  // SDL reads straight from the string's memory without copying it, so `svg` must stay alive until
  // the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
  const ImageFunctions* img = ImageLibrary();
  SDL_Surface* raster = rw && img ? img->LoadSizedSVG_RW(rw, w, h) : nullptr;
  // The loader leaves the stream open, so it is closed here whether or not the art could be read.
  if (rw) SDL_RWclose(rw);
  if (!raster) {
    log::Warn("cannot load {}: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }
  Image image = SurfaceToImage(raster);
  SDL_FreeSurface(raster);
  if (cached) WriteRaster(kept, image);
  return image;
}

// Rounds to whole pixels and keeps a side between 1 and 4096: at 1.5 pixels per unit 33 units give
// 50, and 0.2 units still give 1.
int Pixels(float units, float ppu) {
  return std::clamp(static_cast<int>(std::lround(units * ppu)), 1, kMaxRasterSide);
}

}  // namespace

// Joins a relative path to `base`, or gives nothing when it is empty, absolute or climbs above the
// base. It works on the text alone, so the file need not exist. "a/../b.svg" becomes base/b.svg,
// while "a/../../b.svg" is refused.
std::optional<fs::path> SafeResourcePath(const fs::path& base, std::string_view relative) {
  // A zero character would end the name early once it is passed on as a C string.
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_path()) return std::nullopt;
  fs::path out;
  int depth = 0;
  for (const fs::path& part : rel.lexically_normal()) {
    if (part == "..") {
      // Normalising leaves ".." only at the front, where the depth is still 0, so it is refused
      // here.
      if (--depth < 0) return std::nullopt;
      out = out.parent_path();
    } else if (part != "." && !part.empty()) {
      out /= part;
      ++depth;
    }
  }
  return base / out;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One `name="value"` (or single-quoted) attribute starting at `at`; the value ends at either quote.
struct Attribute {
  // Views into the tag's text, valid only as long as that text is.
  std::string_view name, value;
  std::size_t end = 0;  // just past the closing quote
};
// Gives nothing when the name, the equals sign or either quote is missing; the caller then moves
// on by one character. Spaces around the equals sign are allowed: width = "24" gives the name
// width and the value 24.
std::optional<Attribute> AttributeAt(std::string_view tag, std::size_t at) {
  std::size_t i = at;
  while (i < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[i])) != 0 || tag[i] == '-' ||
                            tag[i] == ':' || tag[i] == '_'))
    ++i;
  if (i == at) return std::nullopt;
  Attribute a;
  a.name = tag.substr(at, i - at);
  while (i < tag.size() && IsSpace(tag[i])) ++i;
  if (i >= tag.size() || tag[i] != '=') return std::nullopt;
  ++i;
  while (i < tag.size() && IsSpace(tag[i])) ++i;
  if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
  const std::size_t from = ++i;
  while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
  if (i >= tag.size()) return std::nullopt;
  a.value = tag.substr(from, i - from);
  a.end = i + 1;
  return a;
}

}  // namespace

// Size in user units from the root tag: width and height when both can be read, else the viewBox,
// helped by whichever of the two is there.
std::optional<Vec2> SvgNaturalSize(std::string_view svg) {
  // The root element: "<svg" followed by a space or the tag's end.
  std::size_t open = 0;
  for (;; open += 4) {
    open = svg.find("<svg", open);
    if (open == std::string_view::npos) return std::nullopt;
    // Passes over longer names that merely begin with "<svg"; the search goes on after the four
    // characters.
    if (open + 4 < svg.size() && (IsSpace(svg[open + 4]) || svg[open + 4] == '>')) break;
  }
  std::size_t close = svg.find('>', open + 4);
  const std::string_view tag =
      svg.substr(open + 4, close == std::string_view::npos ? svg.npos : close - open - 4);
  std::optional<float> w, h;
  std::optional<Vec2> box;
  // Attribute names count after a space only, so "stroke-width" is not "width".
  for (std::size_t i = 0; i < tag.size();) {
    std::optional<Attribute> a;
    if (IsSpace(tag[i])) a = AttributeAt(tag, i + 1);
    if (!a) {
      ++i;
      continue;
    }
    i = a->end;
    if (a->name == "width") {
      w = ParseLength(a->value);
    } else if (a->name == "height") {
      h = ParseLength(a->value);
    } else if (a->name == "viewBox") {
      std::string value(a->value);
      // The four numbers may be parted by commas or spaces, so "0,0,24,24" reads like "0 0 24 24".
      // The first two are the origin and are read only to get past them.
      std::replace(value.begin(), value.end(), ',', ' ');
      std::istringstream in(value);
      float x, y, bw, bh;
      if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) box = Vec2{bw, bh};
    }
  }
  if (w && h) return Vec2{*w, *h};
  // Width 48 with a box of 24 by 12 gives 48 by 24. A width of "100%" counts as not given, so
  // without a height the box alone decides.
  if (box) {
    // One given length scales the box's proportions.
    if (w) return Vec2{*w, *w * box->y / box->x};
    if (h) return Vec2{*h * box->x / box->y, *h};
    return box;
  }
  return std::nullopt;
}

// Art made ahead of its first draw, and the art made since noting began.
struct Assets::Memo {
  std::vector<std::pair<ArtKey, Image>> ahead;
  bool noting = false;
  std::vector<ArtKey> made;

  // Hands the pixels over and forgets them, so they serve one texture. Path and size must both
  // match; a size changed since means rasterising anew.
  std::optional<Image> Take(const ArtKey& key) {
    for (auto it = ahead.begin(); it != ahead.end(); ++it) {
      if (it->first == key) {
        Image image = std::move(it->second);
        ahead.erase(it);
        return image;
      }
    }
    return std::nullopt;
  }
  void Note(const ArtKey& key) {
    if (noting) made.push_back(key);
  }
};

// Makes pixels for a key without touching the Assets' own members; the result can be given to
// AdoptMadeAhead. The limits on the sides also keep width times height within an int.
std::optional<Image> Assets::MakeArtPixels(const fs::path& root, const fs::path& rasterCache,
                                           const ArtKey& key) {
  auto file = SafeResourcePath(root, key.path);
  if (!file || file->extension() != ".svg" || key.width < 1 || key.height < 1 || key.width > kMaxRasterSide ||
      key.height > kMaxRasterSide)
    return std::nullopt;
  return VectorPixels(*file, rasterCache, key.width, key.height);
}

// Replaces what was adopted before and not yet taken.
void Assets::AdoptMadeAhead(std::vector<std::pair<ArtKey, Image>> art) { memo_->ahead = std::move(art); }

void Assets::DropMadeAhead() {
  memo_->ahead.clear();
  // clear() frees the images; this asks for the list's own memory back as well.
  memo_->ahead.shrink_to_fit();
}

void Assets::NoteMadeArt(bool on) { memo_->noting = on; }

// Leaves the list empty, and noting stays on or off as it was.
std::vector<ArtKey> Assets::TakeMadeArt() { return std::exchange(memo_->made, {}); }

Assets::Assets(fs::path root, Renderer* renderer)
    : root_(std::move(root)),
      renderer_(renderer),
      ppu_(renderer ? renderer->PixelsPerUnit() : 1),
      memo_(std::make_shared<Memo>()) {
  // Later code divides by the scale an image was made at, so it must stay above 0.
  if (ppu_ <= 0) ppu_ = 1;
}

Assets::~Assets() = default;

std::optional<fs::path> Assets::Resolve(std::string_view path) const {
  auto full = SafeResourcePath(root_, path);
  // With an error code a missing or unreadable file gives false instead of throwing.
  std::error_code ec;
  if (!full || !fs::is_regular_file(*full, ec)) return std::nullopt;
  return full;
}

// The cache key is the path as written, so "ball" and "ball.svg" are two sprites even when they
// come from one file. Failures are not cached, so the next call tries again.
SpritePtr Assets::LoadSprite(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::optional<fs::path> file;
  if (EndsWith(path, ".svg") || EndsWith(path, ".png")) {
    file = Resolve(path);
  } else {
    std::string p(path);
    // Without an extension, vector art wins over a bitmap of the same name.
    file = Resolve(p + ".svg");
    if (!file) file = Resolve(p + ".png");
  }
  if (!file) return nullptr;
  Source source{*file, file->extension() == ".svg", 0};
  auto sprite = std::make_shared<Sprite>();
  sprite->name = file->stem().string();
  sprite->path = std::string(path);
  if (!Rasterize(*sprite, source)) return nullptr;
  // Both maps get the same key; SetPixelsPerUnit and ReleaseUnused look entries up from one in the
  // other.
  cache_.emplace(std::string(path), sprite);
  sources_.emplace(std::string(path), std::move(source));
  return sprite;
}

// Fills in the sprite's size and texture in place, so those who hold the sprite see the change.
// With a renderer, true for vector art means only that its text was read; trouble drawing it shows
// up at first draw.
bool Assets::Rasterize(Sprite& sprite, Source& source) {
  SDL_Surface* surface = nullptr;
  if (source.vector) {
    auto text = ReadFile(source.file);
    if (!text) return false;
    std::optional<Vec2> natural = SvgNaturalSize(*text);
    if (!natural) {
      log::Warn("{}: no width, height or viewBox; sized 100x100", source.file.string());
      natural = Vec2{100, 100};
    }
    sprite.size = *natural;
    int w = Pixels(natural->x, ppu_), h = Pixels(natural->y, ppu_);
    // The scale this art is made for; SetPixelsPerUnit measures drift against it.
    source.rasterPpu = ppu_;
    if (!renderer_) {
      sprite.texture = std::make_shared<SizedTexture>(w, h);
      return true;
    }
    // Rasterised when a screen first draws it: the file is read again then, so nothing waits in memory.
    ArtKey key{source.file.lexically_relative(root_).generic_string(), w, h};
    // The function captures no pointer to Assets, only the shared memo, the renderer and copies of
    // the rest, so the texture can be made after the Assets object is gone.
    sprite.texture =
        std::make_shared<DeferredTexture>(w, h,
                                          [memo = memo_, renderer = renderer_, life = renderer_->Life(),
                                           file = source.file, cache = rasterCache_, key]() -> TexturePtr {
                                            // The renderer is a plain pointer, so its life is
                                            // checked and held before it is used.
                                            LifeHold hold = life.Hold();
                                            if (!hold) return nullptr;
                                            std::optional<Image> image = memo->Take(key);
                                            if (!image)
                                              image = VectorPixels(file, cache, key.width, key.height);
                                            if (!image) return nullptr;
                                            // Noted whether the pixels were made ahead or just
                                            // now, so the list covers both.
                                            memo->Note(key);
                                            return renderer->CreateTexture(*image);
                                          });
    return true;
  } else {
    source.rasterPpu = ppu_;
    if (!renderer_) {
      auto size = PngSize(source.file);
      if (!size) return false;
      sprite.size = *size;
      sprite.texture = std::make_shared<SizedTexture>(static_cast<int>(size->x), static_cast<int>(size->y));
      return true;
    }
    const ImageFunctions* img = ImageLibrary();
    surface = img ? img->Load(source.file.string().c_str()) : nullptr;
    // A bitmap counts one unit per pixel, whatever the display scale.
    if (surface) sprite.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  }
  if (!surface) {
    log::Warn("cannot load {}: {}", source.file.string(), SDL_GetError());
    return false;
  }
  Image image = SurfaceToImage(surface);
  SDL_FreeSurface(surface);
  TexturePtr texture = renderer_->CreateTexture(image);
  if (!texture) return false;
  sprite.texture = std::move(texture);
  return true;
}

std::vector<SpritePtr> Assets::LoadAllSprites(std::string_view folder) {
  std::vector<SpritePtr> out;
  auto dir = SafeResourcePath(root_, folder);
  std::error_code ec;
  if (!dir || !fs::is_directory(*dir, ec)) return out;
  // The set drops doubles, so ball.svg and ball.png give one sprite, and it puts names in a fixed
  // order, which directory listing does not promise.
  std::set<std::string> stems;
  for (const auto& entry : fs::directory_iterator(*dir, ec)) {
    auto ext = entry.path().extension();
    if (entry.is_regular_file(ec) && (ext == ".svg" || ext == ".png"))
      stems.insert(entry.path().stem().string());
  }
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const std::string& stem : stems)
    if (auto sprite = LoadSprite(prefix + stem)) out.push_back(std::move(sprite));
  return out;
}

// An empty file gives an empty string; a missing or unreadable one gives nothing.
std::optional<std::string> Assets::LoadText(std::string_view path) const {
  auto file = Resolve(path);
  return file ? ReadFile(*file) : std::nullopt;
}

// `name` comes without an extension, and .ogg is tried before .wav.
std::optional<fs::path> Assets::ResolveSound(std::string_view name) const {
  std::string base = "Sounds/" + std::string(name);
  if (auto f = Resolve(base + ".ogg")) return f;
  return Resolve(base + ".wav");
}

void Assets::SetPixelsPerUnit(float ppu) {
  // Written this way round so that NaN is refused too.
  if (!(ppu > 0)) return;
  ppu_ = ppu;
  for (auto& [path, source] : sources_) {
    // A bitmap's pixels do not depend on the scale.
    if (!source.vector) continue;
    float ratio = ppu / source.rasterPpu;
    // Compared with the scale the art was made at, not the last one set, so small changes add up:
    // from 1, going to 1.1 keeps the pixels and going on to 1.25 makes them again.
    if (ratio < kRescaleRatio && ratio > 1 / kRescaleRatio) continue;
    auto it = cache_.find(path);
    if (it == cache_.end()) continue;
    Sprite& sprite = *it->second;
    TexturePtr previous = sprite.texture;
    if (!Rasterize(sprite, source)) sprite.texture = previous;  // a blurry sprite beats a missing one
  }
}

int Assets::ReleaseUnused() {
  int released = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 means that the cache is the only holder left.
    if (it->second.use_count() == 1) {
      // Done first, because the key belongs to the cache entry that is erased next.
      sources_.erase(it->first);
      it = cache_.erase(it);
      ++released;
    } else {
      ++it;
    }
  }
  return released;
}

}  // namespace engine
