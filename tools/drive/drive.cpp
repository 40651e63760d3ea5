// pitchfall-drive: the real game without a window, reading one command a line from standard input (see
// driver.h). A failed command prints why and exits 1; the end of input exits 0.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/application.h"
#include "driver.h"
#include "engine/scene/runtime.h"
#include "previews.h"

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, true);
  if (!parsed.options) return parsed.exitCode;
  try {
    auto application = std::make_unique<app::Application>(*parsed.options, true);
    drive::RegisterPreviews(application->Runtime().Scenes());
    application->Start();
    auto driver = std::make_unique<drive::Driver>(*application, std::cout);
    driver->Pump(0.1);
    std::string line;
    int number = 0;
    while (std::getline(std::cin, line)) {
      ++number;
      auto result = drive::ParseLine(line);
      if (!result.error.empty()) {
        std::fprintf(stderr, "line %d: %s\n", number, result.error.c_str());
        return 1;
      }
      if (!result.command) continue;
      // The game closes and starts again on the same data folder, as a player would relaunch it.
      if (result.command->name == "relaunch") {
        driver.reset();
        application.reset();
        application = std::make_unique<app::Application>(*parsed.options, true);
        drive::RegisterPreviews(application->Runtime().Scenes());
        application->Start();
        driver = std::make_unique<drive::Driver>(*application, std::cout);
        driver->Pump(0.1);
        continue;
      }
      std::string error;
      if (!driver->Run(*result.command, error)) {
        std::fprintf(stderr, "line %d: %s: %s\n", number, line.c_str(), error.c_str());
        return 1;
      }
    }
    return 0;
  } catch (const app::StartupError& e) {
    std::fprintf(stderr, "pitchfall-drive: %s\n", e.what());
    return 1;
  }
}
