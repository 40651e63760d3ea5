/*
 * Connects one menu component to the REST facade, the event bus, the scene list and the UI, and
 * turns what they report into texts, visible panels and stored preferences. Long-lived
 * subscriptions are made on creation, session events are heard between enable and disable, and the
 * first requests go out on start. Balances travel one way: an inventory list is written to the
 * session preferences, and the header is painted from there. Button handlers call a hook where a
 * screen was plugged in. A match runs as an additive scene over the hub, so its unloading is the
 * signal to restore music, rank and balances.
 */
#include "hub/home/menu_manager_script.h"

#include <map>

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/preferences/preferences.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/home/settings_manager_script.h"
#include "hub/profile/my_profile_manager.h"
#include "hub/profile/rank_badge.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/session/session.h"
#include "services/analytics.h"
#include "services/share_sheet.h"

namespace hub {

using foundation::EventManager;
using Orvane::SessionPreferences;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

// Set by OnCreate and cleared by OnDestroy, so it can be empty between hub scenes; check it before
// use.
engine::Ref<MenuManagerScript> MenuManagerScript::menuManagerScriptInstance;

// The list is built on the first call, so code that registers a builder during static
// initialisation finds it ready whatever the link order. The reference lets callers append to the
// one shared list.
std::vector<HubScreenBuilder>& HubScreenBuilders() {
  static std::vector<HubScreenBuilder> builders;
  return builders;
}

// Subscriptions made here last beyond a disable, unlike those of OnEnable. The facade, the hint
// button and the event system are each optional, and a missing one just leaves its part unwired.
void MenuManagerScript::OnCreate() {
  // The first menu of a scene; a hub scene that replaces another brings its own.
  if (!menuManagerScriptInstance || menuManagerScriptInstance->node().GetScene() != node().GetScene())
    menuManagerScriptInstance = this;
  if (auto facade = OrvaneApiManager::Instance) {
    // OnGetUser takes a pointer because null is its own case there (no user, so back to login);
    // this event has a user to pass at all times.
    facade->OnGetUser.Add(*this, [this](const Orvane::Realtime::User& user) { OnGetUser(&user); });
    facade->RefreshingInventory.Add(
        *this, [this](const Orvane::Realtime::UserInventoriesItemList& list) { RefreshingInventory(list); });
    facade->OnInternalPurchase.Add(
        *this, [this](const Orvane::Realtime::UserInventoriesItemList& list) { OnInternalPurchase(list); });
  }
  auto& bus = EventManager::Instance();
  bus.AddListener(*this, &MenuManagerScript::StartTutorial);
  bus.AddListener(*this, &MenuManagerScript::SkipTutorial);
  tutorialListeners_ = true;
  if (settingsManager) settingsManager->CheckSettings();
  // The id is kept because OnDestroy needs it to take this one listener off the button.
  if (m_HintBtn) hintListener_ = m_HintBtn->onClick.Add(*this, &MenuManagerScript::HintFunctionVoid);
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()))
    backHandler_ = events->AddBackHandler(*this, [this] { return HandleBack(); });
  // Heard while the menu is enabled; gone with it.
  auto& scenes = GetRuntime().Scenes();
  scenes.sceneLoaded.Add(*this, [this](engine::Scene& scene, engine::LoadMode mode) {
    if (IsActiveAndEnabled()) OnSceneLoaded(scene, mode);
  });
  scenes.sceneUnloaded.Add(*this, [this](const std::string& name) {
    if (IsActiveAndEnabled()) OnSceneUnloaded(name);
  });
}

// A fresh hint is picked at once instead of after the first countdown. The time left is not reset
// here, so a menu enabled again goes on from where its countdown stood. The three listeners are
// the counterpart of the removals in OnDisable.
void MenuManagerScript::OnEnable() {
  timerIsRunning = true;
  SetupHint();
  auto& bus = EventManager::Instance();
  bus.AddListener(*this, &MenuManagerScript::OnUserLoggedIn);
  bus.AddListener(*this, &MenuManagerScript::OnRoomFailed);
  bus.AddListener(*this, &MenuManagerScript::SendFirebaseEventListener);
}

