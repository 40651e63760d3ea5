#pragma once
// What a socket can be configured with, assembled with Options::Builder; each unset value takes the socket's
// default. Also the logger interface and its two implementations.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/phoenix/callback_timer.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Orvane::Phoenix {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view kind, std::string_view msg) = 0;
  virtual void Log(std::string_view kind, std::string_view msg, std::string_view data) = 0;
  virtual void Log(std::string_view message) = 0;
};

// One information line per call: "kind - msg - data", "kind - msg", or the message.
class ConsoleLogger final : public ILogger {
 public:
  void Log(std::string_view kind, std::string_view msg) override;
  void Log(std::string_view kind, std::string_view msg, std::string_view data) override;
  void Log(std::string_view message) override;
};

// Writes only while the dispatcher exists, prefixing whether the caller is on the main thread.
class IsMainThreadLogger final : public ILogger {
 public:
  explicit IsMainThreadLogger(const engine::MainThreadDispatcher* dispatcher) : dispatcher_(dispatcher) {}
  void Log(std::string_view kind, std::string_view msg) override;
  void Log(std::string_view kind, std::string_view msg, std::string_view data) override;
  void Log(std::string_view message) override;

 private:
  const engine::MainThreadDispatcher* dispatcher_;
};

// Connection parameters, in order; appended to the address as "&key=value".
using ConnectParams = std::vector<std::pair<std::string, std::string>>;

struct Options {
  static constexpr std::string_view DefaultCassetteDirectory = "Cassettes";

  std::optional<Milliseconds> Timeout;
  std::optional<Milliseconds> PongInterval;
  std::optional<Milliseconds> HeartbeatInterval;
  DelayRule ReconnectAfter;
  DelayRule RejoinChannelAfter;
  std::shared_ptr<ILogger> Logger;
  std::optional<ConnectParams> Params;
  std::optional<std::string> CassetteDirectory;
  std::optional<std::string> Cassette;

  class Builder;
};

class Options::Builder {
 public:
  Builder& Timeout(Milliseconds timeout) {
    opt.Timeout = timeout;
    return *this;
  }
  Builder& PongTimeout(Milliseconds timeout) {
    opt.PongInterval = timeout;
    return *this;
  }
  Builder& HeartbeatInterval(Milliseconds interval) {
    opt.HeartbeatInterval = interval;
    return *this;
  }
  Builder& ReconnectAfter(DelayRule callback) {
    opt.ReconnectAfter = std::move(callback);
    return *this;
  }
  Builder& RejoinChannelAfter(DelayRule callback) {
    opt.RejoinChannelAfter = std::move(callback);
    return *this;
  }
  Builder& Logger(std::shared_ptr<ILogger> logger) {
    opt.Logger = std::move(logger);
    return *this;
  }
  Builder& Params(ConnectParams paramsDict) {
    opt.Params = std::move(paramsDict);
    return *this;
  }
  Builder& CassetteDirectory(std::string path) {
    opt.CassetteDirectory = std::move(path);
    return *this;
  }
  Builder& Cassette(std::string name) {
    opt.Cassette = std::move(name);
    return *this;
  }
  Options Build() { return std::move(opt); }

 private:
  Options opt;
};

}  // namespace Orvane::Phoenix
