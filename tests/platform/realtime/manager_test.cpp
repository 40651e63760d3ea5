// The realtime manager over a fake websocket: the test plays the server.
#include <gtest/gtest.h>

#include "engine/net/fake_websocket.h"
#include "engine/scene/runtime.h"
#include "platform/realtime/orvane_realtime_manager.h"
#include "platform/support/device_fixture.h"
#include "support/failures.h"

namespace Orvane::Realtime {
namespace {

class TestGame : public OrvaneGame {};

// Records what the manager hands to its overridable steps, so a test can look at it afterwards.
// Passing itself as the first template argument is what makes TestManager::Instance yield this
// type.
class TestManager : public OrvaneRealtimeManager<TestManager, TestGame> {
 public:
  // Puts a model in place without joining a game channel, for tests that call the message handlers
  // directly.
  void MakeGame() { game_ = InitGame({}); }
  // Holds the rows of the latest call, as each call replaces them; it stays empty while no state
  // message has got as far as ProcessEntities.
  std::vector<RawEntity> entities;
  std::vector<std::string> replayed;

 protected:
  std::unique_ptr<TestGame> InitGame(const Config&) override { return std::make_unique<TestGame>(); }
  void ProcessEntities(const std::vector<RawEntity>& rows) override { entities = rows; }
  void ReplayButton(const std::string& payload) override { replayed.push_back(payload); }
};

// Runs a manager inside a small engine runtime with a manual clock. Connect() logs in and opens
// the socket, Receive() and Reply() speak for the server, and Sent() shows the client's frames.
// Nothing moves by itself: timers and queued frames wait for the runtime to be advanced.
class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto server = std::make_shared<OrvaneServerSettings>();
    server->useSecureProtocol = false;
    server->autoRecordCassette = false;
    settings = server;
    game = std::make_shared<GameConfigSettings>();
    game->activeCatalog = "cat1";
    runtime.Scenes().Register("Game", [](engine::Scene&) {});
    // The scene holds the component; the fixture keeps a plain pointer, valid as long as the scene
    // in runtime stays loaded.
    manager = &runtime.Scenes().LoadNow("Game").Root().AddChild("Manager").Add<TestManager>();
    manager->GameCode = "pitchfall";
    manager->_orvaneServerSettings = settings;
    manager->_gameServerSettings = game;
    Phoenix::SocketEnvironment env;
    // The socket gets the runtime's own timers and dispatcher, so runtime.Advance() moves
    // reconnects, heartbeats and deliveries together with the game's frames.
    env.timers = &runtime.Timers();
    env.dispatcher = &runtime.Dispatcher();
    env.dataFolder = storage.folder;
    // Keeps a plain pointer to the fake before ownership goes to the caller. Each new connection
    // overwrites server_ and url_, so both describe the latest one, and the pointer is good while
    // the client keeps that websocket.
    env.makeWebSocket = [this](const std::string& url, const engine::net::Headers& headers) {
      auto ws = std::make_unique<engine::net::FakeWebSocket>(url, headers, runtime.Dispatcher());
      server_ = ws.get();
      url_ = url;
      return ws;
    };
    manager->environment = env;
  }

