#pragma once
// A socket that opens no connection: it loads a cassette and plays the recorded server side back into itself
// on the recorded clock. Open, close and error events and every received frame reach the subscribers and
// channels as if the server had sent them; recorded "button" and "input" actions reach OnReplay. Whatever the
// client sends is dropped.
//
// Replies are matched to the client's new pushes by topic, event and order: a recorded reply to the n-th
// "join" on a topic carries, when played, the ref of the n-th such push made now, so recordings that held
// heartbeats (which took refs the replay never takes) still replay. A reply whose push has not been made yet
// waits for it.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/phoenix/game_play_cassette.h"
#include "platform/phoenix/socket.h"

namespace Orvane::Phoenix {

class EventPlayerSocket final : public Socket {
 public:
  EventPlayerSocket(std::string endpoint, Phoenix::Options options,
                    SocketEnvironment environment = SocketEnvironment::Current());
  ~EventPlayerSocket() override;

  using Socket::CleanupAsync;
  void CleanupAsync() override;
  void CleanupAsync(std::function<void()> callback) override;
  void Connect() override;
  using Socket::ConnectAsync;
  // Loads the cassette on a pool thread and starts playing; `ended` runs on the main thread once the first
  // events have been handed over (or loading failed).
  void ConnectAsync(std::function<void()> ended) override;
  void Push(std::string msg) override;
  // Open between a played open and a played close, so that channels push as they did in the recording.
  SocketState State() const override { return open_ ? SocketState::Open : SocketState::Closed; }

  std::vector<std::filesystem::path> GetCassettes() const;
  void SetCassette(std::string cassette) { CassetteName = std::move(cassette); }
  bool Finished() const { return finished_.load(); }

  const std::filesystem::path CassetteDirectory;
  std::string CassetteName;
  GamePlayCassette Cassette;
  std::atomic<int> Current{0};
  bool IsInvited = false;
  std::atomic<bool> ExceptionOccurred{false};

 private:
  using PushKey = std::tuple<std::string, std::string, int>;

  void Load();
  void Fail(const std::string& message);
  void ProcessEvent();
  void HandOver(const CassetteEvent& evt);
  void InvokeAction(const CassetteEvent& evt);
  void Receive(const std::string& frame);
  void Deliver(const std::string& frame);
  std::string Rewrite(const std::string& frame) const;
  bool Matched(const std::optional<std::string>& recordedRef) const;

  std::vector<CassetteEvent> replayEvents_;
  FixedCallbackTimer nextEventTimer_;
  FixedCallbackTimer loadTimer_;
  std::function<void()> ended_;
  std::atomic<bool> finished_{false};
  std::atomic<bool> stopped_{false};
  std::atomic<bool> open_{false};
  // Main thread only.
  std::map<std::string, PushKey> recordedPushes_;
  std::map<PushKey, std::string> newRefs_;
  std::map<std::pair<std::string, std::string>, int> pushesMade_;
  std::vector<std::string> waiting_;
};

}  // namespace Orvane::Phoenix
