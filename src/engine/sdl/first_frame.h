#pragma once
// What a launch's first frame drew for the first time: its vector art, by resource path and pixel size, and
// its texts. The next launch makes those pixels on the thread that opens the fonts, while SDL loads the GL
// driver, so that its first frame only hands them to the device. The record is a hint: a stale or damaged
// one costs nothing but the pixels made for nothing.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine {

struct FirstFrame {
  std::vector<ArtKey> art;
  std::vector<TextUse> texts;
  bool operator==(const FirstFrame&) const = default;

  static constexpr const char* kFileName = "first-frame.txt";
  // At most this many of each are kept, and texts up to kMaxText bytes.
  static constexpr std::size_t kMaxEntries = 64;
  static constexpr std::size_t kMaxText = 256;
  // What a record read may ask to be made, in pixels: the art's, and the texts' at most (a letter being no
  // wider than the size). A first frame needs a small part of either, even on a large display.
  static constexpr long long kMaxArtPixels = 8'000'000;
  static constexpr long long kMaxTextPixels = 4'000'000;

  // The record in `file`; empty when there is none. Lines it does not understand, and entries past the
  // limits, are skipped, so that a damaged or hostile record costs a launch little.
  static FirstFrame Read(const std::filesystem::path& file);
  // Leaves out the entries past the limits, in order: what Read keeps of what Write wrote.
  void Bound();
  // Replaces `file` with the record (entries past the limits left out); false when it can't be written.
  bool Write(const std::filesystem::path& file) const;
};

}  // namespace engine
