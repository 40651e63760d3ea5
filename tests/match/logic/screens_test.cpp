// The match screens' own rules, each on a small scene of the real screen parts with no server: the chase
// outcome, the hand and its played cards, the call panel's auto-play, the card views, the timers and HUD, the
// lobby kit's panels, the tutorial, the innings break and the friend request of the result screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"

#include "engine/json/codec.h"
#include "engine/net/fake_http_client.h"
#include "foundation/events/game_events.h"
#include "foundation/theme/theme.h"
#include "match/deck/card_item_script.h"
#include "match/gameplay/call_panel_script.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/gameplay/player_action_panel_script.h"
#include "match/innings_break/innings_break_script.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/hud_script.h"
#include "match/lobby_ui/lobby_kit_screens.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "match/result/game_over_result_panel_script.h"
#include "match/screen_parts.h"
#include "match/tutorial/tutorial_ui_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/support/device_fixture.h"
#include "services/analytics.h"
#include "support/ui_fixture.h"

namespace Tessaro::Pitchfall {
namespace {

using foundation::EventManager;

// Gives each test a fresh scene with nothing of the match in it. A test hangs just the parts it
// needs under root and wires their fields by hand, so fields it leaves alone stay unset and the
// screen code has to cope with that.
struct Screens : pf::test::UiFixture {
  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  engine::Node* root = nullptr;
  void SetUp() override {
    // root is taken inside the scene callback, so it is null until the scene has been built. The
    // tests borrow it and must not delete it.
    BuildScene([this](engine::Scene& s) { root = &s.Root(); });
  }
  template <class T>
  T& Add(const char* name) {
    // The component goes on a new child of its own, and one frame runs before the test gets to
    // touch it.
    auto& c = root->AddChild(name).Add<T>();
    Frames(1);
    return c;
  }
};

// Counts one kind of game event.
template <class E>
struct Heard : engine::Object {
  int count = 0;
  std::string last;
  // The event manager is shared by the whole process, so the destructor has to take the listener
  // off again; otherwise a later event would call into an object that is gone.
  Heard() { EventManager::Instance().AddListener(*this, &Heard::On); }
  ~Heard() override { EventManager::Instance().RemoveListener(*this, &Heard::On); }
  void On(const E& e) {
    ++count;
    // These checks are settled at compile time for each event type: last takes the card name or
    // the outcome where the event has such a field, and stays empty for an event with neither.
    if constexpr (requires { e.CardName; }) last = e.CardName;
    if constexpr (requires { e.Outcome; }) last = e.Outcome;
  }
};

TEST_F(Screens, TheChaseOutcomeNamesTheWinnerAndTheMargin) {
  auto& innings = Add<InningsPanelScript>("Innings");
  innings.playerName = "Ann";
  innings.opponentName = "Bob";
  // side is what Ann, the local player, does in the chase: with bat she is chasing, with bowl Bob
  // is. runs is the chasers' total, left the balls they still have, and wicket whether they have
  // just lost their wicket.
  struct Case {
    const char* side;
    int target, runs, left;
    bool wicket;
    int inningsNumber;
    const char* outcome;
  };
  // The first innings made 9, so the target is 10.
  const Case cases[] = {
      {"bat", 10, 10, 2, false, 2, "Ann wins by 1 Wicket!"},
      {"bowl", 10, 11, 0, false, 2, "Bob wins by 1 Wicket!"},
      {"bat", 10, 7, 0, false, 2, "Bob wins by 2 runs!"},  // the totals differ by 2, not 3
      {"bowl", 10, 4, 3, true, 2, "Ann wins by 5 runs!"},
      {"bat", 10, 9, 0, false, 2, ""},  // level totals: no winner to name
      {"bat", 10, 5, 3, false, 2, ""},  // still chasing
      {"bat", 0, 5, 0, true, 1, ""},    // the first innings decides nothing
  };
  // Reaching the target wins for the batting side, always by 1 Wicket in these rows, even at 11
  // against 10. Falling short with no balls left or the wicket lost wins for the other side by
  // target - 1 - runs: 10 - 1 - 7 = 2 and 10 - 1 - 4 = 5. At 9 runs that margin is 0 and the text
  // is empty.
  for (const auto& c : cases) {
    innings.targetScore = c.target;
    InningsData data;
    data.innings = static_cast<std::int16_t>(c.inningsNumber);
    data.runs = static_cast<std::int16_t>(c.runs);
    data.remaining_balls = static_cast<std::int16_t>(c.left);
    EXPECT_EQ(innings.Outcome(c.side, data, c.wicket), c.outcome) << c.side << " " << c.runs;
  }
  // The verb follows who bats: need after the local player's name, needs after the opponent's.
  EXPECT_EQ(innings.ChaseText("bat", 3, 2), "Ann need 3 runs off 2 balls");
  EXPECT_EQ(innings.ChaseText("bowl", 3, 2), "Bob needs 3 runs off 2 balls");
}

TEST_F(Screens, OverStringsAndTheTargetComeFromTheInningsBalls) {
  auto& innings = Add<InningsPanelScript>("Innings");
  innings.Overs1 = root->AddChild("Overs1").Add<engine::ui::Text>();
  std::vector<ShowdownResult> balls(3);
  // The running totals set below are 5, 6 and 7 and need not add up from these runs, since the
  // over string uses the ball's own result and the target uses the total.
  int runs[] = {1, 4, 0}, wickets[] = {0, 1, 1};
  for (int i = 0; i < 3; ++i) {
    balls[i].Data.innings.innings = 1;
    balls[i].Data.innings.runs = static_cast<std::int16_t>(5 + i);
    balls[i].Data.result.runs = runs[i];
    balls[i].Data.result.wickets = wickets[i];
  }
  innings.Refresh(balls);
  // Each ball adds its own piece with a leading space. Runs alone also end in a space, runs with a
  // wicket read 4W, and a wicket without runs is a bare W rather than 0W. The string is matched to
  // the space.
  EXPECT_EQ(innings.Overs1->text, "Over 1:  1  4W W");
  // The target is one more than the total at that wicket: 7 + 1 = 8.
  EXPECT_EQ(innings.targetScore, 8);  // the last wicket at 7 runs
  EXPECT_EQ(innings.resultOutput, "W");
}

struct Hand : Screens {
  PlayerCardActionPanelScript* hand = nullptr;
  // How many taps have already been answered with a CardPlayedEvent; the tap helper below compares
  // it with the count it hears.
  int sentCount = 0;
  // Builds one slot for each card before Setup fills them, so the hand has as many buttons as
  // cards. Call it once a test: it makes a new hand and moves the pointer to it.
  void Deal(const std::vector<CardItem>& cards) {
    hand = &Add<PlayerCardActionPanelScript>("Hand");
    engine::Node& row = hand->node().AddChild("ItemsRoot");
    hand->ItemsRoot = row;
    for (std::size_t i = 0; i < cards.size(); ++i)
      hand->CardButtons.emplace_back(screen::HandCard(row, "Card" + std::to_string(i), 156));
    Frames(1);
    hand->Setup(cards);
  }
};

TEST_F(Hand, APlayedSlowerBallLeavesTheHandLikeAnyCard) {
  // The fifth field is the type, 0 for bowling and 1 for batting, and the fourth is the code.
  Deal({{"Slow", "i1", "", "slow", 0, 1},
        {"Yorker", "i2", "", "yorker", 0, 1},
        {"Flick", "i3", "", "flick", 1, 1}});
  // The label on the card is neither its name nor its code. The event below says slow, so matching
  // it against the label would leave the card in the hand.
  EXPECT_EQ(hand->CardButtons[0]->ShownText(), "Slower Ball");
  foundation::CardPlayedEvent played;
  played.CardName = "slow";
  EventManager::Instance().TriggerEvent(played);
  // true stands for a bowling turn. Refresh is what hides the played card and the cards of the
  // other type.
  hand->Refresh(true);
  EXPECT_TRUE(hand->CardButtons[0]->hasPlayed);
  EXPECT_FALSE(hand->CardButtons[0]->node().ActiveSelf());
  EXPECT_TRUE(hand->CardButtons[1]->node().ActiveSelf());
  EXPECT_FALSE(hand->CardButtons[2]->node().ActiveSelf());  // a batting card on a bowling turn
}

TEST_F(Hand, SlotNumbersRunOneToSixPerType) {
  std::vector<CardItem> cards;
  cards.reserve(7);
  for (int i = 0; i < 7; ++i)
    cards.push_back({"Bowl" + std::to_string(i), "b" + std::to_string(i), "", "", 0, 1});
  cards.push_back({"Bat", "a", "", "", 1, 1});
  Deal(cards);
  hand->Refresh(true);
  std::vector<int> slots;
  slots.reserve(hand->CardButtons.size());
  for (auto& b : hand->CardButtons) slots.push_back(b->slotcount);
  // The seventh bowling card wraps round to 1, and the batting card starts its own count at 1
  // instead of going on from the bowlers.
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 1}));
}

