#include "platform/phoenix/options.h"

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"

namespace Orvane::Phoenix {

void ConsoleLogger::Log(std::string_view kind, std::string_view msg) {
  engine::log::Info("{} - {}", kind, msg);
}

void ConsoleLogger::Log(std::string_view kind, std::string_view msg, std::string_view data) {
  engine::log::Info("{} - {} - {}", kind, msg, data);
}

void ConsoleLogger::Log(std::string_view message) { engine::log::Info("{}", message); }

void IsMainThreadLogger::Log(std::string_view kind, std::string_view msg) {
  Log(fmt::format("{} - {}", kind, msg));
}

void IsMainThreadLogger::Log(std::string_view kind, std::string_view msg, std::string_view data) {
  Log(fmt::format("{} - {} - {}", kind, msg, data));
}

void IsMainThreadLogger::Log(std::string_view message) {
  if (!dispatcher_) return;
  engine::log::Info(" ===> is main thread - {}\n ## {}", dispatcher_->IsMainThread() ? "True" : "False",
                    message);
}

}  // namespace Orvane::Phoenix
