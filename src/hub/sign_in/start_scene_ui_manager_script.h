#pragma once
// The start of the hub scene: from the stored session alone it decides whether the player signs in, whether
// the access token is first renewed from the refresh token, or whether the signed-in user can be loaded. It
// shows the loading overlay while the post-login data preload runs, and it is the registry of the scene's
// main panels that the other hub screens open each other through.
#include <functional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"

namespace Orvane::Realtime {
struct OnPlatformRequestFailed;
}

namespace hub {

class AuthManagerScript;
class MenuManagerScript;
class AvatarManagerScript;
class SignupManagerScript;
class CongratulationsPanelScript;
class UnlockTheme;

class StartSceneUiManagerScript final : public engine::Component {
 public:
  // The controller of the current scene; the last one created wins.
  static engine::Ref<StartSceneUiManagerScript> Instance;

  engine::Ref<AuthManagerScript> AuthPanel;
  engine::Ref<MenuManagerScript> MenuPanel;
  engine::Ref<AvatarManagerScript> AvatarPanel;
  engine::Ref<SignupManagerScript> SignUpPanel;
  // Registry only: the social and economy screens plug in here when they are part of the scene.
  engine::Ref<engine::Node> FriendsPanel, GroupsPanel, FriendGroupsPanel, EconomyPanel;
  engine::Ref<CongratulationsPanelScript> congratulationsPanel;
  engine::Ref<UnlockTheme> AvatarunlockPanel;
  engine::Ref<engine::Node> IntialPanel;
  engine::Ref<engine::ui::Image> LodingBar;
  engine::Ref<engine::ui::Text> loadingbarProgress;
  // Shown when the data preload ended without its data; its retry button runs it again.
  engine::Ref<engine::Node> PreloadFailedPanel;

  void SessionCheck();
  void DataAvailable();
  void DataAvailableStatus(int percent);
  void LoginSucess();
  void OnRefreshTokenSuccess(const std::string& token);
  void OnAccessTokenSuccess(const std::string& token);
  void OnAccessTokenError(const std::string& ignored);
  void UpdateUserAvatar(const std::string& avatarName);
  // Opens the unlock popup for a locked avatar; `unlockedStatus` runs when the popup grants it.
  void UnlockAvatar(const std::string& id, engine::SpritePtr avatar, std::function<void()> unlockedStatus);
  // The retry of a failed preload.
  void RetryPreload();
  // Kept from the ad network's start-up wait; nothing starts it.
  engine::Routine LoadInterstitialAd();

  void HandleRequestFailed(const Orvane::Realtime::OnPlatformRequestFailed& event);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void PreloadEnded();
  bool AnyPanelShown() const;

  bool preloadRunning_ = false;
  bool preloadFinished_ = false;
};

}  // namespace hub
