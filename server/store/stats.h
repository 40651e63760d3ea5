#pragma once
// Player statistics and rating, card statistics and XP, and the one transaction that settles a match.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace pfserver {

struct UserProps {
  int64_t rating = 1000;
  std::string tier;
  int64_t runs = 0, games = 0, wins = 0, losses = 0, ties = 0, fours = 0, sixes = 0, ballsFaced = 0,
          ballsBowled = 0, wickets = 0;
  std::vector<int64_t> history;  // newest first: 1 won, 0 lost, 2 tied
  std::string wallet, asciiId;
  std::vector<std::string> activeDeck;
};

std::string TierOf(int64_t rating);
// The decimal codes of each character, run together ("abc" -> "979899").
std::string AsciiDigits(const std::string& text);

struct CardUse {
  std::string itemId;
  bool batting = true;
  int runs = 0;  // scored (batting) or conceded (bowling)
  bool wicket = false;
};

enum class MatchOutcome { Won, Lost, Tied };

struct PlayerMatch {
  std::string userId;
  MatchOutcome outcome = MatchOutcome::Lost;
  int runs = 0, wickets = 0, fours = 0, sixes = 0, ballsFaced = 0, ballsBowled = 0;
  std::vector<CardUse> uses;
  int64_t opponentRating = 1000;
};

struct Payout {
  int64_t coins = 0;  // signed: what the balance moved by
  int64_t stars = 0;
  int64_t bonus = 0;  // the part of a win that depends on runs
};

struct RewardRules {
  int64_t winCoins = 200, tieCoins = 100, winStars = 10, tieStars = 10, lossCoins = 100, bonusPerRun = 1;
  int64_t xpPerBall = 2, xpPerRun = 1, xpPerDot = 2, xpPerWicket = 8;
};

class Stats {
 public:
  explicit Stats(StoreContext& ctx) : ctx_(ctx) {}

  UserProps Properties(const std::string& userId);
  // Settles a finished match for its human players in one transaction: coins, stars, statistics, rating
  // and card XP. A game id settles once; a second call returns nothing and changes nothing.
  std::optional<std::map<std::string, Payout>> SettleMatch(const std::string& gameId,
                                                           const std::vector<PlayerMatch>& players,
                                                           const RewardRules& rules);

 private:
  StoreContext& ctx_;
};

}  // namespace pfserver
