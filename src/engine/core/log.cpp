/*
 * Each line goes to the added sinks and then, if it reaches the minimum level, to a coloured
 * stderr logger. One mutex covers all of it, so lines from several threads don't interleave.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct State {
  std::mutex mutex;
  std::map<int, std::function<void(Level, std::string_view)>> sinks;
  int next = 1;
  Level minimum = Level::Info;
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("pitchfall");
};

State& GetState() {
  static State* state = new State();  // lives to the end of the process: pool threads may still log
  return *state;
}

}  // namespace

// Sinks run in the order they were added and get every line, even those below the minimum. They
// run with the mutex held, so a sink must not log, nor add or remove sinks: the mutex isn't
// recursive.
void Write(Level level, std::string_view message) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  for (auto& [id, sink] : s.sinks) sink(level, message);
  if (level < s.minimum) return;
  switch (level) {
    case Level::Debug:
      s.console->debug(message);
      break;
    case Level::Info:
      s.console->info(message);
      break;
    case Level::Warning:
      s.console->warn(message);
      break;
    case Level::Error:
      s.console->error(message);
      break;
  }
}

int AddSink(std::function<void(Level, std::string_view)> sink) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.sinks[s.next] = std::move(sink);
  // Ids count up and aren't reused, so a stale id can't remove a newer sink.
  return s.next++;
}

void RemoveSink(int id) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void SetMinimumLevel(Level level) {
  State& s = GetState();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
  // Filtering is done in Write(). The spdlog logger starts at info and would drop debug lines by
  // itself, so it is opened up to debug whatever the level asked for.
  s.console->set_level(spdlog::level::debug);
}

}  // namespace engine::log
