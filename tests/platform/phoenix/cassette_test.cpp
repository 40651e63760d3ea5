// Recording sessions to cassette files and playing them back.
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "platform/phoenix/event_player_socket.h"
#include "platform/phoenix/event_recorder_socket.h"
#include "platform/support/phoenix_fixture.h"

namespace Orvane::Phoenix {
namespace {

using pf::test::PhoenixTest;

// Gives type name, blank and data for each event and leaves out id and time. An event without data
// therefore ends in a blank, as in "SOCKET_OPEN ".
std::vector<std::string> Describe(const std::vector<CassetteEvent>& events) {
  std::vector<std::string> out;
  out.reserve(events.size());
  for (const auto& e : events) out.push_back(e.TypeToString() + " " + e.DataToString());
  return out;
}

TEST_F(PhoenixTest, RecorderRecordsCallsAsTheyHappenAndWritesAtEveryClose) {
  auto socket = std::make_unique<EventRecorderSocket>("ws://127.0.0.1:4000/socket", Options{}, Environment());
  auto lobby = socket->GetChannel("lobby:ann");
  // Asking for the same topic again adds nothing to the recording: the expected list has a single
  // CHANNEL_ADD.
  socket->GetChannel("lobby:ann");
  lobby->On("match", Channel::TextHandler([](const std::string&) {}));
  lobby->OnError([](const std::string&) {});
  // Joined before the socket connects, so the join and its phx_join frame are recorded ahead of
  // SOCKET_OPEN.
  lobby->Join();
  socket->Connect();
  Open();
  // Answers the join, which took ref 1; the configs push that follows gets ref 2 and keeps join
  // ref 1.
  Receive(R"(["1","1","lobby:ann","phx_reply",{"response":{},"status":"ok"}])");
  lobby->Push("configs");
  Server().CloseFromServer(1000);
  Pump();
  // One push leaves two events: CHANNEL_PUSH with what the caller passed, here an empty payload
  // after the last comma, and SOCKET_PUSH with the frame as sent, where the payload has become {}.
  // The OnError handler leaves no event.
  EXPECT_EQ(Describe(socket->Cassette.EventsSnapshot()),
            (std::vector<std::string>{
                "CHANNEL_ADD lobby:ann", "CHANNEL_ON lobby:ann,match", "CHANNEL_JOIN lobby:ann",
                R"(SOCKET_PUSH ["1","1","lobby:ann","phx_join",{}])", "SOCKET_OPEN ",
                R"(SOCKET_RECEIVE ["1","1","lobby:ann","phx_reply",{"response":{},"status":"ok"}])",
                "CHANNEL_PUSH lobby:ann,configs,", R"(SOCKET_PUSH ["1","2","lobby:ann","configs",{}])",
                "SOCKET_CLOSE 1000"}));
  auto path = socket->CassettePath();
  EXPECT_EQ(path.filename().string(), "Pitchfall_data_" + std::to_string(unixMillis) + ".cassette");
  EXPECT_EQ(path.parent_path(), folder / "Cassettes");
  auto text = engine::ReadWholeFile(path);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->starts_with(R"({"Name":"Pitchfall_data_)" + std::to_string(unixMillis) +
                                R"(.cassette","AppProductName":"Pitchfall","AppVersion":")"));
  EXPECT_NE(text->find(R"(,"Platform":4,"Build":"","Version":)"), std::string::npos);
  // Ids count from 0, so id 4 is the fifth event in the list above, SOCKET_OPEN. Its empty data is
  // written as an empty array.
  EXPECT_NE(text->find(R"({"Id":4,"Type":0,"At":0,"Data":[],"Mod":0})"), std::string::npos);
  EXPECT_TRUE(text->ends_with(R"(],"IsInvited":false})"));
  auto loaded = GamePlayCassette::FromJson(*text);
  // Reading the file back must give equal events, ids and times included, which the descriptions
  // above do not cover.
  EXPECT_EQ(loaded.Events, socket->Cassette.EventsSnapshot());
  // A type number without a name must still give a text instead of failing.
  EXPECT_EQ(CassetteEvent{.Type = 30}.TypeToString(), "Unknown");
}

TEST_F(PhoenixTest, ACassetteThatCannotBeWrittenDoesNotDisturbTheClose) {
  Options options;
  options.CassetteDirectory = "blocked";
  // A plain file takes the place of the cassette directory, so no cassette can be created beneath
  // it.
  engine::WriteFileAtomically(folder / "blocked", "a file where the folder should be");
  auto socket = std::make_unique<EventRecorderSocket>("ws://127.0.0.1:4000/socket", options, Environment());
  int closes = 0;
  socket->OnClose.Add([&](int) { ++closes; });
  socket->Connect();
  Open();
  Server().CloseFromServer(1011);
  Pump();
  // The failed write is logged and goes no further: the close handler still runs, exactly once.
  EXPECT_EQ(closes, 1);
  EXPECT_NE(Logged().find("could not write cassette"), std::string::npos);
}