// A card tapped goes out alone: the hand waits for the server, a second tap sends nothing, a refused card
// comes back to be played again, and an echoed one is gone for good.
TEST_F(Hand, OneCardABallWaitsForTheServer) {
  Deal({{"Yorker", "i1", "", "yorker", 0, 1}, {"Bouncer", "i2", "", "bouncer", 0, 1}});
  hand->Title = root->AddChild("Title").Add<engine::ui::Text>();
  hand->Refresh(true);
  // Two events with similar names are at work: PlayedCardEvent is raised by the tap itself,
  // CardPlayedEvent once the card has been pushed.
  Heard<foundation::PlayedCardEvent> taps;
  // Plays both the player and the manager: it taps the card, then confirms the push if the tap got
  // through. A tap the hand holds back raises nothing, so nothing is confirmed for it.
  auto tap = [&](std::size_t i) {
    hand->CardButtons[i]->SendActionMessage();
    // What the manager raises once it has pushed the card.
    foundation::CardPlayedEvent sent;
    // The counts differ just when this tap raised a new event.
    if (taps.count != sentCount) {
      sentCount = taps.count;
      sent.CardName = hand->CardButtons[i]->Item.name;
      EventManager::Instance().TriggerEvent(sent);
    }
  };
  tap(0);
  tap(1);  // before the server has answered
  EXPECT_EQ(taps.count, 1);
  EXPECT_TRUE(hand->Waiting());
  EXPECT_EQ(hand->Title->text, "Sending your card\u2026");
  // The card that was not tapped is disabled too, since the wait holds for the whole hand.
  for (auto& card : hand->CardButtons) EXPECT_FALSE(card->Button->interactable);

  // A refusal undoes the tap: the wait ends, the card no longer counts as played, its button works
  // again and the title goes back to the prompt.
  hand->OnRefused("not_your_turn");
  EXPECT_FALSE(hand->Waiting());
  EXPECT_FALSE(hand->CardButtons[0]->hasPlayed);
  EXPECT_TRUE(hand->CardButtons[0]->Button->interactable);
  // The text is matched exactly, with its two spaces after the article.
  EXPECT_EQ(hand->Title->text, "Play a  bowling card !!!");

  tap(1);
  EXPECT_EQ(taps.count, 2);
  // The wait is tied to one card, here i2, so a call that names i1 must not end it.
  hand->OnCall(CallData{"i1", "yorker", 1, "Yorker", "bowl"});  // not the card that waits
  EXPECT_TRUE(hand->Waiting());
  hand->OnCall(CallData{"i2", "bouncer", 1, "Bouncer", "bowl"});
  EXPECT_FALSE(hand->Waiting());
  // The card was confirmed before this refusal arrived. If the refusal still undid it, a card the
  // server has accepted could be played twice.
  hand->OnRefused("already_played");  // late, for nothing that waits
  EXPECT_TRUE(hand->CardButtons[1]->hasPlayed);
  // The first card was refused and then never played, so it is still in the hand; the second was
  // echoed and is hidden.
  hand->Refresh(true);
  EXPECT_TRUE(hand->CardButtons[0]->node().ActiveSelf());
  EXPECT_FALSE(hand->CardButtons[1]->node().ActiveSelf());
}