  // The token must be stored before ConnectToServer(), which asks for a login without one. server_
  // is set when the client makes its websocket, so AcceptOpen() has to come after ConnectAsync().
  void Connect(const std::string& handle = "ann") {
    Orvane::SessionPreferences::SetAccessToken(pf::test::TokenFor(handle));
    manager->ConnectToServer();
    ASSERT_TRUE(manager->CanConnect());
    manager->Client->ConnectAsync();
    server_->AcceptOpen();
    Frames();
  }
  void Frames(int n = 2) { runtime.Advance(n / 60.0); }
  // Runs game time with a server that answers every heartbeat.
  void Run(double seconds) {
    // Steps of 0.1 s look for a pending heartbeat often enough to answer it well before the
    // connection would be given up.
    for (double t = 0; t < seconds; t += 0.1) {
      runtime.Advance(0.1);
      if (auto ref = manager->Client->Socket->PendingHeartbeatRef()) {
        server_->Receive("[null,\"" + *ref +
                         "\",\"phoenix\",\"phx_reply\",{\"response\":{},\"status\":\"ok\"}]");
      }
    }
  }
  // Advances two frames after queueing, so the handlers have run by the time it returns and a test
  // can check at once.
  void Receive(const std::string& frame) {
    server_->Receive(frame);
    Frames();
  }
  // Sends the same ref as join ref and as ref, which fits the answer to a phx_join, where the two
  // are equal. Replies to other pushes are written out with Receive(), such as the configs reply
  // with "2" and "3".
  void Reply(const std::string& topic, const std::string& ref, const std::string& status,
             const std::string& response = "{}") {
    Receive("[\"" + ref + "\",\"" + ref + "\",\"" + topic + "\",\"phx_reply\",{\"response\":" + response +
            ",\"status\":\"" + status + "\"}]");
  }
  std::vector<std::string> Sent() { return server_->Sent(); }
  // The ref of the last frame sent.
  std::string LastRef() {
    // Needs at least one sent frame, since back() on an empty list is undefined. A frame that
    // doesn't parse or has no ref gives an empty string.
    auto frame = Phoenix::Response::Parse(Sent().back());
    return frame && frame->RequestId ? *frame->RequestId : "";
  }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  // Declared before runtime, which takes its address: members are built in this order and
  // destroyed in reverse, so the clock outlives its user.
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock}};
  std::shared_ptr<const OrvaneServerSettings> settings;
  std::shared_ptr<GameConfigSettings> game;
  TestManager* manager = nullptr;
  engine::net::FakeWebSocket* server_ = nullptr;
  std::string url_;
};

// The request for a login is raised on each attempt, not just the first: once for a missing token,
// once for an expired one.
TEST_F(ManagerTest, NoStoredTokenAsksForALogin) {
  int required = 0;
  manager->OnLoginRequired.Add([&] { ++required; });
  manager->ConnectToServer();
  EXPECT_EQ(required, 1);
  EXPECT_FALSE(manager->CanConnect());
  // An expired one as well, with the client left without a socket.
  Orvane::SessionPreferences::SetAccessToken(pf::test::TokenFor("ann", -10));
  manager->ConnectToServer();
  EXPECT_EQ(required, 2);
  EXPECT_FALSE(manager->CanConnect());
  EXPECT_EQ(TestManager::Instance.Get(), manager);
}

