/*
 * Reads a player's statistics and books the result of a finished match. SettleMatch goes through
 * the players one by one: it claims the match for the player, moves coins and stars through
 * Economy, then updates statistics, rating and card XP. It reads the old values through Properties
 * before overwriting them. All of it shares one transaction that commits after the last player.
 */
#include "server/store/stats.h"

#include <cmath>

#include "server/core/json.h"
#include "server/store/economy.h"

namespace pfserver {

// Each limit belongs to the higher tier: 1049 is "gully", 1050 is "dist".
std::string TierOf(int64_t rating) {
  if (rating < 1050) return "gully";
  if (rating < 1150) return "dist";
  if (rating < 1300) return "state";
  if (rating < 1500) return "nation";
  return "inter";
}

std::string AsciiDigits(const std::string& text) {
  std::string out;
  // The unsigned type keeps bytes above 127 positive, so no minus sign gets into the digits.
  for (unsigned char c : text) out += std::to_string(static_cast<int>(c));
  return out;
}

UserProps Stats::Properties(const std::string& userId) {
  UserProps p;
  Statement s(
      ctx_.db,
      "SELECT u.rating, u.tz_wallet, u.active_deck, u.handle, s.games, s.wins, s.losses, s.ties, s.runs, "
      "s.wickets, s.fours, s.sixes, s.balls_faced, s.balls_bowled, s.history "
      "FROM users u LEFT JOIN stats s ON s.user_id = u.id WHERE u.id = ?");
  s.Bind(1, userId);
  // An unknown user gets the defaults: rating 1000 and an empty tier.
  if (!s.Step()) return p;
  p.rating = s.Int(0);
  p.tier = TierOf(p.rating);
  p.wallet = s.Text(1);
  // Text that does not parse to an array leaves the deck empty, and entries that are not strings
  // are skipped.
  if (auto deck = json::Parse(s.Text(2)); deck && deck->is_array()) {
    for (const auto& v : deck->as_array()) {
      if (v.is_string()) p.activeDeck.emplace_back(v.as_string());
    }
  }
  p.asciiId = AsciiDigits(s.Text(3));
  p.games = s.Int(4);
  p.wins = s.Int(5);
  p.losses = s.Int(6);
  p.ties = s.Int(7);
  p.runs = s.Int(8);
  p.wickets = s.Int(9);
  p.fours = s.Int(10);
  p.sixes = s.Int(11);
  p.ballsFaced = s.Int(12);
  p.ballsBowled = s.Int(13);
  if (auto h = json::Parse(s.Text(14)); h && h->is_array()) {
    for (const auto& v : h->as_array()) {
      if (v.is_int64()) p.history.push_back(v.as_int64());
    }
  }
  return p;
}

std::optional<std::map<std::string, Payout>> Stats::SettleMatch(const std::string& gameId,
                                                                const std::vector<PlayerMatch>& players,
                                                                const RewardRules& rules) {
  Transaction tx(ctx_.db);
  Economy economy(ctx_);
  std::map<std::string, Payout> out;
  for (const auto& pm : players) {
    // The claim comes before any payment. If one player has already been settled, the method
    // leaves before Commit and pays nobody.
    if (!economy.ClaimOnce(pm.userId, "match:" + gameId)) return std::nullopt;
    LedgerNote note{5, gameId, "match", ""};
    Payout pay;
    int64_t result = 0;
    double score = 0.0;
    switch (pm.outcome) {
      case MatchOutcome::Won:
        note.description = "Won a match";
        // With the default rules, a win with 45 runs credits 200 + 45 = 245 coins.
        pay.bonus = rules.bonusPerRun * pm.runs;
        pay.coins = economy.Credit(pm.userId, "coin", rules.winCoins + pay.bonus, note).value;
        pay.stars = economy.Credit(pm.userId, "star", rules.winStars, note).value;
        result = 1;
        score = 1.0;
        break;
      case MatchOutcome::Tied:
        note.description = "Tied a match";
        pay.coins = economy.Credit(pm.userId, "coin", rules.tieCoins, note).value;
        pay.stars = economy.Credit(pm.userId, "star", rules.tieStars, note).value;
        result = 2;
        score = 0.5;
        break;
      case MatchOutcome::Lost:
        note.description = "Lost a match";
        pay.coins = economy.DebitUpTo(pm.userId, "coin", rules.lossCoins, note).value;
        break;
    }
    out[pm.userId] = pay;

    // Must come before both UPDATEs below, which need the old history and rating.
    UserProps before = Properties(pm.userId);
    std::vector<int64_t> history = before.history;
    // Newest goes first, so cutting to ten drops the oldest: a win turns 0, 1 into 1, 0, 1.
    history.insert(history.begin(), result);
    if (history.size() > 10) history.resize(10);
    json::array h;
    for (auto v : history) h.emplace_back(v);
    ctx_.db.Run(
        "UPDATE stats SET games = games + 1, wins = wins + ?, losses = losses + ?, ties = ties + ?, "
        "runs = runs + ?, wickets = wickets + ?, fours = fours + ?, sixes = sixes + ?, balls_faced = "
        "balls_faced + ?, "
        "balls_bowled = balls_bowled + ?, history = ? WHERE user_id = ?",
        result == 1 ? 1 : 0, result == 0 ? 1 : 0, result == 2 ? 1 : 0, pm.runs, pm.wickets, pm.fours,
        pm.sixes, pm.ballsFaced, pm.ballsBowled, json::Write(h), pm.userId);

    // Elo formula. Equal ratings expect 0.5, so a win brings 32 * 0.5 = 16 points. At 1000 against
    // 1400 about 0.09 is expected: a win brings 29, a loss costs 3. The rating never falls below
    // 100.
    double expected =
        1.0 / (1.0 + std::pow(10.0, static_cast<double>(pm.opponentRating - before.rating) / 400.0));
    int64_t rating = std::max<int64_t>(100, before.rating + std::lround(32.0 * (score - expected)));
    ctx_.db.Run("UPDATE users SET rating = ? WHERE id = ?", rating, pm.userId);

    for (const auto& use : pm.uses) {
      // With the default rules, batting a four earns 2 + 4 = 6 XP, bowling a dot 2 + 2 = 4 and
      // taking a wicket 2 + 8 = 10.
      int64_t xp = rules.xpPerBall;
      if (use.batting) {
        xp += rules.xpPerRun * use.runs;
      } else {
        if (use.runs == 0 && !use.wicket) xp += rules.xpPerDot;
        if (use.wicket) xp += rules.xpPerWicket;
      }
      ctx_.db.Run(
          "UPDATE items SET xp = xp + ?, uses = uses + 1, runs = runs + ?, wickets = wickets + ?, fours = "
          "fours + ?, "
          "sixes = sixes + ?, dots = dots + ? WHERE id = ? AND user_id = ?",
          xp, use.runs, use.wicket ? 1 : 0, use.runs == 4 ? 1 : 0, use.runs == 6 ? 1 : 0,
          (use.runs == 0 && !use.wicket) ? 1 : 0, use.itemId, pm.userId);
    }
  }
  tx.Commit();
  return out;
}

}  // namespace pfserver
