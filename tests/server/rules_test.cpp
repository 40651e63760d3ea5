// The rules without sockets: ball outcomes, innings and results, boards, and whole matches on a
// hand-stepped clock.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "server/content/content.h"
#include "server/core/scheduler.h"
#include "server/games/cricket/cricket_game.h"
#include "server/games/cricket/rules.h"
#include "server/games/tictactoe/board.h"
#include "server/games/tictactoe/tictactoe_game.h"
#include "server/support/test_server.h"

namespace pftest {
namespace {

using pfserver::Content;
using pfserver::Rng;
namespace cricket = pfserver::cricket;
namespace ttt = pfserver::tictactoe;

// The static is loaded on the first call and then shared by the tests, so the content is read
// once. Pointers taken from it, such as the game and config a match is built with, stay valid for
// the rest of the run.
const Content& TheContent() {
  static const Content content = Content::Load(SourceData());
  return content;
}

// What a game sent, in order: to "game" (everyone) or to one player's own channel.
struct Sent {
  std::string to, event;
  json::value payload;
  std::string text;
};

// Records what a game sends instead of delivering it. Tests note `sent.size()` before a step and
// pass it to Find as `from`, so that only later messages are searched. The game id is ignored, so
// two games sharing one host would mix their records.
class FakeHost : public pfserver::GameHost {
 public:
  void Broadcast(const std::string&, std::string_view event, std::string payload) override {
    Add("game", event, payload);
  }
  void ToPlayer(const std::string&, const std::string& player, std::string_view event,
                std::string payload) override {
    Add(player, event, payload);
  }
  // Nothing sets the flag back, so a game that must be seen to finish needs a host on which no
  // other game has finished.
  void Finished(const std::string&) override { finished = true; }

  std::vector<Sent> sent;
  bool finished = false;

  // Events [at, ctx, type, name, body] of the ticks sent to `to` (or to anyone when empty), from index on.
  std::vector<json::array> Events(const std::string& to, size_t from = 0) const {
    // A tick can carry several events, so the result is flat and its indexes don't match those of
    // `sent`; `from` counts messages, not events.
    std::vector<json::array> out;
    for (size_t i = from; i < sent.size(); ++i) {
      // Other messages, such as "state", are skipped before `at("events")` is reached, which would
      // throw on a payload without that key.
      if (sent[i].event != "tick" || (!to.empty() && sent[i].to != to)) continue;
      for (const auto& e : sent[i].payload.as_object().at("events").as_array()) out.push_back(e.as_array());
    }
    return out;
  }
  // Returns a copy of the body of the first match from `from` on, or nullopt. Without `from`, a
  // series of several rounds gives the result of its earliest round.
  std::optional<json::object> Find(const std::string& to, const std::string& ctx, const std::string& type,
                                   const std::string& name, size_t from = 0) const {
    for (const auto& e : Events(to, from)) {
      if (e[1] == ctx.c_str() && e[2] == type.c_str() && e[3] == name.c_str()) return e[4].as_object();
    }
    return std::nullopt;
  }
  // Counts over the whole recording, with no starting index; a test that wants the effect of one
  // step compares the counts before and after it.
  size_t Count(const std::string& to, const std::string& ctx, const std::string& type,
               const std::string& name) const {
    size_t n = 0;
    for (const auto& e : Events(to)) n += e[1] == ctx.c_str() && e[2] == type.c_str() && e[3] == name.c_str();
    return n;
  }