// Follows one player from login to a joined game on a single socket. Refs count across all
// channels: 1 joins the player topic, 2 the lobby, 3 asks for configs, 4 for a match, 5 is the
// ack, 6 and 7 join the two game topics. The handlers write into one list, so the order between
// events is checked as well.
TEST_F(ManagerTest, LobbyMatchmakingAndTheGameJoin) {
  std::vector<std::string> seen;
  manager->OnPlayerInfo.Add([&](const Player& p) { seen.push_back("player " + p.Id); });
  manager->OnJoinLobby.Add([&] { seen.push_back("lobby"); });
  manager->OnReceiveGameCompleteConfig.Add(
      [&](const GameCompleteConfig& c) { seen.push_back("configs " + c.configs[0].id); });
  // Notes how many frames were out when the handler ran. The count equals the one taken before the
  // match came in, so the event is raised ahead of the ack.
  manager->OnMatchMakingReceive.Add([&](const MatchMakingReply& r) {
    seen.push_back("match " + r.game_id + " sent " + std::to_string(Sent().size()));
  });
  manager->OnConnectGame.Add([&](const ConnectGameReply& r) { seen.push_back("game " + r.Status); });
  manager->OnSubscribeGamePlayerNotification.Add([&] { seen.push_back("gp"); });
  manager->OnGameJoinFail.Add([&](const OnGameJoinFailedMessage& m) { seen.push_back("fail " + m.code); });

  std::string token = pf::test::TokenFor("ann");
  Orvane::SessionPreferences::SetAccessToken(token);
  manager->ConnectToServer();
  manager->Client->ConnectAsync();
  EXPECT_EQ(url_, "ws://localhost:4000/socket/websocket?vsn=2.0.0&token=" + token);
  server_->AcceptOpen();
  Frames();
  EXPECT_EQ(Sent().front(), R"(["1","1","player:ann","phx_join",{}])");
  Reply("player:ann", "1", "ok");
  // The id from this message, p1, is what later completes the topic gp:g1:p1; the lobby topic uses
  // the handle ann instead.
  Receive(R"([null,null,"player:ann","player",{"Id":"p1","Handle":"ann"}])");

  manager->ConnectToLobby();
  EXPECT_EQ(Sent().back(), R"(["2","2","lobby:ann","phx_join",{}])");
  Reply("lobby:ann", "2", "ok");
  manager->GetGameCompleteConfig();
  EXPECT_EQ(Sent().back(), R"(["2","3","lobby:ann","configs",{"catalog":"cat1","game":"pitchfall"}])");
  Receive(R"(["2","3","lobby:ann","phx_reply",{"response":{"configs":[{"id":"c1"}]},"status":"ok"}])");
  manager->RequestMatchMaking("c1");
  EXPECT_EQ(Sent().back(), R"(["2","4","lobby:ann","match",{"config":"c1"}])");
  std::size_t before = Sent().size();
  // The blank before the closing brace is there on purpose: the ack must repeat the payload
  // character by character, and parsing and writing it again could drop the blank.
  std::string match = R"({"id":"t1","game_id":"g1" })";
  Receive(R"([null,null,"lobby:ann","match",)" + match + "]");
  EXPECT_EQ(Sent().size(), before + 1);
  EXPECT_EQ(Sent().back(), R"(["2","5","lobby:ann","ack",)" + match + "]");
  manager->ConnectToLobby();  // joined once already: nothing
  EXPECT_EQ(Sent().size(), before + 1);
  // A "match" that names no game is dropped: no event, no ack.
  Receive(R"([null,null,"lobby:ann","match",{"id":"t2"}])");
  Receive(R"([null,null,"lobby:ann","match",{"id":"t3","game_id":""}])");
  EXPECT_EQ(Sent().size(), before + 1);

  manager->ConnectGame("g1");
  manager->ConnectGame("g1");  // under way: nothing more
  EXPECT_EQ(Sent().size(), before + 3);
  EXPECT_EQ(Sent()[before + 1], R"(["6","6","game:g1","phx_join",{}])");
  EXPECT_EQ(Sent()[before + 2], R"(["7","7","gp:g1:p1","phx_join",{}])");
  Reply("game:g1", "6", "error", R"({"code":"room_full","reason":"full"})");
  EXPECT_FALSE(manager->Game());
  Reply("gp:g1:p1", "7", "ok");
  // The channel retries by itself; the later ok still creates the model.
  Run(10.1);
  // The heartbeats of the last ten seconds may have used refs too, so the rejoin is matched by its
  // end and its ref is read with LastRef().
  ASSERT_TRUE(Sent().back().ends_with(R"(,"game:g1","phx_join",{}])"));
  Reply("game:g1", LastRef(), "ok", R"({"Status":"joined","Config":{"Id":"cfg"}})");
  ASSERT_TRUE(manager->Game());

  EXPECT_EQ(seen, (std::vector<std::string>{"player p1", "lobby", "configs c1",
                                            "match g1 sent " + std::to_string(before), "fail room_full", "gp",
                                            "game joined"}));

  // A text of blanks counts as no amount, so the payload is empty; the number 100 goes out as a
  // JSON number.
  manager->JoinGame("   ");
  EXPECT_TRUE(Sent().back().ends_with(R"(,"game:g1","join",{}])"));
  manager->JoinGame(100);
  EXPECT_TRUE(Sent().back().ends_with(R"(,"game:g1","join",{"amount":100}])"));
}

