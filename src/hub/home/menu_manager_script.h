#pragma once
// The home menu: the player's header with the balances, rank badge and hints, and the switchboard that opens
// the hub's other screens. It decides what follows a user fetch (menu, avatar picker or login panel), keeps
// the stored balances in step with the inventory, forwards the other screens' analytics events, shows the
// welcome popup, handles the back key, and logs out. It also launches the game scenes and takes the player
// back when the match scene goes away.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "foundation/events/game_events.h"
#include "foundation/events/session_events.h"
#include "foundation/settings/settings_assets.h"
#include "platform/rest/records.h"

namespace Orvane::Realtime {
struct OnUserLoggedInEvent;
}

namespace hub {

class MyProfileManager;
class SettingsManagerScript;
class MenuTutorialManager;

// What the menu's buttons open in screens built elsewhere (store, deck, rewards, social, market, prize
// wheel, scene loading page). Each screen's builder fills its own entries; a button whose entry is empty
// says the screen is coming.
struct MenuScreenHooks {
  std::function<void(const std::string& tab)> OpenShop;  // the store on a tab ("" for its opening tab)
  std::function<void()> GoToInGameStore;
  std::function<void()> OpenEquipment;  // the deck
  std::function<void()> OpenDailyBonus;
  std::function<void()> OpenTransactions;
  std::function<void()> OpenFriends, OpenFriendGroups, OpenGroups;
  std::function<void()> OpenMarket;
  std::function<void()> OpenSpinWheel;
  std::function<void()> LoadDeckData;
  std::function<void()> RefreshUserInventoryList;
  std::function<void()> ShowCongratulations;
  std::function<void(const Orvane::Realtime::RedeemResponse&)> OnRedeem;
  std::function<void()> HideAdLoadingPanel;
  // Covers the screen while a game scene loads.
  std::function<void(std::shared_ptr<engine::AsyncOperation>)> SceneLoadingScreen;
  // The device's share sheet.
};

class MenuManagerScript final : public engine::Component {
 public:
  static engine::Ref<MenuManagerScript> menuManagerScriptInstance;
  static constexpr float kHintSeconds = 30;
  static constexpr const char* kMatchScene = "Pitchfall";

  engine::Ref<engine::Node> panel;

  // Header and balances.
  engine::Ref<engine::ui::Text> projectVersionText;
  engine::Ref<engine::ui::Image> ProfileImage, ProfileImagePopup;
  engine::Ref<engine::ui::Text> NameText, UserNameTxt, HandleText, CoinsText, PitchfallText;
  // Rank.
  engine::Ref<engine::ui::Text> rankText, levelText;
  engine::Ref<engine::ui::Image> rankingImage;
  // Hints.
  engine::Ref<engine::ui::Text> hintText;
  foundation::CardItemsSO cardItemsSo;
  engine::Ref<engine::ui::Text> m_hintText;
  engine::Ref<engine::ui::Button> m_HintBtn, m_goBtnInHints;
  engine::Ref<engine::Node> HintPopup;
  // Panels.
  engine::Ref<engine::Node> QuitPopup, RoomFailedPopup;
  engine::Ref<engine::ui::Text> roomFailedReasonText;
  std::vector<engine::Ref<engine::Node>> PanelsOverMenu;
  engine::Ref<engine::Node> ArenaPanel, previousPanel, SpinWheelPanel, FriendsOptionPanel;
  engine::Ref<engine::Node> GridLayoutPanel, ScrollLayoutPanel;
  engine::Ref<engine::ui::Image> LayoutButton;
  std::string GridSprite = "UI/Icons/Grid", ScrollSprite = "UI/Icons/Carousel";
  engine::Ref<engine::Node> dropDownImage, HandlePanel;
  // Welcome tutorial.
  engine::Ref<engine::Node> screenBlocker, tutorialPopUp, tutNextButton, handObject;
  engine::Ref<engine::ui::Text> tutorialText;
  // Collaborators.
  engine::Ref<MenuTutorialManager> menuTutorialManager;
  engine::Ref<MyProfileManager> profileManager;
  engine::Ref<SettingsManagerScript> settingsManager;
  MenuScreenHooks hooks;
  // Settings values.
  std::string ReedemCode = "video_reward";
  // The page of the studio's other games; empty while there is none, and "More games" then lays out every
  // game of this hub side by side.
  std::string MoreGamesUrl;

