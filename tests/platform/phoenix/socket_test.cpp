/*
 * Drives a Phoenix channel client against a fake server and a hand-moved clock, and checks the
 * exact frames it sends. A typical test makes a socket, takes a channel from it, connects, lets
 * the server open, then feeds in frames with Receive and reads the client's with Sent. Time passes
 * through Run, and queued work is delivered by Pump. Refs count up from 1 on each socket, so
 * adding a send to a test renumbers the replies after it.
 */
#include <gtest/gtest.h>

#include "platform/support/phoenix_fixture.h"
#include "support/failures.h"

namespace Orvane::Phoenix {
namespace {

using pf::test::PhoenixTest;
using namespace std::chrono_literals;

// Builds the server's answer to a push. The response is pasted in as raw JSON, so callers pass
// JSON text, not a bare string. Both refs are quoted, so an empty join ref goes out as "" and not
// as null.
std::string Reply(const std::string& joinRef, const std::string& ref, const std::string& topic,
                  const std::string& status, const std::string& response = "{}") {
  return "[\"" + joinRef + "\",\"" + ref + "\",\"" + topic + "\",\"phx_reply\",{\"response\":" + response +
         ",\"status\":\"" + status + "\"}]";
}

TEST_F(PhoenixTest, JoinBeforeConnectLeavesFirstThenPushesWaitForTheOk) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("lobby:7");
  channel->Join();
  socket->Connect();
  std::vector<std::string> sentAtOpen;
  // Sampled inside the handler, since looking after Open() couldn't show whether the join left
  // before or after the OnOpen listeners ran.
  socket->OnOpen.Add([&] { sentAtOpen = Sent(); });
  Open();
  EXPECT_EQ(sentAtOpen, std::vector<std::string>{R"(["1","1","lobby:7","phx_join",{}])"});
  EXPECT_TRUE(channel->IsJoining());

  channel->Push("a", R"({"x":1})");
  channel->Push("b");
  EXPECT_EQ(Sent().size(), 1u);

  bool joinedWhenHookRan = false;
  channel->JoinPush()->ReceiveOk([&] { joinedWhenHookRan = channel->IsJoined(); });
  Receive(Reply("1", "1", "lobby:7", "ok"));
  EXPECT_TRUE(joinedWhenHookRan);
  // Held back with refs 2 and 3, sent with fresh ones.
  EXPECT_EQ(Sent(), (std::vector<std::string>{R"(["1","1","lobby:7","phx_join",{}])",
                                              R"(["1","4","lobby:7","a",{"x":1}])",
                                              R"(["1","5","lobby:7","b",{}])"}));
}

TEST_F(PhoenixTest, MisuseThrowsWithItsMessage) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("lobby:7");
  // FAIL() leaves the test by a return, not by a throw, so the catch below can't swallow it when
  // Push raises nothing.
  try {
    channel->Push("x");
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "Tried to push x to lobby:7 before joining. Use Channel.Join() before pushing events");
  }
  channel->Join();
  try {
    channel->Join();
    FAIL();
  } catch (const JoinedOnceException& e) {
    EXPECT_STREQ(e.what(), "Tried to join lobby:7  multiple times.");
  }
  EXPECT_EQ(socket->GetChannel("lobby:7", R"({"ignored":1})"), channel);
}