void MenuManagerScript::OnStart() {
  theme::SetText(projectVersionText, std::string("V") + PF_VERSION);
  auto facade = OrvaneApiManager::Instance;
  // A lapsed token is being renewed (the start controller asked for it): asking with it would only be
  // refused, and the hub reloads with the new one.
  auto stored = Orvane::Session::Load();
  // All three must hold: a stored session, a non-empty token and one that has not expired. Both
  // requests below depend on it, while a cached user is shown even without it.
  const bool signedIn = stored && !stored->Token().empty() && !stored->HasExpired();
  if (facade && signedIn) TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
  auto cache = OrvaneIngameApiManager::Instance;
  // A user already in the cache saves a request. A record with an empty handle counts as not
  // loaded and leads to the fetch instead.
  if (cache && cache->UserData && !cache->UserData->handle.empty()) {
    OnGetUser(cache->UserData.get());
  } else if (facade && signedIn) {
    TolerateUnreadableReply("user info", [&] { facade->GetUserInfo(); });
  }
  if (facade) {
    facade->OnEmailLoginSuccess.Add(*this, [this](const Orvane::Realtime::LoginResponse&) { LoginSucess(); });
  }
  // Runs on start so that the panels and the button match the stored layout choice before the
  // first press.
  ApplyLayoutStyle();
  foundation::Preferences::IsStoreOpen = false;
}

void MenuManagerScript::OnDisable() {
  auto& bus = EventManager::Instance();
  if (tutorialListeners_) {
    bus.RemoveListener(*this, &MenuManagerScript::StartTutorial);
    bus.RemoveListener(*this, &MenuManagerScript::SkipTutorial);
    tutorialListeners_ = false;
  }
  bus.RemoveListener(*this, &MenuManagerScript::OnUserLoggedIn);
  bus.RemoveListener(*this, &MenuManagerScript::OnRoomFailed);
  bus.RemoveListener(*this, &MenuManagerScript::SendFirebaseEventListener);
}

// Only the menu that holds the static reference clears it. When a replacing scene's menu has
// already taken it over in OnCreate, the old one being destroyed later must not wipe the new
// entry.
void MenuManagerScript::OnDestroy() {
  if (m_HintBtn) m_HintBtn->onClick.Remove(hintListener_);
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) events->RemoveBackHandler(backHandler_);
  if (menuManagerScriptInstance.Get() == this) menuManagerScriptInstance = nullptr;
}

void MenuManagerScript::OnUpdate() {
  // The preference serves as a one-time signal: it is reset in the same frame, so the loading
  // panel is hidden once per request.
  if (foundation::Preferences::ShowAd()) {
    if (hooks.HideAdLoadingPanel) hooks.HideAdLoadingPanel();
    foundation::Preferences::SetShowAd(false);
  }
  // Picks up the flag left by OnUserEarnedRewardEvent, so the reward is handled inside the frame
  // loop and not in the caller's callback. Clearing it at the end keeps one video from being
  // redeemed on every frame.
  if (EarnedReward) {
    engine::log::Error("MENU MANAGER REDDEM");
    if (hooks.ShowCongratulations) hooks.ShowCongratulations();
    if (auto facade = OrvaneApiManager::Instance) {
      std::function<void(const Orvane::Realtime::RedeemResponse&)> done;
      // The reply goes to the redeem hook only for video type 0, the type WatchVideoToGetCoins
      // stores; for other types the callback stays empty. The code to redeem is read from the
      // preferences now, so it must have been stored before the reward arrives.
      if (foundation::Preferences::VideoType() == 0) done = hooks.OnRedeem;
      TolerateUnreadableReply("redeem", [&] { facade->Redeem(foundation::Preferences::RedeemCode(), done); });
    }
    EarnedReward = false;
  }
  if (timerIsRunning) {
    // Counts down from kHintSeconds (30) by frame time. The step that crosses zero does not change
    // the hint; the next frame does. With 0.01 left and a frame of 0.016 the value becomes -0.006,
    // and one frame later a new hint is shown and the count is back at 30.
    if (timeRemaining > 0) {
      timeRemaining -= DeltaTime();
    } else {
      timeRemaining = 0;
      timerIsRunning = false;
      SetupHint();
      timeRemaining = kHintSeconds;
      timerIsRunning = true;
    }
  }
}