TEST_F(PhoenixTest, ASocketDroppedWhileItsCloseIsUnderWayStillWritesItsCassette) {
  // Dropped with its connection open: nothing was closed, nothing is written.
  auto dropped =
      std::make_unique<EventRecorderSocket>("ws://127.0.0.1:4000/socket", Options{}, Environment());
  dropped->Connect();
  Open();
  // Taken before the reset, because the path can't be asked for once the socket is gone.
  auto droppedPath = dropped->CassettePath();
  dropped.reset();
  EXPECT_FALSE(std::filesystem::exists(droppedPath));

  // A match that leaves asks for the close and is gone before the close completes.
  unixMillis += 1000;
  // The file name contains unixMillis, so moving the time on by a second gives this recorder a
  // path different from the dropped one's.
  auto socket = std::make_unique<EventRecorderSocket>("ws://127.0.0.1:4000/socket", Options{}, Environment());
  auto lobby = socket->GetChannel("lobby:ann");
  lobby->Join();
  socket->Connect();
  Open();
  socket->Disconnect();
  auto path = socket->CassettePath();
  // The socket goes between the request to close and the pump that completes it. The cassette must
  // then be written without the socket object.
  socket.reset();
  Pump();
  auto text = engine::ReadWholeFile(path);
  ASSERT_TRUE(text);
  // The list ends with SOCKET_OPEN: no SOCKET_CLOSE is recorded when the socket is gone before its
  // close completes.
  EXPECT_EQ(Describe(GamePlayCassette::FromJson(*text).Events),
            (std::vector<std::string>{"CHANNEL_ADD lobby:ann", "CHANNEL_JOIN lobby:ann",
                                      R"(SOCKET_PUSH ["1","1","lobby:ann","phx_join",{}])", "SOCKET_OPEN "}));
}

// Builds cassettes by hand, so a test decides ids, times and contents instead of recording a
// session first.
class ReplayTest : public PhoenixTest {
 protected:
  // Writes into the Cassettes folder under the data folder, where the recorder also puts its files
  // by default, and returns the bare name that Player expects.
  std::string WriteCassette(const std::string& name, std::vector<CassetteEvent> events) {
    GamePlayCassette cassette(name, "Pitchfall", "1", 0, std::move(events));
    std::filesystem::create_directories(folder / "Cassettes");
    engine::WriteFileAtomically(folder / "Cassettes" / name, cassette.ToJson());
    return name;
  }
  std::unique_ptr<EventPlayerSocket> Player(const std::string& name) {
    // The URL is empty because the cassette named in the options takes the place of a server.
    return std::make_unique<EventPlayerSocket>("", Options::Builder().Cassette(name).Build(), Environment());
  }
  // The time is in milliseconds from the start of the recording: 250 is played a quarter of a
  // second in.
  static CassetteEvent Event(int id, std::uint8_t type, std::string data, std::uint32_t at) {
    return CassetteEvent::InitEvent(id, type, ToBytes(data), at);
  }
};

TEST_F(ReplayTest, PlaysOnTheRecordedClockInIdOrder) {
  auto name = WriteCassette(
      "c1", {Event(3, CassetteEvent::SOCKET_RECEIVE, R"([null,null,"game:1","tick",{"n":4}])", 1000),
             Event(0, CassetteEvent::SOCKET_OPEN, "", 0),
             Event(1, CassetteEvent::SOCKET_RECEIVE, R"([null,null,"game:1","tick",{"n":2}])", 0),
             Event(5, CassetteEvent::CHANNEL_ON, "game:1,tick", 10),
             Event(6, CassetteEvent::SOCKET_RECEIVE,
                   R"([null,"9","phoenix","phx_reply",{"response":{},"status":"ok"}])", 20),
             Event(2, CassetteEvent::SOCKET_RECEIVE, R"([null,null,"game:1","tick",{"n":3}])", 250)});
  // The cassette lists its events out of order on purpose. By id the ticks come as 2, 3, 4 at 0,
  // 250 and 1000 ms. Ids 5 and 6 carry earlier times than id 3 but still follow it, and the
  // missing id 4 does not stop the playback.
  auto socket = Player(name);
  auto channel = socket->GetChannel("game:1");
  std::vector<std::pair<std::string, double>> seen;
  socket->OnOpen.Add([&] { seen.emplace_back("open", clock.Now()); });
  channel->On("tick", Channel::TextHandler([&](const std::string& p) { seen.emplace_back(p, clock.Now()); }));
  socket->Connect();
  // Covers the last tick at 1000 ms with room to spare, in steps of 10 ms.
  Run(1.3, 0.01);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].first, "open");
  EXPECT_EQ(seen[1].first, R"({"n":2})");
  // Events are delivered on a step of the clock, so a stamp can be a step late. The tolerances
  // allow for that: just over one step here, just over two for the intervals below.
  EXPECT_NEAR(seen[1].second, seen[0].second, 0.011);
  EXPECT_EQ(seen[2].first, R"({"n":3})");
  EXPECT_NEAR(seen[2].second - seen[0].second, 0.25, 0.021);
  EXPECT_EQ(seen[3].first, R"({"n":4})");
  // From 250 ms to 1000 ms is 750 ms.
  EXPECT_NEAR(seen[3].second - seen[2].second, 0.75, 0.021);
  EXPECT_TRUE(socket->Finished());
  // Nothing the client sends goes anywhere.
  EXPECT_TRUE(websockets.empty());
}

