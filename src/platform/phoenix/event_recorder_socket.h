#pragma once
// A socket that records the session as it goes: every frame sent and received, the websocket's open, close
// and error events and the channel operations, into an in-memory cassette that is written to a file at every
// close. It behaves towards the server and its subscribers exactly like a plain socket.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/phoenix/channel.h"
#include "platform/phoenix/game_play_cassette.h"
#include "platform/phoenix/socket.h"

namespace Orvane::Phoenix {

class EventRecorderSocket;

class EventRecorderChannel final : public Channel {
 public:
  EventRecorderChannel(std::string topic, EventRecorderSocket& socket, std::optional<std::string> opts);

  std::shared_ptr<Phoenix::Push> Join(std::optional<Milliseconds> timeout = std::nullopt) override;
  using Channel::On;
  int On(std::string event, TextHandler handler) override;
  int On(std::string event, PlainHandler handler) override;
  void Off(std::string_view event, std::optional<int> ref = std::nullopt) override;
  using Channel::Push;
  std::shared_ptr<Phoenix::Push> Push(std::string event, std::optional<std::string> payload,
                                      Milliseconds timeout) override;
  using Channel::Leave;
  std::shared_ptr<Phoenix::Push> Leave(Milliseconds timeout) override;

  EventRecorderSocket& RecorderSocket() const { return recorder_; }

 private:
  void Record(std::uint8_t type, const std::string& data);
  EventRecorderSocket& recorder_;
};

class EventRecorderSocket final : public Socket {
 public:
  EventRecorderSocket(std::string endpoint, Phoenix::Options options,
                      SocketEnvironment environment = SocketEnvironment::Current());
  // A socket dropped while its requested close is under way never hears that close: what it recorded is
  // written now.
  ~EventRecorderSocket() override;

  void InitializeCallbacks() override;
  using Socket::ConnectAsync;
  void ConnectAsync(std::function<void()> ended) override { Socket::ConnectAsync(std::move(ended)); }
  void SendHeartBeatMsg() override;
  void RemoveChannel(Channel& channel) override;
  std::shared_ptr<Channel> GetChannel(const std::string& topic,
                                      std::optional<std::string> options = std::nullopt) override;
  void Push(std::string msg) override;

  // Writes the cassette file; a failure is logged and changes nothing else.
  void Write();
  void Record(std::uint8_t type, std::string_view data);
  void Record(std::uint8_t type, std::vector<std::uint8_t> data);

  std::filesystem::path CassettePath() const { return CassetteDirectory / CassetteName; }

  const std::int64_t StartTime;
  const std::filesystem::path CassetteDirectory;
  const std::string CassetteName;
  GamePlayCassette Cassette;

 private:
  // Something was recorded since the file was last written.
  std::atomic<bool> unwritten_{false};
};

// The recordings folder below the data folder: the options' folder, or "Cassettes".
std::filesystem::path CassetteFolder(const SocketEnvironment& environment, const Options& options);

}  // namespace Orvane::Phoenix