// The toss is called once: the director shows the toss group again with the toss's result, and its buttons
// stay disabled until the next toss.
TEST_F(Screens, TheTossIsCalledOnce) {
  auto& actions = Add<PlayerActionPanelScript>("Actions");
  actions.TossActionsPanel = root->AddChild("TossActionsPanel");
  for (const char* name : {"Heads", "Tails"})
    actions.TossButtons.emplace_back(actions.TossActionsPanel->AddChild(name).Add<engine::ui::Button>());
  actions.ShowTossActions();
  EXPECT_TRUE(actions.TossButtons[1]->interactable);
  // One call disables both buttons, not just the one that was chosen.
  actions.CallToss(true);
  // The first pass looks right after the call, the second after the group has been shown again
  // with the result. Showing it must not enable the buttons by itself.
  for (bool resultShown : {false, true}) {
    if (resultShown) actions.ShowTossActions();  // "toss_result"
    for (auto& button : actions.TossButtons) EXPECT_FALSE(button->interactable) << resultShown;
  }
  // NewToss clears the call that was made, and the next showing then enables the buttons again.
  actions.NewToss();
  actions.ShowTossActions();
  for (auto& button : actions.TossButtons) EXPECT_TRUE(button->interactable);
}

// The chase's strip: the score is the large figure on either side, the chase starts from 0/0 with empty
// dots, the first innings' over stays on its row, and a chase that is over says how it ended.
TEST_F(Screens, TheChaseStripStartsAfreshAndEndsOnTheOutcome) {
  auto& innings = Add<InningsPanelScript>("Innings");
  auto text = [&](const char* name) {
    return engine::Ref<engine::ui::Text>(root->AddChild(name).Add<engine::ui::Text>());
  };
  innings.Runs = text("Runs");
  innings.Overs = text("Overs");
  innings.Overs1 = text("Overs1");
  innings.Overs2 = text("Overs2");
  innings.targetScoreText = text("Target");
  // One text for each of the six balls of an over.
  for (int i = 0; i < 6; ++i) innings.OverBalls.push_back(text(("Ball" + std::to_string(i)).c_str()));
  // number counts the balls of the innings from 1 and total is the score after that ball. Ball 6
  // gives 6 % 6 = 0 balls and 6 / 6 = 1 over, which the strip shows as 1.0; ball 1 gives 0.1.
  auto ball = [](int inningsNumber, int total, int runs, int number, int left) {
    ShowdownResult r;
    r.Data.innings.innings = static_cast<std::int16_t>(inningsNumber);
    r.Data.innings.runs = static_cast<std::int16_t>(total);
    r.Data.innings.balls = static_cast<std::int16_t>(number % 6);
    r.Data.innings.overs = static_cast<std::int16_t>(number / 6);
    r.Data.innings.remaining_balls = static_cast<std::int16_t>(left);
    r.Data.innings.batsman_id = "bot";
    r.Data.innings.bowler_id = "ann";
    r.Data.result.runs = runs;
    return r;
  };
  std::vector<ShowdownResult> first;
  // Integer division makes the totals 1, 2, 4, 5, 6 and 8. The last agrees with the balls, five
  // singles and a 3, and it is the one the checks rely on.
  for (int i = 1; i <= 6; ++i) first.push_back(ball(1, 8 * i / 6, i == 6 ? 3 : 1, i, 6 - i));
  // The innings data goes in first and the list of balls second. The score is checked after the
  // cutscene's end has been announced, as with each later ball.
  innings.Refresh(first.back().Data.innings);
  innings.Refresh(first);
  EventManager::Instance().TriggerEvent(foundation::OnCutsceneEndEvent{});
  EXPECT_EQ(innings.Runs->text, "8/0");  // the score, not the overs, though Ann bowled
  EXPECT_EQ(innings.Overs->text, "1.0");

  // The chase before its first ball: runs, balls and overs keep their defaults, and the sides are
  // swapped so that Ann now bats.
  InningsData chase;
  chase.innings = 2;
  chase.remaining_balls = 6;
  chase.batsman_id = "ann";
  chase.bowler_id = "bot";
  innings.Refresh(chase);
  EXPECT_EQ(innings.Runs->text, "0/0");
  EXPECT_EQ(innings.Overs->text, "0.0");
  for (auto& dot : innings.OverBalls) EXPECT_EQ(dot->text, "");
  // The set-up finishes some frames later, and it must not bring back the 8/0 of the first innings
  // or wipe that innings' over.
  Frames(40);  // the chase's set-up
  EXPECT_EQ(innings.Runs->text, "0/0");
  EXPECT_EQ(innings.Overs1->text, "Over 1:  1  1  1  1  1  3 ");
  auto chaseText = [&] { return innings.targetScoreText->text; };
  // 8 runs were made, so the target is 9, with all 6 balls to come.
  EXPECT_NE(chaseText().find("needs 9 runs off 6 balls"), std::string::npos) << chaseText();

  std::vector<ShowdownResult> second{ball(2, 4, 4, 1, 5)};
  // The helper names bot as the batsman of each ball, so the chase's balls need Ann put in by
  // hand.
  second[0].Data.innings.batsman_id = "ann";
  innings.Refresh(second[0].Data.innings);  // as the director does with each showdown
  // This list holds the chase's balls alone, yet the first innings' row has to stay as it was. The
  // chase's own row is headed Over 2.
  innings.Refresh(second);
  EventManager::Instance().TriggerEvent(foundation::OnCutsceneEndEvent{});
  EXPECT_EQ(innings.Overs1->text, "Over 1:  1  1  1  1  1  3 ");
  EXPECT_EQ(innings.Overs2->text, "Over 2:  4 ");
  EXPECT_EQ(innings.Runs->text, "4/0");
  EXPECT_EQ(innings.Overs->text, "0.1");
  EXPECT_EQ(innings.OverBalls[0]->text, "4");
  // 9 - 4 = 5 runs are left, and 5 balls.
  EXPECT_NE(chaseText().find("needs 5 runs off 5 balls"), std::string::npos) << chaseText();

  // The total of 10 passes the target of 9 with 4 balls to spare, so the chase text changes to the
  // outcome without waiting for the over to finish.
  second.push_back(ball(2, 10, 6, 2, 4));
  second[1].Data.innings.batsman_id = "ann";
  innings.Refresh(second[1].Data.innings);
  innings.Refresh(second);
  EventManager::Instance().TriggerEvent(foundation::OnCutsceneEndEvent{});
  EXPECT_NE(chaseText().find("wins by 1 Wicket!"), std::string::npos) << chaseText();
}