TEST_F(ReplayTest, LoadFailuresReachChannelsAndOnErrorOnTheMainThread) {
  std::filesystem::create_directories(folder / "Cassettes");
  engine::WriteFileAtomically(folder / "Cassettes" / "broken", "this is not json");
  WriteCassette("blank", {});
  // Holds an event, but nothing the player would play, so it is reported just like the cassette
  // without events.
  WriteCassette("filtered", {Event(0, CassetteEvent::CHANNEL_ADD, "x", 0)});
  for (auto [name, message] :
       std::vector<std::pair<std::string, std::string>>{{"", "cassette not specified"},
                                                        {"missing", "cassette not found"},
                                                        {"../secrets.bin", "cassette not found"},
                                                        {"broken", "cassette corrupted"},
                                                        {"blank", "cassette blank"},
                                                        {"filtered", "cassette blank"}}) {
    auto socket = Player(name);
    auto channel = socket->GetChannel("game:1");
    // Joined before the failure arrives, so that the channel has something to lose and can be seen
    // to change to errored.
    channel->Join();
    std::vector<std::string> errors;
    socket->OnError.Add([&](const std::string& m) {
      EXPECT_TRUE(dispatcher.IsMainThread());
      errors.push_back(m);
    });
    socket->Connect();
    Run(0.05, 0.01);
    // Exactly one error per load; the streamed name tells which cassette failed.
    EXPECT_EQ(errors, std::vector<std::string>{message}) << name;
    EXPECT_TRUE(channel->IsErrored()) << name;
  }
}

TEST_F(ReplayTest, RecordedRepliesReachTheNewPushesAndUiActionsReachOnReplay) {
  // The recording took refs 1 and 2 for heartbeats; the replaying client never sends any.
  auto name = WriteCassette(
      "c2", {Event(0, CassetteEvent::SOCKET_PUSH, R"(["3","3","lobby:ann","phx_join",{}])", 0),
             Event(1, CassetteEvent::SOCKET_OPEN, "", 0),
             Event(2, CassetteEvent::SOCKET_PUSH, R"([null,"1","phoenix","heartbeat",{}])", 5),
             Event(3, CassetteEvent::SOCKET_RECEIVE,
                   R"(["3","3","lobby:ann","phx_reply",{"response":{},"status":"ok"}])", 10),
             Event(4, CassetteEvent::SOCKET_PUSH, R"(["3","4","lobby:ann","configs",{}])", 20),
             Event(5, CassetteEvent::SOCKET_RECEIVE,
                   R"(["3","4","lobby:ann","phx_reply",{"response":{"v":1},"status":"ok"}])", 30),
             Event(6, CassetteEvent::CHANNEL_PUSH, R"(ui,button,{"Id":"Play"})", 40),
             Event(7, CassetteEvent::CHANNEL_PUSH, R"(ui,slider,{"Id":"S","Value":3})", 40),
             Event(8, CassetteEvent::CHANNEL_PUSH, "lobby:ann,game", 50)});
  auto socket = Player(name);
  auto lobby = socket->GetChannel("lobby:ann");
  std::vector<std::string> seen;
  socket->OnReplay.Add([&](const std::string& n, const std::string& p) { seen.push_back(n + " " + p); });
  // This join gets another ref than the recorded 3, since no heartbeats came before it. The
  // recorded reply must still find it, so refs can't be compared as they stand in the cassette.
  lobby->Join()->ReceiveOk(Push::PlainHook([&] {
    seen.push_back("joined");
    // Pushed from inside the join's reply, the same order as in the recording, where ref 4 follows
    // the reply to ref 3.
    lobby->Push("configs")->ReceiveOk(
        Push::TextHook([&](const std::string& p) { seen.push_back("configs " + p); }));
  }));
  socket->Connect();
  Run(0.2, 0.01);
  // Of the three recorded channel pushes just the ui button reaches OnReplay; the slider and the
  // lobby push are passed over.
  EXPECT_EQ(seen, (std::vector<std::string>{"joined", R"(configs {"v":1})", R"(button {"Id":"Play"})"}));
  EXPECT_FALSE(socket->IsInvited);
}

}  // namespace
}  // namespace Orvane::Phoenix
