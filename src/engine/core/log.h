#pragma once
// The engine's console log. Game code logs through these so that tests can capture lines and so that
// nothing includes spdlog outside the engine.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);

// A test or the drive tool can watch every line. Returns an id for RemoveSink.
int AddSink(std::function<void(Level, std::string_view)> sink);
void RemoveSink(int id);
void SetMinimumLevel(Level level);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine::log
