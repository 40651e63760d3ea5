// The seat cards, the quick chat and gifts, the room widgets and the pause panel, driven by the server's
// frames through the realtime manager.
#include <gtest/gtest.h>

#include "foundation/preferences/session_preferences.h"
#include "services/share_sheet.h"
#include "tictactoe/chat/chat_and_emoji_panel_script.h"
#include "tictactoe/pause/play_area_back_manager.h"
#include "tictactoe/room/room_widgets.h"
#include "tictactoe/ttt_fixture.h"

namespace TicTacToe {
namespace {

using engine::Node;
namespace ui = engine::ui;

// Timer events come in two kinds: "turn" timers carry a player's id, and "phase" timers carry the
// name of a phase, such as "ready" or "between_games".
class WidgetsTest : public pf::test::TicTacToeFixture {
 protected:
  std::string TimerEvent(const char* name, const std::string& id, int t, const char* kind = "turn") {
    return fmt::format(R"("timers","{}","{}",{{"Id":"{}","Timer":{},"Value":1}})", kind, name, id, t);
  }
  // Card 0 belongs to the local player whichever seat they have, and card 1 to the opponent.
  PlayerScript& Card(int i) { return *hud->Players[static_cast<size_t>(i)]; }
};

// Ann is put in seat 1 on purpose: with seat 0, a card chosen by seat number and one chosen by
// player would be the same, and a mix-up would go unseen.
TEST_F(WidgetsTest, SeatCardsCountDownAsTheServerSaysAndKeepScore) {
  BuildTicTacToe();
  JoinGame();
  StartGame("p1", "classic", /*annSeat=*/1);
  // Ann sits in seat 1, her card is card 0.
  struct Case {
    int t;
    std::string text;
    bool red;
  };
  // The values sit on the edges: 75 is one minute and 15 seconds, so "01:15"; 6 is the last value
  // in the normal colour and 5 the first in red; 0 is the end of the count.
  for (const Case& c :
       {Case{75, "01:15", false}, Case{6, "00:06", false}, Case{5, "00:05", true}, Case{0, "00:00", true}}) {
    Tick({TimerEvent("decr", "p1", c.t)});
    EXPECT_EQ(Card(0).TimerText->text, c.text);
    EXPECT_EQ(Card(0).TimerImage->color == Card(0).ColorRed, c.red) << c.t;
  }
  // Two sounds for four ticks: the ones at 5 and 0, the same two that turn the ring red.
  EXPECT_EQ(Effects("Tick_02"), 2);
  EXPECT_FLOAT_EQ(Card(0).TimerImage->fillAmount, 0);

  // At one second the local board closes.
  SendState(State("game", {}, "p1", "classic", 1));
  // Checked first, so that the closed board after the next tick can only come from the timer
  // reaching 1.
  EXPECT_TRUE(controller->InputOpen());
  Tick({TimerEvent("decr", "p1", 1)});
  EXPECT_FALSE(controller->InputOpen());

  // While the turn phase is "sync" decrements are dropped whole; set and clear still apply.
  Tick({R"("turns","phase","set",{"From":"","To":"sync"})", TimerEvent("decr", "p2", 3),
        TimerEvent("set", "p2", 15)});
  EXPECT_EQ(Card(1).TimerText->text, "00:15");
  // This count proves the drop, since the set to 15 would hide a displayed 3 anyway. The total is
  // the two sounds above plus the tick at 1; had the decrement to 3 been applied, it would be 4.
  EXPECT_EQ(Effects("Tick_02"), 3);
  // Events of one tick apply in order: the phase leaves "sync" first, so the decrement after it in
  // the same tick counts again.
  Tick({R"("turns","phase","set",{"From":"sync","To":"play"})", TimerEvent("decr", "p2", 12)});
  EXPECT_EQ(Card(1).TimerText->text, "00:12");
  // The second event names a player without a card and must simply match nothing.
  Tick({TimerEvent("clear", "p2", 0), TimerEvent("decr", "nobody", 4)});
  EXPECT_FLOAT_EQ(Card(1).TimerImage->fillAmount, 0);

  // Scores: a whole set, an increment as the server raises it, and a result that empties them.
  Tick(
      {R"("scores","scores","set",{"Scores":[{"Id":"s1","PlayerId":"p1","Score":"2"},{"Id":"s2","PlayerId":"p2","Score":"1"}]})"});
  EXPECT_EQ(Card(0).PlayerScore->text, "2");
  EXPECT_EQ(Card(1).PlayerScore->text, "1");
  // `Score` is the new total and `Value` the step. Bob had 1, so the card must show 2; adding the
  // total to the old score would show 3.
  Tick({R"("scores","score","incr",{"Id":"s2","PlayerId":"p2","Score":2,"Value":1})"});
  EXPECT_EQ(Card(1).PlayerScore->text, "2");
  Tick({R"("results","pvp_result","set",{"Status":"win","Reason":"game_over","Winner":{"id":"p1"}})"});
  EXPECT_EQ(Card(0).PlayerScore->text, "");
  EXPECT_EQ(Card(1).PlayerScore->text, "");
  EXPECT_EQ(Card(0).Name->text, "Ann");

  // A reset card goes back to a full ring and 15 seconds, whatever the last timer said.
  Card(0).ResetPlayerInfo();
  EXPECT_EQ(Card(0).TimerText->text, "00:15");
  EXPECT_FLOAT_EQ(Card(0).TimerImage->fillAmount, 1);
}

// Both pointers refer to components that live in the scene, so they are valid only as long as it
// is.
struct ChatParts {
  ChatAndEmojiPanelScript* chat = nullptr;
  ChatPanelSelecter* selecter = nullptr;
};

// Called from the `extra` callback, so the panel gets its data, parents and button factories while
// the scene is still being built.
ChatParts BuildChat(Node& root) {
  ChatParts parts;
  Node& node = root.AddChild("Chat");
  node.anchoredPosition = {0, -700};
  auto& chat = node.Add<ChatAndEmojiPanelScript>();
  chat.Data = std::make_shared<foundation::DataPanelAsset>();
  chat.Data->chatData = {"Good luck!", "Well played!"};
  // Two emojis make 0 and 1 the valid gift items. The 30 frames in each are what the playback
  // test's timing rests on.
  for (int e = 0; e < 2; ++e) {
    auto sequence = std::make_shared<foundation::EmojiSequenceAsset>();
    for (int f = 0; f < 30; ++f) sequence->EmojiSpritesData.push_back(std::make_shared<engine::Sprite>());
    chat.Data->AllEmojiesData.push_back(sequence);
  }
  chat.PlayerPanel = chat.ChatObj = node.AddChild("PlayerPanel");
  chat.ChatPanel = chat.PlayerPanel->AddChild("ChatPanel");
  chat.GiftPanel = chat.PlayerPanel->AddChild("GiftPanel");
  chat.ChatParent = *chat.ChatPanel;
  chat.EmojiParent = *chat.GiftPanel;
  // Each button node is named after its index, which is how a test taps a phrase: "1" is the
  // second one, "Well played!".
  chat.chatButton = [](Node& parent, int index, const std::string& phrase) -> ui::Button& {
    Node& b = parent.AddChild(std::to_string(index));
    b.Add<ui::Image>();
    b.AddChild("Label").Add<ui::Text>(phrase);
    return b.Add<ui::Button>();
  };
  // Gift buttons get the same index names as the phrase buttons, so a name alone doesn't tell the
  // two kinds apart.
  chat.EmojiButton = [](Node& parent, int index, const engine::SpritePtr& icon) -> ui::Button& {
    Node& b = parent.AddChild(std::to_string(index));
    b.Add<ui::Image>(icon);
    return b.Add<ui::Button>();
  };
  // Index 0 is the local player's card and 1 the opponent's. A bubble is shown and hidden through
  // the text's parent node, while a gift image is switched on its own node; the checks below
  // follow that difference.
  for (int i = 0; i < 2; ++i) {
    Node& bubble = node.AddChild("Bubble" + std::to_string(i));
    chat.chatRecievePlayers[static_cast<size_t>(i)] = bubble.AddChild("Text").Add<ui::Text>();
    bubble.SetActive(false);
    Node& gift = node.AddChild("Gift" + std::to_string(i));
    chat.GiftRecievePlayers[static_cast<size_t>(i)] = gift.Add<ui::Image>();
    gift.SetActive(false);
  }
  parts.chat = &chat;
  auto& selecter = node.AddChild("Selecter").Add<ChatPanelSelecter>();
  selecter.player1 = selecter.node().AddChild("ChatButton");
  selecter.player2 = selecter.node().AddChild("OtherChatButton");
  parts.selecter = &selecter;
  return parts;
}

TEST_F(WidgetsTest, ChatAndGiftsGoToTheOpponentAndShowAtTheSendersCard) {
  ChatParts parts;
  BuildTicTacToe([&](Node& root) {
    // Passing `extra` leaves out the fixture's own handler, so the board is built from here.
    manager->OnGamePhase.Add([this] { manager->BuildBoardForGame(3, 0); });
    parts = BuildChat(root);
  });
  JoinGame();
  StartGame("p1");
  auto& chat = *parts.chat;
  ASSERT_EQ(chat.allChatButtons.size(), 2u);
  EXPECT_EQ(chat.allChatButtons[1]->node().name, "1");
  // Only one of the two chat buttons is shown, the one for the local player.
  EXPECT_TRUE(parts.selecter->player1->ActiveSelf());
  EXPECT_FALSE(parts.selecter->player2->ActiveSelf());

  chat.OnChatObjStatus();
  chat.OnChatButtonClick();
  ASSERT_TRUE(Tap("1"));
  // The phrase itself is sent, not its index, and it is addressed to the other player by id.
  EXPECT_EQ(GamePushes("chat").back(), R"({"to":"p2","msg":"Well played!"})");
  chat.EmojiButtonOnClickEvent(1);
  // A gift is sent as the emoji's index, written as a string.
  EXPECT_EQ(GamePushes("gift").back(), R"({"to":"p2","item":"1"})");

  // Bob's message to Ann shows at Bob's card (card 1 here) and goes 2 s later.
  Push(fmt::format("game:{}", kGame), "chat", R"({"from":"p2","to":"p1","msg":"Good luck!"})");
  auto& bubble = *chat.chatRecievePlayers[1];
  EXPECT_EQ(bubble.text, "Good luck!");
  EXPECT_TRUE(bubble.node().Parent()->ActiveSelf());
  EXPECT_FALSE(chat.PlayerPanel->ActiveSelf());
  EXPECT_EQ(Effects("PopUpSound"), 1);
  Advance(2.1);
  EXPECT_FALSE(bubble.node().Parent()->ActiveSelf());

  // Two gifts within three seconds: the second restarts playback, the first timer hides both.
  Push(fmt::format("game:{}", kGame), "gift", R"({"to":"p2","item":"0","from":"p1"})");
  // The gift is addressed to Bob but came from Ann, so it appears at card 0: the sender picks the
  // place, not the addressee.
  auto& ownGift = chat.GiftRecievePlayers[0]->node();
  EXPECT_TRUE(ownGift.ActiveSelf());
  Advance(1.5);
  EXPECT_GT(chat.CurrentFrame, 0);
  Push(fmt::format("game:{}", kGame), "gift", R"({"to":"p1","item":"1","from":"p2"})");
  // The restart sets the frame back, but `Push` has already run two frames by now, so one step
  // forward is allowed.
  EXPECT_LE(chat.CurrentFrame, 1);
  EXPECT_EQ(chat.EmojiSequenceSprites, chat.Data->AllEmojiesData[1]);
  // 1.5 and 1.6 seconds make 3.1, past the first gift's three seconds. Bob's gift is only 1.6
  // seconds old and is hidden with it.
  Advance(1.6);
  EXPECT_FALSE(ownGift.ActiveSelf());
  EXPECT_FALSE(chat.GiftRecievePlayers[1]->node().ActiveSelf());

  // Items that name no emoji, and addressees without a seat, are dropped.
  int pops = Effects("PopUpSound");
  // Three kinds of bad input: an index past the two emojis, an item that is no number, and ids
  // that belong to nobody in the room. The unchanged sound count shows that none of them got as
  // far as being displayed.
  Push(fmt::format("game:{}", kGame), "gift", R"({"to":"p2","item":"7","from":"p1"})");
  Push(fmt::format("game:{}", kGame), "gift", R"({"to":"p2","item":"x","from":"p1"})");
  Push(fmt::format("game:{}", kGame), "chat", R"({"from":"p9","to":"p9","msg":"hi"})");
  EXPECT_EQ(Effects("PopUpSound"), pops);
}

// Three passes of 30 frames are 90 frames, so about three seconds means some 30 frames a second.
// No game is joined, so no phase handler is needed here.
TEST_F(WidgetsTest, AThirtyFrameEmojiPlaysThreePassesInAboutThreeSeconds) {
  ChatParts parts;
  BuildTicTacToe([&](Node& root) { parts = BuildChat(root); });
  auto& chat = *parts.chat;
  chat.EmojiSequenceSprites = chat.Data->AllEmojiesData[0];
  chat.LoadSpriteSheet();
  Advance(2.8);
  // Passes are counted from 0. After 2.8 seconds about 84 frames have gone by: two full passes and
  // 24 frames of the third.
  EXPECT_EQ(chat.RepeatAnim, 2);
  Advance(0.4);
  EXPECT_EQ(chat.RepeatAnim, 2);
  // The frame index stops at 30, one past the last sprite's index 29, and the pass counter stays
  // at 2 instead of going on to a fourth pass.
  EXPECT_EQ(chat.CurrentFrame, 30) << "held at the end";
}

// Stands in for the system's share dialog and reports success at once. The texts come in as views,
// so they are copied into strings to be compared after the call.
class RecordingShareSheet final : public services::ShareSheet {
 public:
  services::ShareResult Share(std::string_view subject, std::string_view text) override {
    shared.push_back(std::string(subject) + "|" + std::string(text));
    return {true, ""};
  }
  std::vector<std::string> shared;
};

TEST_F(WidgetsTest, RoomWidgetsShowCountdownsNoticesAndShareOncePerTap) {
  BetweenGames* between = nullptr;
  Copy* copy = nullptr;
  GameJoiningStatus* joining = nullptr;
  BuildTicTacToe([&](Node& root) {
    manager->OnGamePhase.Add([this] { manager->BuildBoardForGame(3, 0); });
    Node& b = root.AddChild("BetweenGames");
    between = &b.Add<BetweenGames>();
    between->timerText = b.AddChild("Timer").Add<ui::Text>();
    between->TimerFillImage = b.AddChild("Ring").Add<ui::Image>();
    between->OpponentLeftPanel = b.AddChild("OpponentLeftPanel");
    between->RoomCodeText = between->OpponentLeftPanel->AddChild("Code").Add<ui::Text>();
    Node& c = root.AddChild("CopyRoomCode");
    c.SetSize({200, 120});
    c.anchoredPosition = {0, -850};
    c.Add<ui::Image>();
    c.Add<ui::Button>().clickSound.clear();
    // `myChildImage` is not assigned here although a check below reads it: Copy finds this child
    // by itself, so it has to stay under the button's node.
    c.AddChild("Copied");
    copy = &c.Add<Copy>();
    Node& j = root.AddChild("Joining");
    joining = &j.Add<GameJoiningStatus>();
    joining->Status = j.AddChild("Status").Add<ui::Text>();
    joining->TimerText = j.AddChild("TimerText").Add<ui::Text>();
    joining->TimerImage = j.AddChild("TimerImage").Add<ui::Image>();
  });
  RecordingShareSheet sheet;
  services::ShareSheet::Install(&sheet);
  EXPECT_EQ(joining->Status->text, "Waiting For Player");
  EXPECT_FALSE(CanTap("CopyRoomCode")) << "no room yet";

  // The room code comes with the lobby's match message, so the lobby channel has to be joined
  // before those pushes can arrive.
  manager->ConnectToLobby();
  Frames(2);
  Reply("lobby:ann", RefOf("\"lobby:ann\",\"phx_join\""), "ok");
  // The lobby's match names the room; a second match changes the code, one tap still shares once.
  Push("lobby:ann", "match", R"({"id":"t1","game_id":"tic-AAA111"})");
  Push("lobby:ann", "match", R"({"id":"t2","game_id":"tic-BBB222"})");
  ASSERT_TRUE(Tap("CopyRoomCode"));
  Frames(2);
  // Exactly one entry, with the second code. If each match added another click handler, this one
  // tap would have shared twice.
  EXPECT_EQ(sheet.shared, std::vector<std::string>{"Orvane Games|Join Game with Room id : tic-BBB222"});
  // The copies are half a second apart, and the check comes 1.1 seconds after the first but only
  // 0.6 after the second, so a second copy must not prolong the mark.
  copy->CopyRoomCode();
  Advance(0.5);
  copy->CopyRoomCode();
  Advance(0.6);
  EXPECT_FALSE(copy->myChildImage->ActiveSelf()) << "hidden a second after the first copy";
  EXPECT_EQ(system.Clipboard(), "tic-BBB222");

  JoinGame();
  // The set gives the full length and the decrement what is left, so the ring stands at 3 / 10 =
  // 0.3.
  Tick({TimerEvent("set", "ready", 10, "phase"), TimerEvent("decr", "ready", 3, "phase")});
  EXPECT_EQ(joining->TimerText->text, "3");
  EXPECT_FLOAT_EQ(joining->TimerImage->fillAmount, 0.3f);

  // The opponent leaving in play only sets the flag; the next countdown shows the notice with the code.
  controller->RoomCodeText = "tic-AAA111";
  StartGame("p1");
  Tick({R"("players","player","leave",{"Id":"p2","Position":1})"});
  EXPECT_FALSE(between->OpponentLeftPanel->ActiveSelf());
  Tick({TimerEvent("set", "between_games", 10, "phase")});
  EXPECT_EQ(between->timerText->text, "10") << "the countdown's first value shows at once";
  EXPECT_FLOAT_EQ(between->TimerFillImage->fillAmount, 1);
  // The set shows the time but not yet the notice; that comes with the first decrement.
  EXPECT_FALSE(between->OpponentLeftPanel->ActiveSelf());
  Tick({TimerEvent("decr", "between_games", 9, "phase")});
  EXPECT_EQ(between->timerText->text, "9");
  EXPECT_FLOAT_EQ(between->TimerFillImage->fillAmount, 0.9f);
  EXPECT_TRUE(between->OpponentLeftPanel->ActiveSelf());
  EXPECT_EQ(between->RoomCodeText->text, " Room code : tic-AAA111");
  // The next game clears it.
  Tick({PhaseEvent("between_games", "game")});
  // Both the flag and the panel have to be reset, or the next countdown would announce a departure
  // from an earlier game.
  EXPECT_FALSE(controller->OpponentPlayerLeft);
  EXPECT_FALSE(between->OpponentLeftPanel->ActiveSelf());
  // A room that falls back to waiting shows it at once.
  Tick({R"("players","player","leave",{"Id":"p2","Position":1})", PhaseEvent("game", "idle")});
  EXPECT_TRUE(between->OpponentLeftPanel->ActiveSelf());
  // `sheet` is a local of this test, so the installed pointer is cleared while the object still
  // exists.
  services::ShareSheet::Install(nullptr);
}

TEST_F(WidgetsTest, ThePausePanelTogglesTheStoredSoundSettings) {
  // Stored before the scene is built, so the panel finds it when it starts. The stored value means
  // "off": true mutes the music, as the first checks show.
  Orvane::SessionPreferences::SetMusic(true);
  PlayAreaBackManager* pause = nullptr;
  BuildTicTacToe([&](Node& root) {
    Node& p = root.AddChild("Pause");
    pause = &p.Add<PlayAreaBackManager>();
    pause->Backpanel = p.AddChild("Backpanel");
    pause->BackPanelBtn = p.AddChild("BackPanelBtn");
    pause->MusicImageDisplay = p.AddChild("Music").Add<ui::Image>();
    pause->SoundsImageDisplay = p.AddChild("Sounds").Add<ui::Image>();
    // Four separate sprite objects, because the checks compare pointers to tell which picture is
    // shown.
    pause->musicOnImage = std::make_shared<engine::Sprite>();
    pause->musicOffImage = std::make_shared<engine::Sprite>();
    pause->soundsOnImage = std::make_shared<engine::Sprite>();
    pause->soundsOffImage = std::make_shared<engine::Sprite>();
  });
  EXPECT_TRUE(audio.musicMuted);
  EXPECT_EQ(pause->MusicImageDisplay->sprite, pause->musicOffImage);
  EXPECT_FALSE(pause->Backpanel->ActiveSelf());
  // Two presses cancel out, so the setting is back to true, which is muted, and the picture must
  // agree with it again.
  pause->Music();
  pause->Music();
  EXPECT_TRUE(Orvane::SessionPreferences::Music());
  EXPECT_EQ(pause->MusicImageDisplay->sprite, pause->musicOffImage);

  // The click is heard when the effects go quiet (it plays first).
  pause->Sounds();
  // One press is enough to mute, so the effects started audible. The stored value is true when
  // they are off, as with the music.
  EXPECT_TRUE(audio.effectsMuted);
  EXPECT_TRUE(Orvane::SessionPreferences::Sounds());
  EXPECT_EQ(pause->SoundsImageDisplay->sprite, pause->soundsOffImage);

  // Pause, close, pause: the third press only clears the flag; a fourth opens.
  pause->BackButtonClick();
  EXPECT_TRUE(pause->Backpanel->ActiveSelf());
  // Closing hides the panel but leaves `IsPopOpened` set. The flag and the panel's visibility are
  // therefore separate state, and `BackButtonClick` goes by the flag.
  pause->CloseBtnClick();
  pause->BackButtonClick();
  EXPECT_FALSE(pause->Backpanel->ActiveSelf());
  EXPECT_FALSE(pause->IsPopOpened);
  pause->BackButtonClick();
  EXPECT_TRUE(pause->Backpanel->ActiveSelf());
}

}  // namespace
}  // namespace TicTacToe