void MenuManagerScript::Show() {
  theme::SetShown(panel, true);
  foundation::Preferences::IsStoreOpen = false;
}

bool MenuManagerScript::Shown() const { return theme::IsVisible(panel); }

// --- User and balances -------------------------------------------------------------------------------------

void MenuManagerScript::OnGetUser(const Orvane::Realtime::User* given) {
  // Three ways out: no user clears the session and opens login; a user without an avatar gets the
  // picker, and the menu is not shown; otherwise the header is filled and the menu appears. The
  // start screen may be absent, and then no login or picker panel opens.
  auto start = StartSceneUiManagerScript::Instance;
  if (!given) {
    Orvane::Session::Clear();
    if (start && start->AuthPanel) start->AuthPanel->OpenLoginPanel();
    return;
  }
  // A copy: the record given may be the cache's own, which is replaced here.
  auto user = std::make_shared<Orvane::Realtime::User>(*given);
  // Stored before the avatar check, so a user still choosing an avatar is cached too. From here on
  // use the copy: this assignment can free the record that the given pointer refers to, as happens
  // when OnStart passes the cached one.
  if (auto cache = OrvaneIngameApiManager::Instance) cache->UserData = user;
  if (user->avatar.empty()) {
    if (start && start->AvatarPanel) start->AvatarPanel->ShowPanel(user->avatar);
    return;
  }
  GetUserInfopopUp(*user);
  Show();
}

// Fills the header and its popup from the record, but the balances come from the session
// preferences. An avatar name that yields no sprite leaves the previous picture in place.
void MenuManagerScript::GetUserInfopopUp(const Orvane::Realtime::User& user) {
  for (auto* image : {ProfileImage.Get(), ProfileImagePopup.Get()}) {
    if (image)
      if (auto sprite = AvatarSprite(image->node(), user.avatar)) image->sprite = sprite;
  }
  theme::SetText(NameText, user.name);
  theme::SetText(UserNameTxt, user.name);
  theme::SetText(HandleText, user.handle);
  UpdateCurrency();
  if (profileManager) profileManager->SetupProfile(user);
}

// Asks for the user and then copies the session's token into the preferences; without a session
// the stored token stays as it was.
void MenuManagerScript::LoginSucess() {
  if (auto facade = OrvaneApiManager::Instance) {
    TolerateUnreadableReply("user info", [&] { facade->GetUserInfo(); });
    if (const auto& session = facade->Session) SessionPreferences::SetAccessToken(session->Token());
  }
}

// Only the codes "coin" and "star" matter here. A balance whose code is missing from the list
// keeps its stored value, and a repeated code ends on its last entry: coin 500 followed by coin
// 700 stores 700.
void MenuManagerScript::RefreshingInventory(const Orvane::Realtime::UserInventoriesItemList& list) {
  for (const auto& item : list.List) {
    if (item.code == "coin") SessionPreferences::SetChips(item.value);
    if (item.code == "star") SessionPreferences::SetGems(item.value);
  }
  UpdateCurrency();
}

// The balances are stored first, so the inventory hook already finds the new amounts. The texts
// are painted again afterwards in case the hook changed them.
void MenuManagerScript::OnInternalPurchase(const Orvane::Realtime::UserInventoriesItemList& list) {
  RefreshingInventory(list);
  if (hooks.RefreshUserInventoryList) hooks.RefreshUserInventoryList();
  UpdateCurrency();
  if (hooks.ShowCongratulations) hooks.ShowCongratulations();
}

