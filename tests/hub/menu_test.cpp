// The home menu over a signed-in hub: balances, hints, the back key, room failures, the launch of a match
// scene and the return from it, the settings toggles and the hub tutorial.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/settings_manager_script.h"
#include "hub/support/hub_fixture.h"
#include "platform/rest/orvane_api_client.h"
#include "services/analytics.h"

namespace pf::test {
namespace {

using Orvane::SessionPreferences;

// Flattens each tracked event into one string, so a test can search for a whole event with a
// single comparison.
class RecordingAttribution final : public services::Attribution {
 public:
  // Keeps the name and the first pair in key order, so values must hold at least one entry. The
  // tap on Play_Pitchfall is recorded as "Pitchfall 0=Selected".
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    events.push_back(std::string(name) + " " + values.begin()->first + "=" + values.begin()->second);
  }
  std::vector<std::string> events;
};

class MenuTest : public HubFixture {
 protected:
  // The account, its stored session and the welcome flag are all in place before Launch, because
  // the hub reads them as it starts. With the flag set, the welcome popup stays out of the way of
  // the other tests.
  void SetUp() override {
    services::Attribution::Install(&attribution);
    account = &platform.AddAccount("lee@example.com", "secret1", "Lee Chan", "Profile10_SQ");
    account->tier = "nation";
    account->level = 7;
    StoreSession(*account);
    SessionPreferences::SetTutorialWelcome(true);
    // A stub scene with a single child takes the match's place, so loading and unloading it by
    // name exercises the hub's side alone.
    runtime.Scenes().Register("Pitchfall", [](engine::Scene& s) { s.Root().AddChild("Match"); });
    Launch();
    Settle();
    menu = &Get<hub::MenuManagerScript>("MenuManager");
    ASSERT_TRUE(Shows("MenuPanel"));
  }
  // The recorder is a member of this fixture, so it is uninstalled before it is destroyed;
  // otherwise the service would keep a dangling pointer into the next test.
  void TearDown() override { services::Attribution::Install(nullptr); }

  RecordingAttribution attribution;
  FakePlatform::Account* account = nullptr;
  // Borrowed from the loaded hub scene and looked up once in SetUp; a test that reloads the hub
  // has to look it up again.
  hub::MenuManagerScript* menu = nullptr;
};

TEST_F(MenuTest, InventoryResultsStoreAndShowTheBalances) {
  Orvane::Realtime::UserInventoriesItemList list;
  // Coins are stored as chips and stars as gems. The avatar entry travels in the same list and
  // must not touch either balance.
  list.List = {{250, 0, "coin"}, {7, 0, "star"}, {1, 1, "avatar_01"}};
  menu->RefreshingInventory(list);
  EXPECT_EQ(SessionPreferences::Chips(), 250);
  EXPECT_EQ(SessionPreferences::Gems(), 7);
  EXPECT_EQ(menu->CoinsText->text, "250");
  EXPECT_EQ(menu->PitchfallText->text, "7");
  menu->RefreshingInventory({});
  EXPECT_EQ(menu->CoinsText->text, "250") << "a list without currencies changes nothing";
  EXPECT_EQ(TextOf("rankText"), "National");
}

TEST_F(MenuTest, HintButtonCyclesThroughItsEightTipsAndWiresGo) {
  std::vector<std::string> shown;
  // Nine taps over eight tips: the ninth, at i = 8, has to wrap round to the first.
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(Tap("HintButton"));
    shown.push_back(menu->m_hintText->text);
    bool go = Shows("GoFromHint");
    // The first three tips carry a Go button. For i = 8 the remainder is 0, so the button is back;
    // for i = 3 to 7 it is hidden.
    EXPECT_EQ(go, i % 8 <= 2) << i;
    // Closed by hand, so that each round starts without the popup of the round before.
    theme::SetShown(menu->HintPopup, false);
  }
  EXPECT_EQ(shown[0], "You can purchase more stars and coins in Shop");
  EXPECT_EQ(shown[7], "NFTs can be claimed without need for any crypto tokens or such");
  EXPECT_EQ(shown[8], shown[0]);
  // Position 2 opens the arena, once: earlier listeners were removed.
  menu->hintInt = 2;
  // The tap shows the tip at the position just set and wires Go for it. Go has been wired several
  // times by now, the last time for the first tip, so a listener left behind would run as well.
  ASSERT_TRUE(Tap("HintButton"));
  ASSERT_TRUE(Tap("GoFromHint"));
  EXPECT_TRUE(Shows("ArenaPanel"));
  EXPECT_FALSE(Shows("HintPopup"));
}

