#pragma once
// Command-line flags of the game and of the drive tool (which adds --speed).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::filesystem::path dataDir;       // the player's data folder
  std::filesystem::path settingsFile;  // optional JSON of server settings
  double speed = 1;                    // drive tool: game time runs this many times faster
  int width = 540;
  int height = 960;
};

struct ParseResult {
  std::optional<Options> options;  // empty: exit with `exitCode` (help, version, or a bad flag)
  int exitCode = 0;
};

// Parses the flags; prints help, the version or one clear error line itself.
ParseResult ParseOptions(int argc, char** argv, bool driveTool);

// $XDG_DATA_HOME/pitchfall, or ~/.local/share/pitchfall.
std::filesystem::path DefaultDataDir();

}  // namespace app
