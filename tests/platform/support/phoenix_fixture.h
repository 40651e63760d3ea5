/*
 * Lets a test step a Phoenix socket by hand. MakeSocket builds it over Environment, whose hooks
 * lead back to this fixture's clock, dispatcher and list of fake websockets. Run moves the clock
 * and Pump runs the queued work, so the test decides the order of events. Frames go in through
 * Receive, and what the client sent is read with Sent; both use the newest websocket.
 */
#pragma once
// A socket over fake websockets on a hand-stepped clock: the test plays the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/net/fake_websocket.h"
#include "platform/phoenix/socket.h"

namespace pf::test {

class PhoenixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("pf-phoenix-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    sink = engine::log::AddSink(
        [this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::log::RemoveSink(sink);
    std::filesystem::remove_all(folder);
  }

  // Hands out pointers and lambdas into this fixture, so a socket built from it must be destroyed
  // first.
  Orvane::Phoenix::SocketEnvironment Environment() {
    Orvane::Phoenix::SocketEnvironment env;
    env.timers = &timers;
    env.dispatcher = &dispatcher;
    env.dataFolder = folder;
    env.unixMillis = [this] { return unixMillis; };
    env.runningTime = [this] { return clock.Now(); };
    env.makeWebSocket = [this](const std::string& url, const engine::net::Headers& headers) {
      auto ws = std::make_unique<engine::net::FakeWebSocket>(url, headers, dispatcher);
      // Only a plain pointer is kept, as ownership goes to the caller; an entry is valid for as
      // long as the socket keeps that websocket.
      websockets.push_back(ws.get());
      urls.push_back(url);
      return ws;
    };
    return env;
  }

  std::unique_ptr<Orvane::Phoenix::Socket> MakeSocket(Orvane::Phoenix::Options options = {}) {
    return std::make_unique<Orvane::Phoenix::Socket>("ws://127.0.0.1:4000/socket", std::move(options),
                                                     Environment());
  }

  // The socket must have made a websocket before this is called, since back() has no meaning on an
  // empty list.
  engine::net::FakeWebSocket& Server() { return *websockets.back(); }
  // Lets the main thread run what is due.
  void Pump() {
    // Several passes, so that work posted by a task in one drain gets its turn in a later one.
    for (int i = 0; i < 4; ++i) dispatcher.Drain();
  }
  // Steps the clock in small steps, running the main thread after each; answers heartbeats of
  // `heartbeatSocket` when one is set.
  void Run(double seconds, double step = 0.05) {
    double start = clock.Now();
    // Rounded to the nearest count, but at least one: 1 second at 0.05 makes 20 steps, and the
    // 0.02 of Receive makes one.
    int steps = std::max(1, static_cast<int>(seconds / step + 0.5));
    for (int i = 1; i <= steps; ++i) {
      // Each time is worked out from the start, and the last lands on start + seconds, so rounding
      // errors do not pile up and leave a timer just short of due.
      clock.Set(i == steps ? start + seconds : start + i * step);
      Pump();
      if (heartbeatSocket) {
        // Answered with the ref the socket is waiting on, before the clock moves again.
        if (auto ref = heartbeatSocket->PendingHeartbeatRef()) {
          Server().Receive("[null,\"" + *ref +
                           "\",\"phoenix\",\"phx_reply\",{\"response\":{},\"status\":\"ok\"}]");
          Pump();
        }
      }
    }
  }
  void Open() {
    Server().AcceptOpen();
    Pump();
  }
  void Receive(const std::string& frame) {
    Server().Receive(frame);
    // Gives timers and queued work a chance to act on the frame; it also moves the clock by 0.02
    // seconds, which counts in tests that measure time.
    Run(0.02);
  }
  std::vector<std::string> Sent() {
    return websockets.empty() ? std::vector<std::string>{} : Server().Sent();
  }
  std::string Logged() const {
    std::string all;
    for (const auto& line : logged) all += line + "\n";
    return all;
  }

  std::filesystem::path folder;
  Orvane::Phoenix::Socket* heartbeatSocket = nullptr;
  // Wall-clock time, apart from `clock`: Run does not move it, so a test that needs it to pass
  // sets it.
  std::int64_t unixMillis = 1'700'000'000'000;
  // Declared before `timers`, which is built on it and is destroyed first.
  engine::ManualClock clock;
  engine::TimerService timers{clock};
  engine::MainThreadDispatcher dispatcher;
  std::vector<engine::net::FakeWebSocket*> websockets;
  std::vector<std::string> urls;
  std::vector<std::string> logged;
  int sink = 0;
};

}  // namespace pf::test
