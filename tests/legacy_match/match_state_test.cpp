// The legacy match state: innings totals and targets, the chase, lookups, and what a missing innings or an
// out-of-range over does.
#include "legacy_match/match_state/match_info.h"

#include <gtest/gtest.h>

#include "engine/json/codec.h"
#include "legacy_match/match_state/turn_records.h"

namespace {

using namespace com::tessarogames::game::v2;

TEST(LegacyMatchState, InningsTotalsTargetsAndTheChase) {
  MatchInfo match;
  // A new match names You as the winner, while Clear below leaves None; the two starting states
  // are not the same.
  EXPECT_EQ(match.winner(), Winner::You);
  match.InitMatchInfo("p1", "p2", {"A", "B"}, {"C"}, 1);
  EXPECT_EQ(match.currentInningId(), 1);
  // The last argument is the over number and the one before it the run, with -1 for a wicket.
  for (int run : {4, -1, 6}) match.UpdateTurn(1, "bat", "bowl", run, 1);
  // Three balls have been bowled, yet the count is 0: it only has meaning in the chase, where it
  // starts from 6.
  EXPECT_EQ(match.remainingBalls(), 0);
  InningsPtr first = match.GetCurrentInning();
  first->SetInningsDone();
  // 4 + 0 + 6 = 10, so 11 wins. The wicket adds no runs but still counts among the over's three
  // balls.
  EXPECT_EQ(first->TotalScore, 10);
  EXPECT_EQ(first->Target, 11);
  EXPECT_EQ((*first)[1]->Balls().size(), 3u);

  match.InitMatchInfo("p2", "p1", {"X"}, {}, 2);
  EXPECT_EQ(match.remainingBalls(), 6);
  EXPECT_EQ(match.remainingTarget(), 11);
  EXPECT_EQ(match.GetLastInning(), first);
  match.UpdateTurn(2, "bat", "bowl", 2, 1);
  EXPECT_EQ(match.remainingBalls(), 5);
  EXPECT_EQ(match.remainingTarget(), 9);
  match.UpdateTurn(2, "bat", "bowl", -1, 2);
  EXPECT_EQ(match.remainingBalls(), 4);
  // A wicket uses up a ball, 5 to 4, but leaves the runs needed at 9, not 10.
  EXPECT_EQ(match.remainingTarget(), 9);
  match.GetCurrentInning()->SetInningsDone();
  // No innings follows the second, so its target is -1.
  EXPECT_EQ(match.GetCurrentInning()->Target, -1);

  // Scores are looked up by the batter's id, and an unknown id gives 0.
  EXPECT_EQ(match.GetMyScore("p1"), 10);
  EXPECT_EQ(match.GetMyScore("nobody"), 0);
  EXPECT_EQ(match.GetNextCard(), "");

  match.IsPlayClicked = true;
  match.Clear();
  EXPECT_TRUE(match.Innings().empty());
  EXPECT_EQ(match.currentInningId(), 0);
  EXPECT_EQ(match.winner(), Winner::None);
  // Clear drops the innings, their number and the winner but keeps the play click. currentInning()
  // is still not null afterwards, so callers can go on using it.
  EXPECT_TRUE(match.IsPlayClicked);
  EXPECT_NE(match.currentInning(), nullptr);
}

TEST(LegacyMatchState, CampaignChaseAndCardLists) {
  MatchInfo match;
  match.IsCampaignMatch = true;
  match.CampaignTarget = 35;
  match.InitMatchInfo("p1", "p2", {}, {}, 1);
  match.UpdateTurn(1, "a", "b", 6, 1);
  match.InitMatchInfo("p2", "p1", {"A", "B", "A"}, {"N1", "N2"}, 2);
  // The campaign target wins over the innings: the 6 made first would otherwise have set 7.
  EXPECT_EQ(match.remainingTarget(), 35);
  EXPECT_EQ(match.GetNextCard(), "N1");
  // Only the first A goes, so {A, B, A} becomes {B, A}. A name that is not in the hand changes
  // nothing.
  match.RemovePlayedCard("A");
  match.RemovePlayedCard("Z");
  EXPECT_EQ(match.GetCurrentInning()->HandCards, (std::vector<std::string>{"B", "A"}));
  // Both lists are replaced, not added to: B, A and N1 are gone.
  match.UpdateCards(2, {"Q"}, {"R"});
  EXPECT_EQ(match.GetCurrentInning()->HandCards, std::vector<std::string>{"Q"});
  EXPECT_EQ(match.GetNextCard(), "R");
}

TEST(LegacyMatchState, MissingInningsAndOverNumbersDoNoHarm) {
  MatchInfo match;
  // Nothing started: each of these is logged and passed over.
  match.UpdateTurn(1, "a", "b", 4, 1);
  match.UpdateCards(1, {"A"}, {});
  match.RemovePlayedCard("A");
  EXPECT_EQ(match.GetNextCard(), "");
  match.InitMatchInfo("p2", "p1", {}, {}, 2);
  // An innings 2 with no first innings behind it has nothing to chase, so 0 remains.
  EXPECT_EQ(match.remainingTarget(), 0);

  InningsInfo innings("p1", "p2", 1, 1, {}, {});
  // Before the first ball there is no over to return, so the result is null.
  EXPECT_EQ(innings[1], nullptr);
  innings.UpdateBallInfo({3, "b", "a"}, 1, 1);
  // Once one over exists, an index outside the range gives that over instead of null.
  for (int n : {-1, 0, 1, 2}) EXPECT_EQ(innings[n], &innings.overs.front()) << n;
}

TEST(LegacyTurnRecords, ReadUnderTheirKeys) {
  ChallengeTurnTakenData turn = ReadTurnRecord(R"({"handCards":["A"],"nextCard":["B"],"playedCard":"C",
      "nextPlayer":"p2","playedCardLevel":"Rare","result":-1,"turnCount":3,"turnCompleted":true,
      "inningsDone":null,"scoreCard":{"ballsPlayed":2,"inning":1,"runs":7,"battingCard":"Flick",
      "bowlingCard":"Yorker","wicketsRemaining":1}})");
  // Several keys differ from their fields: playedCardLevel, scoreCard and wicketsRemaining fill
  // PlayedCardLevelName, scoreBoard and wicketsInHand.
  EXPECT_EQ(turn.PlayedCardLevelName, "Rare");
  EXPECT_EQ(turn.result, -1);
  // An explicit null and a key that is left out both read as an empty optional, not as false.
  EXPECT_FALSE(turn.inningsDone.has_value());
  EXPECT_FALSE(turn.matchCompleted.has_value());
  EXPECT_EQ(turn.scoreBoard.wicketsInHand, 1);
  EXPECT_EQ(turn.scoreBoard.battingCard, "Flick");

  MatchSummaryData summary =
      ReadMatchSummary(R"({"gold":5,"keyMoment":[{"outcome":"Six","winnerCardName":"Flick"}],
      "rewardData":{"COINS":"15","HINTS":"1","CARDS":"1","CARD_DETAILS":[{"name":"Pace","level":2,"type":1,
      "levelName":"UnCommon"}]},"matchInterrupted":false,"HUD":{"honor":12}})");
  EXPECT_EQ(summary.keyMoments.at(0).outcome, "Six");
  // Reward amounts stay strings, unlike the numeric honor.
  EXPECT_EQ(summary.reward.coins, "15");
  EXPECT_EQ(summary.reward.cardDetails.at(0).type, com::tessarogames::common::CardType::BOWLING);
  EXPECT_EQ(summary.hud.honor, 12);
  EXPECT_EQ(summary.matchInterrupt, false);
  // A value of the wrong type throws and is not replaced by a default.
  EXPECT_THROW(ReadTurnRecord(R"({"result":"four"})"), engine::json::JsonError);
}

}  // namespace
