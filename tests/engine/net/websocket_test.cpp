/*
 * Runs the real WebSocket client against servers on the loopback interface and checks the order,
 * thread and content of what it raises. Open, error and close events arrive while the test polls
 * the fixture's dispatcher, whereas messages wait until DispatchMessageQueue is called. A Recorder
 * turns all of them into lines of text on the client's side, and a ServerLog, shared with the
 * server's handler, holds what the other end saw. A log has to be declared before the server that
 * writes to it, and a Recorder after the client it listens to.
 */
#include "engine/net/websocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/dispatcher.h"
#include "support/loopback_server.h"
#include "support/poll.h"

namespace engine::net {
namespace {

using pf::test::LoopbackServer;
using pf::test::PollUntil;
using pf::test::WsPeer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Everything a client raised, as "open", "error", "close 1000" and "message <text>", with the thread check.
struct Recorder {
  // The handlers keep this Recorder's address and are not removed again, so it must not be moved
  // or copied, and the client must raise nothing once it is gone.
  explicit Recorder(WebSocket& ws, MainThreadDispatcher& main) {
    auto note = [this, &main](std::string line) {
      // Once set, the flag stays set, so a single check at the end of a test covers every event
      // before it.
      if (!main.IsMainThread()) offMain = true;
      lines.push_back(std::move(line));
    };
    ws.OnOpen.Add([note] { note("open"); });
    ws.OnError.Add([this, note](const std::string& text) {
      lastError = text;
      note("error");
    });
    ws.OnClose.Add([note](int code) { note("close " + std::to_string(code)); });
    ws.OnMessage.Add([note](const Bytes& data) { note("message " + std::string(data.begin(), data.end())); });
  }
  bool Saw(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Looks at the last line only: a message dispatched after the close makes this false again, so
  // wait for it before dispatching what is left in the queue.
  bool Closed() const { return !lines.empty() && lines.back().starts_with("close"); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& line : lines) {
      // The prefix "message " is 8 characters long, so "message first" gives "first".
      if (line.starts_with("message ")) messages.push_back(line.substr(8));
    }
    return messages;
  }

  std::vector<std::string> lines;
  std::string lastError;
  bool offMain = false;
};

// What the server side of the connections observed.
struct ServerLog {
  // Guards closeCodes and token, which the server's handler writes while the test runs. The
  // counter is atomic so that a test can poll it without the lock.
  std::mutex mutex;
  std::vector<int> closeCodes;
  std::string token;
  std::atomic<int> ended{0};

  void End(const WsPeer& peer) {
    std::lock_guard lock(mutex);
    closeCodes.push_back(peer.PeerCloseCode());
    // Counted after the code is stored, so a test that sees the new count and then takes the lock
    // finds the code there.
    ++ended;
  }
};

// Echoes every message; "drop" cuts the connection, "pair" answers with two frames and a close 4000.
LoopbackServer::Options EchoServer(ServerLog& log) {
  // The handler holds the log by reference, so the log must outlive the server.
  return {.websocket = [&log](WsPeer& peer) {
    if (const std::string* token = FindHeader(peer.Upgrade().headers, "X-Token")) {
      std::lock_guard lock(log.mutex);
      log.token = *token;
    }
    // Neither "drop" nor "pair" leaves the loop. It ends when Read gives no further message, and
    // the end is then logged in the same way for a cut connection and a closed one.
    while (auto message = peer.Read()) {
      if (*message == "drop") {
        peer.Drop();
      } else if (*message == "pair") {
        peer.Send("first");
        peer.Send("second");
        peer.Close(4000);
      } else {
        peer.Send(*message);
      }
    }
    log.End(peer);
  }};
}

class WebSocketTest : public ::testing::Test {
 protected:
  std::unique_ptr<WebSocket> Make(const std::string& url, WebSocketOptions options = {},
                                  Headers headers = {}) {
    return MakeWebSocket(url, std::move(headers), main, std::move(options));
  }
  // Passing the dispatcher lets queued events be raised during the wait. Tests that wait for the
  // server's side alone call PollUntil without it, which leaves the client's events queued.
  bool Poll(auto&& done) { return PollUntil(done, &main); }
  // Also stops waiting on a close, so a failed attempt reports its error at once instead of using
  // up the poll's time. It returns void because the ASSERT macros require that.
  void Open(WebSocket& ws, Recorder& recorder) {
    ws.Connect();
    ASSERT_TRUE(Poll([&] { return recorder.Saw("open") || recorder.Closed(); }));
    ASSERT_TRUE(ws.IsOpen()) << recorder.lastError;
  }
  // Dispatches until `count` messages have been raised.
  bool Receive(WebSocket& ws, Recorder& recorder, size_t count) {
    // Polling the dispatcher alone would never raise a message, so each round empties the message
    // queue as well. One round may bring more than count, and callers compare the exact list where
    // that matters.
    return Poll([&] {
      ws.DispatchMessageQueue();
      return recorder.Messages().size() >= count;
    });
  }

