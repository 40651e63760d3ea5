#pragma once
// The hub scene's screens: each builds its nodes with the shared look and returns its behaviour, wired.
// BuildStartScene puts them together; both hub scene names build the same scene.
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace hub {

class AuthManagerScript;
class SignupManagerScript;
class MenuManagerScript;
class AvatarManagerScript;
class MyProfileManager;
class SettingsManagerScript;
class UnlockTheme;
class CongratulationsPanelScript;
class StartSceneUiManagerScript;
class GoogleLoginManager;

AuthManagerScript& BuildLoginScreen(engine::Node& parent);
SignupManagerScript& BuildSignUpScreen(engine::Node& parent);
// The secondary Google sign-in screen, opened from the login panel.
GoogleLoginManager& BuildGoogleLoginScreen(engine::Node& parent);
AvatarManagerScript& BuildAvatarScreen(engine::Node& parent);
MenuManagerScript& BuildHomeScreen(engine::Node& parent);
MyProfileManager& BuildProfilePopup(engine::Node& parent, MenuManagerScript& menu);
SettingsManagerScript& BuildSettingsPopup(engine::Node& parent, MenuManagerScript& menu);
CongratulationsPanelScript& BuildCongratulationsPopup(engine::Node& parent);
UnlockTheme& BuildUnlockPopup(engine::Node& parent, CongratulationsPanelScript& congratulations);
// The loading overlay and the panel of a failed preload, wired to the start controller.
void BuildLoadingOverlay(engine::Node& parent, StartSceneUiManagerScript& start);

// The deck, store, rewards, social and market screens, plugged into the home menu.
void BuildEconomyScreens(engine::Node& ui, MenuManagerScript& menu);

// "StartScene_Portrait" and "StartScene_Portrait_Main".
void BuildStartScene(engine::Scene& scene);

}  // namespace hub
