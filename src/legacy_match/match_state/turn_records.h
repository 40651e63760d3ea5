#pragma once
// What the server sends the legacy match: one turn record per card played (the play that completes a ball
// says so) and the summary at the end of an innings or match; and the short form of a turn that the HUD is
// told.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "legacy_match/records/card.h"

namespace com::tessarogames::game::v2 {

struct ScoreBoardData {
  std::optional<std::int32_t> ballsPlayed;
  std::optional<std::int32_t> inning;
  std::optional<std::int32_t> runs;
  std::string battingCard;
  std::string bowlingCard;
  std::optional<std::int32_t> previousRuns;
  std::optional<std::int32_t> wicketsInHand;
};
PF_RECORD(ScoreBoardData, ballsPlayed, inning, runs, battingCard, bowlingCard, previousRuns, wicketsInHand)
PF_RECORD_KEYS(ScoreBoardData, {"wicketsInHand", "wicketsRemaining"})

struct ChallengeTurnTakenData {
  std::vector<std::string> handCards;  // the receiver's hand after the play
  std::vector<std::string> nextCard;   // the receiver's cards to come
  std::string playedCard;
  std::string nextPlayer;  // player id of the side to play next
  std::string PlayedCardLevelName;
  std::optional<std::int32_t> result;  // runs of the ball, negative for a wicket
  std::optional<std::int32_t> turnCount;
  std::optional<bool> turnCompleted;  // this play completed the ball
  std::optional<bool> inningsDone;
  std::optional<bool> matchCompleted;
  ScoreBoardData scoreBoard;
};
PF_RECORD(ChallengeTurnTakenData, handCards, nextCard, playedCard, nextPlayer, PlayedCardLevelName, result,
          turnCount, turnCompleted, inningsDone, matchCompleted, scoreBoard)
PF_RECORD_KEYS(ChallengeTurnTakenData, {"PlayedCardLevelName", "playedCardLevel"},
               {"scoreBoard", "scoreCard"})

struct TurnTakenShortInfo {
  bool amIPlayedThisTurn = false;
  std::optional<bool> turnComplete;
  bool isChallengeDone = false;
  bool isInningsDone = false;
  std::string playedCard;
  std::string nextCard;
  std::string nextPlayerId;
  std::string playedCardLevelName;
};

struct KeyMoment {
  std::string outcome;
  std::string winnerCardName;
  std::string winnerCardLevel;
  std::string looserCardName;
  std::string looserCardLevel;
};
PF_RECORD(KeyMoment, outcome, winnerCardName, winnerCardLevel, looserCardName, looserCardLevel)

struct CardDetails {
  std::string name;
  std::int32_t level = 0;
  common::CardType type = common::CardType::BATTING;
  std::string levelName;
};
PF_RECORD(CardDetails, name, level, type, levelName)

struct Reward {
  std::string coins;
  std::string hints;
  std::string cards;
  std::vector<CardDetails> cardDetails;
};
PF_RECORD(Reward, coins, hints, cards, cardDetails)
PF_RECORD_KEYS(Reward, {"coins", "COINS"}, {"hints", "HINTS"}, {"cards", "CARDS"},
               {"cardDetails", "CARD_DETAILS"})

struct HudData {
  std::int32_t honor = 0;
};
PF_RECORD(HudData, honor)

// Filled on the client.
struct ScoreSummary {
  std::string name;
  std::int32_t score = 0;
};
PF_RECORD(ScoreSummary, name, score)

struct MatchSummaryData {
  std::int32_t gold = 0;
  std::int32_t xp = 0;
  std::vector<KeyMoment> keyMoments;
  Reward reward;
  std::optional<bool> matchInterrupt;
  HudData hud;
  ScoreSummary playerSummary;
  ScoreSummary opponentSummary;
};
PF_RECORD(MatchSummaryData, gold, xp, keyMoments, reward, matchInterrupt, hud, playerSummary, opponentSummary)
PF_RECORD_KEYS(MatchSummaryData, {"keyMoments", "keyMoment"}, {"reward", "rewardData"},
               {"matchInterrupt", "matchInterrupted"}, {"hud", "HUD"})

// The texts of a turn record, read by name; throws engine::json::JsonError.
ChallengeTurnTakenData ReadTurnRecord(std::string_view json);
MatchSummaryData ReadMatchSummary(std::string_view json);

}  // namespace com::tessarogames::game::v2
