#pragma once
// The hub scene as the game builds it, on the real engine with a stepped clock, over the fake platform:
// device storage in a temporary folder, the game's own art, and the start scene under both of its names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "foundation/events/event_manager.h"
#include "foundation/preferences/session_preferences.h"
#include "hub/screens.h"
#include "hub/support/fake_platform.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/support/device_fixture.h"
#include "support/ui_fixture.h"

namespace pf::test {

// What must outlive the runtime: constructed before the harness, destroyed after it.
struct HubServices {
  DeviceStorageScope storage{TestName()};
  engine::Assets assets{PF_TEST_ASSETS, nullptr};
  FakePlatform platform;
  LogCapture log;
  HubServices() {
    Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory([this] { return platform.http; });
    Orvane::OrvaneServerSettings settings;
    settings.apiServerHost = "api.test";
    settings.useSecureProtocol = false;
    Orvane::SetCurrentServerSettings(settings);
  }
  ~HubServices() { Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory({}); }
};

class HubFixture : public ::testing::Test, public HubServices, public UiHarness {
 protected:
  HubFixture() {
    runtime.Provide<engine::Assets>(&assets);
    runtime.Scenes().Register("StartScene_Portrait", hub::BuildStartScene);
    runtime.Scenes().Register("StartScene_Portrait_Main", hub::BuildStartScene);
  }

  // Launches the game: the first scene, then a few frames.
  void Launch() {
    runtime.Scenes().LoadNow("StartScene_Portrait");
    Frames(3);
  }
  // Lets the data preload (which waits a second first) run to its end.
  void Settle(double seconds = 2.5) { Advance(seconds); }

  bool Shows(std::string_view name) {
    engine::Node* n = Find(name);
    return n && n->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view name) { return Get<engine::ui::Text>(name).text; }

  // A signed-in device: the tokens the login would have stored.
  void StoreSession(const FakePlatform::Account& account, int seconds = 3600) {
    Orvane::SessionPreferences::SetAccessToken(platform.TokenFor(account, seconds));
    Orvane::SessionPreferences::SetRefreshToken(platform.RefreshTokenFor(account));
    Orvane::SessionPreferences::SetFirstVisit(true);
    // A returning player has seen the welcome.
    Orvane::SessionPreferences::SetTutorialWelcome(true);
  }

  void SignIn(const std::string& email, const std::string& password) {
    ASSERT_TRUE(TypeInto("Username", email));
    ASSERT_TRUE(TypeInto("Password", password));
    ASSERT_TRUE(Tap("LoginUser"));
  }
};

}  // namespace pf::test
