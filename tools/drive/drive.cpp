// pitchfall-drive: the real game without a window, reading one command a line from standard input (see
// driver.h). A failed command prints why and exits 1; the end of input exits 0, or 1 when an exception
// reached the frame loop on the way (as in tests).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <poll.h>
#include <unistd.h>

#include "app/application.h"
#include "driver.h"
#include "engine/scene/runtime.h"
#include "hub_fault_commands.h"
#include "previews.h"

namespace {

// The next line of standard input; the game keeps running while none has come, so a script that drives
// several games at once never leaves one of them frozen.
class LineReader {
 public:
  bool Next(std::string& line, drive::Driver*& driver) {
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return true;
      }
      if (closed_) {
        if (buffer_.empty()) return false;
        line = std::move(buffer_);
        buffer_.clear();
        return true;
      }
      pollfd in{STDIN_FILENO, POLLIN, 0};
      if (::poll(&in, 1, 0) <= 0) {
        if (driver) driver->Pump(0.016);
        continue;
      }
      char chunk[4096];
      ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
      if (got <= 0) {
        closed_ = true;
      } else {
        buffer_.append(chunk, static_cast<size_t>(got));
      }
    }
  }

 private:
  std::string buffer_;
  bool closed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, true);
  if (!parsed.options) return parsed.exitCode;
  drive::WatchFailures();
  try {
    auto application = std::make_unique<app::Application>(*parsed.options, true);
    drive::RegisterPreviews(application->Runtime().Scenes());
    application->Start();
    auto driver = std::make_unique<drive::Driver>(*application, std::cout);
    driver->Pump(0.1);
    std::string line;
    int number = 0;
    LineReader reader;
    drive::Driver* pumping = driver.get();
    while (reader.Next(line, pumping)) {
      ++number;
      auto result = drive::ParseLine(line);
      if (!result.error.empty()) {
        std::fprintf(stderr, "line %d: %s\n", number, result.error.c_str());
        return 1;
      }
      if (!result.command) continue;
      // The game closes and starts again on the same data folder, as a player would relaunch it.
      if (result.command->name == "relaunch") {
        pumping = nullptr;
        driver.reset();
        application.reset();
        application = std::make_unique<app::Application>(*parsed.options, true);
        drive::RegisterPreviews(application->Runtime().Scenes());
        application->Start();
        driver = std::make_unique<drive::Driver>(*application, std::cout);
        pumping = driver.get();
        driver->Pump(0.1);
        continue;
      }
      std::string error;
      if (!driver->Run(*result.command, error)) {
        std::fprintf(stderr, "line %d: %s: %s\n", number, line.c_str(), error.c_str());
        // What the screen showed, for a failure seen only in a log.
        std::string ignored;
        std::printf("visible texts at the failure:\n");
        std::fflush(stdout);
        driver->Run({"texts", {}}, ignored);
        return 1;
      }
    }
    std::string error;
    if (!drive::JourneyEndsWithoutFailures(error)) {
      std::fprintf(stderr, "end of input: %s\n", error.c_str());
      return 1;
    }
    return 0;
  } catch (const app::StartupError& e) {
    std::fprintf(stderr, "pitchfall-drive: %s\n", e.what());
    return 1;
  }
}
