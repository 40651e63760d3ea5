// The server's fault switches, which the journeys under faults rest on: which route answers what, a fault
// file switched while the server runs, and the bad replies and frames themselves.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <fstream>
#include <set>
#include <thread>

#include "server/core/json.h"
#include "server/faults/faults.h"

namespace pfserver {
namespace {

HttpRequest Get(const std::string& path) { return HttpRequest{"GET", path, path, {}, "", ""}; }

TEST(Faults, FlagsAndTheFaultFileNameRoutesExactlyOrByPrefix) {
  std::string error;
  // An entry needs a route, '=' and a known kind, and the kind has to suit its target: garbage
  // goes with the socket and html with routes.
  EXPECT_FALSE(ParseFault("/api/v1/users/me", error));
  EXPECT_FALSE(ParseFault("/api/v1/users/me=slow", error));
  EXPECT_FALSE(ParseFault("/api/v1/users/me=garbage", error)) << "garbage is for the socket";
  EXPECT_FALSE(ParseFault("socket=html", error));
  ASSERT_TRUE(ParseFault("socket=garbage", error));

  auto file = std::filesystem::temp_directory_path() / ("pf-faults-" + std::to_string(::getpid()));
  std::filesystem::remove(file);
  // The flags are fixed when the plan is built, while the file may appear or change later; at this
  // point it does not exist.
  FaultPlan plan({{"/api/v1/users/me", "html"}}, file);
  EXPECT_EQ(plan.KindFor("/api/v1/users/me"), "html");
  EXPECT_EQ(plan.KindFor("/api/v1/users/me/inventories"), "") << "no prefix without a star";
  EXPECT_EQ(plan.KindFor("socket"), "");

  // The temporary stream closes the file before the plan is asked again. The comment and the line
  // without '=' are passed over and do not stop the entries after them.
  std::ofstream(file) << "# comment\n/api/v1/stores/*=empty\nnonsense\n*=truncated\nsocket=garbage\n";
  // Both patterns match this path; the narrower one, which also stands first in the file, gives
  // the answer.
  EXPECT_EQ(plan.KindFor("/api/v1/stores/internal/catalogs/cardc"), "empty");
  EXPECT_EQ(plan.KindFor("/api/v1/friends"), "truncated");
  EXPECT_EQ(plan.KindFor("/api/v1/server"), "") << "the tools' probe is never broken by a pattern";
  EXPECT_EQ(plan.KindFor("socket"), "garbage");
  EXPECT_EQ(plan.KindFor("/api/v1/users/me"), "html") << "flags come first";

  // Puts time between the two writes, so that their modification times differ even on a coarse
  // file clock.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ofstream(file, std::ios::trunc) << "";
  EXPECT_EQ(plan.KindFor("/api/v1/friends"), "") << "an emptied file turns its faults off";
  std::filesystem::remove(file);
  EXPECT_EQ(plan.KindFor("/api/v1/users/me"), "html");
}

TEST(Faults, BadRepliesAndGarbageFramesAreWhatTheyClaim) {
  HttpResponse object{200, R"({"token":"abc","user":{"id":"u1"}})", "application/json"};
  HttpResponse list{200, R"([{"code":"coin","value":5}])", "application/json"};
  EXPECT_EQ(FaultyReply("html", object).contentType, "text/html");
  EXPECT_FALSE(json::Parse(FaultyReply("html", object).body));
  EXPECT_EQ(FaultyReply("empty", object).body, "");
  // The object's body has 34 characters, so 17 are left: {"token":"abc","u, which cannot be
  // parsed.
  EXPECT_EQ(FaultyReply("truncated", object).body, object.body.substr(0, object.body.size() / 2));
  // The outermost type is swapped, so the reply is still valid JSON and only its shape is wrong.
  EXPECT_EQ(FaultyReply("wrongtype", object).body, "[]");
  EXPECT_EQ(FaultyReply("wrongtype", list).body, "{}");

  FaultPlan plan({{"*", "wrongtype"}}, {});
  HttpResponse reply = list;
  plan.Apply(Get("/api/v1/users/me/inventories"), reply);
  EXPECT_EQ(reply.body, "{}");

  const std::string good =
      R"(["1","5","game:g1","tick",{"e":[[1,"phases","phase","set",{"To":"game"}]],"n":3}])";
  std::set<std::string> seen;
  // Five turns must give five different frames. Some may not parse at all, so the shape is checked
  // only on those that come out as a five-part array.
  for (unsigned turn = 0; turn < 5; ++turn) {
    std::string bad = GarbageFrame(good, turn);
    EXPECT_NE(bad, good);
    seen.insert(bad);
    if (auto frame = json::Parse(bad); frame && frame->is_array() && frame->as_array().size() == 5) {
      // Same topic and event, no refs, a payload of other types.
      const auto& parts = frame->as_array();
      EXPECT_TRUE(parts[0].is_null() && parts[1].is_null()) << bad;
      EXPECT_EQ(parts[2], json::value("game:g1"));
      // An object payload has to keep its "e" under another type; were the key gone, `at` would
      // throw.
      EXPECT_TRUE(!parts[4].is_object() || !parts[4].as_object().at("e").is_array()) << bad;
    }
  }
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace pfserver
