/*
 * Nested value records build up from single figures to ProfileData, and PF_RECORD registers the
 * fields of each directly after its struct. A record that is a member of another is therefore
 * complete and registered before the record that holds it. Figures have zero as their default and
 * strings start empty, so a default-constructed Profile is a valid profile of zeros.
 * ReadProfileData is the way in from JSON text and hands back the outermost record.
 */
#pragma once
// A player's statistics as the profile statistics screen reads them: results of challenges and tournaments,
// and batting and bowling figures, each beside the best value among players.
#include <cstdint>
#include <string>

#include "engine/json/record.h"

namespace com::tessarogames::profile::v2 {

struct ProfileInfo {
  std::string profilePic;
  std::string playerName;
  std::string playerLevel;
  // The rank is a number while playerLevel above is text, so only the rank can be compared or
  // counted without parsing.
  std::int32_t playerHonorRank = 0;
};
// The list repeats the member names exactly, so a renamed or added member has to be changed here
// as well.
PF_RECORD(ProfileInfo, profilePic, playerName, playerLevel, playerHonorRank)

struct Challenges {
  std::int32_t wins = 0, losses = 0, draws = 0;
};
PF_RECORD(Challenges, wins, losses, draws)

struct Tournaments {
  std::int32_t wins = 0, losses = 0, draws = 0;
};
PF_RECORD(Tournaments, wins, losses, draws)

struct MatchStats {
  Challenges challenges;
  Tournaments tournaments;
};
// The key list that follows pairs member names with spellings that differ in case, such as
// challenges with Challenges.
PF_RECORD(MatchStats, challenges, tournaments)
PF_RECORD_KEYS(MatchStats, {"challenges", "Challenges"}, {"tournaments", "Tournaments"})

// Each pair: the best value among players, then the player's own.
struct BattingMatches {
  std::int32_t highestMatchesCount = 0, playerTotalMatches = 0;
};
PF_RECORD(BattingMatches, highestMatchesCount, playerTotalMatches)
struct Runs {
  std::int32_t highestRuns = 0, playerTotalRuns = 0;
};
PF_RECORD(Runs, highestRuns, playerTotalRuns)
struct StrikeRate {
  // Rates and averages are float because they have fractions; counts and totals in the
  // neighbouring records are whole numbers.
  float highestSR = 0, playerSR = 0;
};
PF_RECORD(StrikeRate, highestSR, playerSR)
struct BattingAvg {
  float highestBattingAvg = 0, playerBattingAvg = 0;
};
PF_RECORD(BattingAvg, highestBattingAvg, playerBattingAvg)
struct HighScore {
  std::int32_t highestHighScore = 0, playerHighScore = 0;
};
PF_RECORD(HighScore, highestHighScore, playerHighScore)
struct NotOuts {
  std::int32_t highestTotalNotOuts = 0, playerTotalNotOuts = 0;
};
PF_RECORD(NotOuts, highestTotalNotOuts, playerTotalNotOuts)

struct BattingStats {
  BattingMatches matches;
  Runs runs;
  StrikeRate strikeRate;
  BattingAvg battingAvg;
  HighScore highScore;
  NotOuts notOuts;
};
PF_RECORD(BattingStats, matches, runs, strikeRate, battingAvg, highScore, notOuts)

struct BowlingMatches {
  // It has the same members as BattingMatches but is a type of its own, so batting and bowling
  // figures cannot be mixed up by assignment.
  std::int32_t highestMatchesCount = 0, playerTotalMatches = 0;
};
PF_RECORD(BowlingMatches, highestMatchesCount, playerTotalMatches)
struct Wickets {
  std::int32_t highestWickets = 0, playerTotalWickets = 0;
};
PF_RECORD(Wickets, highestWickets, playerTotalWickets)
struct BowlingAvg {
  float highestbowlingAvg = 0, playerbowlingAvg = 0;
};
// Here the member spells bowling in lower case and its paired key has a capital B.
PF_RECORD(BowlingAvg, highestbowlingAvg, playerbowlingAvg)
PF_RECORD_KEYS(BowlingAvg, {"highestbowlingAvg", "highestBowlingAvg"},
               {"playerbowlingAvg", "playerBowlingAvg"})
struct Economy {
  float highestEconomy = 0, playerEconomy = 0;
};
PF_RECORD(Economy, highestEconomy, playerEconomy)

struct BowlingStats {
  BowlingMatches matches;
  Wickets wickets;
  BowlingAvg bowlingAvg;
  Economy economy;
};
PF_RECORD(BowlingStats, matches, wickets, bowlingAvg, economy)

struct Profile {
  ProfileInfo profileInfo;
  MatchStats matchStats;
  BattingStats battingStats;
  BowlingStats bowlingStats;
  // The streak stands beside the groups, not inside matchStats.
  std::int32_t winningStreak = 0;
};
PF_RECORD(Profile, profileInfo, matchStats, battingStats, bowlingStats, winningStreak)

struct ProfileData {
  // The wrapper adds one level: the streak, for example, is reached as profile.winningStreak.
  Profile profile;
};
PF_RECORD(ProfileData, profile)

// Reads the statistics record; throws engine::json::JsonError.
ProfileData ReadProfileData(std::string_view json);

}  // namespace com::tessarogames::profile::v2
