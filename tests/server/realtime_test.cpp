// The channels over a real socket: joins and heartbeats, matchmaking with and without the computer,
// whole cricket and tic-tac-toe matches, friends' rooms, and coming back to a running match.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "server/support/test_server.h"

namespace pftest {
namespace {

// Gives "" for a non-object, an absent key or a value of another type, so a comparison with an
// expected text fails instead of throwing.
std::string S(const json::value& v, const char* key) {
  if (!v.is_object()) return "";
  auto* p = v.as_object().if_contains(key);
  return p && p->is_string() ? std::string(p->as_string()) : "";
}

// A body that is no list becomes an empty array, so the loops over it do not run.
json::array Arr(const HttpReply& r) {
  auto v = r.Json();
  return v.is_array() ? v.as_array() : json::array();
}

int64_t Balance(TestServer& s, const Account& a, const std::string& code) {
  for (const auto& e : Arr(s.Get("/api/v1/users/me/inventories", a.token))) {
    if (S(e, "code") == code) return e.as_object().at("value").as_int64();
  }
  // Sets a code that is not in the inventory apart from a true balance of 0.
  return -1;
}

bool EndsWith(const std::string& s, std::string_view tail) {
  // The size is tested first, because the subtraction would wrap around for a text shorter than
  // the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "status" is the last key of a reply, written without blanks: the client cuts it off the end.
bool ReplyOk(const std::optional<Frame>& f) { return f && EndsWith(f->text, R"(,"status":"ok"}])"); }
// With no frame at all both this and ReplyOk are false, so a reply that never came fails the check
// whichever of the two a test expects.
bool ReplyError(const std::optional<Frame>& f) { return f && EndsWith(f->text, R"(,"status":"error"}])"); }

// Throws when the payload has no response object, so make sure that a reply came before calling
// it.
json::object Response(const Frame& f) { return f.payload.as_object().at("response").as_object(); }

// One player's client: it joins a game and then answers every turn the server opens for it.
struct Player {
  // Connects and then works out the deck. The catalog gives the item type of each card code, the
  // inventory gives the cards owned, and `batting` joins the two by card id. A card whose type is
  // not "bat" counts as a bowling card.
  Player(TestServer& server, Account account) : server(server), account(std::move(account)) {
    // `this->` matters: the parameter of the same name has just been moved from, and its token may
    // be empty.
    channels = std::make_unique<Channels>(server.port(), this->account.token);
    std::map<std::string, std::string> types;
    auto catalog = server.Get("/api/v1/stores/internal/catalogs/cardc", this->account.token).Json();
    for (const auto& c : catalog.as_object().at("items").as_array()) {
      types[S(c, "code")] = S(c, "item_type");
    }
    for (const auto& c : Arr(server.Get("/api/v1/users/me/inventory_items", this->account.token))) {
      deck.push_back(S(c, "id"));
      batting[S(c, "id")] = types[S(c, "code")] == "bat";
    }
  }

  // Comes before MatchFor, since a push to a lobby that was not joined is refused.
  bool JoinBasics() {
    return ReplyOk(channels->Join("player:" + account.handle)) &&
           ReplyOk(channels->Join("lobby:" + account.handle));
  }

  // Asks for the configs, requests a match, waits until the lobby announces one and acknowledges
  // it. The reply to the request only says that it was taken; the match itself follows as an
  // event. Returns the game id, or "" as soon as a step fails.
  std::string MatchFor(const std::string& game, const std::string& catalog, const std::string& config) {
    auto configs =
        channels->Reply(channels->Push("lobby:" + account.handle, "configs",
                                       json::serialize(json::object{{"catalog", catalog}, {"game", game}})));
    if (!ReplyOk(configs)) return "";
    lastConfigs = Response(*configs);
    auto ticket = channels->Reply(channels->Push("lobby:" + account.handle, "match",
                                                 json::serialize(json::object{{"config", config}})));
    if (!ReplyOk(ticket)) return "";
    auto match = channels->Take(
        [&](const Frame& f) { return f.topic == "lobby:" + account.handle && f.event == "match"; });
    if (!match) return "";
    // Sends the match payload back letter for letter, cut from the frame's text: from the first
    // ",{" without its comma up to the closing ']'. A frame ending in "match",{"game_id":"x"}]
    // yields {"game_id":"x"}.
    channels->Push(
        "lobby:" + account.handle, "ack",
        match->text.substr(match->text.find(",{") + 1, match->text.size() - match->text.find(",{") - 2));
    return S(match->payload, "game_id");
  }

  // Joins the game's shared channel, then the player's own channel, and last pushes "join" to take
  // a seat. When only that push is refused, both channels stay joined, and the push can be tried
  // again alone.
  bool EnterGame(const std::string& id, const std::string& joinPayload) {
    game = id;
    auto joined = channels->Join("game:" + id);
    if (!ReplyOk(joined)) return false;
    joinReply = Response(*joined);
    if (!ReplyOk(channels->Join("gp:" + id + ":" + account.id))) return false;
    return ReplyOk(channels->Reply(channels->Push("game:" + id, "join", joinPayload)));
  }

  // Offers the whole deck as card ids. The empty pin is the field that the partner room's test
  // fills in.
  std::string CricketJoin() const {
    json::array cards;
    for (const auto& id : deck) cards.emplace_back(id);
    return json::serialize(json::object{{"data", json::object{{"cards", cards}}}, {"pin", ""}});
  }

  // Handles whatever arrived; true once the match result is in.
  bool Step(std::chrono::milliseconds wait) {
    // Listens on the shared channel and on the player's own. Replies are passed over, since Act
    // does not wait for the ones to its pushes.
    auto f = channels->Take(
        [&](const Frame& fr) {
          return (fr.topic == "game:" + game || fr.topic == "gp:" + game + ":" + account.id) &&
                 fr.event != "phx_reply";
        },
        wait);
    // False stands for a timeout as well as for a frame that did not end the match, so callers
    // simply call again.
    if (!f) return false;
    frames.push_back(*f);
    if (f->event == "state" && f->payload.is_object()) {
      // The entity list is the state's first member.
      EXPECT_EQ(f->payload.as_object().begin()->key(), "entities");
      lastState = f->payload.as_object();
      std::string turn = S(lastState.at("Turns"), "CurrentTurn");
      // This is how tic-tac-toe is played: each state that names this player as the one to move is
      // answered with a mark. MarkFreeCell sends nothing when the state has no board row.
      if (turn == account.id && S(lastState, "Phase") == "game") MarkFreeCell();
    }
    if (f->event != "tick") return false;
    // The position counts here and not just the presence: events must come last in a tick, as the
    // entities come first in a state.
    EXPECT_EQ(f->payload.as_object().begin()[f->payload.as_object().size() - 1].key(), "events");
    for (const auto& e : Events(*f)) {
      // An event is an array whose elements 1 to 4 are context, type, name and body; element 0 is
      // not needed here.
      std::string ctx(e[1].as_string()), type(e[2].as_string()), name(e[3].as_string());
      const json::value& body = e[4];
      // Id names the player who is to act; actions opened for somebody else are left alone.
      if (ctx == "turns" && type == "actions" && S(body, "Id") == account.id) {
        std::set<std::string> actions;
        for (const auto& a : body.as_object().at("Actions").as_array())
          actions.insert(std::string(a.as_string()));
        if (actions.count("heads")) Act(json::object{{"action", "heads"}});
        // The offer is recognised by "bowl_first", but the answer is `choice`, which a test can
        // set to either side.
        if (actions.count("bowl_first")) Act(json::object{{"action", choice}});
        if (actions.count("bat") || actions.count("bowl")) {
          // Noted even when the card is held back, so that a test can stop at the moment a card is
          // asked for.
          cardWanted = true;
          if (!holdCards) PlayCard(actions.count("bat") > 0);
        }
      }
      if (ctx == "results" && type == "pvp_result") result = body.as_object();
    }
    return result.has_value();
  }

  // Does not wait for a reply; what the action brings about arrives in later frames, which Step
  // picks up.
  void Act(const json::object& payload) {
    channels->Push("game:" + game, "action", json::serialize(payload));
  }

  // Plays the first unused card of the wanted kind in deck order and remembers it as used. With
  // none left it sends nothing, and the turn stays unanswered.
  void PlayCard(bool bat) {
    for (const auto& id : deck) {
      if (batting[id] == bat && !played.count(id)) {
        played.insert(id);
        Act(json::object{{"action", bat ? "bat" : "bowl"}, {"card", id}});
        return;
      }
    }
  }

  void MarkFreeCell() {
    // An entity row is an array with the name first and the data in fourth place. The cells are
    // one string in which '.' is a free one: with the first '.' at index 5 the mark goes to cell
    // 5, and a full board gets none.
    for (const auto& row : lastState.at("entities").as_array()) {
      if (row.as_array()[0] != "d-board") continue;
      std::string cells(row.as_array()[3].as_object().at("data").as_string());
      size_t free = cells.find('.');
      if (free != std::string::npos) Act(json::object{{"action", "mark"}, {"cell", static_cast<int>(free)}});
    }
  }

  // Looks only through frames that Step has recorded; a frame that a test took from the channels
  // itself is not among them.
  bool Saw(const std::string& ctx, const std::string& type, const std::string& name) const {
    for (const auto& f : frames) {
      if (HasEvent(f, ctx, type, name)) return true;
    }
    return false;
  }

  // Held by reference, so the server has to outlive its players.
  TestServer& server;
  Account account;
  std::unique_ptr<Channels> channels;
  std::vector<std::string> deck;
  std::map<std::string, bool> batting;
  // Known to this object alone: a second Player for the same account starts with an empty set and
  // would offer spent cards again.
  std::set<std::string> played;
  std::string game, choice = "bat_first";
  bool holdCards = false, cardWanted = false;
  json::object joinReply, lastConfigs, lastState;
  std::vector<Frame> frames;
  std::optional<json::object> result;
};

// Steps the players by turns, waiting at most 20 milliseconds for each, so that one who has to act
// is not held up by another's silence. A player whose result is in is not stepped again. False
// means that time ran out first.
bool PlayOut(std::vector<Player*> players, std::chrono::seconds limit = std::chrono::seconds(60)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    bool all = true;
    for (auto* p : players) {
      if (!p->result) p->Step(std::chrono::milliseconds(20));
      all &= p->result.has_value();
    }
    if (all) return true;
  }
  return false;
}

// Looks for the player as winner or loser and then among those who tied, and gives 0 when found in
// none of them. The tests expect the coin balance to move by exactly this amount.
int64_t AmountFor(const json::object& result, const std::string& id) {
  for (const char* row : {"Winner", "Loser"}) {
    if (S(result.at(row), "id") == id) return result.at(row).as_object().at("Amount").as_int64();
  }
  for (const auto& t : result.at("Tie").as_array()) {
    if (S(t, "id") == id) return t.as_object().at("Amount").as_int64();
  }
  return 0;
}

// The test framework builds a new fixture for each test, so accounts, balances and rooms are not
// shared between them.
class Realtime : public ::testing::Test {
 protected:
  TestServer server;
};

TEST_F(Realtime, ChannelsAnswerHeartbeatsAndOpenOnlyTheOwnersTopics) {
  // A bad token is turned away on connecting, before a channel is asked for.
  EXPECT_FALSE(Channels(server.port(), "not-a-token").ok());
  Account a = server.SignUp("Ann"), b = server.SignUp("Ben");
  Channels c(server.port(), a.token);
  ASSERT_TRUE(c.ok());
  // A frame is join ref, ref, topic, event and payload. A heartbeat belongs to no joined channel,
  // so its join ref is null, and it must be null in the reply as well.
  c.SendRaw(R"([null,"hb1","phoenix","heartbeat",{}])");
  auto beat = c.Reply("hb1");
  ASSERT_TRUE(ReplyOk(beat));
  EXPECT_TRUE(beat->joinRef.is_null());
  EXPECT_EQ(beat->topic, "phoenix");

  auto joined = c.Join("player:" + a.handle);
  ASSERT_TRUE(ReplyOk(joined));
  EXPECT_EQ(joined->joinRef, joined->ref) << "a join's own ref is its join ref";
  auto player = c.Take([](const Frame& f) { return f.event == "player"; });
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->ref.is_null()) << "a server message carries no ref";
  EXPECT_EQ(S(player->payload, "Id"), a.id);
  EXPECT_EQ(S(player->payload, "Handle"), a.handle);

