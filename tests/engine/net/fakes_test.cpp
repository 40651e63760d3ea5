// The fakes stand in for the network in many suites, so what they promise is checked here once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/dispatcher.h"
#include "engine/net/event.h"
#include "engine/net/fake_http_client.h"
#include "engine/net/fake_websocket.h"
#include "support/failures.h"

namespace engine::net {
namespace {

using ::testing::ElementsAre;

TEST(Event, HandlersRunInOrderAndOneFailureOrRemovalStopsNoOther) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared before the first handler so that it can be captured by reference. The id is filled in
  // when the second handler is added, which is before Raise reads it.
  int second = 0;
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(second);  // removed during the raise: not called this time
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Add([&](int) -> void { throw std::runtime_error("handler fault"); });
  event.Add([&](int v) { calls.push_back("fourth " + std::to_string(v)); });
  pf::test::ExpectFailures(1);
  event.Raise(7);
  EXPECT_THAT(calls, ElementsAre("first 7", "fourth 7"));
  // Four handlers were added and one removed itself from the count. The one that threw stays
  // subscribed.
  EXPECT_EQ(event.Count(), 3);
}

TEST(Event, DestroyingTheEventInsideAHandlerEndsTheRaise) {
  auto event = std::make_unique<Event<>>();
  int later = 0;
  event->Add([&] { event.reset(); });
  event->Add([&] { ++later; });
  Event<>* raw = event.get();
  // The first handler destroys the event while its Raise is still running, so raw dangles after
  // this call and must not be used again.
  raw->Raise();
  EXPECT_EQ(later, 0);
}

TEST(FakeHttpClient, RecordsMergedHeadersAndAnswersFromQueueThenHandler) {
  FakeHttpClient http;
  http.SetDefaultHeader("user-agent", "test");
  // With no queued answer and no handler, Send throws, yet the request is still recorded. That is
  // why three requests are counted below and the POST sits at index 1.
  EXPECT_THROW(http.Send({"GET", "https://api.test/a", {}, ""}), TransportError);

  http.Respond(201, "queued");
  http.SetHandler([](const HttpRequest& request) {
    return HttpResponse{200, "handled " + request.method, {}};
  });
  // The queued answer wins although a handler is set. It is used up here, so the DELETE falls
  // through to the handler.
  EXPECT_EQ(http.Send({"POST", "https://api.test/b", {{"Content-Type", "application/json"}}, "{}"}).body,
            "queued");
  EXPECT_EQ(http.Send({"DELETE", "https://api.test/c", {}, ""}).body, "handled DELETE");

  ASSERT_EQ(http.Requests().size(), 3u);
  HttpRequest posted = http.Requests()[1];
  EXPECT_EQ(posted.body, "{}");
  // Default headers come before the request's own, and each name keeps the case it was given in.
  EXPECT_THAT(posted.headers,
              ElementsAre(std::pair<std::string, std::string>{"user-agent", "test"},
                          std::pair<std::string, std::string>{"Content-Type", "application/json"}));
  EXPECT_EQ(http.LastRequest().url, "https://api.test/c");
}

TEST(FakeWebSocket, EventsComeThroughTheDispatcherAndStopWithTheFake) {
  MainThreadDispatcher main;
  auto ws = std::make_unique<FakeWebSocket>("wss://realtime.test/socket", Headers{}, main);
  std::vector<std::string> heard;
  ws->OnOpen.Add([&] { heard.push_back("open"); });
  ws->OnClose.Add([&](int code) { heard.push_back("close " + std::to_string(code)); });
  ws->OnMessage.Add([&](const Bytes& data) { heard.push_back(std::string(data.begin(), data.end())); });

  ws->Connect([&] { heard.push_back("ended"); });
  ws->AcceptOpen();
  EXPECT_TRUE(heard.empty()) << "nothing is raised before the dispatcher runs";
  main.Drain();
  EXPECT_TRUE(ws->Send("hello"));
  ws->Receive("one");
  ws->Receive("two");
  // Messages do not come with Drain: they wait for this call, which returns how many it raised,
  // here "one" and "two".
  EXPECT_EQ(ws->DispatchMessageQueue(), 2);
  // The state changes and sends fail at once, but the close event and the "ended" callback wait
  // for the next Drain.
  ws->Abort();
  EXPECT_EQ(ws->State(), WebSocketState::Closed);
  EXPECT_FALSE(ws->Send("lost"));
  main.Drain();
  EXPECT_THAT(heard, ElementsAre("open", "one", "two", "close 1006", "ended"));
  EXPECT_THAT(ws->Sent(), ElementsAre("hello"));

  ws->Connect();
  ws->FailConnect("refused");
  // The failure is still queued when the fake goes, so the Drain below must add nothing to the
  // five entries already heard.
  ws.reset();
  main.Drain();
  EXPECT_EQ(heard.size(), 5u) << "a destroyed fake raises nothing";
  EXPECT_THROW(FakeWebSocket("https://realtime.test/", {}, main), std::invalid_argument);
}

}  // namespace
}  // namespace engine::net
