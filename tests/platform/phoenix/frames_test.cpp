/*
 * Checks the text frames of the channel protocol in both directions. Response::Parse cuts an
 * incoming array into join ref, ref, topic, event and payload, and the Write functions build the
 * outgoing ones. Parse returns an empty result for text it can't cut, so the tests assert the
 * result before they read its fields.
 */
#include <gtest/gtest.h>

#include "platform/phoenix/response.h"

namespace Orvane::Phoenix {
namespace {

TEST(FramesTest, ReplyFrameKeepsTheResponseObjectAsWritten) {
  // The name contains a comma and brackets, the same characters that separate the frame's parts,
  // and must come through uncut.
  auto r =
      Response::Parse(R"(["1","1","player:ann","phx_reply",{"response":{"name":"a, [b]"},"status":"ok"}])");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ChannelId, "1");
  EXPECT_EQ(r->RequestId, "1");
  EXPECT_FALSE(r->ServerPush);
  EXPECT_EQ(r->Topic, "player:ann");
  EXPECT_EQ(r->Event, "phx_reply");
  EXPECT_EQ(r->Payload, R"({"name":"a, [b]"})");
  EXPECT_EQ(r->Status, "ok");
}

TEST(FramesTest, ServerPushKeepsTheWholeFifthElement) {
  // Nested arrays and objects full of commas: the payload is all that follows the fourth comma, up
  // to the frame's closing bracket.
  std::string payload = R"({"events":[[1000,"phases","phase","set",{"From":"ready","To":"game"}]]})";
  auto r = Response::Parse("[null,null,\"game:g1\",\"tick\"," + payload + "]");
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->ServerPush);
  EXPECT_FALSE(r->ChannelId);
  EXPECT_FALSE(r->RequestId);
  EXPECT_EQ(r->Payload, payload);
  EXPECT_FALSE(r->Status);
}

TEST(FramesTest, ReplyBodiesAndStatuses) {
  struct Case {
    const char* body;
    std::optional<std::string> status;
    std::string payload;
  };
  // Status and payload are found independently. The third body does not begin with "response", so
  // it is kept whole although its status is found; the last two lose their status but still have
  // the response cut out.
  const Case cases[] = {
      {R"({"response":{},"status":"error"})", "error", "{}"},
      {R"({"response":{"reason":"x"},"status":"timeout"})", "timeout", R"({"reason":"x"})"},
      // "status" must be the last key, written without blanks.
      {R"({"status":"ok","response":{"a":1}})", "ok", R"({"status":"ok","response":{"a":1}})"},
      {R"({"response":{"a":1},"status":"ok","x":1})", std::nullopt, R"({"a":1})"},
      {R"({"response":{"a":1}, "status":"ok"})", std::nullopt, R"({"a":1})"},
  };
  for (const auto& c : cases) {
    auto r = Response::Parse(std::string(R"(["3","4","lobby:a","phx_reply",)") + c.body + "]");
    ASSERT_TRUE(r) << c.body;
    EXPECT_EQ(r->Status, c.status) << c.body;
    EXPECT_EQ(r->Payload, c.payload) << c.body;
  }
}

TEST(FramesTest, NullsEmptyRefsAndCloseNotices) {
  // A quoted "null" counts as the literal.
  auto quoted = Response::Parse(R"(["null","null","game:1","state",{}])");
  ASSERT_TRUE(quoted);
  EXPECT_TRUE(quoted->ServerPush);
  EXPECT_FALSE(quoted->ChannelId);
  // An empty join ref is present and empty.
  auto empty = Response::Parse(R"(["","7","game:1","x",{}])");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->ChannelId, "");
  // The server's close notice carries the join ref as its ref: read as a reply.
  auto close = Response::Parse(R"(["5","5","game:1","phx_close",{}])");
  ASSERT_TRUE(close);
  EXPECT_FALSE(close->ServerPush);
  EXPECT_FALSE(close->Status);
  // Nothing at all.
  auto none = Response::Parse("");
  // Empty text is not a rejection: it gives a response with empty fields.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->Topic.empty());
}

TEST(FramesTest, FramesThatCannotBeCutAreRejected) {
  // Two commas here and three in the last case, where a frame needs four; the middle one has
  // enough, but its "response" has no value.
  EXPECT_FALSE(Response::Parse(R"(["1","2","topic"])"));
  EXPECT_FALSE(Response::Parse(R"(["1","2","t","phx_reply",{"response"}])"));
  EXPECT_FALSE(Response::Parse("[,,,]"));
  // Four commas and no closing bracket: cut, without payload.
  auto open = Response::Parse(R"(["1","2","t","e",{})");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->Event, "e");
  EXPECT_TRUE(open->Payload.empty());
}

TEST(FramesTest, WritesPushAndHeartbeatFrames) {
  // An empty payload is written as {}.
  EXPECT_EQ(WritePushFrame("3", "3", "lobby:ann", "phx_join", ""), R"(["3","3","lobby:ann","phx_join",{}])");
  // An empty join ref stays an empty string, whereas the heartbeat writes null in that place.
  EXPECT_EQ(WritePushFrame("", "9", "game:1", "action", R"({"a":[1,2]})"),
            R"(["","9","game:1","action",{"a":[1,2]}])");
  EXPECT_EQ(WriteHeartbeatFrame("12"), R"([null,"12","phoenix","heartbeat",{}])");
  // A value from outside can't break out of its string.
  EXPECT_EQ(WritePushFrame("1", "2", "game:a\"],", "e", ""), R"(["1","2","game:a\"],","e",{}])");
  EXPECT_TRUE(IsFrameSafe("game:room-42_x"));
  for (const char* bad : {"a\"b", "a\\b", "a,b", "a\nb"}) EXPECT_FALSE(IsFrameSafe(bad)) << bad;
}

}  // namespace
}  // namespace Orvane::Phoenix
