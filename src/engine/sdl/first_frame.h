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

  // The record in `file`; empty when there is none. Lines it does not understand, and entries past the
  // limits, are skipped.
  static FirstFrame Read(const std::filesystem::path& file);
  // Replaces `file` with the record (entries past the limits left out); false when it can't be written.
  bool Write(const std::filesystem::path& file) const;
};

}  // namespace engine