 private:
  void Add(const std::string& to, std::string_view event, const std::string& payload) {
    boost::system::error_code ec;
    // The parsed object keeps its keys in the order of the text, which is what makes the checks on
    // the first and last key below meaningful.
    auto v = json::parse(payload, ec);
    // On malformed JSON this returns from Add alone: the test is marked failed but runs on, and
    // the message is not recorded.
    ASSERT_FALSE(ec) << payload;
    // What the client's readers rely on: the event list last in a tick, the entity list first in a state.
    if (event == "tick")
      EXPECT_EQ(v.as_object().begin()[v.as_object().size() - 1].key(), "events") << payload;
    if (event == "state") EXPECT_EQ(v.as_object().begin()->key(), "entities") << payload;
    sent.push_back(Sent{to, std::string(event), v, payload});
  }
};

TEST(OutcomeModel, TheTwoCardsAndTheirLevelsDecideTheOdds) {
  // Two kinds of check follow: exact tiers for chosen card and level pairs, then averages over
  // many balls. The same level 1 pull_shot goes from tier 4 against a bouncer to -4 against a
  // yorker, so the pairing matters as well as the card.
  cricket::OutcomeModel model(TheContent());
  struct Case {
    const char* bat;
    int batLevel;
    const char* bowl;
    int bowlLevel;
    int tier;
  } cases[] = {
      {"pull_shot", 1, "bouncer", 1, 4},        {"pull_shot", 1, "yorker", 1, -4},
      {"straight_drive", 3, "inswinger", 1, 2}, {"sweep", 1, "off_spin", 5, 0},
      {"flick", 5, "inswinger", 1, 4},          {"lofted_drive", 1, "googly", 4, -4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model.Tier(c.bat, c.batLevel, c.bowl, c.bowlLevel), c.tier) << c.bat << " " << c.bowl;

  auto sample = [&](const char* bat, int bl, const char* bowl, int wl) {
    // Each sample starts a new generator from the same seed, so its averages are repeatable and
    // don't depend on which samples ran before it.
    Rng rng(7);
    double runs = 0, outs = 0;
    for (int i = 0; i < 4000; ++i) {
      auto b = model.Resolve(bat, bl, bowl, wl, rng);
      runs += b.runs;
      // The flag adds 0 or 1, so `outs / 4000` is the share of balls that took a wicket.
      outs += b.wicket;
    }
    return std::pair{runs / 4000, outs / 4000};
  };
  auto [goodRuns, goodOuts] = sample("pull_shot", 1, "bouncer", 1);
  auto [badRuns, badOuts] = sample("pull_shot", 1, "yorker", 1);
  // The bounds are loose on purpose of the two extremes: over 4000 balls the good pairing must
  // make more than 12000 runs with fewer than 200 wickets, the bad one fewer than 2400 runs with
  // more than 1600 wickets.
  EXPECT_GT(goodRuns, 3.0);
  EXPECT_LT(goodOuts, 0.05);
  EXPECT_LT(badRuns, 0.6);
  EXPECT_GT(badOuts, 0.4);
  // The safe shot trades runs for staying in.
  auto [blockRuns, blockOuts] = sample("defensive_block", 1, "googly", 1);
  EXPECT_LT(blockOuts, badOuts);
  EXPECT_LT(blockRuns, goodRuns);
  // A higher batting level never makes the same ball worse.
  for (int level = 1; level < 5; ++level) {
    // Neither call takes a generator, so neighbouring levels (1 with 2, up to 4 with 5) are
    // compared without sampling noise. Equal values pass, since a level may leave a given ball
    // unchanged.
    EXPECT_LE(model.ExpectedRuns("cover_drive", level, "inswinger", 3),
              model.ExpectedRuns("cover_drive", level + 1, "inswinger", 3));
    EXPECT_GE(model.OutChance("cover_drive", level, "inswinger", 3),
              model.OutChance("cover_drive", level + 1, "inswinger", 3));
  }
  // The same seed plays the same balls.
  Rng a(99), b(99);
  // Each ball must draw equally from both generators, or the two sequences would drift apart and a
  // later ball would differ.
  for (int i = 0; i < 50; ++i) {
    auto x = model.Resolve("flick", 2, "slow", 2, a), y = model.Resolve("flick", 2, "slow", 2, b);
    EXPECT_EQ(x.runs, y.runs);
    EXPECT_EQ(x.wicket, y.wicket);
  }
}

TEST(Match, InningsEndAtTheWicketTheLastBallOrThePassedTarget) {
  struct Case {
    const char* name;
    // Each ball is written as runs, then whether it took a wicket. The list for the first innings
    // must end exactly where that innings ends, and the second exactly where the match ends.
    std::vector<cricket::Ball> first, second;
    cricket::Match::Result result;
  } cases[] = {
      {"a wicket first ball leaves a target of one",
       {{0, true}},
       {{1, false}},
       cricket::Match::Result::SecondBattingWon},
      {"six balls end the innings",
       {{1, false}, {1, false}, {1, false}, {1, false}, {1, false}, {1, false}},
       {{4, false}, {0, true}},
       cricket::Match::Result::FirstBattingWon},
      {"the chase stops once past the target",
       {{4, false}, {0, true}},
       {{2, false}, {3, false}},
       cricket::Match::Result::SecondBattingWon},
      {"level scores tie", {{6, false}, {0, true}}, {{6, false}, {0, true}}, cricket::Match::Result::Tie},
      {"a chase that runs out of balls falls short",
       {{4, false}, {4, false}, {4, false}, {4, false}, {4, false}, {4, false}},
       {{6, false}, {6, false}, {6, false}, {0, false}, {0, false}, {0, false}},
       cricket::Match::Result::FirstBattingWon},
  };
  for (const auto& c : cases) {
    // With this argument an innings lasts six balls or until its first wicket, as the table shows.
    cricket::Match m(1);
    m.Start("ann", "ben");
    for (size_t i = 0; i < c.first.size(); ++i) {
      // Asked before each ball, so an innings that closes too early fails here and one that closes
      // too late fails after the loop.
      EXPECT_FALSE(m.InningsOver()) << c.name;
      m.Play(c.first[i]);
    }
    EXPECT_TRUE(m.InningsOver()) << c.name;
    EXPECT_FALSE(m.MatchOver()) << c.name;
    // The target is one more than the first innings made. After 4 and a wicket it is 5, so a chase
    // of 2 and 3 wins on its second ball; after 6 it is 7, so a chase that ends on 6 is a tie.
    EXPECT_EQ(*m.Target(), m.InningsAt(1).runs + 1);
    m.NextInnings();
    EXPECT_EQ(m.Current().batsmanId, "ben");
    // No check is needed inside this loop: if the match ended before the last listed ball, the
    // next Play would throw and fail the test.
    for (const auto& b : c.second) m.Play(b);
    EXPECT_TRUE(m.MatchOver()) << c.name;
    EXPECT_EQ(m.Outcome(), c.result) << c.name;
    EXPECT_THROW(m.Play({1, false}), std::logic_error);
  }
}

TEST(Board, EachVariantWinsWithItsOwnLine) {
  struct Case {
    const char* variant;
    // `size` is the side of the board and `line` the number of marks in a row needed to win; the
    // two differ in the 3in4 and 3in5 cases.
    int size, line;
    // Cells are numbered row by row from 0, so a cell's row is cell / size and its column cell %
    // size. On the 5x5 board 8, 12 and 16 are (1,3), (2,2) and (3,1), a diagonal, while 3, 4 and 5
    // are (0,3), (0,4) and (1,0), which spill into the next row.
    std::vector<int> marks;  // x's cells
    bool wins;
  } cases[] = {
      {"classic row", 3, 3, {0, 1, 2}, true},
      {"classic column", 3, 3, {1, 4, 7}, true},
      {"classic diagonal", 3, 3, {2, 4, 6}, true},
      {"classic bent line", 3, 3, {0, 1, 5}, false},
      {"4x4 needs four", 4, 4, {4, 5, 6}, false},
      {"4x4 four across", 4, 4, {4, 5, 6, 7}, true},
      {"3in4 three down the middle", 4, 3, {5, 9, 13}, true},
      {"3in5 anti-diagonal off the corner", 5, 3, {8, 12, 16}, true},
      {"3in5 wrapping is not a line", 5, 3, {3, 4, 5}, false},
  };
  for (const auto& c : cases) {
    ttt::Board b(c.size, c.line);
    std::optional<std::vector<int>> line;
    for (int cell : c.marks) {
      ASSERT_TRUE(b.Place(cell, 'x'));
      // The line is looked up through the cell just placed and overwritten each time, so the value
      // checked below is the one after the last mark.
      line = b.WinningLine(cell);
    }
    EXPECT_EQ(line.has_value(), c.wins) << c.variant;
    // The marks are listed in ascending order because the returned line is compared element by
    // element.
    if (line) EXPECT_EQ(*line, c.marks) << c.variant;
    EXPECT_FALSE(b.Place(c.marks[0], 'o')) << "a taken cell";
    EXPECT_FALSE(b.Place(c.size * c.size, 'o')) << "off the board";
  }
  ttt::Board full(3, 3);
  // The rows are xox, xxo and oxo: a full board with no three alike in any row, column or
  // diagonal, which is a draw.
  for (int cell = 0; cell < 9; ++cell) full.Place(cell, "xoxxxooxo"[cell] == 'x' ? 'x' : 'o');
  EXPECT_TRUE(full.Full());
  for (int cell = 0; cell < 9; ++cell) EXPECT_FALSE(full.WinningLine(cell)) << cell;

  Rng rng(1);
  ttt::Board b(3, 3);
  // With o on 0 and 1, cell 2 would complete the top row, and x has no win yet, so blocking is
  // right. Adding x on 3 beside 4 makes 5 a winning cell while 2 is still open, which tests the
  // priority.
  b.Place(0, 'o');
  b.Place(1, 'o');
  b.Place(4, 'x');
  EXPECT_EQ(ttt::ChooseCell(b, 'x', rng), 2) << "blocks";
  b.Place(3, 'x');
  EXPECT_EQ(ttt::ChooseCell(b, 'x', rng), 5) << "takes the win before blocking";
}

// A match between a player of this test and the computer, or between two players of this test.
class CricketMatchTest : public ::testing::Test {
 protected:
  // Builds a hand of up to six batting and six bowling cards, taken in content order. Ids have the
  // form owner-code, such as "ann-flick", and the tests both build and recognise ids by that form.
  // The timeout test plays "flick", so that card must be among the first six batting cards.
  std::vector<cricket::Card> Deck(const std::string& owner) {
    std::vector<cricket::Card> deck;
    for (const auto& c : TheContent().cards) {
      size_t same = std::count_if(deck.begin(), deck.end(),
                                  [&](const cricket::Card& d) { return d.batting == c.batting(); });
      if (same < 6) deck.push_back(cricket::Card{owner + "-" + c.code, c.code, c.name, c.batting(), 2});
    }
    return deck;
  }

  // Seats Ann first, then the computer or Ben; joining is left to the test. The service callbacks
  // capture the fixture, so the game must not outlive it, which holds while the test keeps the
  // returned pointer in a local.
  std::unique_ptr<cricket::CricketGame> Make(bool withBot) {
    cricket::Services s;
    // The second argument is ignored, so a player gets the same full deck whatever it holds.
    s.deck = [this](const std::string& user, const std::vector<std::string>&) {
      return std::optional(Deck(user));
    };
    s.properties = [](const std::string&) {
      return json::object{{"e_total", json::object{{"tier", "gully"}, {"value", 1000}}}};
    };
    s.rating = [](const std::string&) { return int64_t{1000}; };
    // Stands in for the payout: a win pays 200 plus the player's runs, a tie 100 and a loss -100,
    // so a winner with 14 runs gets 214 coins, 14 of them shown as bonus. The first match test
    // repeats this formula, so change both together.
    s.settle = [this](const std::string&, const std::vector<pfserver::PlayerMatch>& players) {
      settled.push_back(players);
      std::map<std::string, pfserver::Payout> out;
      for (const auto& p : players) {
        out[p.userId].coins = p.outcome == pfserver::MatchOutcome::Won    ? 200 + p.runs
                              : p.outcome == pfserver::MatchOutcome::Tied ? 100
                                                                          : -100;
        out[p.userId].bonus = p.outcome == pfserver::MatchOutcome::Won ? p.runs : 0;
      }
      return std::optional(out);
    };
    const auto* game = TheContent().Game("pitchfall");
    auto g = std::make_unique<cricket::CricketGame>("pit-TEST01", host, clock, TheContent(), *game,
                                                    game->configs[0], s, 5, false);
    g->Seat(pfserver::PlayerInfo{"ann", "ann", "Ann", "Avatar_01", false});
    g->Seat(withBot ? pfserver::PlayerInfo{"bot-1", "bot_1", "Bot Bowler (computer)", "Avatar_03", true}
                    : pfserver::PlayerInfo{"ben", "ben", "Ben", "Avatar_02", false});
    return g;
  }

  // A false result means the join was accepted. Action reports the same way, and a refusal carries
  // a `code`.
  void Join(cricket::CricketGame& g, const std::string& id) {
    EXPECT_FALSE(g.Join(pfserver::PlayerInfo{id, id, id, "Avatar_01", false},
                        json::object{{"data", json::object{{"cards", json::array()}}}, {"pin", ""}}));
  }

  // Steps the clock until the predicate holds, at most `limitMs` of game time.
  bool RunUntil(const std::function<bool()>& done, int64_t limitMs = 20 * 60 * 1000) {
    // The condition is tested before each 100 ms step, so the clock stops less than 100 ms after
    // the moment it came true. The last call tells success from running out of time.
    for (int64_t t = 0; t < limitMs && !done(); t += 100) clock.Advance(100);
    return done();
  }

  // Time passes only through Advance, so turns and timeouts that take minutes in play run at once
  // and at repeatable moments.
  pfserver::ManualScheduler clock;
  FakeHost host;
  // One entry is added per call to the settle service, so its size also shows whether a match was
  // settled more than once.
  std::vector<std::vector<pfserver::PlayerMatch>> settled;
};

TEST_F(CricketMatchTest, APlayerWhoNeverPlaysHasCardsPlayedForThemToTheEnd) {
  auto g = Make(true);
  Join(*g, "ann");
  ASSERT_TRUE(RunUntil([&] { return host.Find("game", "results", "pvp_result", "set").has_value(); }));
  EXPECT_TRUE(host.finished);
  EXPECT_TRUE(g->match().MatchOver());
  // Ann tapped nothing, yet every ball of hers had a card: each came to her own channel unasked.
  int annCalls = 0;
  std::set<std::string> annCards;
  for (const auto& e : host.Events("ann")) {
    if (e[1] == "entities" && e[2] == "call") {
      auto data = e[4].as_object().at("Data").as_object();
      // Prefix test on the owner part of the id, so a call for the opponent's card would not be
      // counted as hers.
      if (std::string(data.at("id").as_string()).rfind("ann-", 0) == 0) {
        ++annCalls;
        annCards.insert(std::string(data.at("id").as_string()));
      }
    }
  }
  // Ann bats in one innings and bowls in the other, so she plays one card for every ball of the
  // match, not just half of them.
  EXPECT_EQ(annCalls, g->match().BallsPlayed());
  EXPECT_EQ(annCards.size(), static_cast<size_t>(annCalls)) << "no card twice";
  // Every showdown names the bowling card first.
  for (const auto& e : host.Events("game")) {
    if (e[1] == "results" && e[2] == "showdown") {
      auto cards = e[4].as_object().at("Data").as_object().at("cards").as_array();
      EXPECT_EQ(cards[0].as_object().at("card").as_object().at("type"), "bowl");
      EXPECT_EQ(cards[1].as_object().at("card").as_object().at("type"), "bat");
    }
  }
  // The match was settled once, for the human only, and the result shows exactly what was paid.
  ASSERT_EQ(settled.size(), 1u);
  // Two players were seated, but the computer's must not reach the settle service.
  ASSERT_EQ(settled[0].size(), 1u);
  auto result = *host.Find("game", "results", "pvp_result", "set");
  std::string status(result.at("Status").as_string());
  const auto& ann = settled[0][0];
  // The amount sits in a different place for each ending: a tie holds a list, where Ann is
  // expected first, and otherwise she is either the winner or the loser.
  int64_t shown = status == "tie" ? result.at("Tie").as_array()[0].as_object().at("Amount").as_int64()
                  : result.at("Winner").as_object().at("id") == "ann"
                      ? result.at("Winner").as_object().at("Amount").as_int64()
                      : result.at("Loser").as_object().at("Amount").as_int64();
  int64_t paid = ann.outcome == pfserver::MatchOutcome::Won    ? 200 + ann.runs
                 : ann.outcome == pfserver::MatchOutcome::Tied ? 100
                                                               : -100;
  EXPECT_EQ(shown, paid);
  EXPECT_EQ(ann.uses.size(), static_cast<size_t>(g->match().BallsPlayed()));
  EXPECT_EQ(host.Count("game", "phases", "phase", "set"), 3u) << "ready, game, game_over";
}

TEST_F(CricketMatchTest, TurnsTimeOutOnTheClockAndRefuseWrongCards) {
  auto g = Make(false);
  Join(*g, "ann");
  Join(*g, "ben");
  // Whoever calls and wins the toss: leave both to the timers.
  ASSERT_TRUE(RunUntil([&] { return g->StageName() == "calls"; }));
  // Taken before any card is played, so the searches below can't pick up messages from the toss or
  // the opening.
  size_t mark = host.sent.size();
  // The toss decides who bats, so the roles are read from the match rather than assumed.
  std::string batsman = g->match().Current().batsmanId, bowler = g->match().Current().bowlerId;
  auto cardOf = [&](const std::string& who, const std::string& code) { return who + "-" + code; };
  // Wrong kind of card, a card from nobody's hand, then a good one, then a second one.
  EXPECT_EQ(g->Action(batsman, json::object{{"action", "bowl"}, {"card", cardOf(batsman, "yorker")}})->code,
            "wrong_card_type");
  EXPECT_EQ(g->Action(batsman, json::object{{"action", "bat"}, {"card", cardOf(bowler, "flick")}})->code,
            "card_not_in_hand");
  // The two refusals above cost nothing: the batsman can still play a good card in the same turn.
  EXPECT_FALSE(g->Action(batsman, json::object{{"action", "bat"}, {"card", cardOf(batsman, "flick")}}));
  EXPECT_EQ(g->Action(batsman, json::object{{"action", "bat"}, {"card", cardOf(batsman, "pull_shot")}})->code,
            "already_played");
  // RunUntil may have stopped up to 100 ms into the turn, so 9900 more stays just short of ten
  // seconds, and the 200 after it is sure to pass them.
  clock.Advance(9900);
  EXPECT_FALSE(host.Find("game", "results", "showdown", "set", mark)) << "the bowler still has time";
  clock.Advance(200);
  auto showdown = host.Find("game", "results", "showdown", "set", mark);
  ASSERT_TRUE(showdown) << "ten seconds on, a card was played for the bowler";
  auto cards = showdown->at("Data").as_object().at("cards").as_array();
  // The batsman's own choice must survive the timeout; only the missing card is filled in.
  EXPECT_EQ(cards[1].as_object().at("card").as_object().at("id"), cardOf(batsman, "flick").c_str());
  EXPECT_EQ(g->StageName(), "showdown");
  // The bowler's client learns of its own automatic card on its own channel, before the reveal.
  EXPECT_TRUE(host.Find(bowler, "entities", "call", "set", mark));
  // Once the showdown has begun the turn is closed, even to a player whose card was chosen by the
  // clock.
  EXPECT_EQ(g->Action(bowler, json::object{{"action", "bowl"}, {"card", cardOf(bowler, "slow")}})->code,
            "not_your_turn");
  // The cut-scene's time passes, and the next ball is called.
  ASSERT_TRUE(RunUntil([&] { return g->StageName() == "calls" || g->StageName() == "break"; }, 10000));
}

TEST_F(CricketMatchTest, APlayerWhoComesBackGetsTheStateAndTheOpenTurn) {
  auto g = Make(false);
  Join(*g, "ann");
  Join(*g, "ben");
  ASSERT_TRUE(RunUntil([&] { return g->StageName() == "calls"; }));
  std::string batsman = g->match().Current().batsmanId;
  g->Disconnected(batsman);
  EXPECT_TRUE(host.Find("game", "players", "player", "disconnect"));
  g->Reconnected(batsman);
  // Taken after Reconnected and before the second Join, so the message at this index is the first
  // answer to the join itself.
  size_t mark = host.sent.size();
  Join(*g, batsman);
  ASSERT_GT(host.sent.size(), mark);
  // This reference points into `host.sent` and would dangle if the vector grew, so its last use
  // must come before the game sends anything more.
  const Sent& state = host.sent[mark];
  EXPECT_EQ(state.to, batsman);
  EXPECT_EQ(state.event, "state");
  EXPECT_EQ(state.payload.as_object().at("Phase"), "game");
  EXPECT_EQ(state.payload.as_object().at("GamePhase"), "calls");
  bool hand = false;
  for (const auto& row : state.payload.as_object().at("entities").as_array())
    hand |= row.as_array()[0] == ("h-" + batsman).c_str();
  EXPECT_TRUE(hand);
  // The open turn must be sent again to this player's own channel, along with its timer below;
  // otherwise the client would have the state but no prompt to act.
  auto turn = host.Find(batsman, "turns", "actions", "set", mark);
  ASSERT_TRUE(turn);
  EXPECT_EQ(turn->at("Actions").as_array()[0], "bat");
  EXPECT_TRUE(host.Find(batsman, "timers", "turn", "set", mark));
  // Away for good, a player has left the match: the other wins by "quit".
  g->Disconnected(batsman);
  // The loop ends as soon as the game finishes, so the exact length of the reconnect time is not
  // fixed here, only that it is under a minute.
  ASSERT_TRUE(RunUntil([&] { return host.finished; }, 60000));
  auto result = *host.Find("game", "results", "pvp_result", "set");
  EXPECT_EQ(result.at("Reason"), "quit");
  EXPECT_EQ(result.at("Loser").as_object().at("id"), batsman.c_str());
}

TEST(TicTacToeGame, MarksTurnsRefusalsTimeoutsAndRematch) {
  pfserver::ManualScheduler clock;
  FakeHost host;
  const auto* game = TheContent().Game("tictactoe");
  ttt::TicTacToeGame g("tic-TEST01", host, clock, *game, *game->Config("ttt-classic-random"), 3, false);
  g.Seat(pfserver::PlayerInfo{"xena", "xena", "Xena", "", false});
  g.Seat(pfserver::PlayerInfo{"otto", "otto", "Otto", "", false});
  for (const char* id : {"xena", "otto"})
    EXPECT_FALSE(g.Join(pfserver::PlayerInfo{id, id, id, "", false}, {}));
  clock.Advance(3000);
  // The first player seated begins the first round; the second begins the rematch.
  ASSERT_EQ(g.CurrentPlayer(), "xena");
  auto mark = [&](const char* who, int cell) {
    return g.Action(who, json::object{{"action", "mark"}, {"cell", cell}});
  };
  EXPECT_EQ(mark("otto", 4)->code, "not_your_turn");
  EXPECT_FALSE(mark("xena", 4));
  // Refusals leave the turn where it is: after a taken cell and one past the last index, 8, Otto
  // may still mark cell 0.
  EXPECT_EQ(mark("otto", 4)->code, "cell_taken");
  EXPECT_EQ(mark("otto", 9)->code, "invalid_cell");
  EXPECT_FALSE(mark("otto", 0));
  // Xena lets her turn run out: a cell is marked for her after fifteen seconds.
  size_t before = host.Count("game", "game", "event", "mark");
  // Xena's turn began with Otto's mark, and the clock has not moved since, so 14900 is just inside
  // the fifteen seconds and 200 more is just past them.
  clock.Advance(14900);
  EXPECT_EQ(host.Count("game", "game", "event", "mark"), before);
  clock.Advance(200);
  EXPECT_EQ(host.Count("game", "game", "event", "mark"), before + 1);
  ASSERT_EQ(g.CurrentPlayer(), "otto");
  // Play on to a result on a fresh board state of our own choosing.
  while (g.CurrentPlayer() != "" && g.Round() == 1) {
    std::string who = g.CurrentPlayer();
    // Read again on each pass, because each mark removes a cell. Three cells are taken already, so
    // at most six passes are needed.
    auto empty = g.board().EmptyCells();
    EXPECT_FALSE(mark(who.c_str(), empty.front()));
  }
  auto result = host.Find("game", "results", "pvp_result", "set");
  ASSERT_TRUE(result);
  // Where the automatic mark landed affects how the round ends, so a draw is accepted too and the
  // winning line is checked only after a win.
  if (result->at("Status") == "win") {
    auto win = host.Find("game", "game", "event", "tic_tac_toe");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->at("player_id"), result->at("Winner").as_object().at("id"));
    EXPECT_EQ(win->at("path").as_array().size(), 3u);
  }
  // Game over, then between games, then the rematch: Otto begins.
  clock.Advance(3000);
  EXPECT_TRUE(host.Find("game", "timers", "phase", "set").has_value());
  clock.Advance(10000);
  EXPECT_EQ(g.Round(), 2);
  EXPECT_EQ(g.CurrentPlayer(), "otto");
  EXPECT_TRUE(g.board().EmptyCells().size() == 9);
  // Leaving mid-game hands the game to the other player.
  g.Leave("otto");
  // Find would return the result of round one, so the last message is searched instead; the quit
  // result must be in it.
  auto quit = host.sent.back().payload.as_object().at("events").as_array();
  bool quitResult = false;
  for (const auto& e : quit)
    quitResult |= e.as_array()[2] == "pvp_result" && e.as_array()[4].as_object().at("Reason") == "quit";
  EXPECT_TRUE(quitResult);
  EXPECT_TRUE(host.finished);
}

TEST(TicTacToeGame, ADroppedPlayerHasAWhileToComeBackAndAnAbsentOneCallsTheGameOff) {
  pfserver::ManualScheduler clock;
  FakeHost host;
  const auto* game = TheContent().Game("tictactoe");
  const auto* config = game->Config("ttt-classic-random");
  ttt::TicTacToeGame g("tic-TEST02", host, clock, *game, *config, 3, false);
  for (const char* id : {"xena", "otto"}) g.Seat(pfserver::PlayerInfo{id, id, id, "", false});
  for (const char* id : {"xena", "otto"})
    EXPECT_FALSE(g.Join(pfserver::PlayerInfo{id, id, id, "", false}, {}));
  clock.Advance(3000);
  ASSERT_EQ(g.CurrentPlayer(), "xena");
  // Back within the reconnect time: announced once each way, and the series goes on.
  g.Disconnected("otto");
  // The repeated call must not be announced again, hence the count of one below.
  g.Disconnected("otto");
  clock.Advance(5000);
  g.Reconnected("otto");
  EXPECT_EQ(host.Count("game", "players", "player", "disconnect"), 1u);
  EXPECT_EQ(host.Count("game", "players", "player", "rejoin"), 1u);
  // As long as the absence that ends the game further down, so a reconnect timer left running by
  // the first drop would show up here.
  clock.Advance(30000);
  EXPECT_FALSE(host.finished);
  // Away for good: Otto has left, and Xena wins the game under way.
  g.Disconnected("otto");
  // By now 68 seconds have passed. At fifteen seconds a turn that allows at most four automatic
  // marks, two each, so no line of three can have ended the round before the quit.
  clock.Advance(30000);
  ASSERT_TRUE(host.finished);
  auto result = host.Find("game", "results", "pvp_result", "set");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->at("Reason"), "quit");
  EXPECT_EQ(result->at("Winner").as_object().at("id"), "xena");
  EXPECT_EQ(result->at("Loser").as_object().at("id"), "otto");
  EXPECT_TRUE(g.IsOver());

  // A matched player who never joins: the one who came is told, and the game is dropped.
  FakeHost alone;
  ttt::TicTacToeGame h("tic-TEST03", alone, clock, *game, *config, 3, false);
  for (const char* id : {"xena", "otto"}) h.Seat(pfserver::PlayerInfo{id, id, id, "", false});
  EXPECT_FALSE(h.Join(pfserver::PlayerInfo{"xena", "xena", "xena", "", false}, {}));
  clock.Advance(60000);
  ASSERT_TRUE(alone.finished);
  ASSERT_FALSE(alone.sent.empty());
  // The notice goes to the waiting player's own channel and holds a response with a code rather
  // than a list of events, so Find could not see it.
  EXPECT_EQ(alone.sent.back().to, "xena");
  EXPECT_EQ(alone.sent.back().payload.as_object().at("Response").as_object().at("Code"), "opp_not_found");
}

}  // namespace
}  // namespace pftest
