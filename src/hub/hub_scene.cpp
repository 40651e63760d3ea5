/*
 * Builds the start scene's node tree and joins its parts. BuildStartScene creates the managers,
 * then the screens and popups, and links them afterwards, since the links need finished nodes. The
 * parts reach each other through references on the start component, hooks on the menu and click
 * handlers. The back key works from the menu's PanelsOverMenu list, so a new popup has to be added
 * there as well as built.
 */
#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/wheel/fortune_wheel_manager.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/home/leaderboard_bridge.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/prize_wheel_bridge.h"
#include "hub/home/settings_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/profile/my_profile_manager.h"
#include "hub/screens.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/google_login_manager.h"
#include "hub/sign_in/signup_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/scene_parts.h"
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

// Makes the button `name` on `page` show `popup`.
void OpenOnClick(Node& page, std::string_view name, Node& popup) {
  // The click handler keeps a Ref rather than the Node& it was given, because it runs long after
  // this call has returned. A page without such a node or button is left as it is.
  Ref<Node> root(popup);
  if (Node* open = page.FindDeep(name))
    if (auto* button = open->Get<ui::Button>()) button->OnClick([root] { theme::Show(root); });
}

// The platform's caches and facade, the analytics and the music.
Node& BuildManagers(Node& root) {
  // The cache and the facade both get the current server settings here, before any screen is
  // built. The node returned at the end also takes the leaderboard bridge later on.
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
  return managers;
}

// The leaderboard: the bridge posts scores and fills the board's popup when it is asked to open.
void BuildLeaderboard(Node& managers, Node& popups, MenuManagerScript& menu) {
  auto& bridge = managers.Add<LeaderboardBridge>();
  auto board = theme::Popup(popups, "LeaderboardPopup", "Leaderboard", 936);
  Ref<Node> boardRoot(*board.root);
  board.close->OnClick([boardRoot] { theme::SetShown(boardRoot, false); });
  Node& boardNotice = theme::MutedLabel(*board.content, "LeaderboardNotice", "").node();
  Node& rows = theme::Column(*board.content, "LeaderboardRows", 8);
  // Built hidden; showBoard activates it once the rows are in place.
  board.root->SetActive(false);
  menu.PanelsOverMenu.emplace_back(*board.root);
  Ref<Node> rowsRef(rows), noticeRef(boardNotice);
  // The bridge passes the scores and a notice, and the whole list is rebuilt from them on each
  // call.
  bridge.showBoard = [boardRoot, rowsRef, noticeRef](const std::vector<services::LeaderboardScore>& scores,
                                                     const std::string& notice) {
    // There is nothing to fill once the popup or its rows are gone. The notice is tested apart, as
    // the board can show without it.
    if (!boardRoot || !rowsRef) return;
    // The previous rows go first, or a second opening would list the scores twice.
    for (Node* old : rowsRef->Children()) old->Destroy();
    if (noticeRef) noticeRef->Get<ui::Text>()->text = notice;
    // An empty list gets a line of its own, besides whatever the notice says.
    if (scores.empty())
      theme::Label(*rowsRef, "NoScores", "No scores yet: win a tournament match to get on the board.");
    for (const auto& score : scores) {
      Node& row = theme::Row(*rowsRef, "Score_" + std::to_string(score.rank), theme::size::Gap, 72);
      theme::Label(row, "Rank", std::to_string(score.rank), theme::size::Body, theme::color::Gold).face =
          FontFace::BodyBold;
      auto& name = theme::Label(row, "Name", score.playerName);
      // With wrapping off, a long name is cut with an ellipsis and stays inside its row of 72.
      name.overflow = ui::TextOverflow::Ellipsis;
      name.wrap = false;
      theme::Label(row, "Value", std::to_string(score.value));
    }
    boardRoot->SetActive(true);
  };
}