  // A fixture member, so it outlives the clients, which are locals of the test bodies and refer to
  // it.
  MainThreadDispatcher main;
};

TEST_F(WebSocketTest, OpensEchoesInOrderAndClosesWithTheHandshake) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  auto ws = Make(server.Url("ws", "/socket/websocket?vsn=2.0.0"), {}, {{"X-Token", "abc"}});
  Recorder recorder(*ws, main);
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
  EXPECT_FALSE(ws->Send("too early"));

  bool ended = false;
  ws->Connect([&] { ended = true; });
  // A second Connect during an attempt throws and leaves the first one running, which still opens
  // below.
  EXPECT_THROW(ws->Connect(), std::logic_error);
  ASSERT_TRUE(Poll([&] { return recorder.Saw("open"); })) << recorder.lastError;
  EXPECT_EQ(ws->State(), WebSocketState::Open);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(ws->Send("m" + std::to_string(i)));
  ASSERT_TRUE(Receive(*ws, recorder, 20));
  std::vector<std::string> expected;
  expected.reserve(20);
  for (int i = 0; i < 20; ++i) expected.push_back("m" + std::to_string(i));
  EXPECT_EQ(recorder.Messages(), expected);

  bool closed = false;
  ws->Close([&] { closed = true; });
  // Close only starts the handshake: the state is Closing on return and Closed by the time the
  // callback has run.
  EXPECT_EQ(ws->State(), WebSocketState::Closing);
  ASSERT_TRUE(Poll([&] { return closed; }));
  EXPECT_TRUE(ended);
  EXPECT_EQ(recorder.lines.back(), "close 1000");
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
  EXPECT_FALSE(recorder.offMain);
  // The server logs the end on its own time, possibly after the client has reported its close, so
  // wait for the count before reading the log.
  ASSERT_TRUE(PollUntil([&] { return log.ended == 1; }));
  std::lock_guard lock(log.mutex);
  EXPECT_THAT(log.closeCodes, ElementsAre(1000));
  EXPECT_EQ(log.token, "abc");
}

TEST_F(WebSocketTest, FramesReceivedTogetherArriveInOneDispatchAfterTheServersCloseCode) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  auto ws = Make(server.Url("ws"));
  Recorder recorder(*ws, main);
  Open(*ws, recorder);
  ws->Send("pair");
  // The close comes through the dispatcher; the frames wait for a dispatch of the queue.
  ASSERT_TRUE(Poll([&] { return recorder.Closed(); }));
  EXPECT_EQ(recorder.lines.back(), "close 4000");
  // The close does not discard frames that came before it. Both are raised by one call, and the
  // next call finds the queue empty.
  EXPECT_EQ(ws->DispatchMessageQueue(), 2);
  EXPECT_THAT(recorder.Messages(), ElementsAre("first", "second"));
  EXPECT_EQ(ws->DispatchMessageQueue(), 0);
}

TEST_F(WebSocketTest, ServerDropGivesClose1006WithoutError) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  auto ws = Make(server.Url("ws"));
  Recorder recorder(*ws, main);
  Open(*ws, recorder);
  ws->Send("drop");
  ASSERT_TRUE(Poll([&] { return recorder.Closed(); }));
  // The exact list also shows that no "error" precedes the close: an open connection that is lost
  // reports 1006 alone, unlike a failed attempt.
  EXPECT_THAT(recorder.lines, ElementsAre("open", "close 1006"));
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
}