TEST_F(PhoenixTest, PushRepliesRunTheirHooksOnce) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("game:1");
  channel->Join();
  socket->Connect();
  Open();
  Receive(Reply("1", "1", "game:1", "ok"));
  auto push = channel->Push("configs", "{}");
  std::vector<std::string> calls;
  push->ReceiveOk(Push::TextHook([&](const std::string& p) { calls.push_back("text " + p); }))
      .ReceiveOk(Push::PlainHook([&] { calls.push_back("plain"); }))
      .ReceiveError(Push::TextHook([&](const std::string& p) { calls.push_back("error " + p); }));
  Receive(Reply("1", "2", "game:1", "error", R"({"reason":"x"})"));
  Receive(Reply("1", "2", "game:1", "ok"));  // the same ref again: no longer bound
  EXPECT_EQ(calls, std::vector<std::string>{R"(error {"reason":"x"})"});

  auto second = channel->Push("variants");
  second->ReceiveOk(Push::PlainHook([&] { calls.push_back("plain"); }))
      .ReceiveOk(Push::TextHook([&](const std::string& p) { calls.push_back("text " + p); }));
  Receive(Reply("1", "3", "game:1", "ok", R"({"v":1})"));
  // Plain hooks first; a hook attached after the reply runs at once.
  second->ReceiveOk(Push::PlainHook([&] { calls.push_back("late"); }));
  EXPECT_EQ(calls, (std::vector<std::string>{R"(error {"reason":"x"})", "plain", R"(text {"v":1})", "late"}));

  second->Reset();
  channel->Push("x");
  EXPECT_FALSE(second->ResponseId);
}

// Leave() doesn't wait for the server: the channel is closed and off the socket's list when the
// call returns, although no reply has come.
TEST_F(PhoenixTest, LeaveClosesAtOnceAndOnlyThatChannelIsUnregistered) {
  auto socket = MakeSocket();
  auto a = socket->GetChannel("game:1");
  auto b = socket->GetChannel("gp:1:p");
  auto c = socket->GetChannel("lobby:ann");
  socket->Connect();
  Open();
  a->Join();
  Receive(Reply("1", "1", "game:1", "ok"));
  int responseCloses = 0;
  a->On("phx_close", Channel::ResponseHandler([&](const Response&) { ++responseCloses; }));
  auto leave = a->Leave();
  EXPECT_TRUE(a->IsClosed());
  EXPECT_EQ(leave->Response.Status, "timeout");
  EXPECT_EQ(Sent().back(), R"(["1","2","game:1","phx_leave",{}])");
  EXPECT_EQ(responseCloses, 0);
  // b and c have no join ref either, and stay registered.
  EXPECT_EQ(socket->Channels().size(), 2u);
  EXPECT_EQ(socket->FindChannel("gp:1:p"), b);
  EXPECT_EQ(socket->FindChannel("game:1"), nullptr);
  EXPECT_NE(socket->GetChannel("game:1"), a);
}

// A join ref marks one attempt to join. A close carrying the ref of an earlier attempt must not
// end the current one, while an event such as "tick" is passed on even with the old ref.
TEST_F(PhoenixTest, OldJoinRefsCloseNothingButOrdinaryEventsStillArrive) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("game:1");
  socket->Connect();
  Open();
  channel->Join();
  // Set before a run of over ten seconds: with a server that stays silent the connection would be
  // aborted after about four, as the silent-server test shows.
  heartbeatSocket = socket.get();
  Receive(Reply("1", "1", "game:1", "error"));
  Run(10.05);  // rejoin with the next ref
  std::string joinRef = *channel->Id();
  Receive(Reply(joinRef, joinRef, "game:1", "ok"));
  ASSERT_TRUE(channel->IsJoined());
  int ticks = 0;
  channel->On("tick", Channel::PlainHandler([&] { ++ticks; }));
  Receive(R"(["1","1","game:1","phx_close",{}])");
  Receive(R"(["1",null,"game:1","tick",{}])");
  EXPECT_TRUE(channel->IsJoined());
  EXPECT_EQ(ticks, 1);
}

