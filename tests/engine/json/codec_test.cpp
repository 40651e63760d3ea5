/*
 * Defines records through the PF_RECORD macros and checks how ToJson writes them and FromJson
 * reads them back. Writing is compared with exact text, so key order, renamed keys and nulls are
 * all fixed by these tests. Reading goes by key and tolerates absent and unknown ones, but a value
 * of the wrong kind or out of range throws a JsonError that carries the path to it. The later
 * tests cover numbers, strings, raw JSON fragments and shared pointers on their own.
 */
#include "engine/json/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace engine::json {
namespace {

// Travels as its underlying number, not its name: Gold is written as 2.
enum class Level : std::uint8_t { Bronze = 0, Silver = 1, Gold = 2 };

struct Ball {
  int run = 0;
  std::string bowlCard;
  std::string batCard;
  bool operator==(const Ball&) const = default;
};
PF_RECORD(Ball, run, bowlCard, batCard)

struct ScoreBoard {
  std::optional<int> ballsPlayed;
  std::string battingCard;
  std::optional<int> wicketsInHand;
  bool operator==(const ScoreBoard&) const = default;
};
// The order of names here is the order of keys in the output. The pair below swaps one key:
// wicketsInHand is written and read as wicketsRemaining.
PF_RECORD(ScoreBoard, ballsPlayed, battingCard, wicketsInHand)
PF_RECORD_KEYS(ScoreBoard, {"wicketsInHand", "wicketsRemaining"})

struct Turn {
  std::vector<std::string> handCards;
  std::string playedCard;
  std::string playedCardLevelName;
  std::optional<bool> turnCompleted;
  ScoreBoard scoreBoard;
  Level level = Level::Bronze;
  std::vector<Ball> balls;
  std::map<std::string, int> counts;
  double share = 0;
  std::int64_t createdAt = 0;
  std::vector<std::uint8_t> data;
  // Holds source text that is copied out as it stands, so the spacing and the trailing zero in
  // {"a" : 1.50} survive a round trip. Empty text is written as null.
  RawJson payload;
  // Not listed in PF_RECORD, so it is neither written nor read, and a parsed Turn keeps the 7.
  int notWritten = 7;
  bool operator==(const Turn&) const = default;
};
PF_RECORD(Turn, handCards, playedCard, playedCardLevelName, turnCompleted, scoreBoard, level, balls, counts,
          share, createdAt, data, payload)
PF_RECORD_KEYS(Turn, {"playedCardLevelName", "playedCardLevel"}, {"scoreBoard", "scoreCard"})

struct Reply {
  std::string status;
  std::string msg;
  bool operator==(const Reply&) const = default;
};
PF_RECORD(Reply, status, msg)

struct UserReply : Reply {
  std::string id;
  int level = 3;
  bool operator==(const UserReply&) const = default;
};
// The fields of Reply are written first, in the same flat object: status, msg, id, level.
PF_RECORD_EXTENDS(UserReply, Reply, id, level)

TEST(JsonCodec, WritesEveryFieldInOrderWithRenamedKeysAndReadsItBack) {
  Turn turn;
  turn.handCards = {"Cover Drive", "Yorker"};
  turn.playedCard = "Pull";
  turn.playedCardLevelName = "Gold";
  turn.turnCompleted = true;
  turn.scoreBoard.ballsPlayed = 3;
  turn.scoreBoard.wicketsInHand = 2;
  turn.level = Level::Gold;
  turn.balls = {{4, "Yorker", "Drive"}, {-1, "Bouncer", "Hook"}};
  // std::map sorts its keys, so "a" is written before "b" whatever the order here.
  turn.counts = {{"b", 2}, {"a", 1}};
  turn.share = 1.5;
  turn.createdAt = 1700000000123;
  turn.data = {0, 255, 10};
  turn.payload.text = R"({"a" : 1.50})";
  turn.notWritten = 9;

  const std::string expected =
      R"({"handCards":["Cover Drive","Yorker"],"playedCard":"Pull","playedCardLevel":"Gold","turnCompleted":true,)"
      R"("scoreCard":{"ballsPlayed":3,"battingCard":"","wicketsRemaining":2},"level":2,)"
      R"("balls":[{"run":4,"bowlCard":"Yorker","batCard":"Drive"},{"run":-1,"bowlCard":"Bouncer","batCard":"Hook"}],)"
      R"("counts":{"a":1,"b":2},"share":1.5,"createdAt":1700000000123,"data":[0,255,10],"payload":{"a" : 1.50}})";
  EXPECT_EQ(ToJson(turn), expected);

  Turn back = FromJson<Turn>(expected);
  EXPECT_EQ(back.notWritten, 7);
  // The defaulted comparison includes this member, so it has to be matched by hand before the two
  // turns can be equal.
  back.notWritten = 9;
  EXPECT_EQ(back, turn);
}

TEST(JsonCodec, EmptyValuesAreWrittenAsEmptyNotLeftOut) {
  EXPECT_EQ(
      ToJson(Turn{}),
      R"({"handCards":[],"playedCard":"","playedCardLevel":"","turnCompleted":null,)"
      R"("scoreCard":{"ballsPlayed":null,"battingCard":"","wicketsRemaining":null},"level":0,"balls":[],)"
      R"("counts":{},"share":0,"createdAt":0,"data":[],"payload":null})");
  EXPECT_EQ(ToJson(UserReply{{"error", "no"}, "u1", 4}),
            R"({"status":"error","msg":"no","id":"u1","level":4})");
}

TEST(JsonCodec, ReadsByNameKeepingDefaultsAndIgnoringUnknownKeys) {
  auto reply =
      FromJson<UserReply>(R"( {"extra":{"deep":[1,{"x":"}"}]},"msg":"hi","status":"ok","id":null} )");
  // Null for a plain string leaves it at its default, as does the absent level, which stays 3. The
  // nested value under "extra" is skipped whole, including the brace inside its string.
  EXPECT_EQ(reply, (UserReply{{"ok", "hi"}, "", 3}));

