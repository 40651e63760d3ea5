/*
 * Turns the command line into filled Options or an exit code, after printing any help, version or
 * error text itself. The game and the drive tool share it, and driveTool picks the program name
 * and whether --speed exists.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/app_info.h"
#include "engine/storage/files.h"

namespace app {

std::filesystem::path DefaultDataDir() { return engine::DataFolder::DefaultPath(); }

ParseResult ParseOptions(int argc, char** argv, bool driveTool) {
  Options options;
  std::string dataDir, settings;
  bool version = false;
  CLI::App cli{driveTool ? "pitchfall-drive: the game without a window, driven by commands on standard input"
                         : "Pitchfall: a two-player cricket card game"};
  cli.add_option("--data-dir", dataDir,
                 "folder for the player's data (default: " + DefaultDataDir().string() + ")");
  // A path that isn't an existing file fails the parse and exits with 2; without the flag the path
  // stays empty.
  cli.add_option("--settings", settings, "JSON file with server settings")->check(CLI::ExistingFile);
  cli.add_flag("--version", version, "print the version and exit");
  cli.add_option("--width", options.width, "window width in pixels")->check(CLI::Range(240, 8192));
  cli.add_option("--height", options.height, "window height in pixels")->check(CLI::Range(240, 8192));
  if (driveTool) {
    cli.add_option("--speed", options.speed, "game time runs this many times faster")
        ->check(CLI::Range(0.1, 100.0));
  }
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught first, or asking for help would
    // exit with 2.
    std::fputs(cli.help().c_str(), stdout);
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s: %s (see --help)\n", driveTool ? "pitchfall-drive" : "pitchfall", e.what());
    return {std::nullopt, 2};
  }
  // Looked at after the whole parse, so a bad flag next to --version still exits with 2.
  if (version) {
    std::printf("%s %s\n", driveTool ? "pitchfall-drive" : "pitchfall", Version());
    return {std::nullopt, 0};
  }
  options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
  options.settingsFile = settings;
  return {options, 0};
}

}  // namespace app
