#pragma once
// The hub's economy screens in the real tree on a stepped clock, over a scripted platform: the REST facade
// and the catalog cache talk to a fake HTTP backend that answers by method and path. Tests put JSON replies
// on routes and read back what was sent.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/fake_http_client.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/support/device_fixture.h"
#include "support/poll.h"
#include "support/ui_fixture.h"

namespace pf::test {

// Answers "METHOD /path" (below /api/v1, or the game web service's path) with a fixed reply or a handler;
// anything else is a 404 error body.
class FakePlatform {
 public:
  using Handler = std::function<engine::net::HttpResponse(const engine::net::HttpRequest&)>;
  void On(const std::string& route, std::string body, int status = 200) {
    std::lock_guard lock(mutex);
    handlers[route] = [body, status](const engine::net::HttpRequest&) {
      return engine::net::HttpResponse{status, body, {}};
    };
  }
  void On(const std::string& route, Handler handler) {
    std::lock_guard lock(mutex);
    handlers[route] = std::move(handler);
  }

  engine::net::HttpResponse Answer(const engine::net::HttpRequest& r) {
    std::string path = r.url.substr(r.url.find('/', r.url.find("//") + 2));
    if (path.starts_with("/api/v1")) path = path.substr(7);
    std::string route = r.method + " " + path;
    Handler handler;
    {
      // The market and history requests come from a pool thread.
      std::lock_guard lock(mutex);
      sent.push_back(route + (r.body.empty() ? "" : " " + r.body));
      auto it = handlers.find(route);
      if (it == handlers.end()) return {404, R"({"status":"error","code":"not_found","msg":"no route"})", {}};
      handler = it->second;
    }
    return handler(r);
  }
  // The requests whose route starts with `prefix`.
  std::vector<std::string> Sent(const std::string& prefix) const {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (const auto& s : sent)
      if (s.starts_with(prefix)) out.push_back(s);
    return out;
  }

  std::map<std::string, Handler> handlers;
  std::vector<std::string> sent;
  mutable std::mutex mutex;
};

class Events : public engine::Object {
 public:
  void Analytics(const foundation::SendFireBaseEventsEvent& e) { analytics.push_back(e.eventName); }
  std::vector<std::string> analytics;
};

struct EconomyFixture : UiFixture {
  DeviceStorageScope storage{TestName()};
  std::shared_ptr<engine::net::FakeHttpClient> http = std::make_shared<engine::net::FakeHttpClient>();
  FakePlatform platform;
  Orvane::Realtime::OrvaneApiManager* facade = nullptr;
  Orvane::Realtime::OrvaneIngameApiManager* cache = nullptr;
  Events bus;

  EconomyFixture() {
    Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory([this] { return http; });
    http->SetHandler([this](const engine::net::HttpRequest& r) { return platform.Answer(r); });
    foundation::EventManager::Instance().AddListener(bus, &Events::Analytics);
    ResourceProvide::Clear();
  }
  ~EconomyFixture() override {
    // The scenes end after this fixture's members: whatever they still ask gets no answer.
    http->SetHandler({});
    foundation::EventManager::Instance().RemoveListener(bus, &Events::Analytics);
    Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory({});
  }

  // Loads a scene with the facade and the cache first, then what `build` adds.
  void Build(const std::function<void(engine::Node& root)>& build) {
    auto settings = std::make_shared<Orvane::OrvaneServerSettings>();
    settings->apiServerHost = "api.test";
    settings->useSecureProtocol = false;
    settings->GameWebApiUrl = "http://web.test";
    BuildScene([this, settings, build](engine::Scene& s) {
      facade = &s.Root().AddChild("Api").Add<Orvane::Realtime::OrvaneApiManager>();
      facade->settings = settings;
      cache = &s.Root().AddChild("Cache").Add<Orvane::Realtime::OrvaneIngameApiManager>();
      cache->settings = settings;
      build(s.Root());
    });
    Frames(2);
  }

  // Runs frames until `done` holds, for work that comes back from a pool thread.
  bool FramesUntil(const std::function<bool()>& done) {
    return PollUntil([&] {
      Frames(1);
      return done();
    });
  }

  // The texts shown under a node, in tree order.
  std::vector<std::string> TextsUnder(engine::Node& node) {
    std::vector<std::string> out;
    for (auto* t : node.GetAllInChildren<engine::ui::Text>())
      if (!t->text.empty()) out.push_back(t->text);
    return out;
  }
  // Taps the control named `control` inside the node named `row` (rows of a list hold alike controls).
  bool TapIn(std::string_view row, std::string_view control) {
    engine::Node* r = Find(row);
    engine::Node* c = r ? r->FindDeep(control) : nullptr;
    return c && TapOn(*c);
  }
  std::string TextOf(std::string_view name) { return Get<engine::ui::Text>(name).text; }
  // The message of the toast showing now, or empty.
  std::string ToastText() {
    engine::Node* toast = runtime.Scenes().Persistent().Root().Find("Toast");
    engine::Node* message = toast && !toast->Destroying() ? toast->Find("Message") : nullptr;
    return message ? message->Get<engine::ui::Text>()->text : std::string();
  }
  bool Shown(std::string_view name) {
    engine::Node* n = Find(name);
    return n && n->ActiveInHierarchy();
  }
};

}  // namespace pf::test