TEST_F(MenuTest, TimedHintChangesEveryThirtySeconds) {
  // Two known hints replace the catalog's, which lets the set below prove that both turn up and
  // nothing else does.
  menu->cardItemsSo.hintItems = {{"A", "beats", "B"}, {"C", "beats", "D"}};
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    // Each round runs slightly past the thirty-second period, in quarter-second steps, so at least
    // one change falls into it. Twelve rounds cover 366 seconds.
    runtime.Advance(30.5, 0.25);
    seen.insert(menu->hintText->text);
  }
  EXPECT_EQ(seen.size(), 2u);
  // Both names are coloured and the verb between them is plain.
  EXPECT_TRUE(seen.count("<color=#F9DF74>A</color> beats <color=#F9DF74>B</color>"));
}

TEST_F(MenuTest, BackKeyClosesTheFirstOpenPanelThenTogglesQuit) {
  // Both panels are opened directly, arena first, to show that the order of closing comes from the
  // menu's list and not from the order of opening.
  theme::SetShown(menu->ArenaPanel, true);
  theme::SetShown(menu->HintPopup, true);
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("HintPopup")) << "the hint popup comes first in the list";
  EXPECT_TRUE(Shows("ArenaPanel"));
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("ArenaPanel"));
  // No panel is left open, so this press brings up the quit popup, and the next one takes it down
  // again without quitting.
  Key(engine::Key::Back);
  EXPECT_TRUE(Shows("QuitPopup"));
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("QuitPopup"));
  // Leaving the game takes the confirming button: the back presses above merely showed and hid the
  // question.
  ASSERT_TRUE(Tap("OpenSettings"));
  ASSERT_TRUE(Tap("Quit"));
  ASSERT_TRUE(Tap("QuitGame"));
  EXPECT_TRUE(system.quitRequested);
}

TEST_F(MenuTest, BackKeyClosesAScreensPopupBeforeTheScreen) {
  ASSERT_TRUE(Tap("OnEquipmentClick"));
  Frames(2);
  // A card's statistics, as a tap on a tile opens them.
  Get("DeckCardInfoPanel").SetActive(true);
  Frames(1);
  ASSERT_TRUE(Shows("DeckCardInfoPanel"));
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("DeckCardInfoPanel"));
  EXPECT_TRUE(Shows("DeckScreen")) << "the popup goes first, the deck stays";
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("DeckScreen"));
  // Opening the deck again tells a popup that was really closed from one merely hidden along with
  // its parent, which would reappear here.
  ASSERT_TRUE(Tap("OnEquipmentClick"));
  Frames(2);
  EXPECT_TRUE(Shows("DeckScreen"));
  EXPECT_FALSE(Shows("DeckCardInfoPanel")) << "nothing left open comes back with the deck";
  EXPECT_FALSE(Shows("QuitPopup"));
}

TEST_F(MenuTest, MoreGamesOpensTheirPageOrShowsEveryGameOfTheHub) {
  // The stored layout decides whether the grid is visible, so the test first switches to the
  // scrolling one; otherwise the grid seen later would prove nothing.
  if (!SessionPreferences::ScrollLayout()) menu->ChangeLayoutStyle();
  ASSERT_FALSE(Shows("GridLayoutPanel"));
  ASSERT_TRUE(Tap("OpenSettings"));
  ASSERT_TRUE(Tap("MoreGames"));
  EXPECT_FALSE(Shows("SettingsPopup"));
  EXPECT_TRUE(Shows("GridLayoutPanel")) << "no page of other games: the hub's own, side by side";
  EXPECT_TRUE(system.lastOpenedUrl.empty());
  // With an address set, the same button hands it to the system instead of showing the grid.
  menu->MoreGamesUrl = "https://games.test/more";
  ASSERT_TRUE(Tap("OpenSettings"));
  ASSERT_TRUE(Tap("MoreGames"));
  EXPECT_EQ(system.lastOpenedUrl, "https://games.test/more");
}

