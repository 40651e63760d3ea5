#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/settings_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/profile/my_profile_manager.h"
#include "hub/screens.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/signup_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using namespace engine;

namespace {

// Plays the hub's music while the scene is up.
class HubMusic final : public Component {
 protected:
  void OnStart() override {
    if (auto* audio = GetRuntime().Service<Audio>()) audio->PlayMusic("HubMusic");
  }
};

}  // namespace

void BuildStartScene(Scene& scene) {
  Node& root = scene.Root();
  // Managers first: the screens subscribe to them when they are created.
  Node& firebase = root.AddChild("FirebaseController");
  firebase.Add<foundation::FirebaseController>();
  Node& cacheNode = root.AddChild("OrvaneIngameApiManager");
  auto& cache = cacheNode.Add<Orvane::Realtime::OrvaneIngameApiManager>();
  cache.settings = Orvane::CurrentServerSettings();
  cache.StoreId = "internal";
  cache.EquipId = "cardc";
  cache.AvatarsId = "avatarc";
  cache.DailyrewardId = "daily";
  Node& managers = root.AddChild("Managers");
  auto& facade = managers.Add<Orvane::Realtime::OrvaneApiManager>();
  facade.settings = Orvane::CurrentServerSettings();
  managers.Add<HubMusic>();

  Node& ui = root.AddChild("StartScene");
  ui.Stretch();
  auto& start = ui.Add<StartSceneUiManagerScript>();
  MenuManagerScript& menu = BuildHomeScreen(ui);
  AvatarManagerScript& avatars = BuildAvatarScreen(ui);
  AuthManagerScript& auth = BuildLoginScreen(ui);
  SignupManagerScript& signUp = BuildSignUpScreen(ui);
  Node& popups = ui.AddChild("Popups");
  popups.Stretch();
  MyProfileManager& profile = BuildProfilePopup(popups, menu);
  SettingsManagerScript& settings = BuildSettingsPopup(popups, menu);
  CongratulationsPanelScript& congratulations = BuildCongratulationsPopup(popups);
  UnlockTheme& unlock = BuildUnlockPopup(popups, congratulations);
  BuildLoadingOverlay(popups, start);

  start.AuthPanel = auth;
  start.MenuPanel = menu;
  start.AvatarPanel = avatars;
  start.SignUpPanel = signUp;
  start.congratulationsPanel = congratulations;
  start.AvatarunlockPanel = unlock;

  Ref<Node> profileRoot(profile.node()), settingsRoot(settings.node());
  if (Node* open = menu.panel->FindDeep("OpenProfile"))
    if (auto* button = open->Get<ui::Button>())
      button->OnClick([profileRoot] { SetShown(profileRoot, true); });
  if (Node* open = menu.panel->FindDeep("OpenSettings"))
    if (auto* button = open->Get<ui::Button>())
      button->OnClick([settingsRoot] { SetShown(settingsRoot, true); });
  Ref<CongratulationsPanelScript> congratsRef(congratulations);
  menu.hooks.ShowCongratulations = [congratsRef] {
    if (congratsRef) congratsRef->Show();
  };
  // The back key closes these before it asks to quit.
  for (Node* panel : {&profile.node(), &settings.node(), &congratulations.node(), &unlock.node(),
                      signUp.panel.Get(), start.PreloadFailedPanel.Get()})
    menu.PanelsOverMenu.emplace_back(*panel);
  if (Node* error = popups.Find("UnlockErrorPanel")) menu.PanelsOverMenu.emplace_back(*error);
  if (Node* low = popups.Find("InsufficientPanel")) menu.PanelsOverMenu.emplace_back(*low);

  BuildEconomyScreens(ui, menu);
  for (auto& extra : HubScreenBuilders()) extra(ui, menu);
}

}  // namespace hub
