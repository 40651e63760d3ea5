/*
 * Runs the game from parsed flags until its window closes, turning a startup failure into one line
 * on stderr.
 */
#include <cstdio>

#include "app/application.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, false);
  if (!parsed.options) return parsed.exitCode;
  try {
    app::Application application(*parsed.options, false);
    return application.Run();
  } catch (const app::StartupError& e) {
    std::fprintf(stderr, "pitchfall: %s\n", e.what());
    return 1;
  }
}