TEST_F(PhoenixTest, NormalCloseEndsTheSessionOtherClosesReconnectAndRejoin) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("lobby:7");
  std::vector<int> closes;
  socket->OnClose.Add([&](int code) { closes.push_back(code); });
  socket->Connect();
  Open();
  channel->Join();
  Receive(Reply("1", "1", "lobby:7", "ok"));

  Server().CloseFromServer(1011);
  Pump();
  EXPECT_TRUE(channel->IsErrored());
  // 4.9 s and then 0.2 s more put one check just before and one just after the 5 s reconnect
  // delay.
  Run(4.9);
  EXPECT_EQ(Server().ConnectCount(), 1);
  Run(0.2);
  EXPECT_EQ(Server().ConnectCount(), 2);
  Run(5.0);                               // still not open: tries again
  EXPECT_EQ(Server().ConnectCount(), 2);  // the attempt is still connecting; nothing aborts it
  Open();
  // The errored channel rejoins at the open with a ref that goes on counting.
  EXPECT_EQ(Sent().back(), R"(["2","2","lobby:7","phx_join",{}])");

  Server().CloseFromServer(1000);
  Pump();
  Run(12.0);
  EXPECT_EQ(Server().ConnectCount(), 2);
  EXPECT_EQ(closes, (std::vector<int>{1011, 1000}));
}

TEST_F(PhoenixTest, FramesReceivedJustBeforeACloseAreDeliveredBeforeIt) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("game:1");
  socket->Connect();
  Open();
  channel->Join();
  Receive(Reply("1", "1", "game:1", "ok"));
  std::vector<std::string> heard;
  channel->On("tick", Channel::PlainHandler([&] { heard.emplace_back("tick"); }));
  socket->OnClose.Add([&](int code) { heard.push_back("close " + std::to_string(code)); });
  // Both frames arrive between two drains, and the server drops the connection right after them.
  Server().Receive(R"([null,null,"game:1","tick",{}])");
  Server().Receive(R"([null,null,"game:1","tick",{}])");
  Server().CloseFromServer(1011);
  // One drain hands on all three in the order they came; a close that overtook the queue would
  // come before the ticks.
  Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"tick", "tick", "close 1011"}));
}

TEST_F(PhoenixTest, RequestedDisconnectNeverReconnects) {
  auto socket = MakeSocket();
  socket->Connect();
  Open();
  bool done = false;
  // Keeps the requested close unfinished, so that Abort() can end the connection with 1006. That
  // isn't the normal code 1000, yet a close the caller asked for must still run the callback and
  // bring no reconnect.
  Server().HoldCloseHandshake(true);
  socket->DisconnectAsync([&] { done = true; });
  Server().Abort();  // the close goes wrong: 1006
  Pump();
  EXPECT_TRUE(done);
  EXPECT_EQ(socket->State(), SocketState::Closed);
  Run(11.0);
  EXPECT_EQ(websockets.size(), 1u);
}

// Silence is measured twice: after 2 s without a frame the client sends a heartbeat, and after 2 s
// more without an answer it aborts. The checks at 2.05 s and 4.05 s fall just behind those points.
TEST_F(PhoenixTest, SilentServerGetsAHeartbeatThenTheConnectionIsAborted) {
  auto socket = MakeSocket();
  int closes = 0;
  socket->OnClose.Add([&](int) { ++closes; });
  socket->Connect();
  Open();
  Run(2.05);
  ASSERT_EQ(Sent(), std::vector<std::string>{R"([null,"1","phoenix","heartbeat",{}])"});
  Run(2.0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(socket->State(), SocketState::Closed);
  EXPECT_FALSE(socket->PendingHeartbeatRef());
  // Reconnected 5 s later, the new connection is not aborted by the old heartbeat.
  Run(5.0);
  Open();
  Run(1.9);
  EXPECT_EQ(socket->State(), SocketState::Open);
  EXPECT_EQ(Sent().size(), 1u);  // the same client: only the first connection's heartbeat
}

TEST_F(PhoenixTest, AnsweredHeartbeatsAreConsumedAndAChattyServerGetsOneEvery28Seconds) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("phoenix");
  int seen = 0;
  channel->On("phx_reply", Channel::PlainHandler([&] { ++seen; }));
  socket->Connect();
  Open();
  // A frame each second keeps the silence under 2 s, so the quiet rule doesn't apply and the long
  // interval alone decides. Nothing is sent in the first 27 s, and one heartbeat is out by second
  // 29.
  for (int second = 1; second <= 27; ++second) {
    Run(1.0);
    Receive(R"([null,null,"game:1","tick",{}])");
  }
  EXPECT_TRUE(Sent().empty());
  Run(1.0);
  Receive(R"([null,null,"game:1","tick",{}])");
  Run(1.0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], R"([null,"1","phoenix","heartbeat",{}])");
  // The answer is consumed whatever its topic.
  Receive(Reply("", "1", "elsewhere", "ok"));
  EXPECT_FALSE(socket->PendingHeartbeatRef());
  Run(1.9);
  EXPECT_EQ(socket->State(), SocketState::Open);
  EXPECT_EQ(seen, 0);
}