// Reads nothing but the stored preferences, so a new amount must be written there before this call
// or the old one is painted again.
void MenuManagerScript::UpdateCurrency() {
  theme::SetText(CoinsText, std::to_string(SessionPreferences::Chips()));
  theme::SetText(PitchfallText, std::to_string(SessionPreferences::Gems()));
}

// The rank is drawn from the properties carried by the event, without a request of its own.
void MenuManagerScript::OnUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& event) {
  SendEventsDataVoid("logged_in");
  UpdateUserRank(event.userProperties);
}

void MenuManagerScript::UpdateUserRank(const Tessaro::Pitchfall::UserProperties& properties) {
  ShowRank(properties, rankingImage, rankText, levelText);
}

// --- Analytics ---------------------------------------------------------------------------------------------

void MenuManagerScript::SendEventsDataVoid(const std::string& name) {
  // The two services are independent, and either may be missing without stopping the other.
  // Attribution gets the name again as its single parameter: "logged_in" is sent with logged_in =
  // "1".
  if (auto* attribution = services::Attribution::Current()) attribution->TrackEvent(name, {{name, "1"}});
  if (foundation::FirebaseController::Instance)
    foundation::FirebaseController::Instance->LogFirebaseEvent(name);
}

void MenuManagerScript::SendFirebaseEventListener(const foundation::SendFireBaseEventsEvent& event) {
  SendEventsDataVoid(event.eventName);
}

// --- Screen switches ---------------------------------------------------------------------------------------

void MenuManagerScript::ComingSoon() { theme::Toast(node(), "Coming soon"); }

// Three cases. Another panel was used last: it is hidden and this one shown. The same panel again:
// it toggles. No panel yet: this one is shown. Toggling a panel off leaves it remembered, so
// pressing its button once more opens it again.
void MenuManagerScript::SettingsAndFriendsPanel(engine::Node& shown) {
  if (previousPanel && previousPanel.Get() != &shown) {
    previousPanel->SetActive(false);
    previousPanel = shown;
    shown.SetActive(true);
  } else if (previousPanel) {
    shown.SetActive(!shown.ActiveSelf());
  } else {
    previousPanel = shown;
    shown.SetActive(true);
  }
}

// Unlike SettingsAndFriendsPanel this never toggles: the panel ends up shown. Showing must come
// last, because the previous panel can be the same node and has just been hidden.
void MenuManagerScript::PanelEnable(engine::Node& shown) {
  theme::SetShown(previousPanel, false);
  previousPanel = shown;
  shown.SetActive(true);
}

// The panel stays remembered as previousPanel. If SettingsAndFriendsPanel is then called with it,
// the toggle finds it inactive and opens it.
void MenuManagerScript::PanelDisable(engine::Node& hidden) { hidden.SetActive(false); }