  // Each of these has to be refused in so many words, since ReplyError is false when nothing comes
  // back. They are two channels of another account, another player's channel in a game, an unknown
  // kind of topic and a game that was not opened.
  for (const std::string& topic : {"player:" + b.handle, "lobby:" + b.handle, "gp:pit-XXXXXX:" + b.id,
                                   std::string("other:1"), std::string("game:pit-NOSUCH")}) {
    EXPECT_TRUE(ReplyError(c.Join(topic))) << topic;
  }
  EXPECT_TRUE(ReplyError(c.Reply(c.Push("lobby:" + a.handle, "configs", "{}")))) << "not joined";
  c.SendRaw("this is not a frame");
  c.SendRaw(R"(["1","2"])");
  // A heartbeat that still gets its answer shows that the connection outlived the two broken
  // frames before it.
  c.SendRaw(R"([null,"hb2","phoenix","heartbeat",{}])");
  EXPECT_TRUE(ReplyOk(c.Reply("hb2"))) << "bad frames change nothing";
}

TEST_F(Realtime, ARandomCricketMatchAgainstTheComputerPaysWhatItShows) {
  Player ann(server, server.SignUp("Ann"));
  ASSERT_EQ(ann.deck.size(), 12u);
  // Read before the match, because the checks at the end compare with what was there at the start.
  int64_t coins = Balance(server, ann.account, "coin"), stars = Balance(server, ann.account, "star");
  ASSERT_TRUE(ann.JoinBasics());
  std::string game = ann.MatchFor("pitchfall", "quick", "pf-random");
  ASSERT_FALSE(game.empty()) << "the computer takes the match when nobody else does";
  EXPECT_EQ(ann.lastConfigs.at("match_making").as_array().size(), 1u);
  EXPECT_EQ(ann.lastConfigs.at("match_making").as_array()[0], "random");
  ASSERT_TRUE(ann.EnterGame(game, ann.CricketJoin()));
  EXPECT_EQ(S(ann.joinReply, "Status"), "joined");
  EXPECT_EQ(S(ann.joinReply.at("Config"), "Id"), "pf-random");
  ASSERT_TRUE(PlayOut({&ann}));

  // The opponent says what it is.
  bool computer = false;
  for (const auto& f : ann.frames) {
    for (const auto& e : Events(f)) {
      // A match can have several join events, so one with the mark in its name is enough.
      if (e[1] == "players" && e[3] == "join")
        computer |= S(e[4].as_object().at("Player"), "Name").find("(computer)") != std::string::npos;
    }
  }
  EXPECT_TRUE(computer);
  EXPECT_TRUE(ann.Saw("game", "event", "best_cards"));
  EXPECT_TRUE(ann.Saw("results", "showdown", "set"));
  EXPECT_TRUE(ann.Saw("phases", "game_phase", "set"));

  const auto& result = *ann.result;
  EXPECT_EQ(S(result, "Reason"), "game_over");
  int64_t shown = AmountFor(result, ann.account.id);
  EXPECT_EQ(Balance(server, ann.account, "coin"), coins + shown);
  // Also false after a tie, when the player is not in the Loser row; that is why the check for a
  // win asks for the status too, while the 10 stars go to everyone who did not lose.
  bool lost = S(result.at("Loser"), "id") == ann.account.id;
  EXPECT_EQ(Balance(server, ann.account, "star"), stars + (lost ? 0 : 10));
  if (!lost && S(result, "Status") == "win") {
    // The result panel shows 200 plus the first reward; that is what was paid.
    EXPECT_EQ(shown, 200 + result.at("Rewards").as_array()[0].as_object().at("amount").as_int64());
  }
  if (lost) EXPECT_EQ(shown, result.at("Paid").as_array()[0].as_object().at("amount").as_int64());
  auto props = server.Get("/api/v1/properties/user", ann.account.token).Json().as_object();
  EXPECT_EQ(props.at("g_total").as_int64(), 1);
  int64_t xp = 0;
  for (const auto& c : Arr(server.Get("/api/v1/users/me/inventory_items", ann.account.token))) {
    // XP is kept for each card, so it is added up over the whole inventory; which cards were
    // played does not matter then.
    xp += server.Get("/api/v1/properties/user/items/" + S(c, "id"), ann.account.token)
              .Json()
              .as_object()
              .at("xp_total")
              .as_int64();
  }
  EXPECT_GT(xp, 0) << "played cards earn card XP";
}

TEST_F(Realtime, FriendsMeetInARoomByItsCodeAndAThirdCannotJoin) {
  Player ann(server, server.SignUp("Ann")), ben(server, server.SignUp("Ben")),
      cid(server, server.SignUp("Cid"));
  int64_t annCoins = Balance(server, ann.account, "coin"), benCoins = Balance(server, ben.account, "coin");
  ASSERT_TRUE(ann.JoinBasics() && ben.JoinBasics() && cid.JoinBasics());
  // The invite config yields a room before there is an opponent. Its id is also the code to join
  // with, so Ben enters it without a ticket of his own.
  std::string room = ann.MatchFor("pitchfall", "frnds", "pf-invite");
  ASSERT_EQ(room.substr(0, 4), "pit-");
  EXPECT_EQ(ann.lastConfigs.at("match_making").as_array()[0], "invite_only");
  ASSERT_TRUE(ann.EnterGame(room, ann.CricketJoin()));
  // With Ann choosing to bat and Ben choosing to bowl, Ann bats first whichever of them is given
  // the choice.
  ben.choice = "bowl_first";
  ASSERT_TRUE(ben.EnterGame(room, ben.CricketJoin()));
  EXPECT_TRUE(ReplyError(cid.channels->Join("game:" + room))) << "the room is full";
  EXPECT_TRUE(ReplyError(cid.channels->Join("gp:" + room + ":" + ben.account.id)))
      << "another player's channel";
  ASSERT_TRUE(PlayOut({&ann, &ben}));
  // Compared as text, so both must have been sent the same result, down to the order of its
  // members.
  EXPECT_EQ(json::serialize(*ann.result), json::serialize(*ben.result));
  EXPECT_EQ(Balance(server, ann.account, "coin"), annCoins + AmountFor(*ann.result, ann.account.id));
  EXPECT_EQ(Balance(server, ben.account, "coin"), benCoins + AmountFor(*ben.result, ben.account.id));
  // Neither saw the other's card before the ball: a player's own channel carries only its own calls
  // until the reveal, which comes after both were played.
  for (const auto& f : ann.frames) {
    if (f.topic != "game:" + room) continue;
    EXPECT_FALSE(HasEvent(f, "entities", "call", "set")) << "calls travel on the players' own channels only";
  }
}

// The partner hands its players a room's code and pin; the room stands again for the next match.
TEST_F(Realtime, APartnerRoomOpensWithItsPinAndStandsAgainAfterItsMatch) {
  Player ann(server, server.SignUp("Ann")), ben(server, server.SignUp("Ben")),
      cid(server, server.SignUp("Cid"));
  ASSERT_TRUE(ann.JoinBasics() && ben.JoinBasics() && cid.JoinBasics());
  const std::string room = "pit-Partner1";
  // Changes nothing but the pin in the usual join, so an attempt can fail only on that.
  auto withPin = [](const Player& p, const std::string& pin) {
    auto payload = json::parse(p.CricketJoin()).as_object();
    payload["pin"] = pin;
    return json::serialize(payload);
  };
  ASSERT_TRUE(ann.EnterGame(room, withPin(ann, "2468")));
  // This fails at the last step of EnterGame. Both channels are open by then, so the two tries
  // that follow push "join" directly.
  EXPECT_FALSE(ben.EnterGame(room, withPin(ben, "1111")));
  // An empty pin is refused just like a wrong one, with a code the client can tell apart from
  // other errors.
  auto refused = ben.channels->Reply(ben.channels->Push("game:" + room, "join", withPin(ben, "")));
  ASSERT_TRUE(ReplyError(refused));
  EXPECT_EQ(S(Response(*refused), "code"), "wrong_pin");
  ASSERT_TRUE(ReplyOk(ben.channels->Reply(ben.channels->Push("game:" + room, "join", withPin(ben, "2468")))));
  ASSERT_TRUE(PlayOut({&ann, &ben}));
  EXPECT_EQ(json::serialize(*ann.result), json::serialize(*ben.result));
  // The same code, an empty room again.
  ASSERT_TRUE(cid.EnterGame(room, withPin(cid, "2468")));
  auto state = cid.channels->Take([&](const Frame& f) { return f.event == "state"; });
  ASSERT_TRUE(state);
  // An idle phase, and not that of a finished match, shows that the room was made ready again.
  EXPECT_EQ(S(state->payload, "Phase"), "idle");
}

TEST_F(Realtime, WithoutTheComputerTwoTicketsMeetEachOther) {
  // A second server with the computer players turned off; the fixture's own server stays unused in
  // this test.
  TestServer quiet([](pfserver::ServerOptions& o) { o.bots = false; });
  Player ann(quiet, quiet.SignUp("Ann")), ben(quiet, quiet.SignUp("Ben"));
  ASSERT_TRUE(ann.JoinBasics() && ben.JoinBasics());
  // Sent by hand, because MatchFor would wait for a match that must not come yet.
  auto ticket = ann.channels->Reply(
      ann.channels->Push("lobby:" + ann.account.handle, "match", R"({"config":"ttt-3in4-random"})"));
  ASSERT_TRUE(ReplyOk(ticket));
  // Well past the time the computer would have come: nobody has.
  EXPECT_FALSE(
      ann.channels->Take([](const Frame& f) { return f.event == "match"; }, std::chrono::milliseconds(400)));
  std::string game = ben.MatchFor("tictactoe", "", "ttt-3in4-random");
  ASSERT_FALSE(game.empty());
  // Ann's match is announced when Ben's ticket arrives. She takes the message here without
  // acknowledging it, and the game lets her in all the same.
  auto annMatch = ann.channels->Take([](const Frame& f) { return f.event == "match"; });
  ASSERT_TRUE(annMatch);
  EXPECT_EQ(S(annMatch->payload, "game_id"), game);
  ASSERT_TRUE(ann.EnterGame(game, "{}"));
  ASSERT_TRUE(ben.EnterGame(game, "{}"));
  ASSERT_TRUE(PlayOut({&ann, &ben}));
  EXPECT_TRUE(ann.Saw("game", "event", "mark"));
}

TEST_F(Realtime, TicTacToeAgainstTheComputerWithARefusedMarkChatAndGifts) {
  Player ann(server, server.SignUp("Ann"));
  ASSERT_TRUE(ann.JoinBasics());
  std::string game = ann.MatchFor("tictactoe", "", "ttt-4x4-random");
  ASSERT_FALSE(game.empty());
  // Collected in a set, so that the order in which the server lists the modes does not matter.
  std::set<std::string> modes;
  for (const auto& m : ann.lastConfigs.at("match_making").as_array())
    modes.insert(std::string(m.as_string()));
  EXPECT_EQ(modes, (std::set<std::string>{"invite", "random"}));
  EXPECT_EQ(ann.lastConfigs.at("variants").as_array().size(), 4u);
  ASSERT_TRUE(ann.EnterGame(game, "{}"));
  // Before the game begins a mark is refused, on the reply and on the player's own channel.
  auto early =
      ann.channels->Reply(ann.channels->Push("game:" + game, "action", R"({"action":"mark","cell":0})"));
  EXPECT_TRUE(ReplyError(early));
  auto error = ann.channels->Take(
      [&](const Frame& f) { return f.event == "error" && f.topic == "gp:" + game + ":" + ann.account.id; });
  ASSERT_TRUE(error);
  EXPECT_EQ(S(error->payload, "Status"), "error");
  EXPECT_EQ(S(error->payload.as_object().at("Response"), "Code"), "not_your_turn");

  // The opponent's id is found in a join event that is not about Ann. The whole frame is taken
  // first and then searched again for the id.
  std::string botId;
  auto join = ann.channels->Take([&](const Frame& f) {
    if (f.event != "tick") return false;
    for (const auto& e : Events(f)) {
      if (e[1] == "players" && e[3] == "join" && S(e[4].as_object().at("Player"), "Id") != ann.account.id)
        return true;
    }
    return false;
  });
  ASSERT_TRUE(join);
  for (const auto& e : Events(*join)) {
    if (e[1] == "players" && e[3] == "join" && S(e[4].as_object().at("Player"), "Id") != ann.account.id)
      botId = S(e[4].as_object().at("Player"), "Id");
  }
  ann.channels->Push("game:" + game, "chat",
                     json::serialize(json::object{{"to", botId}, {"msg", "Good luck!"}}));
  ann.channels->Push("game:" + game, "gift", json::serialize(json::object{{"to", botId}, {"item", "3"}}));
  auto chat = ann.channels->Take([](const Frame& f) { return f.event == "chat"; });
  ASSERT_TRUE(chat);
  // The push carried no sender, so the id in `from` was put there by the server. Ann gets her own
  // message back, which shows that it was passed on to the game.
  EXPECT_EQ(S(chat->payload, "from"), ann.account.id);
  EXPECT_EQ(S(chat->payload, "msg"), "Good luck!");
  auto gift = ann.channels->Take([](const Frame& f) { return f.event == "gift"; });
  ASSERT_TRUE(gift);
  EXPECT_EQ(S(gift->payload, "item"), "3");
  // An item with path parts gets an error reply, unlike the plain "3" above.
  EXPECT_TRUE(ReplyError(
      ann.channels->Reply(ann.channels->Push("game:" + game, "gift", R"({"to":"","item":"../../x"})"))));
  ASSERT_TRUE(PlayOut({&ann}));
  EXPECT_EQ(S(*ann.result, "Reason"), "game_over");
}

// Not part of the fixture, because it needs a server with a speed of its own.
TEST(RealtimeSlow, APlayerWhoDropsOutComesBackToTheStateAndTheOpenTurn) {
  // Slower timers, so that the way back is well inside the time a turn and a reconnection allow.
  TestServer server([](pfserver::ServerOptions& o) { o.speed = 3; });
  Player ann(server, server.SignUp("Ann"));
  ASSERT_TRUE(ann.JoinBasics());
  std::string game = ann.MatchFor("pitchfall", "quick", "pf-random");
  ASSERT_TRUE(ann.EnterGame(game, ann.CricketJoin()));
  // Ann plays the first ball; when the next card is wanted from her, she vanishes without a word.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The showdown event marks a ball as played, so after this loop one of Ann's cards is spent.
  while (!ann.Saw("results", "showdown", "set") && std::chrono::steady_clock::now() < deadline)
    ann.Step(std::chrono::milliseconds(20));
  ann.holdCards = true;
  // Still set from the first ball; left alone, it would end the next loop at once.
  ann.cardWanted = false;
  while (!ann.cardWanted && std::chrono::steady_clock::now() < deadline)
    ann.Step(std::chrono::milliseconds(20));
  ASSERT_TRUE(ann.cardWanted);
  ann.channels.reset();

  Player back(server, ann.account);
  ASSERT_TRUE(back.JoinBasics());
  // The game id is known from before, so no new ticket is asked for; the joins and the "join" push
  // are the same as for a first entry.
  back.game = game;
  std::string own = "gp:" + game + ":" + ann.account.id;
  ASSERT_TRUE(ReplyOk(back.channels->Join("game:" + game)));
  ASSERT_TRUE(ReplyOk(back.channels->Join(own)));
  ASSERT_TRUE(ReplyOk(back.channels->Reply(back.channels->Push("game:" + game, "join", back.CricketJoin()))));
  // Only a state on the player's own channel counts, as it is meant for the one who comes back.
  auto state = back.channels->Take([&](const Frame& f) { return f.event == "state" && f.topic == own; });
  ASSERT_TRUE(state);
  EXPECT_EQ(S(state->payload, "Phase"), "game");
  EXPECT_EQ(S(state->payload, "GamePhase"), "calls");
  EXPECT_EQ(state->payload.as_object().begin()->key(), "entities");
  bool hand = false;
  // The row named after this player has to be in the state, wherever it stands in the list.
  for (const auto& row : state->payload.as_object().at("entities").as_array())
    hand |= row.as_array()[0] == ("h-" + ann.account.id).c_str();
  EXPECT_TRUE(hand);
  // One frame has to bring all that is needed to go on: the open actions, the timer and the balls
  // so far.
  auto turn = back.channels->Take(
      [&](const Frame& f) { return f.topic == own && HasEvent(f, "turns", "actions", "set"); });
  ASSERT_TRUE(turn);
  auto actions = EventBody(*turn, "turns", "actions", "set");
  EXPECT_EQ(S(actions, "Id"), ann.account.id);
  ASSERT_EQ(actions.at("Actions").as_array().size(), 1u);
  EXPECT_TRUE(HasEvent(*turn, "timers", "turn", "set")) << "with the time that is left";
  // With the balls played so far, for the over line of the player who comes back.
  ASSERT_TRUE(HasEvent(*turn, "game", "event", "balls"));
  auto balls = EventBody(*turn, "game", "event", "balls").at("balls").as_array();
  ASSERT_EQ(balls.size(), 1u);
  // Only one ball had its showdown before she left, and it was the first of the innings.
  EXPECT_EQ(balls[0].as_object().at("Data").as_object().at("innings").as_object().at("ball").as_int64(), 1);
  // Just one action is open, bat or bowl, and it decides which kind of card is played next.
  bool bat = actions.at("Actions").as_array()[0] == "bat";
  // Without this the new Player could pick the card that Ann already spent on the first ball.
  back.played = ann.played;
  back.PlayCard(bat);
  std::string card;
  // The one id that `back` has used and Ann has not is the card just played.
  for (const auto& id : back.played)
    if (!ann.played.count(id)) card = id;
  auto showdown = back.channels->Take(
      [&](const Frame& f) { return f.topic == "game:" + game && HasEvent(f, "results", "showdown", "set"); });
  ASSERT_TRUE(showdown);
  auto cards =
      EventBody(*showdown, "results", "showdown", "set").at("Data").as_object().at("cards").as_array();
  // The bowler's card comes first and the batter's second, so the place to look depends on the
  // side she is on.
  EXPECT_EQ(S(cards[bat ? 1 : 0].as_object().at("card"), "id"), card) << "the card played after coming back";
}

}  // namespace
}  // namespace pftest