// While the server looks for an opponent the card shows one whole face at a time, in an avatar's frame, and
// the faces take turns.
TEST_F(Screens, TheSearchingCardShowsWholeFacesInTurn) {
  // getenv returns null when the variable is not set, and a path must not be built from null, so
  // the current directory takes its place.
  const char* src = std::getenv("PF_SOURCE_DIR");
  engine::Assets assets(std::filesystem::path(src ? src : ".") / "assets", &renderer);
  runtime.Provide<engine::Assets>(&assets);
  Orvane::UI::screen::PlayerCard(*root, "Opponent", true, {{0, 0}, {480, 900}, 40}, {});
  Frames(1);
  engine::Node& reel = Get("FaceReel");
  EXPECT_TRUE(reel.ActiveInHierarchy());
  EXPECT_TRUE(reel.GetAllInChildren<engine::ui::RectMask>().empty()) << "a window that cuts the faces";
  ASSERT_NE(reel.FindDeep("Picture"), nullptr);
  auto& face = *reel.FindDeep("Picture")->Get<engine::ui::Image>();
  ASSERT_TRUE(face.sprite);
  // The path is copied because the same image gets another sprite as the faces change.
  std::string first = face.sprite->path;
  Frames(24);
  ASSERT_TRUE(face.sprite);
  EXPECT_NE(face.sprite->path, first);
  EXPECT_NE(face.sprite->path.find("Avatars/"), std::string::npos);
  // The assets are a local of this test while the runtime belongs to the fixture and outlives
  // them, so the pointer is withdrawn before they go.
  runtime.Provide<engine::Assets>(nullptr);
}

