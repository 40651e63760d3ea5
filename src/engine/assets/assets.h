#pragma once
// Art, sounds, texts and data by resource path: "Cricket/Cards/Flick_3" names
// assets/Cricket/Cards/Flick_3.svg (or .png). Paths are often built from server text (avatar and logo names),
// so a path that would leave the assets folder loads nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer;

struct Sprite {
  std::string name;  // the file name without extension
  std::string path;  // the resource path it was loaded by
  TexturePtr texture;
  float uv[4] = {0, 0, 1, 1};
  Vec2 size{100, 100};  // natural size in canvas units (an SVG's width and height)
  // Nine-slice borders in canvas units: left, bottom, right, top. All zero draws the sprite stretched.
  float border[4] = {0, 0, 0, 0};
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};
using SpritePtr = std::shared_ptr<Sprite>;

// Vector art by resource path ("UI/Panel.svg") at a size in pixels.
struct ArtKey {
  std::string path;
  int width = 0, height = 0;
  bool operator==(const ArtKey&) const = default;
};

class Assets {
 public:
  // `renderer` may be null (headless tests): sprites then carry sized stand-in textures.
  Assets(std::filesystem::path root, Renderer* renderer);
  ~Assets();

  // nullptr when missing or unsafe. The same path gives the same sprite object.
  SpritePtr LoadSprite(std::string_view path);
  // Every sprite directly inside the folder, sorted by name.
  std::vector<SpritePtr> LoadAllSprites(std::string_view folder);
  // A text or data file, by its path with extension ("Languages/English.txt", "Data/cards.json").
  std::optional<std::string> LoadText(std::string_view path) const;
  // A file's full path when it exists inside the assets folder.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  // A sound by name, looked up under "Sounds/" as .ogg or .wav.
  std::optional<std::filesystem::path> ResolveSound(std::string_view name) const;

  // Re-rasterises cached vector art when the display scale moved by more than a fifth (the host calls this
  // on resize). Sprites keep their identity; only their texture changes.
  void SetPixelsPerUnit(float ppu);
  // Drops cached sprites nobody holds any more.
  int ReleaseUnused();
  // Keeps the pixels of large vector art in this folder once rasterised, by the art's content and size, so a
  // later launch reads them instead of rasterising again. Empty (the default) keeps nothing.
  void SetRasterCache(std::filesystem::path folder) { rasterCache_ = std::move(folder); }
  const std::filesystem::path& Root() const { return root_; }

  // The pixels of vector art at a size, as its first draw makes them (from the raster cache when it keeps
  // them); nullopt for a path outside `root` or art that can't be read. Safe on any thread.
  static std::optional<Image> MakeArtPixels(const std::filesystem::path& root,
                                            const std::filesystem::path& rasterCache, const ArtKey& key);
  // Pixels made ahead of time, each taken by the first draw of that art at that size.
  void AdoptMadeAhead(std::vector<std::pair<ArtKey, Image>> art);
  // Frees what was made ahead and no draw took.
  void DropMadeAhead();
  // While on, the art handed to the renderer is noted, in order.
  void NoteMadeArt(bool on);
  std::vector<ArtKey> TakeMadeArt();

 private:
  struct Source {
    std::filesystem::path file;
    bool vector = false;
    float rasterPpu = 0;  // the scale the texture was made at
  };
  bool Rasterize(Sprite& sprite, Source& source);
  std::filesystem::path root_;
  Renderer* renderer_;
  float ppu_ = 1;
  std::filesystem::path rasterCache_;
  std::map<std::string, SpritePtr, std::less<>> cache_;
  std::map<std::string, Source, std::less<>> sources_;
  // Art made ahead and art noted as made, shared with the sprites' textures, which may outlive this.
  struct Memo;
  std::shared_ptr<Memo> memo_;
};

// The natural size of an SVG in canvas units: its width and height attributes, else its viewBox; nullopt when
// neither is readable.
std::optional<Vec2> SvgNaturalSize(std::string_view svg);

// Lexically joins `relative` below `base`; nullopt when it is absolute or climbs out with "..".
std::optional<std::filesystem::path> SafeResourcePath(const std::filesystem::path& base,
                                                      std::string_view relative);

}  // namespace engine
