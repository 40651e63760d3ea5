// What a player reads for a refusal: the server's sentence, ours for a known code, or the screen's own.
#include <gtest/gtest.h>

#include "hub/common/refusals.h"

namespace {

TEST(RefusalsTest, SentencesWinCodesAndJsonNeverShow) {
  struct Case {
    const char *code, *msg, *shown;
  };
  // A msg that reads as a sentence wins. If it only repeats the code, or is a bare word like bad,
  // the code's own text is used, and an unknown code gives the fallback. JSON is understood as a
  // code but not as a msg.
  for (const Case& c : {
           Case{"invalid_code", "That code is not valid here", "That code is not valid here"},
           Case{"invalid_code", "invalid_code", "That code is not valid"},
           Case{"invalid_credentials", "", "Wrong e-mail or password"},
           Case{R"({"name": "too long"})", "", "Names have at most 40 characters"},
           Case{"something_new", "", "fallback"},
           Case{"something_new", "bad", "fallback"},
           Case{"", R"({"name": "too long"})", "fallback"},
           Case{"", "", "fallback"},
       }) {
    EXPECT_EQ(hub::RefusalText(c.code, c.msg, "fallback"), c.shown) << c.code << " / " << c.msg;
  }
}

TEST(RefusalsTest, OnlyAnErrorReplyIsARefusal) {
  EXPECT_EQ(hub::RefusalInReply(R"({"status":"error","code":"no_wallet"})", "fallback"),
            "Link a wallet first");
  EXPECT_EQ(hub::RefusalInReply(R"({"status":"error","msg":"Not enough stars"})", "fallback"),
            "Not enough stars");
  // No text means no refusal, so even a reply that cannot be parsed must not produce the fallback.
  for (const char* done : {R"({"status":"ok"})", "", "not json", "[]", R"("ok")"})
    EXPECT_EQ(hub::RefusalInReply(done, "fallback"), "") << done;
}

}  // namespace