TEST_F(Screens, AnOwnCallWithoutATapWasPlayedByTheServer) {
  auto& calls = Add<CallPanelScript>("Calls");
  Heard<foundation::CardPlayedEvent> played;
  Heard<foundation::AutoPlayedCardEvent> auto_;
  CallData own{"c1", "flick", 1, "Flick", "bat"};
  // An own call that no tap came before raises both events: the auto-play, and the played card
  // that takes it out of the hand.
  calls.Refresh(own);  // no tap since the last own call
  EXPECT_EQ(auto_.count, 1);
  EXPECT_EQ(played.last, "Flick");
  // With a tap on record the same call counts as the player's own, so the auto-play count stays at
  // 1.
  EventManager::Instance().TriggerEvent(foundation::PlayedCardEvent{});
  calls.Refresh(own);
  EXPECT_EQ(auto_.count, 1);
  // An opponent's call between the tap and the own call clears the tap.
  EventManager::Instance().TriggerEvent(foundation::PlayedCardEvent{});
  calls.Refresh(CallData{"c2", "yorker", 1, "Yorker", "bowl"});
  calls.Refresh(own);
  EXPECT_EQ(auto_.count, 2);
  calls.Refresh(CallData{"", "flick", 1, "Flick", "bat"});  // no id: ignored
  EXPECT_EQ(auto_.count, 2);
}

