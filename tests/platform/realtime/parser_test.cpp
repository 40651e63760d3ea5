/*
 * Checks how realtime messages are cut into records and how the game model takes them in. The
 * parser splits tick text into raw events and state text into entity rows, and leaves each body as
 * JSON text for later. The model tests skip the parser and pass in typed messages built by hand.
 * Ticks report a wrong shape with an empty optional and a bad time stamp with an exception, while
 * states give an empty list.
 */
#include <gtest/gtest.h>

#include "platform/realtime/orvane_game.h"
#include "platform/realtime/orvane_json_parser.h"

namespace Orvane::Realtime {
namespace {

GameStateMessage StateForTest() {
  GameStateMessage state;
  state.Phase = "game";
  state.Players.Players = {Player{"p1"}, Player{"p2"}};
  state.Players.Seating = {SeatingPosition{"p1", 0}, SeatingPosition{"p2", 1}};
  state.Turns.CurrentTurn = "t1";
  return state;
}

TEST(TickParserTest, CutsEventsWhateverTheBlanks) {
  const char* compact = R"({"events":[[1000,"phases","phase","set",{"From":"ready","To":"game"}]]})";
  const char* spaced =
      "{ \"events\" :\n [ [ 1000 , \"phases\", \"phase\" ,\"set\" ,\n { \"From\" : \"rea dy\" , "
      "\"To\":\"game\" } ] ]\n}";
  auto a = OrvaneJsonParser::RawEventsFromJson(compact);
  ASSERT_TRUE(a);
  ASSERT_EQ(a->size(), 1u);
  EXPECT_EQ((*a)[0].At, 1000);
  EXPECT_EQ((*a)[0].Ctx, "phases");
  EXPECT_EQ((*a)[0].Type, "phase");
  EXPECT_EQ((*a)[0].Name, "set");
  EXPECT_EQ((*a)[0].BodyStr, R"({"From":"ready","To":"game"})");
  EXPECT_TRUE((*a)[0].IsPhaseEvent());
  auto b = OrvaneJsonParser::RawEventsFromJson(spaced);
  ASSERT_TRUE(b);
  ASSERT_EQ(b->size(), 1u);
  // Blanks between tokens are gone, but the one inside "rea dy" is kept, as it belongs to a
  // string.
  EXPECT_EQ((*b)[0].BodyStr, R"({"From":"rea dy","To":"game"})");
}

TEST(TickParserTest, ShapesAndStrings) {
  struct Case {
    const char* payload;
    // No value means the payload is refused; 0 means a well-formed payload without events. A key
    // after the array, as in the second case, leads to a refusal.
    std::optional<std::size_t> events;
  };
  const Case cases[] = {
      {R"({"events":[]})", 0},
      {R"({"events":[],"v":1})", std::nullopt},
      {"", std::nullopt},
      {R"({"no":"array"})", std::nullopt},
      {R"({"e":[[1,"a","b","c",{"t":"x], [y,"}],[2,"a","b","c","q,\"r"]]})", 2},
      {R"({"e":[[5,"turns","current_turn","set"]]})", 1},
  };
  for (const auto& c : cases) {
    auto events = OrvaneJsonParser::RawEventsFromJson(c.payload);
    ASSERT_EQ(events.has_value(), c.events.has_value()) << c.payload;
    if (events) EXPECT_EQ(events->size(), *c.events) << c.payload;
  }
  auto strings = *OrvaneJsonParser::RawEventsFromJson(R"({"e":[[1,"a\"b","b","c",{"t":"x], [y,"}]]})");
  // The escaped quote is dropped and its backslash stays, so this field is not unescaped JSON. The
  // body below keeps its text as it was sent.
  EXPECT_EQ(strings[0].Ctx, "a\\b");
  EXPECT_EQ(strings[0].BodyStr, R"({"t":"x], [y,"})");
  auto noBody = *OrvaneJsonParser::RawEventsFromJson(R"({"e":[[5,"turns","current_turn","set"]]})");
  EXPECT_FALSE(noBody[0].BodyStr);
  EXPECT_EQ(noBody[0].Name, "set");
}

// Compact ticks are cut in one pass that reads long bodies in blocks; it must give the two-stage cut's
// records wherever a string, an escape, a bracket or a blank falls relative to those blocks.
TEST(TickParserTest, TheOnePassCutAgreesWithTheTwoStageCut) {
  const std::string tails[] = {
      R"(","n":[1,{"a":[]}],"t":"x], [y,"})",
      R"(\"q\\","e":"]}"})",
      R"(","s":"a b\tc"})",
      R"("})",
  };
  for (const auto& tail : tails)
    for (int pad = 0; pad < 140; ++pad) {
      // The fixed start is 6 characters long, so the tail begins at offset 6 + pad. Over the loop
      // it moves one character at a time from 6 to 145.
      std::string body = R"({"k":")" + std::string(static_cast<std::size_t>(pad), 'x') + tail;
      // Mixes row shapes: a plain row, a negative time with an escaped quote and an extra seventh
      // part, a short row with {} in the name's place, and a plain row again.
      std::string array = "[[1,\"c\",\"t\",\"n\"," + body + "],[-2,\"a\\\"b\",\"t\",\"n\"," + body +
                          R"(,7],[3,"c","t",{}],[4,"c","t","n",)" + body + "]]";
      auto cut = OrvaneJsonParser::RawEventsFromJson(R"({"events":)" + array + "}");
      auto plain = OrvaneJsonParser::ParseEventArray(array);
      ASSERT_TRUE(cut && plain) << array;
      ASSERT_EQ(cut->size(), 4u);
      EXPECT_EQ(*cut, *plain) << array;
      // Compares with the known text, since two cuts that agree could both be wrong.
      EXPECT_EQ((*cut)[3].BodyStr, body);
    }
  // A blank outside strings in a long body takes the payload through the cleaning cut.
  for (int pad = 0; pad < 70; ++pad) {
    std::string x(static_cast<std::size_t>(pad), 'x'), y(100, 'y');
    auto spaced = OrvaneJsonParser::RawEventsFromJson(R"({"e":[[1,"c","t","n",{"k":")" + x + R"(", "w":")" +
                                                      y + R"("}]]})");
    ASSERT_TRUE(spaced);
    EXPECT_EQ((*spaced)[0].BodyStr, R"({"k":")" + x + R"(","w":")" + y + R"("})");
  }
}