TEST_F(WebSocketTest, AbortFromAnotherThreadThenReconnectAtOnceAndAgainAfterClose) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  auto ws = Make(server.Url("ws"));
  Recorder recorder(*ws, main);
  int ended = 0;
  ws->Connect([&] { ++ended; });
  ASSERT_TRUE(Poll([&] { return ws->IsOpen(); }));

  // Send and Abort are called off the main thread on purpose. Their events must still be raised on
  // it, which offMain checks at the end.
  std::thread heartbeat([&] {
    ws->Send("before abort");
    ws->Abort();
  });
  heartbeat.join();
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
  EXPECT_FALSE(ws->Send("after abort"));
  // The TCP connection is gone at once: the server hears the end without waiting for a reconnect.
  ASSERT_TRUE(PollUntil([&] { return log.ended == 1; }, nullptr, std::chrono::seconds(3)))
      << "the aborted connection is still open on the server's side";

  // Reconnecting straight away, as a socket does: the old connection's close comes first, then the new open.
  ws->Connect([&] { ++ended; });
  // Poll does not dispatch messages, so an echo of "before abort" cannot appear among these lines.
  // If one were left in the queue, Receive below would bring it up.
  ASSERT_TRUE(Poll([&] { return recorder.lines.size() >= 3; }));
  EXPECT_THAT(recorder.lines, ElementsAre("open", "close 1006", "open"));
  // The first connection's callback has run with its close, while the second's waits until that
  // connection ends.
  EXPECT_EQ(ended, 1);
  ws->Send("second life");
  ASSERT_TRUE(Receive(*ws, recorder, 1));
  EXPECT_THAT(recorder.Messages(), ElementsAre("second life"))
      << "nothing of the aborted connection is heard";

  bool closed = false;
  ws->Close([&] { closed = true; });
  ASSERT_TRUE(Poll([&] { return closed; }));
  ws->Connect();
  ASSERT_TRUE(Poll([&] { return ws->IsOpen(); }));
  EXPECT_EQ(server.Connections(), 3);
  // Three connections were made, but the last Connect passes no callback and is still open, so the
  // count stops at two.
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(recorder.offMain);
}

TEST_F(WebSocketTest, SendsFromSeveralThreadsKeepEachThreadsOrder) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  auto ws = Make(server.Url("ws"));
  Recorder recorder(*ws, main);
  Open(*ws, recorder);
  constexpr int kEach = 50;
  std::vector<std::thread> senders;
  for (char name : {'a', 'b'}) {
    // The name is captured by value because the loop variable changes while the thread runs.
    senders.emplace_back([&, name] {
      for (int i = 0; i < kEach; ++i) ws->Send(std::string(1, name) + std::to_string(i));
    });
  }
  // The main thread is the third sender, which makes 3 * 50 = 150 echoes to wait for.
  for (int i = 0; i < kEach; ++i) ws->Send("m" + std::to_string(i));
  for (auto& sender : senders) sender.join();
  ASSERT_TRUE(Receive(*ws, recorder, 3 * kEach));
  for (char name : {'a', 'b', 'm'}) {
    // Threads may interleave freely, so the echoes are split by their first letter and each
    // sender's numbers are checked alone. "a12" gives 12, and comparing numbers avoids "10"
    // sorting before "9".
    std::vector<int> order;
    for (const auto& message : recorder.Messages()) {
      if (message[0] == name) order.push_back(std::stoi(message.substr(1)));
    }
    ASSERT_EQ(order.size(), kEach);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << name;
  }
}

TEST_F(WebSocketTest, SecureConnectionWithTheTestCa) {
  pf::test::TestCa ca;
  ServerLog log;
  auto options = EchoServer(log);
  options.tls = ca.IssueForLoopback();
  LoopbackServer server(std::move(options));
  // The certificate has to match both the address and the name, so each is tried in turn.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    auto ws = Make(server.Url("wss", "/", host), {.caFile = ca.CaFile()});
    Recorder recorder(*ws, main);
    Open(*ws, recorder);
    ws->Send("over tls");
    ASSERT_TRUE(Receive(*ws, recorder, 1));
    ws->Close();
    ASSERT_TRUE(Poll([&] { return recorder.Closed(); }));
    EXPECT_THAT(recorder.lines, ElementsAre("open", "message over tls", "close 1000"));
  }
}