TEST_F(Screens, CardViewsKeepAGivenTypeWithoutACode) {
  auto& hint = screen::CardView(*root, "Hint", 200);
  auto& slow = screen::CardView(*root, "Slow", 200);
  Frames(1);
  // With no code to look up, the card's own type 1 has to decide that this is a batting card.
  hint.Setup(CardItem{"Pull Shot", "", "", "", 1, 1});
  EXPECT_EQ(hint.Type->text, "Batting");
  EXPECT_EQ(hint.type, CardType::BATTING);
  // The name slow is shown as Slower Ball, level 2 gives the UnCommon spelling, and the type bowl
  // reads as Bowling.
  slow.Setup(CallData{"x", "slow", 2, "slow", "bowl"});
  EXPECT_EQ(slow.ShownTitle(), "Slower Ball");
  EXPECT_EQ(slow.LevelName, "UnCommon");
  EXPECT_EQ(slow.Type->text, "Bowling");
}

TEST_F(Screens, TimersAndTheHud) {
  auto& timer = Add<Orvane::UI::RadialTimerScript>("Timer");
  timer.FillImage = timer.node().Add<engine::ui::Image>();
  timer.Refresh(4, true);  // never set up: an empty ring
  EXPECT_EQ(timer.FillImage->fillAmount, 0);
  // 10 of 30 seconds fill a third of the ring.
  timer.Setup(10, 30, false);
  EXPECT_FLOAT_EQ(timer.FillImage->fillAmount, 1.f / 3);

  // The text is the seconds within the minute, with the minutes dropped and no leading zero: 75 %
  // 60 = 15 and 60 % 60 = 0.
  EXPECT_EQ(Orvane::UI::PlayerScript::FormatTime(75), "15");
  EXPECT_EQ(Orvane::UI::PlayerScript::FormatTime(60), "0");
  auto& hud = Add<Orvane::UI::HUDScript>("HUD");
  for (int i = 0; i < 2; ++i) {
    auto& card = hud.node().AddChild(i ? "Two" : "One").Add<Orvane::UI::PlayerScript>();
    card.TimerImage = card.node().Add<engine::ui::Image>();
    card.TurnIndicator = card.node().AddChild("Turn");
    (i ? hud.PlayerTwo : hud.PlayerOne) = card;
  }
  Frames(1);
  hud.JoinLoggedInPlayer({"me", "", "me", "Me", ""});
  // parallel is not the id of a player, yet it lights the card of the player who joined. The
  // second card has no player and stays dark.
  hud.OnTurnTimerSet("parallel", 10);
  EXPECT_TRUE(hud.PlayerOne->TurnIndicator->ActiveSelf());
  EXPECT_FALSE(hud.PlayerTwo->TurnIndicator->ActiveSelf());
  // 6 is still quiet. At 5 the tick sounds and the ring takes the danger colour.
  hud.OnTurnTimerDecr("parallel", 6);
  EXPECT_TRUE(audio.effects.empty());
  hud.OnTurnTimerDecr("parallel", 5);
  EXPECT_EQ(audio.effects, std::vector<std::string>{"Tick_02"});
  EXPECT_EQ(hud.PlayerOne->TimerImage->color, hud.PlayerOne->TimerTextColorDanger);
  hud.OnTurnTimerDecr("someone", 9);  // a card without that player is left alone
  EXPECT_EQ(hud.PlayerOne->TimerImage->color, hud.PlayerOne->TimerTextColorDanger);
}