// No rejoin is answered here, so the waits walk on: 10 s, 1 s, 2 s, 5 s, or 18 s in all. The loop
// allows 200 steps of 0.1 s, which is 20 s.
TEST_F(PhoenixTest, ErroredChannelRejoinsWithBackOffWhileTheSocketStaysOpen) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("game:1");
  heartbeatSocket = socket.get();
  socket->Connect();
  Open();
  channel->Join();
  Receive(R"(["1","1","game:1","phx_error",{}])");
  ASSERT_TRUE(channel->IsErrored());
  double erredAt = clock.Now();
  std::vector<double> joins;
  std::size_t seen = Sent().size();
  for (int i = 0; i < 200 && joins.size() < 4; ++i) {
    Run(0.1);
    auto sent = Sent();
    for (; seen < sent.size(); ++seen)
      if (sent[seen].find("phx_join") != std::string::npos) joins.push_back(clock.Now());
  }
  ASSERT_GE(joins.size(), 4u);
  // A join is noticed at the end of a 0.1 s step, so a time can be off by one step; 0.11 allows
  // that and rounding.
  EXPECT_NEAR(joins[0] - erredAt, 10.0, 0.11);
  EXPECT_NEAR(joins[1] - joins[0], 1.0, 0.11);
  EXPECT_NEAR(joins[2] - joins[1], 2.0, 0.11);
  EXPECT_NEAR(joins[3] - joins[2], 5.0, 0.11);
}

TEST_F(PhoenixTest, JoinTimesOutWhenTheServerIsSilent) {
  auto socket = MakeSocket(Options::Builder().Timeout(3000ms).Build());
  auto channel = socket->GetChannel("lobby:1");
  int timeouts = 0;
  heartbeatSocket = socket.get();
  socket->Connect();
  Open();
  channel->Join()->ReceiveTimeout([&] { ++timeouts; });
  Run(2.9);
  EXPECT_EQ(timeouts, 0);
  Run(0.2);
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(channel->IsErrored());
  bool leaveSent = false;
  // Other frames may take refs in between, so the leave's own ref is left open: the frame is
  // matched by its start, with join ref 1, and by its end.
  for (const auto& frame : Sent()) {
    leaveSent =
        leaveSent || (frame.starts_with(R"(["1",")") && frame.ends_with(R"(","lobby:1","phx_leave",{}])"));
  }
  EXPECT_TRUE(leaveSent);
}

TEST_F(PhoenixTest, BadFramesAndFailingHandlersDoNotStopLaterFrames) {
  auto socket = MakeSocket();
  auto channel = socket->GetChannel("game:1");
  int delivered = 0;
  channel->On("tick", Channel::TextHandler([&](const std::string& p) {
                if (p == "{\"boom\":1}") throw std::runtime_error("handler failed");
                ++delivered;
              }));
  socket->Connect();
  Open();
  pf::test::ExpectFailures(1);
  Server().Receive("[1,2]");
  Server().Receive(R"([null,null,"game:1","tick",{"boom":1}])");
  // Cut short on the way: it still cuts into parts, but what it would hand on is half a payload.
  Server().Receive(R"([null,null,"game:1","tick",{"e":[[1,"phases"]],"x":[2)");
  Server().Receive(R"([null,null,"game:1","tick",{}])");
  Run(0.02);
  EXPECT_EQ(delivered, 1);
  // The two dropped frames fail at different points. "[1,2]" has two parts where a frame has five;
  // the truncated one has its five parts, but its payload is not complete JSON.
  EXPECT_NE(Logged().find("dropped a frame that can't be cut"), std::string::npos);
  EXPECT_NE(Logged().find("dropped a frame that is not JSON"), std::string::npos);
}

