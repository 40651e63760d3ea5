// The legacy match's parts one at a time: the context's bindings, the turn flow's rules and the records it
// drops, time-outs and the fallback, the connection popup, the timers, the score strip, the result banner,
// the scorecard, the summary and the emoji chat.
#include <gtest/gtest.h>

#include "foundation/navigation/application_handler.h"
#include "legacy_fixture.h"
#include "legacy_match/emoji/emoji_chat.h"
#include "legacy_match/emoji/emoji_view.h"
#include "support/failures.h"

namespace pf::test {
namespace {

using v2::Winner;

// Makes the JSON of one turn. The result and the scoreboard are filled in just for a completed
// turn, so with completed left false the arguments result, inning and bat have no effect.
// Turn("Flick", "p2", 2, true, 6) gives a completed turn worth 6 runs, with p2 to play next.
std::string Turn(std::string played, std::string next, int count, bool completed = false, int result = 0,
                 int inning = 1, std::string bat = "Flick", bool inningsDone = false,
                 bool matchDone = false) {
  v2::ChallengeTurnTakenData r;
  r.playedCard = std::move(played);
  r.nextPlayer = std::move(next);
  r.turnCount = count;
  r.turnCompleted = completed;
  r.inningsDone = inningsDone;
  r.matchCompleted = matchDone;
  if (completed) {
    r.result = result;
    r.scoreBoard = {
        .ballsPlayed = 1, .inning = inning, .runs = result, .battingCard = bat, .bowlingCard = "Yorker"};
  }
  return engine::json::ToJson(r);
}

// Start brings a match to the point where the hand is dealt and the first turn is running. The
// names sent with the fallback signal collect in fallbacks, where the tests read how a match was
// ended.
struct LegacyParts : LegacyMatchFixture {
  std::vector<std::string> fallbacks;
  // The player is p1. The side that bowls plays first, so with playerBats false it is the player's
  // turn at once. limit is how many automatic plays are allowed, and settle is how far the clock
  // runs after the deal begins.
  void Start(bool playerBats = true, int limit = 2, double settle = 2) {
    BuildMatchScreen([=, this] {
      match->InitMatchInfo(playerBats ? "p1" : "p2", playerBats ? "p2" : "p1",
                           {"Flick", "Cover Drive", "Yorker", "Sweep"}, {"Cut Shot"}, 1);
      match->autoCardDeployLimit = limit;
      match->isThisMyTurn = !playerBats;
    });
    // The listener is in place before the deal starts and the clock moves, so a fallback sent
    // during the settling time is caught too.
    Signal<v2::FallBackReadyToDispatchSignal>().AddListener(
        [this](std::string name) { fallbacks.push_back(name); });
    Signal<v2::InitHandCardsSignal>().Dispatch();
    Advance(settle);
  }
};

TEST_F(LegacyParts, TheBootstrapStartsNothingAndTheContextSharesItsSignals) {
  // The screen by itself makes no context, and its view stays unregistered until something starts
  // one.
  BuildScene([](engine::Scene& s) { v2::BuildGamePlayScreen(s.Root()); });
  EXPECT_EQ(Get<v2::GamePlayBootStrap>("GamePlayBootStrap").context, nullptr);
  EXPECT_FALSE(Get<v2::GamePlayUIView>("GamePlayUIView").Registered());

  // The legacy context alone: the views that need the unbound models get no mediator.
  ExpectFailures(5);
  engine::Ref<v2::GamePlayBootStrap> bare;
  BuildScene(
      [&](engine::Scene& s) {
        bare = &v2::BuildGamePlayScreen(s.Root());
        bare->context = std::make_unique<v2::GamePlayContext>(bare->node());
        bare->context->Start();
      },
      "Bare");
  EXPECT_EQ(bare->context->MediatorCount(), 0);
  auto& in = bare->context->GetInjector();
  // Two lookups must yield the same signal object. With separate ones, a sender and a listener
  // would never meet.
  EXPECT_EQ(in.Get<v2::SetTurnSignal>(), in.Get<v2::SetTurnSignal>());
  EXPECT_FALSE(in.Has<v2::OnReplayGameSignal>());
  EXPECT_FALSE(in.Has<v2::FallBackReadyToDispatchSignal>());
  // No mediator was made here, and sending on these signals must still go through.
  in.Get<v2::GetLostTurnDataRequestSignal>()->Dispatch();
  in.Get<v2::SendEmojiSignal>()->Dispatch("Wave");
}

TEST_F(LegacyParts, TheTurnFlowAppliesRecordsAndDropsIncompleteOnes) {
  Start();
  // With the models bound the views get their mediators, in contrast to the count of 0 for the
  // bare context.
  EXPECT_EQ(bootstrap->context->MediatorCount(), 4);
  int deployed = 0, completed = 0, lost = 0;
  Signal<v2::DeployCurrentTurnSignal>().AddListener([&](v2::TurnTakenShortInfo) { ++deployed; });
  Signal<v2::TurnCompleteSignal>().AddListener([&](v2::ChallengeTurnTakenData) { ++completed; });
  Signal<v2::GetLostTurnDataRequestSignal>().AddListener([&] { ++lost; });

  // A record of a turn still under way: the card is deployed, nothing is completed, and since p1
  // plays next the turn passes to the player.
  Feed(Turn("Yorker", "p1", 1));
  EXPECT_EQ(deployed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(match->isThisMyTurn);
  EXPECT_EQ(match->turnCount, 1);

  // Missing members: logged and dropped, nothing changes.
  Feed(
      R"({"playedCard":"Flick","nextPlayer":"p2","turnCompleted":true,"inningsDone":false,"matchCompleted":false,
           "turnCount":2})");
  // The record before this one claims a completed turn but brings neither a result nor a
  // scoreboard. This one lacks even the flags and the count. Neither may deploy a card or move the
  // turn count from 1.
  Feed(R"({"playedCard":"Flick","nextPlayer":"p2"})");
  EXPECT_EQ(deployed, 1);
  EXPECT_EQ(match->turnCount, 1);

  // The network comes back on the player's turn: nothing to ask for.
  foundation::ApplicationHandler::networkStatusEvent.Dispatch(true);
  EXPECT_EQ(lost, 0);
  // This hands the turn to p2, so the same network event that asked for nothing before now sends
  // one request for the lost turn.
  Feed(Turn("Flick", "p2", 2, true, 6, 1, "Square Drive"));
  EXPECT_EQ(completed, 1);  // no cut-scene for a Square Drive
  EXPECT_TRUE(cutscene->played.empty());
  foundation::ApplicationHandler::networkStatusEvent.Dispatch(true);
  EXPECT_EQ(lost, 1);

  // A campaign match records every ball in innings 2.
  match->IsCampaignMatch = true;
  match->InitMatchInfo("p2", "p1", {}, {}, 2);
  Feed(Turn("Bouncer", "p2", 3, true, 2, 1, "Square Drive"));
  // The record itself says inning 1, yet its ball is found in the first over of innings 2.
  EXPECT_EQ(match->GetInning(2)->overs.at(0).Balls().size(), 1u);

  // A replay wipes the innings and the names of the challenge, so nothing of the old match leaks
  // into the next.
  TurnFlow().onReplayClick();
  EXPECT_TRUE(match->Innings().empty());
  EXPECT_EQ(challenge->playerName, "");
}

TEST_F(LegacyParts, WithNoAutomaticPlaysLeftATimeOutEndsTheMatch) {
  // The settling time of 1.52 s stops just after the alert has appeared at 1.5 s. The default of 2
  // s would run past that moment.
  Start(false, 0, 1.52);
  EXPECT_TRUE(Get("AutoDeployAlertPopup").ActiveSelf());  // 1.5 s after the start, on the player's turn
  Advance(0.5);
  EXPECT_EQ(Text("TurnStatus"), "Your Turn");
  // Ten more seconds use up the player's turn. With a limit of 0 no card may be played for them,
  // so the match is finished and the drop container stays empty.
  Advance(10);
  EXPECT_EQ(fallbacks, std::vector<std::string>{"finishMatch"});
  EXPECT_TRUE(match->isChallengeDone);
  EXPECT_EQ(Get("PlayerDropContainer").ChildCount(), 0);
}

TEST_F(LegacyParts, AnOpponentWhoLetsTheTimeRunOutCountsAsGone) {
  Start(true, 2);
  EXPECT_EQ(Text("TurnStatus"), "Opponent Turn");
  // 12.2 s after the start the opponent is still given some grace, and no card is played on their
  // behalf. At 15.2 s they count as gone, even though two automatic plays were allowed.
  Advance(10.2);
  EXPECT_FALSE(match->isOpponentLeft);
  EXPECT_EQ(Get("PlayerDropContainer").ChildCount(), 0);
  Advance(3);
  EXPECT_TRUE(match->isOpponentLeft);
  EXPECT_EQ(fallbacks, std::vector<std::string>{"finishMatch"});
}

TEST_F(LegacyParts, AHintedCardThatLeftTheHandGivesWayToAnother) {
  Start(false, 2);
  match->IsHintUsed = true;
  // The dealt cards don't include this one, so the hint can't be followed and another card has to
  // be played. It still counts as one automatic play.
  Hud().hintCard = "Googly";
  Hud().PlayRandomCard();
  Advance(0.3);
  EXPECT_EQ(match->autoCardDeployCount, 1);
  EXPECT_EQ(Get("PlayerDropContainer").ChildCount(), 1);

  Hud().hintCard = "Sweep";
  // The card just played has used up the drop permission, so it must be opened again or the next
  // automatic play would not reach the slot.
  DragAndDropBehaviour::DropBehaviour::SetAvailability(true);
  Hud().PlayRandomCard();
  Advance(0.3);
  EXPECT_EQ(HandCard("Sweep")->node().Parent(), Hud().m_playerDropContainer.Get());
  // Two automatic plays have been made and the limit is 2, so this third call finishes the match
  // instead of playing a card.
  Hud().PlayRandomCard();
  EXPECT_EQ(fallbacks, std::vector<std::string>{"finishMatch"});
}

TEST_F(LegacyParts, TheResultBannerReadsTheOutcome) {
  Start();
  struct Case {
    bool campaign, secondBatting;
    Winner winner;
    std::string message;
  };
  // The margin passed is 7 throughout, but it is shown just where the result is counted in runs; a
  // win or loss by wickets reads 1 wicket. The player's win is by wickets if they batted second
  // and by runs otherwise, and a loss is the other way round. A draw counts as a loss in a
  // campaign and gets the neutral text elsewhere.
  for (const Case& c :
       {Case{false, true, Winner::You, " Won by 1 wicket"}, Case{false, false, Winner::You, " Won by 7 Runs"},
        Case{false, true, Winner::Opponent, " Lost by 7 Runs"},
        Case{true, false, Winner::Draw, " Lost by 1 wicket"},
        Case{false, false, Winner::Draw, "Well played, Great Match!!!"}}) {
    match->IsCampaignMatch = c.campaign;
    match->isPlayerSecondInningsBatting = c.secondBatting;
    bool done = false;
    Hud().MatchCompleted(c.winner, 7, [&] { done = true; });
    Advance(0.8);
    EXPECT_EQ(Text("WinLossMessage"), c.message);
    EXPECT_TRUE(done);
    // The call resets the batting flag, which is why each case sets it afresh instead of relying
    // on the one before.
    EXPECT_FALSE(match->isPlayerSecondInningsBatting);
  }
  // No winner: as it was, and still handed over.
  bool done = false;
  Hud().MatchCompleted(Winner::None, 1, [&] { done = true; });
  Advance(0.8);
  EXPECT_EQ(Text("WinLossMessage"), "Well played, Great Match!!!");
  EXPECT_TRUE(done);

  match->IsCampaignMatch = false;
  challenge->opponentDisconnected = true;
  // The disconnection outranks the margin in the text. The text is there at once, without moving
  // the clock, and a missing callback must be tolerated.
  Hud().MatchCompleted(Winner::You, 7, nullptr);
  EXPECT_EQ(Text("WinLossMessage"), "Opponent left, You Won");
  EXPECT_TRUE(match->isHavingNoKeyMoment);  // no turn yet, first innings
}

TEST_F(LegacyParts, TheConnectionPopupWaitsForTheOpponent) {
  Start(false);
  auto& view = Get<v2::GamePlayView>("GamePlayView");
  // The wait takes its length from the label's text, so writing 5 here makes it a five second
  // wait.
  view.m_oppoentTimer->text = "5";
  view.connectionStatus(true, "Opponent disconnected");
  EXPECT_TRUE(challenge->opponentDisconnected);
  Advance(3);
  // The opponent returns 3 s into the wait, which must close the popup and stop the count.
  view.connectionStatus(false, "Opponent is back");
  Advance(1.1);
  EXPECT_FALSE(view.m_networkStatusPopup->ActiveSelf());
  EXPECT_FALSE(match->isChallengeDone);
  // This carries the clock past the end of the first wait. Had that wait gone on, its fallback
  // would have arrived before the check below that finds none.
  Advance(5);

  view.connectionStatus(true, "Opponent disconnected");
  // The five seconds and a short lead-out mark the challenge as done, but the fallback follows
  // later, within the next 3 s. The two are checked apart for that reason.
  Advance(6.2);
  EXPECT_TRUE(match->isChallengeDone);
  EXPECT_TRUE(fallbacks.empty());
  Advance(3);
  EXPECT_EQ(fallbacks, std::vector<std::string>{"finishMatch"});
  // Once the opponent counts as gone, a further report starts no new wait, so even after 10 s
  // there is still one fallback.
  view.connectionStatus(true, "again");
  Advance(10);
  EXPECT_EQ(fallbacks.size(), 1u);

  // A label that holds no number: the wait ends at once.
  match->isOpponentLeft = false;
  // The flag cleared above lets a wait start again. Text that can't be read as a number then acts
  // like no waiting time, and the fallback follows as usual, making two.
  view.m_oppoentTimer->text = "soon";
  view.connectionStatus(true, "Opponent disconnected");
  Advance(1.2);
  Advance(3);
  EXPECT_EQ(fallbacks.size(), 2u);
}

TEST_F(LegacyParts, TimersCountDownAndTheScoreStripShowsEachBall) {
  Start();
  v2::TurnTimerView& timer = *Hud().turnTimers[0];
  int timeUps = 0;
  timer.Show(true, 60, [&](bool) { ++timeUps; });
  // After a quarter of a second 59.75 s remain, and the label shows the whole seconds: 59.
  Advance(0.25);
  Frames(1);
  EXPECT_EQ(timer.m_timerText->text, "59");
  // A little over 1.2 s remain. The bar stands at 1/60 = 0.0167 and not at 1.2/60 = 0.02, so it
  // moves in whole seconds like the label.
  Advance(58.5);
  EXPECT_EQ(timeUps, 0);
  EXPECT_NEAR(timer.m_fillImage->fillAmount, 1.f / 60, 1e-4);
  // The callback comes when the whole seconds reach 0, shortly after 59 s, without waiting for the
  // full 60.
  Advance(0.6);
  EXPECT_EQ(timeUps, 1);
  // A timer of a single second ends without a callback, so the count stays at 1.
  timer.Show(true, 1, [&](bool) { ++timeUps; });
  Advance(2);
  EXPECT_EQ(timeUps, 1);

  v2::LiveScoreBoard& strip = *Hud().m_liveScoreBoard;
  // A result of -1 is a wicket: the ball shows W and the total reads 3/1. The figure after the
  // slash follows the result of this call, so -2 and 4 below both give 0.
  strip.SetScoreBoard(-1, 1, 3, *challengeInfo, *match);
  EXPECT_EQ(strip.m_scoreTexts[0]->text, "W");
  EXPECT_EQ(strip.m_wicketsInHandText->text, "3/1");
  // Innings 1 counts as the campaign's defence, so the total is the opponent's.
  EXPECT_EQ(challengeInfo->OpponentScore, 3);
  strip.SetScoreBoard(-2, 2, 3, *challengeInfo, *match);
  EXPECT_EQ(strip.m_wicketsInHandText->text, "3/0");
  strip.SetScoreBoard(4, 9, 7, *challengeInfo, *match);  // no such ball: logged, the total still shows
  EXPECT_EQ(strip.m_wicketsInHandText->text, "7/0");
  strip.Initialize(0, 10, "Olly");
  EXPECT_EQ(strip.targetText, "Match Completed");
}

TEST_F(LegacyParts, TheScorecardShowsTheModeAndSendsFriendRequests) {
  Start();
  std::vector<std::string> requests;
  Signal<v2::MatchSummaryFriendRequestSignal>().AddListener([&](std::string id) { requests.push_back(id); });
  v2::ScoreBoardView& card = ScoreCard();
  // In a friend challenge the two already know each other, so the replay button leads to the
  // friends and no request is offered.
  match->isFriendChallengeMatch = true;
  card.onContinueClick();
  EXPECT_EQ(Text("GamePlayBootStrap/ScoreBoardView/ReplayButton/Label"), "Friends");
  EXPECT_FALSE(Get("SendFriendRequest").ActiveSelf());
  // Before the first finished match the replay stays open.
  EXPECT_TRUE(card.m_replayButton->interactable);

  // The summary is hidden again so that the signal below has to bring it up afresh.
  Get("MatchSummaryView").SetActive(false);
  match->isChallengeDone = true;
  // Without a winner the result line must be empty rather than keep some earlier text.
  match->SetWinner(Winner::None);
  Signal<v2::InningsDoneSignal>().Dispatch(1, v2::MatchSummaryData{});
  EXPECT_EQ(Text("Result"), "");
  // The friend challenge hides this button, so it is shown by hand for the tap to reach it.
  Get("SendFriendRequest").SetActive(true);
  Advance(1);
  ASSERT_TRUE(Tap("SendFriendRequest"));
  EXPECT_EQ(requests, std::vector<std::string>{"olly@example.com"});
  // The second argument picks the colour: success gives green. The popup closes by itself within
  // 4.5 s.
  Signal<v2::MatchSummaryFriendResponseSignal>().Dispatch("Request sent", "success");
  EXPECT_TRUE(Get("FriendRequestPopup").ActiveSelf());
  EXPECT_EQ(Get<engine::ui::Text>("FriendRequestResponse").color, (engine::Color{0, 1, 0, 1}));
  Advance(4.5);
  EXPECT_FALSE(Get("FriendRequestPopup").ActiveSelf());
}

TEST_F(LegacyParts, TheSummaryCopesWithOddRewardsAndMoments) {
  Start();
  auto& summary = Get<v2::MatchSummaryView>("MatchSummaryView");
  v2::MatchSummaryData data;
  // Coins arrive as text. One that is no number must read as no bonus instead of failing, and the
  // two null callbacks passed below must do no harm.
  data.reward.coins = "lots";
  summary.Initialize(data, nullptr, nullptr, false, *challengeInfo, "", false);
  summary.onCoinsClicked();
  EXPECT_EQ(Text("RewardMessage"), "You didnt got any coins as bonus for this match");
  summary.onRewardCardDetails();
  EXPECT_EQ(Text("RewardMessage"), "You didnt got any cards as bonus for this match");

  std::vector<v2::AchievementReachableObject> four(4), five(5);
  summary.InitializeAchievementReachableData(four);
  // Four entries shift the container to a set place, while five leave it where it is. It is put
  // back to zero in between so that the second check can tell the difference.
  EXPECT_EQ(summary.applicableAchievementsContainer->LocalPosition().XY(), (engine::Vec2{285, 151}));
  summary.applicableAchievementsContainer->SetLocalPosition({});
  summary.InitializeAchievementReachableData(five);
  EXPECT_EQ(summary.applicableAchievementsContainer->LocalPosition().XY(), engine::Vec2{});
  // 4 + 5 = 9: a second call adds its entries to those already there and doesn't replace them.
  EXPECT_EQ(summary.applicableAchievementsContainer->ChildCount(), 9);
  summary.achievementReachablecloseBtnClicked();
  EXPECT_FALSE(summary.AchievementReachablepanel->ActiveSelf());
}

TEST_F(LegacyParts, EmojisGoOutOnTheirSignalAndTheOpponentsShowForFourSeconds) {
  Start();
  std::vector<std::string> sent;
  Signal<v2::GetEmojiSignal>().AddListener([&](std::string name) { sent.push_back(name); });
  auto& chat = Get<v2::emojichat::EmojiChatView>("EmojiChatView");
  ASSERT_EQ(chat.m_emojis.size(), 2u);  // the player's Wave and Cheer
  ASSERT_TRUE(Tap("ChatButton"));
  EXPECT_TRUE(chat.m_chatPanelRect->ActiveSelf());
  // The panel needs a moment to open before its emojis can be tapped. A tap then sends the name
  // once, closes the panel and shows the emoji on the player's side.
  Advance(0.4);
  ASSERT_TRUE(Tap("EmojiView"));
  EXPECT_EQ(sent, std::vector<std::string>{"Wave"});
  EXPECT_FALSE(chat.m_chatPanelRect->ActiveSelf());
  EXPECT_TRUE(chat.playerEmoji->node().ActiveSelf());

  Signal<v2::GetOpponentEmojiSignal>().Dispatch("Cheer");
  EXPECT_TRUE(chat.opponentEmoji->node().ActiveSelf());
  // The opponent's emoji was shown at the start of this stretch and the player's just before it,
  // so 4.4 s cover the four seconds of both.
  Advance(4.4);
  EXPECT_FALSE(chat.opponentEmoji->node().ActiveSelf());
  EXPECT_FALSE(chat.playerEmoji->node().ActiveSelf());

  // The first tap opens the panel and the second closes it again, with nothing sent.
  ASSERT_TRUE(Tap("ChatButton"));
  ASSERT_TRUE(Tap("ChatButton"));
  EXPECT_FALSE(com::tessarogames::common::CardSprites::HasSpriteSheet("UI_Gameplay"));

  // A single emoji button of the screen sends its name, even before it has one.
  engine::Ref<v2::EmojiView> button;
  std::vector<std::string> emojis;
  // This is another signal than the one the chat panel uses, so the single button has a list of
  // its own.
  Signal<v2::SendEmojiSignal>().AddListener([&](std::string name) { emojis.push_back(name); });
  auto& holder = Get("GamePlayBootStrap").AddChild("EmojiButton");
  button = &holder.Add<v2::EmojiView>();
  // The button was added to a running scene, and the frame gives it a chance to start before it is
  // clicked.
  Frames(1);
  button->OnEmojiButtonClicked();
  button->InitializeView("Wave");
  button->OnEmojiButtonClicked();
  EXPECT_EQ(emojis, (std::vector<std::string>{"", "Wave"}));
}

// The card view of the winner or the loser: its name and level, the level's frame, the card's picture (the
// slanted one first) and the bat or ball icon; art that isn't there leaves an image as it was.
TEST_F(LegacyMatchFixture, TheWinnerCardShowsItsLevelAndItsKind) {
  // The smallest picture that loads will do, since the test compares which sprite was chosen and
  // not what it shows. The set of paths matters: there is no Mythic frame and no slanted Googly,
  // which forces the fallbacks.
  const char* art = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
  for (const char* path :
       {"Cricket/CardTypes/EpicBG.svg", "Cricket/CardTypes/EpicTop.svg", "Cricket/CardTypes/BG.svg",
        "Cricket/CardTypes/Top.svg", "Cricket/Sprites/Cards/NormalCards/BowlNew/Epic_Googly.svg",
        "Cricket/Sprites/Cards/SlantCards/Flick.svg", "Cricket/Sprites/Scoreboard/SPR_BallIcon.svg",
        "Cricket/Sprites/Scoreboard/SPR_BatIcon.svg"})
    assetsFolder.Write(path, art);
  engine::Ref<v2::WinnerAndLosserView> view;
  BuildScene([&](engine::Scene& s) {
    engine::Node& node = s.Root().AddChild("WinnerCard");
    view = &node.Add<v2::WinnerAndLosserView>();
    for (auto* image :
         {&view->backgroundImage, &view->playercardImage, &view->topImage, &view->shotTypeImage})
      *image = &node.AddChild("Image").Add<engine::ui::Image>();
    view->displayName = &node.AddChild("Name").Add<engine::ui::Text>();
    view->levelnameText = &node.AddChild("Level").Add<engine::ui::Text>();
  });
  auto sprite = [&](std::string_view path) { return assets.LoadSprite(path); };

  data::Card googly;
  googly.name = googly.iconName = "Googly";
  googly.displayName = "The Googly";
  // The card's own level differs from the Epic passed in, which shows that the argument decides
  // both the text and the frame.
  googly.levelName = "Common";
  googly.cardType = com::tessarogames::common::CardType::BOWLING;
  view->IntializeView(googly, "Epic");
  EXPECT_EQ(view->displayName->text, "The Googly");
  EXPECT_EQ(view->levelnameText->text, "Epic");
  EXPECT_EQ(view->backgroundImage->sprite, sprite("Cricket/CardTypes/EpicBG"));
  EXPECT_EQ(view->topImage->sprite, sprite("Cricket/CardTypes/EpicTop"));
  // No slanted picture exists for this card, so the normal one is used. Its file name is made of
  // the level and the icon name.
  EXPECT_EQ(view->playercardImage->sprite, sprite("Cricket/Sprites/Cards/NormalCards/BowlNew/Epic_Googly"));
  EXPECT_EQ(view->shotTypeImage->sprite, sprite("Cricket/Sprites/Scoreboard/SPR_BallIcon"));

  data::Card flick;
  flick.name = flick.iconName = flick.displayName = "Flick";
  flick.cardType = com::tessarogames::common::CardType::BATTING;
  // There is no frame art for this level, so the background and the top fall back to the plain
  // ones.
  view->IntializeView(flick, "Mythic");
  EXPECT_EQ(view->backgroundImage->sprite, sprite("Cricket/CardTypes/BG"));
  EXPECT_EQ(view->topImage->sprite, sprite("Cricket/CardTypes/Top"));
  EXPECT_EQ(view->playercardImage->sprite, sprite("Cricket/Sprites/Cards/SlantCards/Flick"));
  EXPECT_EQ(view->shotTypeImage->sprite, sprite("Cricket/Sprites/Scoreboard/SPR_BatIcon"));

  // An all-rounder has no icon of its own, and a card without art keeps the last picture.
  data::Card allRounder;
  allRounder.name = allRounder.iconName = "Nobody";
  allRounder.cardType = com::tessarogames::common::CardType::ALLROUNDER;
  view->IntializeView(allRounder, "Legendary");
  EXPECT_EQ(view->shotTypeImage->sprite, sprite("Cricket/Sprites/Scoreboard/SPR_BatIcon"));
  EXPECT_EQ(view->playercardImage->sprite, sprite("Cricket/Sprites/Cards/SlantCards/Flick"));
}

}  // namespace
}  // namespace pf::test