TEST_F(Screens, TheKitShowsOnePanelAndKeepsListedItems) {
  auto& kit = Add<Orvane::UI::UIPanelManager>("Kit");
  for (auto* panel : {&kit.GamePanel, &kit.GameOverPanel, &kit.LandingPanel}) *panel = root->AddChild("P");
  // Setting the field changes nothing on the screen until Refresh runs. For the game-over value
  // the game panel stays up and the game-over panel itself is hidden.
  kit.CurrentPanel = Orvane::UI::UIPanels::GameOverPanel;
  kit.Refresh();
  EXPECT_TRUE(kit.GamePanel->ActiveSelf());
  EXPECT_FALSE(kit.GameOverPanel->ActiveSelf());
  kit.CurrentPanel = Orvane::UI::UIPanels::CustomPanel;
  kit.Refresh();
  EXPECT_FALSE(kit.GamePanel->ActiveSelf());
  // This panel was never wired up, and Refresh has had to leave it alone.
  EXPECT_FALSE(kit.DisconnectPanel);
  kit.SetConnectionState(false);  // no marks and no panel: nothing to show, nothing fails

  auto& configs = Add<Orvane::UI::GameConfigSelectionPanelScript>("Configs");
  configs.ItemsRoot = root->AddChild("Items");
  int made = 0;
  // Counts how often the list asks for a new item, which tells reuse from rebuilding.
  configs.ItemTemplate = [&made](engine::Node& parent) -> Orvane::UI::GameConfigItemScript& {
    ++made;
    return parent.AddChild("Item").Add<Orvane::UI::GameConfigItemScript>();
  };
  std::vector<Orvane::Realtime::GameConfig> list(3);
  for (int i = 0; i < 3; ++i) list[i].id = "c" + std::to_string(i);
  configs.Refresh(list);
  // The same ids come a second time, so the three items are kept and none is made.
  configs.Refresh(list);
  EXPECT_EQ(made, 3);
  list.push_back({});
  list.back().id = "c9";
  // c9 is the one id not listed before, so one item is added, and its config becomes the selected
  // one.
  configs.Refresh(list);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(configs.GameConfig.id, "c9");
}

TEST_F(Screens, TheTutorialWordsTheSecondInnings) {
  auto& tutorial = Add<TutorialUIScript>("Tutorial");
  tutorial.tutorialDescription = root->AddChild("Text").Add<engine::ui::Text>("before");
  // The first tutorial has no words for the toss and leaves the text as it is, whereas the second
  // innings clears it for the same argument.
  tutorial.FirstTutorial("toss");
  EXPECT_EQ(tutorial.tutorialDescription->text, "before");
  tutorial.SecondInningsTutorial("bowl", 42);
  EXPECT_EQ(tutorial.tutorialDescription->text, "Need to defend 42 runs for win the match");
  tutorial.SecondInningsTutorial("toss", 42);
  EXPECT_EQ(tutorial.tutorialDescription->text, "");
  // The event is what marks the second tutorial screen as seen in the stored preferences.
  EventManager::Instance().TriggerEvent(foundation::TimerTutorialEvent{});
  EXPECT_TRUE(Orvane::SessionPreferences::TutorialSecondScreen());
}

TEST_F(Screens, TheInningsBreakShowsWhatABallHas) {
  auto& scorecard = Add<InningsBreakScript>("Break");
  scorecard.firstBatInningsContainer = root->AddChild("First");
  int rows = 0;
  scorecard.EachBallScore = [&rows](engine::Node& parent) -> ScoreCardItem& {
    ++rows;
    return parent.AddChild("Row").Add<ScoreCardItem>();
  };
  // An innings break without balls makes no rows and must not fail.
  scorecard.Setup({});
  EXPECT_EQ(rows, 0);
  ShowdownResult oneCard;
  oneCard.Data.innings.innings = 1;
  oneCard.Data.result.wickets = 1;
  // The ball has the bowler's card and no batsman's, so reading a second card unchecked would run
  // past the end of the list. It still gets its row.
  oneCard.Data.cards.push_back({"p", {"b", "yorker", 1, "yorker", "bowl"}});
  scorecard.Setup({oneCard});
  EXPECT_EQ(rows, 1);
}

TEST_F(Screens, ThePartnerRoomAsksForItsCodeThenItsPin) {
  auto& lobby = Add<UIPanelManagerScript>("Lobby");
  lobby.BriskoroomCodeText = theme::Input(*root, "Code", "Room code");
  lobby.BriskoroomPinText = theme::Input(*root, "Pin", "Room pin");
  lobby.codeWarningText = root->AddChild("CodeWarning");
  lobby.pinWarningText = root->AddChild("PinWarning");
  // Both warnings start hidden, so one that shows later was put up by the join.
  lobby.codeWarningText->SetActive(false);
  lobby.pinWarningText->SetActive(false);
  // The code is checked before the pin: with both empty, just the code is asked for.
  lobby.JoinBriskoroom();
  EXPECT_TRUE(lobby.codeWarningText->ActiveSelf());
  EXPECT_FALSE(lobby.pinWarningText->ActiveSelf());
  lobby.BriskoroomCodeText->SetValue("pit-42");
  // With the code there, the pin is asked for. Nothing is stored while either is missing, so the
  // game id stays empty.
  lobby.JoinBriskoroom();
  EXPECT_TRUE(lobby.pinWarningText->ActiveSelf());
  EXPECT_TRUE(lobby.GameId.empty());
  lobby.BriskoroomPinText->SetValue("7788");
  // Once both are filled in, the warnings go and the two values are copied to the fields the join
  // uses.
  lobby.JoinBriskoroom();
  EXPECT_FALSE(lobby.codeWarningText->ActiveSelf());
  EXPECT_FALSE(lobby.pinWarningText->ActiveSelf());
  EXPECT_EQ(lobby.GameId, "pit-42");
  EXPECT_EQ(lobby.pin, "7788");
}