TEST_F(ManagerTest, RoomCodesThatCannotBeTopicsAreRefusedAndEarlyJoinsWaitForThePlayer) {
  Connect();
  std::vector<std::string> fails;
  manager->OnGameJoinFail.Add([&](const OnGameJoinFailedMessage& m) { fails.push_back(m.code); });
  std::size_t before = Sent().size();
  // A quote, a backslash and a comma are each refused on the spot: the failure is raised with
  // "not_found" and no frame is sent.
  for (const char* code : {"ab\"c", "a\\b", "x,y"}) manager->ConnectGame(code);
  EXPECT_EQ(fails, (std::vector<std::string>{"not_found", "not_found", "not_found"}));
  EXPECT_EQ(Sent().size(), before);

  // The lobby named a game before the player message arrived: the join goes out once it does.
  manager->ConnectGame("room-7");
  EXPECT_EQ(Sent().size(), before);
  // The gp topic can't be named without the player's id. Its arrival releases both joins, the game
  // topic first and then gp:room-7:p9.
  Receive(R"([null,null,"player:ann","player",{"Id":"p9"}])");
  ASSERT_EQ(Sent().size(), before + 2);
  EXPECT_TRUE(Sent()[before].ends_with(R"(,"game:room-7","phx_join",{}])"));
  EXPECT_TRUE(Sent()[before + 1].ends_with(R"(,"gp:room-7:p9","phx_join",{}])"));
}

TEST_F(ManagerTest, StatesAndTicksBeforeTheModelDoNotCrash) {
  Connect();
  int phases = 0;
  manager->OnPhaseChange.Add([&](const PhaseEventBody&) { ++phases; });
  manager->OnGameState(R"({"Phase":"game","entities":[]})");
  manager->OnTickMessage(
      R"({"e":[[1,"phases","phase","set",{"To":"game"}],[2,"players","player","join",{}]]})");
  // Both messages carry the phase "game", but one event is raised for the two. Listeners hear of
  // it even though no model exists to hold the phase.
  EXPECT_EQ(phases, 1);
  EXPECT_FALSE(manager->Game());
}

TEST_F(ManagerTest, StateMessagesInTheGamePhaseProcessEntitiesThenRaise) {
  Connect();
  manager->MakeGame();
  std::vector<std::string> order;
  // Writes down how many rows were stored when the event came. "game 1" therefore shows that the
  // entities were processed first; "game 0" would mean the event ran ahead of them.
  manager->OnGamePhase.Add([&] { order.push_back("game " + std::to_string(manager->entities.size())); });
  manager->OnCurrentTurn.Add([&](const std::string& t) { order.push_back("turn " + t); });
  // In the phase "ready" the rows are left alone and neither event is raised.
  manager->OnGameState(R"({"Phase":"ready","entities":[["e1",null,"x",{}]]})");
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(manager->entities.empty());
  manager->OnGameState(R"({"entities":[["e1",null,"x",{}]],"Phase":"game","Turns":{"CurrentTurn":"t3"}})");
  EXPECT_EQ(order, (std::vector<std::string>{"game 1", "turn t3"}));
}