TEST_F(MenuTest, RoomFailuresExplainThemselves) {
  auto& bus = foundation::EventManager::Instance();
  foundation::OnRoomFailedToJoin event;
  // The unknown code goes first, while the popup is still closed. After a known code the popup
  // stays open and could no longer show that this one was ignored.
  event.responseCode = "banana";
  bus.TriggerEvent(event);
  EXPECT_FALSE(Shows("RoomFailedPopup"));
  event.responseCode = "not_found";
  bus.TriggerEvent(event);
  EXPECT_TRUE(Shows("RoomFailedPopup"));
  EXPECT_EQ(menu->roomFailedReasonText->text,
            "<b>Invalid Room Code</b> \n Please try again with a valid Room code");
  // The popup is still open from the previous event, so this checks that its text is replaced.
  event.responseCode = "room_full";
  bus.TriggerEvent(event);
  EXPECT_EQ(menu->roomFailedReasonText->text, "The Room you are trying to join is already full.");
}

TEST_F(MenuTest, QuickMatchLaunchesTheMatchOnceAndTheReturnRefreshesTheHub) {
  ASSERT_TRUE(Tap("Play_Pitchfall"));
  ASSERT_TRUE(Shows("MatchTypePanel"));
  ASSERT_TRUE(Tap("QuickMatch"));
  // A reference to the shared configuration, which the taps before it have already filled in.
  auto& config = (*foundation::MatchMakingConfig::Shared());
  EXPECT_EQ(config.matchType, "Quickmatch");
  EXPECT_EQ(config.Mode, "GET_GAME");
  EXPECT_EQ(config.CatalogCode, "quick");
  // The event's single key repeats its name, hence the doubled words in the recorded string.
  EXPECT_NE(std::find(attribution.events.begin(), attribution.events.end(),
                      "quick_play_joined quick_play_joined=1"),
            attribution.events.end());
  EXPECT_NE(std::find(attribution.events.begin(), attribution.events.end(), "Pitchfall 0=Selected"),
            attribution.events.end());
  // A second tap while the scene loads is refused.
  menu->Play_Btn("Pitchfall");
  // No frame has run since the launch, so the scene is still loading. The refusal shows in the
  // log.
  EXPECT_NE(log.All().find("Already loading Game Scene"), std::string::npos);
  // The load is asynchronous and needs frames to finish before the scene can be found.
  Frames(5);
  ASSERT_NE(runtime.Scenes().Find("Pitchfall"), nullptr);
  EXPECT_TRUE(menu->isGameSceneActive);
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("QuitPopup")) << "the back key belongs to the match";

  // The match moved the totals on the platform, and was lost.
  account->coins = 1200;
  // These changes are made on the fake platform alone. The hub can show them later only by asking
  // for the user again when the match scene unloads.
  account->tier = "inter";
  account->level = 8;
  // As the match does with its result.
  Orvane::Realtime::OrvaneApiClient::ForgetMatch({});
  // Sent before the unload, because the hub's handling of the return depends on whether a match
  // was played and how it ended.
  foundation::EventManager::Instance().TriggerEvent(foundation::MatchPlayedEvent("lost"));
  runtime.Scenes().UnloadAsync("Pitchfall");
  Frames(5);
  EXPECT_FALSE(menu->isGameSceneActive);
  EXPECT_EQ(TextOf("rankText"), "International");
  EXPECT_EQ(TextOf("levelText"), "Level: 8");
  EXPECT_EQ(menu->CoinsText->text, "1200");
  EXPECT_TRUE(Shows("HubTutorial_1")) << "the first return from a played match shows the first coach popup";
  // The coach's first line follows the result carried by the event, here "lost".
  EXPECT_EQ(menu->menuTutorialManager->firstStepText->text,
            "Hard luck. Every match still moves your rank and level.");
  EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), 1);
  EXPECT_EQ(audio.music, "HubMusic");

  // Back from a match that never began (the deck left, a refused room): no coach.
  ASSERT_TRUE(menu->menuTutorialManager->tutorialPopups[0]);
  // Position 0 means no popup. Hiding the first one here makes the loop below prove that the
  // second return opened none.
  menu->menuTutorialManager->SetTutorialPopup(0);
  runtime.Scenes().LoadAsync("Pitchfall", engine::LoadMode::Additive);
  Frames(5);
  runtime.Scenes().UnloadAsync("Pitchfall");
  Frames(5);
  for (auto& popup : menu->menuTutorialManager->tutorialPopups) EXPECT_FALSE(popup->ActiveSelf());
  // Another coach step would have stored 2.
  EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), 1);

  // Other scenes change nothing.
  runtime.Scenes().Register("Other", [](engine::Scene&) {});
  // Loaded and unloaded the same way as the match, so only the scene's name can make the
  // difference.
  runtime.Scenes().LoadAsync("Other", engine::LoadMode::Additive);
  Frames(3);
  runtime.Scenes().UnloadAsync("Other");
  Frames(3);
  EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), 1);
}