TEST_F(Screens, AFriendRequestIsConfirmedOnlyWhenSent) {
  auto fake = std::make_shared<engine::net::FakeHttpClient>();
  // The factory is set before the API manager is created so that its requests go to the fake. It
  // is static and would leak into later tests, so the last line of the test resets it.
  Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory([fake] { return fake; });
  auto& api = root->AddChild("Api").Add<Orvane::Realtime::OrvaneApiManager>();
  api.settings = Orvane::CurrentServerSettings();
  Frames(2);
  auto& result = root->AddChild("Result").Add<GameOverResultPanelScript>();
  auto& hud = result.node().AddChild("HUD").Add<Orvane::UI::HUDScript>();
  auto& two = hud.node().AddChild("Two").Add<Orvane::UI::PlayerScript>();
  hud.PlayerTwo = two;
  result.hudScript = hud;
  result.FriendRequestSentMessage = root->AddChild("Sent");
  Frames(1);
  two.Player = Orvane::Realtime::Player{"p2", "", "bob", "Bob", ""};
  // Each answer is queued before the request that takes it. Both come with HTTP 200, so the status
  // in the body has to decide whether the request went through.
  fake->Respond(200, R"({"status":"error","msg":"already friends"})");
  result.SendFriendRequest();
  EXPECT_FALSE(result.FriendRequestSentMessage->ActiveSelf());
  fake->Respond(200, R"({"status":"ok","msg":"sent"})");
  result.SendFriendRequest();
  EXPECT_TRUE(result.FriendRequestSentMessage->ActiveSelf());
  // The confirmation takes itself down again within 3.5 seconds.
  Advance(3.5);
  EXPECT_FALSE(result.FriendRequestSentMessage->ActiveSelf());
  Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory({});
}

// Records what the screens report to the attribution service.
struct Attributions final : services::Attribution {
  std::vector<std::string> events;
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    // Each value becomes one entry of event, key and value, so an event without values would leave
    // no trace here.
    for (auto& [k, v] : values) events.push_back(std::string(name) + "|" + k + "|" + v);
  }
};

TEST_F(Screens, BestCardsShowOnceAndAnAbsentListIsReported) {
  Attributions attributions;
  // The service keeps a pointer to a local of this test, so it has to be uninstalled before the
  // test returns.
  services::Attribution::Install(&attributions);
  auto& lobby = Add<UIPanelManagerScript>("Lobby");
  // An empty object leaves the player list absent, which is not the same as an empty list: the
  // lobby reports it once and stays without its set-up.
  auto event = engine::json::FromJson<BestCardEventData>(R"({})");
  lobby.OnRecieveBestCardsEvent(event.players);
  EXPECT_FALSE(lobby.isDataSetUp);
  ASSERT_EQ(attributions.events.size(), 1u);
  EXPECT_EQ(attributions.events[0],
            "ui_panel_manager_script|on_recieve_best_cards_event|on_recieve_best_cards_event");
  // One entry names only one player: what it can show, and no second set-up.
  event =
      engine::json::FromJson<BestCardEventData>(R"({"players":[{"id":"bot","cards":[],"properties":{}}]})");
  lobby.OnRecieveBestCardsEvent(event.players);
  EXPECT_TRUE(lobby.isDataSetUp);
  // The list is present but empty and the set-up has been done, so nothing more is reported and
  // the count stays at 1.
  lobby.OnRecieveBestCardsEvent(std::vector<PlayerData>{});
  EXPECT_EQ(attributions.events.size(), 1u);
  services::Attribution::Install(nullptr);
}

}  // namespace
}  // namespace Tessaro::Pitchfall