TEST_F(PhoenixTest, AddressCarriesTheParametersEscaped) {
  // Parameters follow vsn in the order given. In the token, & and = become %26 and %3D, or they
  // would read as the start of another parameter; . - _ ~ stay as they are.
  auto socket =
      MakeSocket(Options::Builder().Params({{"a", "1"}, {"b", "2"}, {"token", "x.y-z_~&q=1"}}).Build());
  socket->Connect();
  EXPECT_EQ(urls.back(), "ws://127.0.0.1:4000/socket/websocket?vsn=2.0.0&a=1&b=2&token=x.y-z_~%26q%3D1");
  auto plain = MakeSocket(Options::Builder().Timeout(5000ms).Build());
  plain->Connect();
  EXPECT_EQ(urls.back(), "ws://127.0.0.1:4000/socket/websocket?vsn=2.0.0");
  EXPECT_EQ(plain->PongInterval, 2000ms);
  EXPECT_EQ(plain->HeartbeatInterval, 30000ms);
  EXPECT_EQ(plain->ReconnectAfter()(3), 100ms);
  EXPECT_EQ(plain->RejoinChannelAfter()(0), 10000ms);
}

TEST_F(PhoenixTest, FunctionTimerWalksItsRuleAndResetDropsAWaitingRun) {
  int runs = 0;
  std::vector<double> at;
  // The callback has to reschedule the timer it belongs to, which doesn't exist yet when the
  // lambda is written. The pointer is filled in before the first ScheduleTimeout, so it is set
  // when a run happens.
  FuncCallbackTimer* self = nullptr;
  FuncCallbackTimer timer(
      TimerHost{&timers, &dispatcher},
      [&] {
        ++runs;
        at.push_back(clock.Now());
        self->ScheduleTimeout();
      },
      Socket::RejoinChannelAfterDefault, "t");
  self = &timer;
  timer.ScheduleTimeout();
  // Waits of 10, 1, 2, 5 and 10 s add up to runs at 10, 11, 13, 18 and 28 s. Steps of 0.25 s are
  // exact in binary and land on those times, which lets the checks compare without a tolerance.
  Run(28.0, 0.25);
  ASSERT_GE(at.size(), 5u);
  EXPECT_DOUBLE_EQ(at[0], 10.0);
  EXPECT_DOUBLE_EQ(at[1], 11.0);
  EXPECT_DOUBLE_EQ(at[2], 13.0);
  EXPECT_DOUBLE_EQ(at[3], 18.0);
  EXPECT_DOUBLE_EQ(at[4], 28.0);

  // Fired, waiting for the main thread, then reset: the run never happens.
  timer.Reset();
  timer.ScheduleTimeout(100ms);
  // Moves the clock past the 100 ms without draining the dispatcher, so the run is queued but
  // hasn't happened. The Pump() after Reset would carry it out if Reset cancelled just the timer.
  clock.Advance(0.2);
  int before = runs;
  timer.Reset();
  Pump();
  EXPECT_EQ(runs, before);
  EXPECT_EQ(timer.Tries(), 0);

  int ticks = 0;
  // Re-arms itself with no call from its callback, so 6 s give runs at 2, 4 and 6 s.
  FixedCallbackTimer recurring(
      TimerHost{&timers, &dispatcher}, [&] { ++ticks; }, 2000ms, true, "r");
  recurring.ScheduleTimeout();
  Run(6.0, 0.5);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(recurring.Tries(), 0);
}

}  // namespace
}  // namespace Orvane::Phoenix