TEST(TickParserTest, ABadTimeStampRefusesTheWholePayload) {
  // The first payload has a good row before the bad one, and still no events come back. A quoted
  // number, null, a fraction and a lone minus are all refused.
  for (const char* payload : {R"({"e":[[1,"a","b","c",{}],["2","a","b","c",{}]]})", R"({"e":[[null,"a"]]})",
                              R"({"e":[[1.5,"a"]]})", R"({"e":[[-,"a"]]})"})
    EXPECT_THROW(OrvaneJsonParser::RawEventsFromJson(payload), TickFormatError) << payload;
  EXPECT_EQ((*OrvaneJsonParser::RawEventsFromJson(R"({"e":[[-7,"a"]]})"))[0].At, -7);
}

TEST(StateParserTest, CutsTheFirstArrayIntoEntityRows) {
  auto rows = OrvaneJsonParser::RawEntitiesFromJson(
      R"({"entities":[["e1",null,"board",{"a":1}],["e2","e1","cell",{}]],"Phase":"game"})");
  ASSERT_EQ(rows.size(), 2u);
  // A row is sent as id, parent, type, body, while the record holds the type ahead of the parent.
  // A JSON null parent arrives as the text "null".
  EXPECT_EQ(rows[0], (RawEntity{"e1", "board", "null", R"({"a":1})"}));
  EXPECT_EQ(rows[1], (RawEntity{"e2", "cell", "e1", "{}"}));
  // An empty first array ends the search; the later one with a row in it is not used.
  EXPECT_TRUE(OrvaneJsonParser::RawEntitiesFromJson(R"({"entities":[],"x":[[1]]})").empty());
  // Whatever array comes first is taken.
  auto players = OrvaneJsonParser::RawEntitiesFromJson(R"({"p":[["x","y","z",1]],"entities":[["e",1,2,3]]})");
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].Id, "x");
  EXPECT_TRUE(OrvaneJsonParser::RawEntitiesFromJson(R"({"none":"here"})").empty());
}

TEST(GameModelTest, StatesReplaceThePlayersAndAddToSeatsAndScores) {
  OrvaneGame game;
  game.Roles["batter"] = "p1";
  game.TurnPhase = "call";
  game.SetState(StateForTest());
  EXPECT_EQ(game.Phase, "game");
  ASSERT_EQ(game.Players.size(), 2u);
  EXPECT_EQ(game.Seating.at("p2"), 1);
  game.Seating["gone"] = 5;
  GameStateMessage next;
  next.Phase = "ready";
  next.Players.Players = {Player{"p3"}};
  next.Players.Seating = {SeatingPosition{"p3", 0}};
  next.Scores = {ScoreItem{"s1", "p1", "9", "9"}};
  next.Version = 1;
  game.SetState(next);
  EXPECT_EQ(game.Players, std::vector<Player>{Player{"p3"}});
  // Players are replaced but seats are merged: p1 and p2 come from the first state, "gone" was put
  // in by hand, p3 comes from the second.
  EXPECT_EQ(game.Seating.size(), 4u);  // p1, p2, gone, p3
  EXPECT_EQ(game.Scores.at("s1").Score, "9");
  EXPECT_EQ(game.Roles.at("batter"), "p1");
  EXPECT_EQ(game.TurnPhase, "call");
  EXPECT_FALSE(game.IsGamePhase());
}

TEST(GameModelTest, JoinsMovePlayersToTheEndAndLeavesKeepTheirSeat) {
  OrvaneGame game;
  EXPECT_FALSE(game.IsGamePhase());
  game.ProcessPlayerJoin({Player{"a", "", "", "Ann"}, 0});
  game.ProcessPlayerJoin({Player{"b"}, 1});
  // Joining again takes the old entry out and appends the new one, so "a" moves behind "b" with
  // its new name and seat 2.
  game.ProcessPlayerJoin({Player{"a", "", "", "Ann 2"}, 2});
  ASSERT_EQ(game.Players.size(), 2u);
  EXPECT_EQ(game.Players[1].Name, "Ann 2");
  EXPECT_EQ(game.Seating.at("a"), 2);
  // A join without a player leaves the player list as it is.
  game.ProcessPlayerJoin({std::nullopt, 3});
  EXPECT_EQ(game.Players.size(), 2u);
  game.ProcessPlayerLeave("a");
  game.ProcessPlayerLeave("nobody");
  EXPECT_EQ(game.Players.size(), 1u);
  EXPECT_EQ(game.Seating.at("a"), 2);
  game.Phase = "idle";
  game.ProcessPhaseChange({"ready", "game"});
  EXPECT_TRUE(game.IsGamePhase());
  // With an id known, an older or foreign state is ignored.
  game.Id = "g1";
  game.Version = 4;
  GameStateMessage old;
  old.Id = "g1";
  // Same game but 3 is below the known version 4, so the whole state is ignored and the phase
  // doesn't go back to "idle".
  old.Version = 3;
  old.Phase = "idle";
  game.SetState(old);
  EXPECT_EQ(game.Phase, "game");
}

}  // namespace
}  // namespace Orvane::Realtime