TEST_F(MenuTest, MatchTypesAndPartnerConfig) {
  struct Case {
    const char *type, *event;
  };
  // A case without an event still sets the match type but reports nothing: E_Tournament expects
  // zero events, the other three expect one each.
  for (const Case& c : {Case{"E_instant", "instant_tournament_joined"},
                        Case{"G_knockout", "brisko_knockout_tournament_joined"},
                        Case{"Netpractice", "net_practice_joined"}, Case{"E_Tournament", nullptr}}) {
    // Cleared for each case, so the count below belongs to this match type alone.
    attribution.events.clear();
    menu->MatchType(c.type);
    EXPECT_EQ((*foundation::MatchMakingConfig::Shared()).matchType, c.type);
    EXPECT_EQ(attribution.events.size(), c.event ? 1u : 0u) << c.type;
  }
  menu->SetBriskoConfig();
  auto& config = (*foundation::MatchMakingConfig::Shared());
  EXPECT_EQ(config.Mode, "JOIN_GAME");
  EXPECT_EQ(config.CatalogCode, "");
  EXPECT_EQ(config.MatchId, "");
  // Joining by code.
  ASSERT_TRUE(Tap("Play_Pitchfall"));
  ASSERT_TRUE(Tap("JoinByCode"));
  // The typed code ends up as the match id. The reference taken above sees it, as joining changes
  // the same shared configuration.
  ASSERT_TRUE(TypeInto("RoomCode", "ROOM42"));
  ASSERT_TRUE(Tap("JoinRoom"));
  EXPECT_EQ(config.Mode, "JOIN_GAME");
  EXPECT_EQ(config.MatchId, "ROOM42");
}

TEST_F(MenuTest, ScreensOfOtherFoldersOpenThroughTheirHooks) {
  std::vector<std::string> opened;
  // Both hooks are replaced by recorders, so the taps show which hook the menu calls and in what
  // order, without opening the screens.
  menu->hooks.OpenShop = [&](const std::string& tab) { opened.push_back("shop:" + tab); };
  menu->hooks.OpenEquipment = [&] { opened.push_back("deck"); };
  ASSERT_TRUE(Tap("OnShopClick"));
  ASSERT_TRUE(Tap("OnEquipmentClick"));
  EXPECT_EQ(opened, (std::vector<std::string>{"shop:", "deck"}));
  ASSERT_TRUE(Tap("OpenSocial"));
  ASSERT_TRUE(Tap("OnFriendsBtnClick"));
  EXPECT_FALSE(Shows("FriendsOptionPanel"));
  EXPECT_TRUE(Shows("FriendsScreen"));
}