// The prize wheel: the foundation's page, closed by its own back button.
void BuildWheel(Node& popups, MenuManagerScript& menu) {
  Node& wheelPage = theme::Fill(popups, "SpinWheelPanel");
  auto& wheel = foundation::BuildPrizeWheel(wheelPage, {100, 250, 50, 500, 150, 1000, 75, 200},
                                            {20, 12, 25, 5, 15, 2, 25, 10});
  // The wheel gets its platform callbacks while the scene is still being built, so no player can
  // spin without them.
  PlayWheelAtPlatform(wheel);
  Ref<Node> wheelRef(wheelPage);
  Ref<MenuManagerScript> menuRef(menu);
  if (Node* back = wheel.node().Find("Header/Back")) {
    back->Get<ui::Button>()->OnClick([wheelRef, menuRef] {
      theme::SetShown(wheelRef, false);
      // Spins may have changed the balance while the page covered the menu, so closing it has the
      // menu update its currency.
      if (menuRef) menuRef->UpdateCurrency();
    });
  }
  // Starts hidden. The menu holds the page twice: in a field of its own and in the list that the
  // back key works from.
  wheelPage.SetActive(false);
  menu.SpinWheelPanel = wheelPage;
  menu.PanelsOverMenu.emplace_back(wheelPage);
}

}  // namespace

void BuildStartScene(Scene& scene) {
  Node& root = scene.Root();
  // Managers first: the screens subscribe to them when they are created.
  Node& managers = BuildManagers(root);

  Node& ui = theme::Fill(root, "StartScene");
  auto& start = ui.Add<StartSceneUiManagerScript>();
  MenuManagerScript& menu = BuildHomeScreen(ui);
  AvatarManagerScript& avatars = BuildAvatarScreen(ui);
  AuthManagerScript& auth = BuildLoginScreen(ui);
  SignupManagerScript& signUp = BuildSignUpScreen(ui);
  GoogleLoginManager& googleOptions = BuildGoogleLoginScreen(ui);
  OpenOnClick(*auth.panel, "OpenGoogleOptions", googleOptions.node());
  // The popups share one parent, which lets the Find calls below look them up by name.
  Node& popups = theme::Fill(ui, "Popups");
  MyProfileManager& profile = BuildProfilePopup(popups, menu);
  SettingsManagerScript& settings = BuildSettingsPopup(popups, menu);
  CongratulationsPanelScript& congratulations = BuildCongratulationsPopup(popups);
  UnlockTheme& unlock = BuildUnlockPopup(popups, congratulations);
  BuildLoadingOverlay(popups, start);

  // Assigned only now, because the start component was created before the screens it refers to.
  start.AuthPanel = auth;
  start.MenuPanel = menu;
  start.AvatarPanel = avatars;
  start.SignUpPanel = signUp;
  start.congratulationsPanel = congratulations;
  start.AvatarunlockPanel = unlock;

  // Both buttons are found by name inside the menu's panel, so a rename there without one here
  // leaves the button with nothing to open.
  OpenOnClick(*menu.panel, "OpenProfile", profile.node());
  OpenOnClick(*menu.panel, "OpenSettings", settings.node());
  Ref<CongratulationsPanelScript> congratsRef(congratulations);
  menu.hooks.ShowCongratulations = [congratsRef] {
    if (congratsRef) congratsRef->Show();
  };
  // The back key closes these before it asks to quit.
  for (Node* panel :
       {&profile.node(), &settings.node(), &congratulations.node(), &unlock.node(), signUp.panel.Get(),
        &googleOptions.node(), &avatars.node(), start.PreloadFailedPanel.Get()})
    menu.PanelsOverMenu.emplace_back(*panel);
  // These two are looked up among the popups built so far, and passed over when there is none of
  // that name.
  if (Node* error = popups.Find("UnlockErrorPanel")) menu.PanelsOverMenu.emplace_back(*error);
  if (Node* low = popups.Find("InsufficientPanel")) menu.PanelsOverMenu.emplace_back(*low);

  BuildEconomyScreens(ui, menu);

  BuildLeaderboard(managers, popups, menu);
  BuildWheel(popups, menu);

  // The page that covers the screen while a game scene loads over the hub.
  auto& loading = Tessaro::Pitchfall::screen::BuildLoading(popups);
  // The hook keeps the loading page by Ref and moves the shared operation on to it; with the page
  // gone, the call does nothing.
  Ref<Tessaro::Pitchfall::LoadingPanelUIManager> loadingRef(loading);
  menu.hooks.SceneLoadingScreen = [loadingRef](std::shared_ptr<AsyncOperation> operation) {
    if (loadingRef) loadingRef->SceneLoadingScreen(std::move(operation));
  };

  // The registered builders run last, when the panels and hooks above are set, so they can build
  // on them or replace them.
  for (auto& extra : HubScreenBuilders()) extra(ui, menu);
}

}  // namespace hub