TEST_F(ManagerTest, TickDispatchRaisesInBatchOrder) {
  Connect();
  manager->MakeGame();
  std::vector<std::string> order;
  manager->OnPhaseChange.Add([&](const PhaseEventBody& b) { order.push_back("phase " + b.To); });
  // Reads the phase from the model inside the handler: the change must already be applied when
  // OnGamePhase is raised.
  manager->OnGamePhase.Add([&] { order.push_back("game, model " + manager->Game()->Phase); });
  manager->OnBetweenGamePhase.Add([&] { order.push_back("between"); });
  manager->OnGamePhaseChange.Add([&](const PhaseEventBody& b) { order.push_back("game_phase " + b.To); });
  manager->OnTurnTimerSet.Add([&](const TimerSetEventBody& b) { order.push_back("turn timer " + b.Id); });
  manager->OnCurrentTurn.Add([&](const std::string& t) { order.push_back("current " + t); });
  manager->OnScoreIncr.Add(
      [&](const ScoreChangeBody& b) { order.push_back("incr " + std::to_string(b.Value)); });
  manager->OnScoreSet.Add([&](const ScoreChangeBody&) { order.push_back("score set"); });
  manager->OnPlayerDisconnect.Add(
      [&](const std::string& id, std::int16_t) { order.push_back("disconnect " + id); });
  manager->OnBetPlaced.Add(
      [&](const std::string& name, const BetEventBody&) { order.push_back("bet " + name); });
  manager->OnResult.Add([&](const PVPResult& r) { order.push_back("result " + r.Reason); });

  // Fifteen events give twelve entries. The first gives two, "phase game" and the game event, and
  // so does the fifth with "between"; "paused" gives just the plain phase entry. A timer "incr"
  // and the "showdown" result give none, and neither do the last three results.
  manager->OnTickMessage(
      R"({"events":[[1,"phases","phase","set",{"From":"ready","To":"game"}],[2,"timers","turn","set",{"Id":"p1","Timer":10}],)"
      R"([3,"turns","current_turn","set",{"Id":"t1"}],[4,"timers","turn","incr",{"Id":"p1"}],)"
      R"([5,"phases","phase","set",{"To":"between_games"}],[6,"phases","phase","set",{"To":"paused"}],)"
      R"([7,"phases","game_phase","set",{"To":"game"}],[8,"scores","score","incr",{"Id":"s","Value":4}],)"
      R"([9,"players","player","disconnect",{"Id":"p2"}],[10,"bets","bet","p1",{"Amount":5}],)"
      R"([11,"results","showdown","set",{}],[12,"results","pvp_result","set",{"Reason":"won","Winner":{"id":"p1"}}],)"
      // Results that don't say how the game ended are dropped: no winner, a tie without its rows, nothing.
      R"([13,"results","pvp_result","set",{"Reason":"game_over","Status":"win"}],)"
      R"([14,"results","pvp_result","set",{"Reason":"game_over","Status":"tie","Tie":[]}],)"
      R"([15,"results","pvp_result","set",{}]]})");
  EXPECT_EQ(order,
            (std::vector<std::string>{"phase game", "game, model game", "turn timer p1", "current t1",
                                      "phase between_games", "between", "phase paused", "game_phase game",
                                      "incr 4", "disconnect p2", "bet p1", "result won"}));
  // The score event is raised for listeners but leaves the model's scores untouched, while the
  // turn event does update CurrentTurn.
  EXPECT_TRUE(manager->Game()->Scores.empty());
  EXPECT_EQ(manager->Game()->CurrentTurn, "t1");

  // Presence messages carry only phases, timers and players.
  order.clear();
  manager->OnPlayerPresenceMessage(
      R"({"e":[[1,"turns","current_turn","set",{"Id":"t2"}],[2,"players","player","disconnect",{"Id":"p3"}]]})");
  EXPECT_EQ(order, std::vector<std::string>{"disconnect p3"});
}

TEST_F(ManagerTest, PerPlayerMessagesAndUiPushes) {
  Connect();
  Receive(R"([null,null,"player:ann","player",{"Id":"p1"}])");
  // Neither join is answered in this test, and the messages on the gp topic are handled all the
  // same.
  manager->ConnectGame("g1");
  std::vector<std::string> seen;
  manager->OnAddItemsError.Add([&](const std::string& c) { seen.push_back("items error " + c); });
  manager->OnAddItemsSuccess.Add([&] { seen.push_back("items ok"); });
  manager->OnPlayerActionError.Add([&](const std::string& c) { seen.push_back("action " + c); });
  // For "items" the status decides, so "ok" is a success even with a code beside it. For "error" a
  // status of "warn" raises nothing, and the code is read from inside Response.
  Receive(R"([null,null,"gp:g1:p1","items",{"Status":"error","Code":"x"}])");
  Receive(R"([null,null,"gp:g1:p1","items",{"Status":"ok","Code":"y"}])");
  Receive(R"([null,null,"gp:g1:p1","error",{"Status":"warn","Response":{"Code":"a"}}])");
  Receive(R"([null,null,"gp:g1:p1","error",{"Status":"error","Response":{"Code":"b"}}])");
  Receive(R"([null,null,"game:g1","chat",{"from":"x"}])");  // nobody listens: dropped
  EXPECT_EQ(seen, (std::vector<std::string>{"items error x", "items ok", "action b"}));
  std::size_t before = Sent().size();
  manager->UiButtonEvent("Play");
  EXPECT_EQ(Sent().size(), before);  // a plain socket has no "ui" channel
}

}  // namespace
}  // namespace Orvane::Realtime