TEST_F(MenuTest, SettingsTogglesAndTheHubTutorial) {
  auto& settings = Get<hub::SettingsManagerScript>("SettingsPopup");
  ASSERT_TRUE(Tap("OpenSettings"));
  // The stored preference is inverted: Music() being true means the music is muted, which is why
  // the toggle then reads off.
  ASSERT_TRUE(Tap("Music"));
  EXPECT_TRUE(SessionPreferences::Music());
  EXPECT_TRUE(audio.musicMuted);
  EXPECT_FALSE(settings.musicToggle->IsOn());
  ASSERT_TRUE(Tap("Music"));
  EXPECT_FALSE(SessionPreferences::Music());
  EXPECT_FALSE(audio.musicMuted);

  auto& tutorial = *menu->menuTutorialManager;
  // The progress stored beforehand, the popup expected counting from 1 with 0 for none, and the
  // progress stored afterwards.
  struct Step {
    int stored, shown, after;
  };
  // Setup shows the popup after the stored one and stores its number: 7 shows popup 8 and stores
  // 8. From 8 there is nothing left, so 100 marks the tour as finished. A value such as 50,
  // outside the tour, shows nothing and is left alone.
  for (const Step& s : {Step{0, 1, 1}, Step{7, 8, 8}, Step{8, 0, 100}, Step{100, 0, 100}, Step{50, 0, 50}}) {
    SessionPreferences::SetTutorialProgressMenu(s.stored);
    tutorial.SetupTutorial();
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(tutorial.tutorialPopups[i - 1]->ActiveSelf(), i == s.shown) << s.stored << " popup " << i;
    EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), s.after);
  }
  // Stored progress 2 leads to the third popup, which has index 2 in the vector.
  SessionPreferences::SetTutorialProgressMenu(2);
  tutorial.SetupTutorial();
  ASSERT_TRUE(tutorial.tutorialPopups[2]->ActiveSelf());
  settings.Tutorial();  // off
  EXPECT_FALSE(tutorial.tutorialPopups[2]->ActiveSelf());
  EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), 100);
  EXPECT_TRUE(SessionPreferences::SkipTutorial());
  // Switching on starts from the beginning: progress returns to 0 and the welcome counts as not
  // yet seen.
  settings.Tutorial();  // on again
  EXPECT_EQ(SessionPreferences::TutorialProgressMenu(), 0);
  EXPECT_FALSE(SessionPreferences::TutorialWelcome());
  tutorial.SetupTutorial();
  EXPECT_TRUE(tutorial.tutorialPopups[0]->ActiveSelf());
}

TEST_F(MenuTest, WelcomePopupShowsOnceForAFreshPlayer) {
  // Undoes the flag from SetUp, so the player counts as new.
  SessionPreferences::SetTutorialWelcome(false);
  foundation::EventManager::Instance().TriggerEvent(foundation::TutorialWelcomeEvent{});
  EXPECT_TRUE(Shows("tutorialPopUp"));
  EXPECT_EQ(menu->tutorialText->text, "Welcome to Pitchfall");
  ASSERT_TRUE(Tap("tutNextButton"));
  EXPECT_EQ(menu->tutorialText->text, "Our coach is here to teach you the basics");
  ASSERT_TRUE(Tap("handObject"));
  EXPECT_FALSE(Shows("screenBlocker"));
  // The same event again, after the welcome was gone through, must open nothing.
  foundation::EventManager::Instance().TriggerEvent(foundation::TutorialWelcomeEvent{});
  EXPECT_FALSE(Shows("tutorialPopUp"));
}

TEST_F(MenuTest, HandleIsCopiedAndProfileShowsTheLastStatistics) {
  ASSERT_TRUE(Tap("OpenProfile"));
  EXPECT_TRUE(Shows("ProfilePopup"));
  EXPECT_EQ(TextOf("userName"), "Lee Chan");
  // gh_last [1, 0, 2] of five images: a win, a loss and a draw, then two hidden.
  std::vector<std::string> strip;
  // The images are named from 1. A hidden one is noted as a dash, because its sprite says nothing
  // about a result.
  for (int i = 1; i <= 5; ++i) {
    auto& image = Get<engine::ui::Image>("Result" + std::to_string(i));
    strip.push_back(image.node().ActiveSelf() ? image.sprite->name : "-");
  }
  EXPECT_EQ(strip, (std::vector<std::string>{"Form_W", "Form_L", "Form_D", "-", "-"}));
  ASSERT_TRUE(Tap("CopyHandleID"));
  EXPECT_EQ(system.clipboard, "player1");
  // Sharing uses the clipboard too, with the handle inside a sentence where copying puts the bare
  // handle.
  ASSERT_TRUE(Tap("ShareHandleId"));
  Frames(2);
  EXPECT_EQ(system.clipboard, "My Handle id is : player1");
}

}  // namespace
}  // namespace pf::test