  // Optional members: absent and null are both empty; a member name is not a key when the key is renamed.
  auto board = FromJson<ScoreBoard>(R"({"ballsPlayed":null,"wicketsInHand":5})");
  EXPECT_EQ(board.ballsPlayed, std::nullopt);
  EXPECT_EQ(board.wicketsInHand, std::nullopt);
  board = FromJson<ScoreBoard>(R"({"wicketsRemaining":0,"battingCard":"Sweep"})");
  // Zero is a value and must not be confused with an empty optional.
  EXPECT_EQ(board.wicketsInHand, 0);
  EXPECT_EQ(board.battingCard, "Sweep");

  // A repeated key: the last one counts.
  EXPECT_EQ(FromJson<Reply>(R"({"msg":"a","msg":"b"})").msg, "b");
}

TEST(JsonCodec, NumbersAreWrittenShortestAndReadExactly) {
  struct Case {
    double value;
    const char* text;
  };
  // Each text is the shortest that reads back to the same double, down to 5e-324, the smallest
  // positive one.
  for (auto [value, text] : {Case{1.5, "1.5"}, Case{0.1, "0.1"}, Case{-2, "-2"}, Case{1e21, "1e+21"},
                             Case{123456.789, "123456.789"}, Case{5e-324, "5e-324"}}) {
    EXPECT_EQ(ToJson(value), text);
    EXPECT_EQ(FromJson<double>(text), value) << text;
  }
  // A float has to be formatted at its own precision: widened to double first, 0.1f would come out
  // as 0.10000000149011612.
  EXPECT_EQ(ToJson(0.1f), "0.1");
  EXPECT_EQ(FromJson<float>("0.1"), 0.1f);
  // JSON has no infinity, so null takes its place.
  EXPECT_EQ(ToJson(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(ToJson(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(FromJson<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // This value and the one above need more digits than a double can hold, so integers must not be
  // read by way of one.
  EXPECT_EQ(FromJson<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  // A fraction or exponent is accepted for an integer as long as the value is whole; 2.5 throws in
  // a later test.
  EXPECT_EQ(FromJson<int>("3.0"), 3);
  EXPECT_EQ(FromJson<int>("1e2"), 100);
  EXPECT_EQ(FromJson<Level>("2"), Level::Gold);
}

TEST(JsonCodec, StringsEscapeWhatMustBeEscapedAndKeepUtf8) {
  struct Case {
    std::string text;
    const char* literal;
  };
  for (const auto& [text, literal] :
       {Case{R"(say "hi")", R"("say \"hi\"")"}, Case{R"(a\b)", R"("a\\b")"},
        Case{"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
        Case{std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"}, Case{"héllo ✓ 😀", R"("héllo ✓ 😀")"},
        Case{"</script>", R"("</script>")"}}) {
    EXPECT_EQ(QuoteJsonString(text), literal);
    EXPECT_EQ(FromJson<std::string>(literal), text) << literal;
  }
  EXPECT_EQ(FromJson<std::string>(R"("\u00e9\ud83d\ude00\/")"), "é😀/");
  // Escapes in a key are resolved before it is matched with a field name.
  EXPECT_EQ(FromJson<Reply>(R"({"m\u0073g":"x"})").msg, "x");
}

TEST(JsonCodec, RawJsonKeepsTheSourceTextOfAnyValue) {
  auto frame = FromJson<std::vector<RawJson>>(
      R"([null, "1","room:lobby" ,"phx_reply",{"status": "ok" ,"response":{"n":[1, 2.50]}}])");
  ASSERT_EQ(frame.size(), 5u);
  EXPECT_EQ(frame[0].text, "null");
  EXPECT_EQ(frame[2].text, R"("room:lobby")");
  // Whitespace inside a value is kept, while the blanks around it in the array are not part of its
  // text.
  EXPECT_EQ(frame[4].text, R"({"status": "ok" ,"response":{"n":[1, 2.50]}})");
  EXPECT_EQ(GetString(frame[4].text, "status"), "ok");
  EXPECT_EQ(FindMember(frame[4].text, "response")->text, R"({"n":[1, 2.50]})");
  EXPECT_EQ(FindMember(frame[4].text, "missing"), std::nullopt);
  // The member exists but holds an object, and GetString answers only for strings.
  EXPECT_EQ(GetString(frame[4].text, "response"), std::nullopt);
  EXPECT_EQ(FindMember("[1]", "status"), std::nullopt);

  EXPECT_EQ(ToJson(std::vector<RawJson>{{"[1, 2]"}, {}, {R"("x")"}}), R"([[1, 2],null,"x"])");
  EXPECT_EQ(FromJsonList<Ball>(R"([{"run":1},{"run":2}])").at(1).run, 2);
}

TEST(JsonCodec, MalformedTextAndWrongKindsThrowNamingWhere) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The whole text has to be one JSON value: trailing characters, a byte that is not UTF-8 and a
  // raw line break inside a string are refused as syntax. The last three cases parse, but do not
  // fit Reply.
  for (auto [text, message] :
       {Case{"", "not JSON"}, Case{"nope", "not JSON"}, Case{R"({"msg":"a")", "not JSON"},
        Case{"[1,]", "not JSON"}, Case{R"({"msg":"a"} x)", "not JSON"},
        Case{"{\"msg\":\"\xff\"}", "not JSON"},
        Case{R"({"msg":"line)"
             "\n"
             R"("})",
             "not JSON"},
        Case{"[]", "expected an object, found an array"}, Case{"null", "expected an object, found null"},
        Case{R"({"msg":3})", "msg: expected a string, found a number"}}) {
    try {
      FromJson<Reply>(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos)
          << text << " gave " << error.what();
    }
  }
  try {
    FromJson<Turn>(R"({"balls":[{"run":1},{"run":"four"}]})");
    ADD_FAILURE();
  } catch (const JsonError& error) {
    // Array positions count from zero, so the second ball is balls[1].
    EXPECT_EQ(error.Path(), "balls[1].run");
  }
  EXPECT_THROW(FromJson<std::vector<Ball>>(R"({"run":1})"), JsonError);
  // The elements are bytes, 0 to 255; a number outside that range throws instead of wrapping
  // around.
  EXPECT_THROW(FromJson<Turn>(R"({"data":[256]})"), JsonError);
  EXPECT_THROW(FromJson<Turn>(R"({"data":[-1]})"), JsonError);
  EXPECT_THROW(FromJson<int>("2.5"), JsonError);
  // Above 2147483647, the largest 32-bit int.
  EXPECT_THROW(FromJson<int>("3000000000"), JsonError);
  EXPECT_THROW(FromJson<Turn>(R"({"turnCompleted":1})"), JsonError);
  EXPECT_TRUE(IsValidJson(R"( {"a":[true,false,null]} )"));
  EXPECT_FALSE(IsValidJson("{'a':1}"));
}

struct SharedLists {
  std::shared_ptr<std::vector<std::string>> tags;
  std::shared_ptr<std::vector<std::string>> empty;
};
PF_RECORD(SharedLists, tags, empty)

TEST(JsonCodec, SharedPointersReadIntoNewObjectsAndWriteNullWhenEmpty) {
  auto lists = FromJson<SharedLists>(R"({"tags":["a","b"],"empty":null})");
  ASSERT_TRUE(lists.tags);
  EXPECT_EQ(*lists.tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(lists.empty);
  // Null stays an empty pointer, not a pointer to an empty list, which is why it is written back
  // as null and not [].
  EXPECT_EQ(ToJson(lists), R"({"tags":["a","b"],"empty":null})");
}

}  // namespace
}  // namespace engine::json