TEST_F(WebSocketTest, FailedAttemptsRaiseErrorThenClose1006) {
  pf::test::TestCa ca;
  pf::test::TestCa stranger;
  ServerLog log;
  auto withCert = [&](pf::test::Certificate cert) {
    auto options = EchoServer(log);
    options.tls = std::move(cert);
    return options;
  };
  // This certificate names the right host but comes from an authority the client is not given. The
  // next one is the reverse: the given authority, but another host name.
  LoopbackServer untrusted(withCert(stranger.IssueForLoopback()));
  LoopbackServer wrongHost(withCert(ca.Issue({"elsewhere.example"})));
  LoopbackServer noUpgrade({.http = [](const pf::test::HttpExchange&) {
    return pf::test::HttpReply{404, "", {}};
  }});
  pf::test::SilentListener silent;
  std::string refused = "ws://127.0.0.1:" + std::to_string(pf::test::UnusedPort());

  struct Case {
    std::string url;
    std::string reason;
  };
  for (const Case& c : {
           Case{refused + "/socket?token=secret", "refused"},
           Case{untrusted.Url("wss", "/?token=secret"), "certificate verify failed"},
           Case{wrongHost.Url("wss", "/?token=secret"), "certificate verify failed"},
           Case{noUpgrade.Url("ws", "/?token=secret"), "declined"},
           Case{"ws://127.0.0.1:" + std::to_string(silent.Port()) + "/?token=secret", "timed out"},
       }) {
    SCOPED_TRACE(c.url);
    // The short limit is there for the silent listener, whose case ends only when the 500 ms run
    // out.
    auto ws = Make(c.url, {.caFile = ca.CaFile(), .connectTimeout = std::chrono::milliseconds(500)});
    Recorder recorder(*ws, main);
    bool ended = false;
    ws->Connect([&] { ended = true; });
    ASSERT_TRUE(Poll([&] { return ended; }));
    EXPECT_THAT(recorder.lines, ElementsAre("error", "close 1006"));
    EXPECT_THAT(recorder.lastError, HasSubstr(c.reason));
    // Each address carries the token in its query, so this fails if an error text repeats the full
    // address.
    EXPECT_THAT(recorder.lastError, Not(HasSubstr("secret")));
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
  }
}

TEST_F(WebSocketTest, DestroyingTheClientEndsItQuietly) {
  ServerLog log;
  LoopbackServer server(EchoServer(log));
  pf::test::SilentListener silent;
  // Declared outside the block because the handlers refer to it and must not outlive it.
  std::vector<std::string> heard;
  {
    auto open = Make(server.Url("ws"));
    auto connecting = Make("ws://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    for (WebSocket* ws : {open.get(), connecting.get()})
      ws->OnClose.Add([&](int) { heard.push_back("close"); });
    open->Connect([&] { heard.push_back("ended"); });
    ASSERT_TRUE(Poll([&] { return open->IsOpen(); }));
    connecting->Connect([&] { heard.push_back("ended"); });
    open->Send("one last thing");
  }
  // Both clients are gone, one while open and one while connecting. Running the dispatcher now
  // shows that nothing left in it reaches their handlers.
  main.Drain();
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(PollUntil([&] { return log.ended == 1; })) << "the server should see the connection go";
}

TEST_F(WebSocketTest, OnlyWsAndWssAddressesAreAccepted) {
  for (const char* url : {"http://127.0.0.1/", "wss//missing-colon", "", "ftp://host/x", "ws://"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(Make(url), std::invalid_argument);
  }
  // The scheme is matched without regard to case. Nothing connects here, so the host need not
  // exist.
  EXPECT_NO_THROW(Make("WSS://example.test:8443/socket/websocket?vsn=2.0.0"));
}

}  // namespace
}  // namespace engine::net
