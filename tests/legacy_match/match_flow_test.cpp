// A whole legacy match through the real mediators and views: the deal, both sides' cards in each innings,
// the cut-scenes, the innings break on the scorecard, an automatic play, the result banner, the scorecard and
// the summary.
#include <gtest/gtest.h>

#include "legacy_fixture.h"

namespace pf::test {
namespace {

using v2::ChallengeTurnTakenData;

// The defaults describe the first half of a ball in innings 1: one card played, nothing completed,
// no result. Tests name only the fields that differ, and designated initialisers must follow the
// declaration order, so moving a field here breaks the calls below.
struct Ball {
  std::string played, next;
  int turnCount;
  bool completed = false;
  std::optional<int> result;
  int inning = 1, balls = 0, runs = 0;
  std::string bat, bowl;
  std::vector<std::string> hand, nextCards;
  bool inningsDone = false, matchDone = false;
};

// Goes through JSON so that Feed exercises the real reader as well. The innings and match flags
// are always written, as true or false, while the result stays empty unless the ball gives one.
// The card level is "Common" whatever the card is.
std::string Record(const Ball& b) {
  ChallengeTurnTakenData r;
  r.playedCard = b.played;
  r.nextPlayer = b.next;
  r.PlayedCardLevelName = "Common";
  r.turnCount = b.turnCount;
  r.turnCompleted = b.completed;
  r.result = b.result;
  r.inningsDone = b.inningsDone;
  r.matchCompleted = b.matchDone;
  r.handCards = b.hand;
  r.nextCard = b.nextCards;
  r.scoreBoard.inning = b.inning;
  r.scoreBoard.ballsPlayed = b.balls;
  r.scoreBoard.runs = b.runs;
  r.scoreBoard.battingCard = b.bat;
  r.scoreBoard.bowlingCard = b.bowl;
  return engine::json::ToJson(r);
}

// Keeps every score event in order, so a check against {4} proves both the value and that it was
// sent once.
struct ScoreListener {
  std::vector<int> scores;
  void Heard(const foundation::SendScoreDataEvent& e) { scores.push_back(e.Score); }
};

using LegacyMatchFlow = LegacyMatchFixture;

// One long run in which each phase starts from the state the last one left, so steps cannot be
// reordered or dropped alone. Pat (p1) bats first and makes 4 and out, which sets 5 to win; Olly
// (p2) then takes 2 and 6 to reach 8 and wins.
TEST_F(LegacyMatchFlow, TwoInningsFromTheDealToTheSummary) {
  BuildMatchScreen([this] {
    // The arguments are batter, bowler, hand, next cards and innings number. Cut Shot waits as the
    // next card and joins the hand once Flick is gone.
    match->InitMatchInfo("p1", "p2", {"Flick", "Cover Drive", "Pull Shot", "Sweep"}, {"Cut Shot"}, 1);
    match->IsPlayClicked = true;
  });
  int matchMaking = 0;
  // Adds 1 for each dispatch of true and 0 for false; the count is checked at the very end, after
  // the home button.
  Signal<mm::OnEnableMatchMakingSignal>().AddListener([&](bool on) { matchMaking += on; });
  ScoreListener scores;
  foundation::EventManager::Instance().AddListener(scores, &ScoreListener::Heard);
  EXPECT_EQ(Text("TurnStatus"), "Waiting for Opponent");
  EXPECT_EQ(Text("GamePlayBootStrap/ScoreBoardView/Title"), "Pat Vs Olly");

  // The deal: 2 s of waiting, the opening slides, then four cards one after another.
  TurnFlow().Wait();
  Advance(2.1);
  EXPECT_TRUE(Hud().m_gamePlayUI->ActiveSelf());
  Advance(2);
  EXPECT_EQ(HandNames(), (std::vector<std::string>{"Flick", "Cover Drive", "Pull Shot", "Sweep"}));
  EXPECT_EQ(Text("TurnStatus"), "Opponent Turn");
  EXPECT_TRUE(Hud().opponentTurnTimeExceeded);

  // Ball 1: the opponent bowls, the player bats by double tap, the cut-scene ends the ball.
  Feed(Record({.played = "Yorker", .next = "p1", .turnCount = 1}));
  Frames(12);
  EXPECT_EQ(Text("TurnStatus"), "Your Turn");
  // Availability is what opens the table to a card: on for the player's turn, and off again below
  // once Flick has been dropped.
  EXPECT_TRUE(DragAndDropBehaviour::DropBehaviour::m_availability);
  EXPECT_EQ(Text("TutorialDescription"), "It's your turn, tap to play the card");
  EXPECT_EQ(Hud().m_opponentPlayed->node().Parent(), Hud().m_opponentDropContainer.Get());
  ASSERT_TRUE(DoubleTap(HandCard("Flick")->node()));
  Frames(12);
  EXPECT_EQ(HandCard("Flick")->node().Parent(), Hud().m_playerDropContainer.Get());
  EXPECT_FALSE(DragAndDropBehaviour::DropBehaviour::m_availability);

  // Completes the ball: result is what this ball made, runs is the innings total so far, and hand
  // is the full hand after the play.
  Feed(Record({.played = "Flick",
               .next = "p2",
               .turnCount = 2,
               .completed = true,
               .result = 4,
               .balls = 1,
               .runs = 4,
               .bat = "Flick",
               .bowl = "Yorker",
               .hand = {"Cover Drive", "Pull Shot", "Sweep", "Cut Shot"}}));
  Frames(12);
  EXPECT_EQ(cutscene->played, std::vector<std::string>{"Flick v Yorker = 4"});
  // The ball is not booked while its cut-scene runs. Only CutsceneEnds adds the over and sends the
  // score; booking it earlier would give the score away.
  EXPECT_TRUE(match->GetInning(1)->overs.empty());
  EXPECT_EQ(HandNames(), (std::vector<std::string>{"Cover Drive", "Pull Shot", "Sweep", "Cut Shot"}));
  EXPECT_FALSE(Get("TutorialCardClick").ActiveSelf());
  CutsceneEnds();
  EXPECT_EQ(match->GetInning(1)->overs.at(0).totalRuns, 4);
  EXPECT_EQ(scores.scores, std::vector<int>{4});

  // Ball 2: a wicket ends the innings.
  Feed(Record({.played = "Bouncer", .next = "p1", .turnCount = 3}));
  Frames(12);
  EXPECT_EQ(Text("TutorialDescription"), " You have 10 seconds \n to drop the card");
  ASSERT_TRUE(DoubleTap(HandCard("Pull Shot")->node()));
  Frames(12);
  Feed(Record({.played = "Pull Shot",
               .next = "p2",
               .turnCount = 4,
               .completed = true,
               .result = -1,
               .balls = 2,
               .runs = 4,
               .bat = "Pull Shot",
               .bowl = "Bouncer",
               .hand = {"Yorker", "Bouncer", "Inswinger", "Googly"},
               .nextCards = {"Slow"},
               .inningsDone = true}));
  CutsceneEnds();
  // A result of -1 is a wicket and takes nothing off the total: 4 + 0 = 4, and the target is one
  // more, 5.
  EXPECT_EQ(match->GetInning(1)->TotalScore, 4);
  EXPECT_EQ(match->GetInning(1)->Target, 5);
  ASSERT_EQ(match->currentInningId(), 2);
  EXPECT_EQ(match->GetCurrentInning()->BatterId, "p2");
  EXPECT_EQ(match->remainingTarget(), 5);
  // The bowling side opens each ball, and Pat bowls now that Olly bats, so the first turn of
  // innings 2 is his.
  EXPECT_TRUE(match->isThisMyTurn);

  // The innings break on the scorecard, then innings 2 is dealt.
  Signal<v2::InningsDoneSignal>().Dispatch(1, v2::MatchSummaryData{});
  Advance(0.5);
  // One row per ball, in playing order: row 0 is the four, row 1 the wicket. The total "4/1" reads
  // as runs, then wickets.
  EXPECT_EQ(ScoreCard().m_firstInningsBoardRect->ChildCount(), 2);
  EXPECT_EQ(Text("FirstInningsTotal"), "4/1");
  EXPECT_EQ(Text("Target"), "Olly need's 5 run to win");
  EXPECT_EQ(Text("WaitTimer"), "Second Innings Start In : 2");
  auto rows = ScoreCard().m_firstInningsBoardRect->Children();
  EXPECT_EQ(rows[1]->Find("Runs")->Get<engine::ui::Text>()->text, "OUT");
  // The countdown has to run out and hide before the scorecard closes and the new hand is dealt,
  // hence two waits with a check between them.
  Advance(3);
  EXPECT_FALSE(Get("WaitTimer").ActiveSelf());
  Advance(2.5);
  EXPECT_FALSE(ScoreCard().node().ActiveSelf());
  EXPECT_EQ(HandNames(), (std::vector<std::string>{"Yorker", "Bouncer", "Inswinger", "Googly"}));
  // The match has one over a side, so the chase starts with 6 balls.
  EXPECT_EQ(Text("SecondInningsTarget"), "Olly Needs 5 runs off 6 Balls");
  EXPECT_EQ(Text("TurnStatus"), "Your Turn");
  EXPECT_EQ(Text("TutorialDescription"), "Need to defend 5 runs for win the match");

  // Ball 1 of innings 2: the player bowls first.
  ASSERT_TRUE(DoubleTap(HandCard("Yorker")->node()));
  Frames(12);
  // This record confirms the player's own card and lists no hand. Yorker leaves, and Slow comes in
  // from the next cards that arrived with the end of innings 1.
  Feed(Record({.played = "Yorker", .next = "p2", .turnCount = 1, .inning = 2}));
  Frames(12);
  EXPECT_EQ(Text("TurnStatus"), "Opponent Turn");
  EXPECT_EQ(HandNames(), (std::vector<std::string>{"Bouncer", "Inswinger", "Googly", "Slow"}));
  Feed(Record({.played = "Cover Drive",
               .next = "p1",
               .turnCount = 2,
               .completed = true,
               .result = 2,
               .inning = 2,
               .balls = 1,
               .runs = 2,
               .bat = "Cover Drive",
               .bowl = "Yorker",
               .hand = {"Bouncer", "Inswinger", "Googly", "Slow"}}));
  Frames(12);
  // Both cards are held before the ball closes, because turnCompleted needs them and the player's
  // card is checked again afterwards.
  engine::Ref<v2::GamePlayCardView> mine = Hud().m_youPlayed, theirs = Hud().m_opponentPlayed;
  ASSERT_TRUE(mine && theirs);
  CutsceneEnds();
  EXPECT_EQ(match->remainingBalls(), 5);
  // Olly's 2 come off the 5 still needed, which leaves 3, and one of the 6 balls is gone.
  EXPECT_EQ(match->remainingTarget(), 3);
  // The played cards leave the table and the next turn shows.
  Hud().turnCompleted(*mine, *theirs, false);
  Advance(0.6);
  EXPECT_EQ(Text("TurnStatus"), "Your Turn");
  EXPECT_FALSE(mine->node().ActiveSelf());

  // Ball 2 of innings 2: the player's time runs out and a card is played for them.
  Advance(10.5);
  // 10.5 s is just past the 10 s turn, so exactly one automatic play is counted.
  EXPECT_EQ(match->autoCardDeployCount, 1);
  // The test does not assume which card the timer picks. It finds the flagged one on the table and
  // uses its name in the records that follow.
  v2::GamePlayCardView* autoPlayed = nullptr;
  for (auto* card : Get("PlayerDropContainer").GetAllInChildren<v2::GamePlayCardView>())
    if (card->isAutoPlayedCard) autoPlayed = card;
  ASSERT_NE(autoPlayed, nullptr);
  Feed(Record({.played = autoPlayed->cardName, .next = "p2", .turnCount = 3, .inning = 2}));
  Frames(12);
  Feed(Record({.played = "Square Drive",
               .next = "p1",
               .turnCount = 4,
               .completed = true,
               .result = 6,
               .inning = 2,
               .balls = 2,
               .runs = 8,
               .bat = "Square Drive",
               .bowl = autoPlayed->cardName,
               .inningsDone = true,
               .matchDone = true}));
  EXPECT_EQ(cutscene->played.size(), 3u);  // a Square Drive has no cut-scene
  // With no cut-scene to wait for, the record alone books the ball, so CutsceneEnds is not called
  // here: 2 + 6 = 8.
  EXPECT_EQ(match->GetInning(2)->TotalScore, 8);
  EXPECT_TRUE(match->isChallengeDone);
  EXPECT_EQ(match->Innings().size(), 2u);

  // The result, the scorecard and the summary.
  match->SetWinner(v2::Winner::Opponent);
  match->winlossRuns = 3;
  v2::MatchSummaryData summary =
      v2::ReadMatchSummary(R"({"keyMoment":[{"outcome":"SIX","winnerCardName":"Square Drive",
      "winnerCardLevel":"Rare","looserCardName":"Googly","looserCardLevel":"Epic"}],"rewardData":{"COINS":"15",
      "HINTS":"0","CARDS":"1","CARD_DETAILS":[{"name":"Sweep","level":4,"type":0,"levelName":"Epic"}]},"HUD":{"honor":12}})");
  summary.playerSummary = {"Pat", match->GetMyScore("p1")};
  summary.opponentSummary = {"Olly", match->GetMyScore("p2")};
  Signal<v2::MatchCompletedSignal>().Dispatch(summary);
  // The honor of 12 from the summary replaces the 3 the player began with.
  EXPECT_EQ(player->meta().honor, 12);
  EXPECT_TRUE(v2::ReadFlagPreference("playTutorial"));
  Advance(3.1);
  EXPECT_TRUE(Get("MatchResultRect").ActiveSelf());
  EXPECT_EQ(Text("WinLossMessage"), " Lost by 1 wicket");
  // The summary brought one key moment, so the flag for having none stays off.
  EXPECT_FALSE(match->isHavingNoKeyMoment);
  Advance(3);
  EXPECT_TRUE(ScoreCard().node().ActiveSelf());
  EXPECT_EQ(ScoreCard().m_secondInningsBoardRect->ChildCount(), 2);
  EXPECT_EQ(Text("SecondInningsTotal"), "8/0");
  EXPECT_EQ(Text("Result"), "You Lost the match");
  Advance(1.1);
  ASSERT_TRUE(Tap("ContinueButton"));
  EXPECT_TRUE(Get("MatchSummaryView").ActiveSelf());
  EXPECT_EQ(Text("GamePlayBootStrap/MatchSummaryView/MyScore"), "4");
  EXPECT_EQ(Text("GamePlayBootStrap/MatchSummaryView/OpponentScore"), "8");
  EXPECT_EQ(Text("Outcome"), "SIX");
  EXPECT_EQ(Text("GamePlayBootStrap/ScoreBoardView/ReplayButton/Label"), "REMATCH");
  EXPECT_FALSE(ScoreCard().m_replayButton->interactable);
  EXPECT_TRUE(v2::ReadFlagPreference("isMatchCompleted"));
  // The reward card has the name of one already owned, so the owned Sweep goes from Rare to Epic.
  EXPECT_EQ(player->GetActiveCard("Sweep")->LevelName(), "Epic");

  ASSERT_TRUE(Tap("CoinsButton"));
  EXPECT_EQ(Text("RewardMessage"), "You have earned 15 coins as bonus for winning this match");
  ASSERT_TRUE(Tap("HintsButton"));
  // Zero hints gets a message of its own instead of "earned 0", while the 15 coins above are
  // written into the text.
  EXPECT_EQ(Text("RewardMessage"), "You didnt got any hints as bonus for this match");
  ASSERT_TRUE(Tap("CardsRewardButton"));
  // One child belongs to the container itself and the other is the single reward card, which is
  // why the card is read at index 1. Closing the popup takes the count back to 1.
  EXPECT_EQ(Get("CardRewardsContainer").ChildCount(), 2);
  EXPECT_EQ(Get("CardRewardsContainer").Child(1).Find("CardName")->Get<engine::ui::Text>()->text, "Sweep");
  ASSERT_TRUE(Tap("RewardsPopupClose"));
  Frames(1);
  EXPECT_EQ(Get("CardRewardsContainer").ChildCount(), 1);

  ASSERT_TRUE(Tap("GamePlayBootStrap/MatchSummaryView/HomeButton"));
  // Going home asks for matchmaking exactly once.
  EXPECT_EQ(matchMaking, 1);
  EXPECT_FALSE(ScoreCard().node().ActiveSelf());
  EXPECT_EQ(challengeInfo->PlayerScore, 0);
}

}  // namespace
}  // namespace pf::test