  // State.
  int hintInt = 0;
  float timeRemaining = kHintSeconds;
  bool timerIsRunning = false;
  float startPos = 480, endPos = 431;
  bool isDroppedDown = false;
  bool isGameSceneActive = false;
  // The last launched match ended in a room that could not be joined: its reason is up, and no coaching
  // step goes over it.
  bool roomFailed = false;
  bool EarnedReward = false;
  std::shared_ptr<engine::AsyncOperation> async;

  void Show();
  bool Shown() const;

  // User and balances.
  void OnGetUser(const Orvane::Realtime::User* user);
  void GetUserInfopopUp(const Orvane::Realtime::User& user);
  void LoginSucess();
  void RefreshingInventory(const Orvane::Realtime::UserInventoriesItemList& list);
  void OnInternalPurchase(const Orvane::Realtime::UserInventoriesItemList& list);
  void UpdateCurrency();
  void OnUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& event);
  void UpdateUserRank(const Tessaro::Pitchfall::UserProperties& properties);

  // Analytics.
  static void SendEventsDataVoid(const std::string& name);
  void SendFirebaseEventListener(const foundation::SendFireBaseEventsEvent& event);

  // Screen switches.
  void SettingsAndFriendsPanel(engine::Node& shown);
  void PanelEnable(engine::Node& shown);
  void PanelDisable(engine::Node& hidden);
  void OnFreeChipsClick();
  void OnShopClick() { OnShopClick(""); }
  void OnShopClick(const std::string& tab);
  void OnEquipmentClick();
  void OnDailyBonusClicked();
  void OnArenaClick();
  void OnUserTransactionClick();
  void OnFriendsBtnClick();
  void OnFriendsGroupsBtnClick();
  void OnGroupsBtnClick();
  void OnMarketClick();

  // Other buttons.
  void ChangeLayoutStyle();
  void ShareHandleId();
  void CopyText();
  void DropdownControl();
  void MoreGames();
  void QuitGame();
  // What a rewarded video calls when the player earned its reward (no video service is part of this game).
  void OnUserEarnedRewardEvent();
  void ResetTimer() { timeRemaining = kHintSeconds; }
  void OnNextClick();
  void WatchVideoToGetCoins();
  void LogOut();
  void LogOut(engine::Node& panelToHide);

  // Hints and the welcome popup.
  void SetupHint();
  void HintFunctionVoid();
  void StartTutorial(const foundation::TutorialWelcomeEvent&);
  void SkipTutorial(const foundation::SkipTutorialEvent&);
  void ResetTutorial();
  void OnRoomFailed(const foundation::OnRoomFailedToJoin& event);
  // The back key; true when the press was taken.
  bool HandleBack();

  // Game launch and return.
  void Play_Btn(const std::string& sceneName);
  void MatchType(const std::string& matchType);
  void SetConfig(const std::string& catalog);
  void SetBriskoMatch(bool brisko);
  void SetBriskoConfig();
  void SetFalseBriskoConfig() {}
  void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
  void OnSceneUnloaded(const std::string& sceneName);

  // The hint shown by position (0 to 7) of the hint button, and what its go button opens.
  static std::string HintButtonText(int position);

  // Seeds the hint picker (tests).
  void SeedHints(unsigned seed) { rng_.seed(seed); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetupText(const Tessaro::Pitchfall::HintItem& item);
  void ApplyLayoutStyle();
  void ComingSoon();
  void HandleSceneLoaded(engine::Scene& scene, engine::LoadMode mode);

  std::mt19937 rng_{std::random_device{}()};
  bool tutorialListeners_ = false;
  int hintListener_ = 0;
  int backHandler_ = 0;
};

// The screens built outside this folder add themselves to every hub scene through these (see
// BuildStartScene).
using HubScreenBuilder = std::function<void(engine::Node& sceneRoot, MenuManagerScript& menu)>;
std::vector<HubScreenBuilder>& HubScreenBuilders();

}  // namespace hub
