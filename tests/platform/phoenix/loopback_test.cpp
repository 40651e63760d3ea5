// The channels socket and the REST client over real loopback connections: a small channels server answers
// joins, pushes and heartbeats, and can fall silent to make the client abort and reconnect.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/threads.h"
#include "engine/net/beast_http_client.h"
#include "engine/storage/files.h"
#include "platform/phoenix/event_player_socket.h"
#include "platform/phoenix/event_recorder_socket.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/support/device_fixture.h"
#include "support/loopback_server.h"
#include "support/poll.h"

namespace Orvane::Phoenix {
namespace {

using namespace std::chrono_literals;
using pf::test::LoopbackServer;
using pf::test::PollUntil;
using pf::test::WsPeer;

// Echoes both refs so that the client can match the reply to its push. RequestId is dereferenced
// unchecked: the caller must have made sure that it is set. The status is written last and without
// blanks, the form Response::Parse reads.
std::string ReplyFrame(const Response& to, const std::string& status, const std::string& response = "{}") {
  return "[" + (to.ChannelId ? "\"" + *to.ChannelId + "\"" : std::string("null")) + ",\"" + *to.RequestId +
         "\",\"" + to.Topic + "\",\"phx_reply\",{\"response\":" + response + ",\"status\":\"" + status +
         "\"}]";
}

// Answers joins and "ping" pushes (with a tick after each answer); the first connection ignores heartbeats
// when `silentFirst` is set.
struct ChannelsServer {
  explicit ChannelsServer(bool silentFirst) : silentFirst(silentFirst) {}
  // The handler captures this, so the ChannelsServer must outlive the LoopbackServer that is given
  // these options; the tests declare it first.
  LoopbackServer::Options Options() {
    return {.websocket = [this](WsPeer& peer) {
      // Each connection keeps its own number, which decides below whether its heartbeats are
      // answered.
      int connection = ++connections;
      {
        // The test reads lastUpgrade from its own thread, so both sides take the mutex; the
        // counters are atomic instead.
        std::lock_guard lock(mutex);
        lastUpgrade = peer.Upgrade().target;
      }
      while (auto text = peer.Read()) {
        auto frame = Response::Parse(*text);
        // Frames without a ref can't be answered, and ReplyFrame relies on this check.
        if (!frame || !frame->RequestId) continue;
        if (frame->Event == "heartbeat") {
          ++heartbeats;
          if (!(silentFirst && connection == 1)) peer.Send(ReplyFrame(*frame, "ok"));
        } else if (frame->Event == "phx_join") {
          ++joins;
          peer.Send(ReplyFrame(*frame, "ok"));
        } else if (frame->Event == "ping") {
          // Counts over all connections, so a ping after a reconnect goes on with the next number.
          int n = ++pings;
          peer.Send(ReplyFrame(*frame, "ok", R"({"pong":)" + std::to_string(n) + "}"));
          // Sent after the reply, with null refs that make it a server push. A client that has
          // seen the tick has therefore already been sent the pong.
          peer.Send(R"([null,null,")" + frame->Topic + R"(","tick",{"n":)" + std::to_string(n) + "}]");
        }
      }
    }};
  }
  bool silentFirst;
  std::atomic<int> connections{0}, heartbeats{0}, joins{0}, pings{0};
  std::mutex mutex;
  std::string lastUpgrade;
};

class LoopbackTest : public ::testing::Test {
 protected:
  // Hands out plain pointers to the fixture's members. Sockets are created inside the test bodies
  // and are gone before the fixture is.
  SocketEnvironment Environment() {
    SocketEnvironment env;
    env.timers = &timers;
    env.dispatcher = &main;
    env.dataFolder = storage.folder;
    env.makeWebSocket = [this](const std::string& url, const engine::net::Headers& headers) {
      return engine::net::MakeWebSocket(url, headers, main);
    };
    return env;
  }
  // Short waits, so that a missed heartbeat, the reconnect and the rejoin all fit well within the
  // time limit of Poll.
  static Phoenix::Options FastOptions() {
    return Phoenix::Options::Builder()
        .PongTimeout(100ms)
        .ReconnectAfter([](int) { return 50ms; })
        .RejoinChannelAfter([](int) { return 100ms; })
        .Params({{"token", "tok.en"}})
        .Build();
  }
  bool Poll(const std::function<bool()>& done) { return PollUntil(done, &main, 10s); }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  engine::SteadyClock clock;
  // Built from clock, which must therefore stay declared above it.
  engine::TimerService timers{clock};
  engine::MainThreadDispatcher main;
};

TEST_F(LoopbackTest, JoinPushReplyThenAHeartbeatAbortReconnectsAndRejoins) {
  ChannelsServer server(true);
  LoopbackServer loopback(server.Options());
  auto socket = std::make_unique<Socket>(loopback.Url("ws", "/socket"), FastOptions(), Environment());
  auto channel = socket->GetChannel("game:g1");
  std::vector<std::string> ticks;
  std::vector<int> closes;
  channel->On("tick", Channel::TextHandler([&](const std::string& p) { ticks.push_back(p); }));
  socket->OnClose.Add([&](int code) { closes.push_back(code); });
  int joinOks = 0;
  // The hook stays with the join and runs again when the channel rejoins, so a count of 2 shows
  // that the rejoin was answered.
  channel->Join()->ReceiveOk(Push::PlainHook([&] { ++joinOks; }));
  socket->Connect();
  ASSERT_TRUE(Poll([&] { return channel->IsJoined(); }));
  {
    std::lock_guard lock(server.mutex);
    // The socket adds /websocket and the vsn parameter to the URL itself; the token comes from the
    // options' Params.
    EXPECT_EQ(server.lastUpgrade, "/socket/websocket?vsn=2.0.0&token=tok.en");
  }
  std::string pong;
  channel->Push("ping", "{}")->ReceiveOk(Push::TextHook([&](const std::string& p) { pong = p; }));
  // Waiting for the tick is enough for the pong as well, because the server sends the reply first.
  ASSERT_TRUE(Poll([&] { return !ticks.empty(); }));
  EXPECT_EQ(pong, R"({"pong":1})");

  // The first connection never answers a heartbeat: aborted, reconnected, rejoined.
  ASSERT_TRUE(Poll([&] { return server.connections.load() >= 2 && joinOks >= 2 && channel->IsJoined(); }));
  ASSERT_FALSE(closes.empty());
  // 1006 is the WebSocket code for a connection that ended without a close frame, as an aborted
  // one does.
  EXPECT_EQ(closes.front(), 1006);
  channel->Push("ping", "{}");
  ASSERT_TRUE(Poll([&] { return ticks.size() >= 2; }));
  // Answered heartbeats keep the second connection up.
  int heartbeats = server.heartbeats.load();
  // One more heartbeat after the count was taken shows that the connection is still in use; the
  // connection count below shows that it was not replaced.
  ASSERT_TRUE(Poll([&] { return server.heartbeats.load() > heartbeats; }));
  main.Drain();
  EXPECT_EQ(server.connections.load(), 2);
  bool disconnected = false;
  socket->Disconnect();
  // The callback must run even though a disconnect has already been asked for.
  socket->DisconnectAsync([&] { disconnected = true; });
  ASSERT_TRUE(Poll([&] { return disconnected; }));
}

TEST_F(LoopbackTest, ARecordedSessionReplaysToTheSameEvents) {
  ChannelsServer server(false);
  LoopbackServer loopback(server.Options());
  // A session with heartbeats among its pushes, so that recorded refs and replayed refs differ.
  std::vector<std::string> recorded;
  std::filesystem::path cassette;
  {
    auto socket =
        std::make_unique<EventRecorderSocket>(loopback.Url("ws", "/socket"), FastOptions(), Environment());
    auto channel = socket->GetChannel("lobby:ann");
    channel->On("tick", Channel::TextHandler([&](const std::string& p) { recorded.push_back("tick " + p); }));
    channel->Join()->ReceiveOk(Push::PlainHook([&] { recorded.push_back("joined"); }));
    socket->Connect();
    ASSERT_TRUE(Poll([&] { return channel->IsJoined(); }));
    // A heartbeat takes a ref of its own, so the pings recorded after it get refs that the
    // replaying client will not use.
    ASSERT_TRUE(Poll([&] { return server.heartbeats.load() >= 1; }));
    for (int i = 0; i < 2; ++i) {
      std::size_t before = recorded.size();
      channel->Push("ping", "{}")->ReceiveOk(Push::TextHook([&](const std::string& p) {
        recorded.push_back("pong " + p);
      }));
      // Each ping adds two entries, pong and tick. Waiting for both before the next ping keeps the
      // recorded order fixed.
      ASSERT_TRUE(Poll([&] { return recorded.size() >= before + 2; }));
    }
    bool done = false;
    socket->DisconnectAsync([&] { done = true; });
    ASSERT_TRUE(Poll([&] { return done; }));
    cassette = socket->CassettePath();
    auto text = engine::ReadWholeFile(cassette);
    ASSERT_TRUE(text);
    // The session's token is part of the connection URL and must not end up in the file.
    EXPECT_EQ(text->find("tok.en"), std::string::npos);
  }
  // One join plus two pings with two entries each.
  ASSERT_EQ(recorded.size(), 5u);

  std::vector<std::string> replayed;
  auto player = std::make_unique<EventPlayerSocket>(
      "", Phoenix::Options::Builder().Cassette(cassette.filename().string()).Build(), Environment());
  auto channel = player->GetChannel("lobby:ann");
  channel->On("tick", Channel::TextHandler([&](const std::string& p) { replayed.push_back("tick " + p); }));
  int pings = 0;
  // A named std::function, because the reply hook has to call it again for the next ping.
  std::function<void()> ping = [&] {
    // Called after the join and after each pong, three times in all: the counter is 0 and 1 for
    // the two pushes, and at 2 the chain ends.
    if (pings++ == 2) return;
    channel->Push("ping", "{}")->ReceiveOk(Push::TextHook([&](const std::string& p) {
      replayed.push_back("pong " + p);
      ping();
    }));
  };
  channel->Join()->ReceiveOk(Push::PlainHook([&] {
    replayed.push_back("joined");
    ping();
  }));
  player->Connect();
  // Finished alone would not show that the handlers have run, so the number of entries is awaited
  // too.
  ASSERT_TRUE(Poll([&] { return player->Finished() && replayed.size() >= recorded.size(); }));
  main.Drain();
  EXPECT_EQ(replayed, recorded);
  // Still the recording's own connection: the player opened none.
  EXPECT_EQ(server.connections.load(), 1);
}

TEST_F(LoopbackTest, LoginAndRefreshOverHttp) {
  // The handler runs on the server's side while the test thread reads seen, so both lock.
  std::mutex mutex;
  std::vector<pf::test::HttpExchange> seen;
  std::string access = pf::test::TokenFor("ann");
  LoopbackServer loopback({.http = [&](const pf::test::HttpExchange& e) {
    std::lock_guard lock(mutex);
    seen.push_back(e);
    if (e.target == "/api/v1/auth/email/login")
      return pf::test::HttpReply{200, R"({"token":")" + access + R"("})"};
    const std::string* auth = engine::net::FindHeader(e.headers, "Authorization");
    // The refresh succeeds only with the token that login handed out; anything else falls through
    // to the 401. Getting "refresh-1" thus proves that the client sent the right header.
    if (e.target == "/api/v1/auth/token/refresh" && auth && *auth == "Bearer " + access)
      return pf::test::HttpReply{200, R"({"token":"refresh-1"})"};
    return pf::test::HttpReply{401, R"({"status":"error","code":"unauthorized"})"};
  }});
  // A copy of the shipped settings in which just the port is changed, to reach the loopback
  // server.
  auto settings = std::make_shared<OrvaneServerSettings>(ShippedServerSettings());
  settings->apiServerPort = std::to_string(loopback.Port());
  Realtime::OrvaneApiClient client(settings, std::make_shared<engine::net::BeastHttpClient>());
  auto login = client.LoginEmail({"ann@x.test", "pw"});
  EXPECT_NE(login.find(access), std::string::npos);
  // Stored before InitSession, so that the session starts with the token the refresh has to
  // present.
  SessionPreferences::SetAccessToken(access);
  client.InitSession();
  EXPECT_EQ(client.RefreshToken(), R"({"token":"refresh-1"})");
  std::lock_guard lock(mutex);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, R"({"email":"ann@x.test","password":"pw"})");
  EXPECT_EQ(*engine::net::FindHeader(seen[0].headers, "user-agent"), "orvane-client-sdk/2.5.2.0");
  EXPECT_EQ(*engine::net::FindHeader(seen[0].headers, "Content-Type"), "application/json; charset=utf-8");
  // The login goes out before there is a token, so it must carry no Authorization header.
  EXPECT_FALSE(engine::net::FindHeader(seen[0].headers, "Authorization"));
  EXPECT_EQ(seen[1].method, "GET");
}

// A server that takes the connection and never answers holds a REST call for the settings' connection
// time-out, not longer: the blocked window comes back and the caller hears of the time-out.
TEST_F(LoopbackTest, ARestServerThatNeverAnswersTimesOutAfterTheConnectionTimeOut) {
  pf::test::SilentListener silent;
  auto settings = std::make_shared<OrvaneServerSettings>(ShippedServerSettings());
  settings->apiServerPort = std::to_string(silent.Port());
  // In milliseconds, and kept short so that the test does not wait long.
  settings->connectionTimeout = 400;
  Realtime::OrvaneApiClient client(settings);
  auto start = std::chrono::steady_clock::now();
  try {
    client.GetUserProperties();
    // Reached only if the call returns; without it a missing exception would go unnoticed.
    ADD_FAILURE() << "a silent server answered";
  } catch (const engine::net::TransportError& e) {
    EXPECT_EQ(e.GetKind(), engine::net::TransportError::Kind::Timeout) << e.what();
  }
  auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the call did wait, with 50 ms of slack below the 400 set. The upper
  // one leaves room for a slow machine and still catches a call that hangs.
  EXPECT_GE(waited, std::chrono::milliseconds(350));
  EXPECT_LT(waited, std::chrono::seconds(3));
}

}  // namespace
}  // namespace Orvane::Phoenix