// The menu's own wheel panel goes before the hook; the "Coming soon" toast is left for when
// neither exists.
void MenuManagerScript::OnFreeChipsClick() {
  if (SpinWheelPanel) {
    SpinWheelPanel->SetActive(true);
  } else if (hooks.OpenSpinWheel) {
    hooks.OpenSpinWheel();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnShopClick(const std::string& tab) {
  if (hooks.OpenShop) {
    hooks.OpenShop(tab);
  } else {
    ComingSoon();
  }
}

// The click is reported only when a deck screen was there to open, so the "Coming soon" case does
// not count as a visit.
void MenuManagerScript::OnEquipmentClick() {
  if (!hooks.OpenEquipment) {
    ComingSoon();
    return;
  }
  hooks.OpenEquipment();
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent("Deck_Clicked", {{"Deck_Clicked", "Deck_Clicked"}});
  if (foundation::FirebaseController::Instance)
    foundation::FirebaseController::Instance->LogFirebaseEvent("Deck_Clicked");
}

void MenuManagerScript::OnDailyBonusClicked() {
  if (hooks.OpenDailyBonus) {
    hooks.OpenDailyBonus();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnArenaClick() { theme::SetShown(ArenaPanel, true); }

void MenuManagerScript::OnUserTransactionClick() {
  if (hooks.OpenTransactions) {
    hooks.OpenTransactions();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnFriendsBtnClick() {
  // The small choice panel closes before anything else, so it is gone whether a screen opens or
  // only the toast appears. The two handlers below do the same.
  theme::SetShown(FriendsOptionPanel, false);
  if (hooks.OpenFriends) {
    hooks.OpenFriends();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnFriendsGroupsBtnClick() {
  theme::SetShown(FriendsOptionPanel, false);
  if (hooks.OpenFriendGroups) {
    hooks.OpenFriendGroups();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnGroupsBtnClick() {
  theme::SetShown(FriendsOptionPanel, false);
  if (hooks.OpenGroups) {
    hooks.OpenGroups();
  } else {
    ComingSoon();
  }
}

void MenuManagerScript::OnMarketClick() {
  if (hooks.OpenMarket) {
    hooks.OpenMarket();
  } else {
    ComingSoon();
  }
}

// --- Other buttons -----------------------------------------------------------------------------------------

void MenuManagerScript::ApplyLayoutStyle() {
  // The button shows the layout a press would switch to, not the current one: while the scroll
  // layout is up it carries the grid icon.
  bool scroll = SessionPreferences::ScrollLayout();
  theme::SetShown(ScrollLayoutPanel, scroll);
  theme::SetShown(GridLayoutPanel, !scroll);
  if (LayoutButton) theme::SetSprite(*LayoutButton, scroll ? GridSprite : ScrollSprite);
}

void MenuManagerScript::ChangeLayoutStyle() {
  // The preference is flipped first because ApplyLayoutStyle takes the layout from it.
  SessionPreferences::SetScrollLayout(!SessionPreferences::ScrollLayout());
  ApplyLayoutStyle();
}

void MenuManagerScript::ShareHandleId() {
  // The handle as shown once this frame is over; the call ends with this component.
  GetRuntime().Invoke(*this, 0, [this] {
    // Checked here and not at the press, since this runs later and the text may be gone by then.
    if (!HandleText) return;
    std::string text = "My Handle id is : " + HandleText->text;
    // The share sheet is preferred, with the clipboard as fallback; with neither, nothing happens.
    // A toast follows sharing only if the result has a message.
    if (auto* share = services::ShareSheet::Current()) {
      auto result = share->Share("Orvane Games", text);
      if (!result.message.empty()) theme::Toast(node(), result.message);
    } else if (auto* system = GetRuntime().Service<engine::SystemServices>()) {
      system->SetClipboard(text);
      theme::Toast(node(), "Copied to the clipboard for sharing.");
    }
  });
}

void MenuManagerScript::CopyText() {
  if (!HandleText) return;
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->SetClipboard(HandleText->text);
  theme::Toast(node(), "Copied to clipboard");
}

void MenuManagerScript::DropdownControl() {
  if (!HandlePanel) return;
  bool dropping = !isDroppedDown;
  // Flipped before the move starts, so a second press during the animation heads the other way.
  // Dropping moves the panel from 480 to 431 with the default positions.
  isDroppedDown = dropping;
  engine::Ref<engine::Node> image = dropDownImage;
  // The node and the direction are captured by value, so the callback does not depend on this menu
  // still existing or on a later flip of isDroppedDown. The arrow turns only once the move is
  // complete, and only if its node is still there.
  engine::tween::AnchorPosY(*HandlePanel, dropping ? endPos : startPos, 1.0f).OnComplete([image, dropping] {
    if (image) image->localEuler = dropping ? engine::Vec3{180, 0, 0} : engine::Vec3{};
  });
}

void MenuManagerScript::MoreGames() {
  auto* system = GetRuntime().Service<engine::SystemServices>();
  // The page counts as opened only if there is an address, a system service, and OpenUrl reports
  // success. If one of these fails, the grid below takes over.
  if (!MoreGamesUrl.empty() && system && system->OpenUrl(MoreGamesUrl)) {
    theme::Toast(node(), "More games open in your browser");
    return;
  }
  // No page to open (or nothing to open it with): the games there are, in the grid.
  if (SessionPreferences::ScrollLayout()) ChangeLayoutStyle();
  theme::Toast(node(), "All the games, side by side");
}

void MenuManagerScript::OnUserEarnedRewardEvent() {
  // Only the flag is set; the redeeming happens in the next OnUpdate.
  EarnedReward = true;
  engine::log::Error("Video Reward SuccessFUL");
}

void MenuManagerScript::QuitGame() {
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->Quit();
}

// Prepares the redeem and does not start a video itself. OnUpdate reads both values when the
// reward is reported.
void MenuManagerScript::WatchVideoToGetCoins() {
  foundation::Preferences::SetVideoType(0);
  foundation::Preferences::SetRedeemCode(ReedemCode);
}

// Everything that identifies the player is dropped before SessionCheck is called at the end, so
// that check runs against an emptied session. Keep new clean-up steps above it.
void MenuManagerScript::LogOut() {
  if (SessionPreferences::FirstVisit()) SessionPreferences::SetFirstVisit(false);
  SessionPreferences::SetAccessToken("");
  // Nothing of this player may sign the next one in: the refresh token and the bearer go too.
  SessionPreferences::SetRefreshToken("");
  SessionPreferences::SetGoogle_Token("");
  if (auto facade = OrvaneApiManager::Instance; facade && facade->Client) facade->Client->ClearSession();
  if (auto cache = OrvaneIngameApiManager::Instance) {
    // Without this, OnStart of the next menu would find the old user in the cache and show that
    // player's header.
    cache->UserData.reset();
    cache->UpdateIntilization();
  }
  theme::SetShown(panel, false);
  if (auto start = StartSceneUiManagerScript::Instance) start->SessionCheck();
}

void MenuManagerScript::LogOut(engine::Node& panelToHide) {
  LogOut();
  panelToHide.SetActive(false);
}

// --- Hints and the welcome popup ---------------------------------------------------------------------------

void MenuManagerScript::SetupText(const Tessaro::Pitchfall::HintItem& item) {
  if (!hintText) return;
  // The colour tags below need rich text; otherwise they would appear as plain characters. Both
  // card names are coloured, and the words between them keep the text's own colour.
  hintText->richText = true;
  hintText->text = "<color=#F9DF74>" + item.leftCard + "</color> " + item.middleText + " <color=#F9DF74>" +
                   item.rightCard + "</color>";
}

void MenuManagerScript::SetupHint() {
  // Needed before the next line: the size is unsigned, so 0 - 1 would wrap to a huge upper bound
  // and index outside the list. Both bounds are inclusive, so five hints give 0 to 4. The same
  // hint can come up twice in a row.
  if (cardItemsSo.hintItems.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, cardItemsSo.hintItems.size() - 1);
  SetupText(cardItemsSo.hintItems[pick(rng_)]);
}

std::string MenuManagerScript::HintButtonText(int position) {
  static const char* const texts[8] = {
      "You can purchase more stars and coins in Shop",
      "You can unlock new cards or upgrade your cards in the Deck",
      "You can play tournaments in Arena",
      "Unlock skills that fit your strategy against friends and foes",
      "Upgrading cards to common level is FREE",
      "Upgrading cards to rare level allows you to unlock NFTs",
      "NFTs can be bought or purchased from within the store under NFT Store tab",
      "NFTs can be claimed without need for any crypto tokens or such",
  };
  // Folds any position into 0 to 7. The second step is for negatives, whose remainder is negative
  // in C++: -1 gives -1, then 7, then 7, the last text. Position 8 gives 0, the first.
  return texts[((position % 8) + 8) % 8];
}

void MenuManagerScript::HintFunctionVoid() {
  // hintInt counts the presses and moves on at the end, so the first press shows text 0 and the
  // ninth shows it again.
  int position = hintInt % 8;
  theme::SetText(m_hintText, HintButtonText(position));
  theme::SetShown(HintPopup, true);
  if (m_goBtnInHints) {
    // The go button is reused for each hint. Without clearing it, a press would also run the
    // actions of the hints shown before.
    m_goBtnInHints->onClick.Clear();
    std::function<void()> go;
    // These positions are tied to the order of the texts in HintButtonText: 0 speaks of the shop,
    // 1 of the deck, 2 of the arena. The other five have nowhere to go, so the button is hidden
    // for them. Reordering the texts means changing this chain as well.
    if (position == 0) {
      go = engine::WhileAlive(*this, [this] {
        OnShopClick();
        if (hooks.GoToInGameStore) hooks.GoToInGameStore();
      });
    } else if (position == 1) {
      go = engine::WhileAlive(*this, [this] { OnEquipmentClick(); });
    } else if (position == 2) {
      go = engine::WhileAlive(*this, [this] { OnArenaClick(); });
    }
    m_goBtnInHints->node().SetActive(static_cast<bool>(go));
    if (go) {
      m_goBtnInHints->onClick.Add(*this, [this, go] {
        // The popup is closed first so that it does not stay over the screen being opened.
        theme::SetShown(HintPopup, false);
        go();
      });
    }
  }
  ++hintInt;
}

void MenuManagerScript::StartTutorial(const foundation::TutorialWelcomeEvent&) {
  // The stored flag keeps the welcome to a single showing until the flag is reset elsewhere.
  if (SessionPreferences::TutorialWelcome()) return;
  theme::SetShown(screenBlocker, true);
  theme::SetShown(tutorialPopUp, true);
  // A welcome after another account's, in the same run, starts again from its first page.
  theme::SetShown(tutNextButton, true);
  theme::SetShown(handObject, false);
  theme::SetText(tutorialText, "Welcome to Pitchfall");
  // Stored as soon as the first page is up, so leaving or skipping midway does not bring the
  // welcome back.
  SessionPreferences::SetTutorialWelcome(true);
}

// The second and last page: the hand appears, and the next button goes because no further page
// follows.
void MenuManagerScript::OnNextClick() {
  theme::SetText(tutorialText, "Our coach is here to teach you the basics");
  theme::SetShown(handObject, true);
  theme::SetShown(tutNextButton, false);
  SessionPreferences::SetTutorialWelcome(true);
}

void MenuManagerScript::SkipTutorial(const foundation::SkipTutorialEvent&) { ResetTutorial(); }

// Hides the welcome without touching its stored flag. Play_Btn uses it too, so the blocker cannot
// remain up when a game starts.
void MenuManagerScript::ResetTutorial() {
  theme::SetShown(screenBlocker, false);
  theme::SetShown(tutorialPopUp, false);
  theme::SetShown(handObject, false);
}

void MenuManagerScript::OnRoomFailed(const foundation::OnRoomFailedToJoin& event) {
  static const std::map<std::string, std::string> reasons{
      {"room_full", "The Room you are trying to join is already full."},
      {"opp_not_found", "<b>Opponent not found!</b> \n Please try again after a while"},
      {"not_found", "<b>Invalid Room Code</b> \n Please try again with a valid Room code"},
  };
  auto it = reasons.find(event.responseCode);
  // An unknown code is ignored entirely: no popup opens and roomFailed keeps its value.
  if (it == reasons.end()) return;
  // Stays set after the popup is closed; the next Play_Btn clears it.
  roomFailed = true;
  if (roomFailedReasonText) {
    roomFailedReasonText->richText = true;
    roomFailedReasonText->text = it->second;
  }
  theme::SetShown(RoomFailedPopup, true);
}

bool MenuManagerScript::HandleBack() {
  // False leaves the key to others while the match scene is up.
  if (isGameSceneActive) return false;
  // A panel inside a hidden screen is not in front of the player: closing it would change nothing seen.
  for (auto& shown : PanelsOverMenu) {
    if (shown && shown->ActiveInHierarchy()) {
      shown->SetActive(false);
      return true;
    }
  }
  theme::SetShown(QuitPopup, !theme::IsShown(QuitPopup));
  return true;
}

// --- Game launch and return --------------------------------------------------------------------------------

void MenuManagerScript::Play_Btn(const std::string& sceneName) {
  ResetTutorial();
  roomFailed = false;
  // The choice is reported before the checks below, so a press on a game that is still loading or
  // not registered is counted too.
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(sceneName, {{"0", "Selected"}});
  if (foundation::FirebaseController::Instance) {
    foundation::FirebaseController::Instance->LogFirebaseEvent(
        sceneName, foundation::FirebaseController::ParameterType::GameSelection, "Selected");
  }
  // Stops a second press from loading the scene twice. The finished operation stays in async, and
  // Done lets the next launch through.
  if (async && !async->Done()) {
    engine::log::Error("Already loading Game Scene");
    return;
  }
  auto& scenes = GetRuntime().Scenes();
  if (!scenes.IsRegistered(sceneName)) {
    ComingSoon();
    return;
  }
  // Additive loading keeps the hub in memory under the game, which is why this menu can react in
  // OnSceneUnloaded.
  async = scenes.LoadAsync(sceneName, engine::LoadMode::Additive);
  if (hooks.SceneLoadingScreen) hooks.SceneLoadingScreen(async);
}

void MenuManagerScript::MatchType(const std::string& matchType) {
  static const std::map<std::string, std::string> events{
      {"E_instant", "instant_tournament_joined"},
      {"E_knockout", "knockout_tournament_joined"},
      {"G_instant", "brisko_instant_tournament_joined"},
      {"G_knockout", "brisko_knockout_tournament_joined"},
      {"Quickmatch", "quick_play_joined"},
      {"Netpractice", "net_practice_joined"},
  };
  (*foundation::MatchMakingConfig::Shared()).matchType = matchType;
  // A type missing from the table is still stored in the shared configuration above; it just sends
  // no event.
  if (auto it = events.find(matchType); it != events.end()) SendEventsDataVoid(it->second);
}

void MenuManagerScript::SetConfig(const std::string& catalog) {
  (*foundation::MatchMakingConfig::Shared()).GetGame(catalog);
}

void MenuManagerScript::SetBriskoMatch(bool brisko) {
  (*foundation::MatchMakingConfig::Shared()).IsBriskoMatch = brisko;
}

void MenuManagerScript::SetBriskoConfig() {
  auto& config = (*foundation::MatchMakingConfig::Shared());
  config.CatalogCode = "chal";
  config.JoinGame("", "");
}

void MenuManagerScript::OnSceneLoaded(engine::Scene& scene, engine::LoadMode) {
  // Other additive scenes, such as different games, do not change the back key or reload the deck.
  if (scene.Name() != kMatchScene) return;
  isGameSceneActive = true;
  if (hooks.LoadDeckData) hooks.LoadDeckData();
}

void MenuManagerScript::OnSceneUnloaded(const std::string& sceneName) {
  if (sceneName != kMatchScene) return;
  isGameSceneActive = false;
  if (hooks.LoadDeckData) hooks.LoadDeckData();
  // The match forgot what it changed on the platform (the totals, the statistics): they are read afresh.
  auto facade = OrvaneApiManager::Instance;
  if (facade && facade->Client) {
    Tessaro::Pitchfall::UserProperties properties;
    // Turns true only after the properties have arrived. If the request does not get that far, the
    // badge keeps its last rank instead of being redrawn from default values.
    bool fetched = false;
    OrvaneApiManager::Guard("statistics", [&] {
      TolerateUnreadableReply("statistics", [&] {
        properties = facade->Client->GetUserProperties();
        fetched = true;
      });
    });
    if (fetched) UpdateUserRank(properties);
    // The match moved the totals on the platform; the menu shows them as soon as it is back.
    TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
  }
  // Runs after the rank update and the balance request, and also when there is no facade to ask.
  if (menuTutorialManager) menuTutorialManager->AfterMatch();
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->PlayMusic("HubMusic");
}

}  // namespace hub
