// Puts the deck, store, rewards, social and market screens into the hub scene and plugs them into the
// home menu's buttons.
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/deck/deck_collection_script.h"
#include "hub/deck/deck_screen.h"
#include "hub/home/menu_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/rewards/daily_rewards_manager.h"
#include "hub/rewards/rewards_screen.h"
#include "hub/screens.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "hub/social/friend_groups_manager_script.h"
#include "hub/social/friends_manager_script.h"
#include "hub/social/groups_manager_script.h"
#include "hub/social/social_screens.h"
#include "hub/store/economy_manager_script.h"
#include "hub/store/economy_screen.h"

namespace hub {

using namespace engine;

namespace {

// The popups the theme built under `node`: a scrim over the screen with the popup's panel on it.
void CollectPopups(Node& node, std::vector<Node*>& out) {
  for (Node* child : node.Children()) {
    auto* scrim = child->Get<ui::Image>();
    if (scrim && scrim->color == theme::color::Scrim && child->Find("Panel")) out.push_back(child);
    CollectPopups(*child, out);
  }
}

// The home menu's ways into the store, the deck and the daily rewards.
void HookStoreAndDeck(MenuScreenHooks& hooks, EconomyManagerScript& economy, DeckCollectionScript& deck,
                      DailyRewardsManager& rewards) {
  Ref<DeckCollectionScript> deckRef(deck);
  Ref<EconomyManagerScript> store(economy);
  hooks.OpenShop = [store](const std::string& tab) {
    if (store) store->Open(tab);
  };
  hooks.GoToInGameStore = [store] {
    if (store) store->Open("ingame");
  };
  hooks.OpenMarket = [store] {
    if (store) store->Open("nft");
  };
  hooks.OpenTransactions = [store] {
    if (store) store->OpenAccount();
  };
  hooks.RefreshUserInventoryList = [store] {
    if (store) store->RefreshUserInventoryList();
  };
  hooks.OnRedeem = [store](const Orvane::Realtime::RedeemResponse& r) {
    if (store) store->OnRedeem(r);
  };
  hooks.OpenEquipment = [deckRef] {
    if (deckRef) deckRef->Open();
  };
  hooks.LoadDeckData = [deckRef] {
    if (deckRef) deckRef->LoadDeckData();
  };
  Ref<DailyRewardsManager> rewardsRef(rewards);
  hooks.OpenDailyBonus = [rewardsRef] {
    if (rewardsRef) rewardsRef->Open();
  };
}

// The home menu's ways into the social screens.
void HookSocial(MenuScreenHooks& hooks, FriendsManagerScript& friends,
                FriendGroupsManagerScript& friendGroups, GroupsManagerScript& groups) {
  Ref<FriendsManagerScript> friendsRef(friends);
  Ref<FriendGroupsManagerScript> friendGroupsRef(friendGroups);
  Ref<GroupsManagerScript> groupsRef(groups);
  hooks.OpenFriends = [friendsRef] {
    if (friendsRef) friendsRef->Open();
  };
  hooks.OpenFriendGroups = [friendGroupsRef] {
    if (friendGroupsRef) friendGroupsRef->Open();
  };
  hooks.OpenGroups = [groupsRef] {
    if (groupsRef) groupsRef->Open();
  };
}

}  // namespace

void BuildEconomyScreens(Node& ui, MenuManagerScript& menu) {
  Node& screens = theme::Fill(ui, "EconomyScreens");
  // Under the shared popups (congratulations, unlock), which show over these screens.
  if (Node* popups = ui.Find("Popups")) screens.SetSiblingIndex(popups->SiblingIndex());
  DeckCollectionScript& deck = BuildDeckScreen(screens);
  EconomyManagerScript& economy = BuildEconomyScreen(screens);
  DailyRewardsManager& rewards = BuildDailyRewardsScreen(screens);
  FriendsManagerScript& friends = BuildFriendsScreen(screens);
  FriendGroupsManagerScript& friendGroups = BuildFriendGroupsScreen(screens);
  GroupsManagerScript& groups = BuildGroupsScreen(screens);
  economy.deck = Ref<DeckCollectionScript>(deck);
  for (auto* unlock : ui.GetAllInChildren<UnlockTheme>(true))
    economy.UnlockThemePanel = Ref<UnlockTheme>(*unlock);
  if (auto* start = ui.Get<StartSceneUiManagerScript>()) {
    start->EconomyPanel = economy.panel;
    start->FriendsPanel = friends.panel;
    start->FriendGroupsPanel = friendGroups.panel;
    start->GroupsPanel = groups.panel;
  }

  HookStoreAndDeck(menu.hooks, economy, deck, rewards);
  HookSocial(menu.hooks, friends, friendGroups, groups);
  if (Node* b = friends.panel->FindDeep("OnFriendsGroupsBtnClick"))
    b->Get<ui::Button>()->OnClick(menu, &MenuManagerScript::OnFriendsGroupsBtnClick);
  if (Node* b = friends.panel->FindDeep("OnGroupsBtnClick"))
    b->Get<ui::Button>()->OnClick(menu, &MenuManagerScript::OnGroupsBtnClick);
  // The back key closes a screen's open popups, the last built (the one on top) first, before the screen.
  for (Node* panel : {deck.panel.Get(), economy.panel.Get(), rewards.panel.Get(), friends.panel.Get(),
                      friendGroups.panel.Get(), groups.panel.Get()}) {
    std::vector<Node*> popups;
    CollectPopups(*panel, popups);
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) menu.PanelsOverMenu.emplace_back(**it);
    menu.PanelsOverMenu.emplace_back(*panel);
  }
}

}  // namespace hub
