/*
 * Turns match records into the JSON objects sent to clients. The functions read only their
 * arguments and keep no state, so the same record gives the same object in a live tick and in a
 * resync. ShowdownRecord nests CallData and a stored InningsData snapshot, and, like ResultRecord,
 * wraps its fields through wire::Result.
 */
#include "server/games/cricket/payloads.h"

#include "server/games/wire.h"

namespace pfserver::cricket {

// Innings 2, ball 3, bowling gives c-2-3-bowl. Ball numbers start at 1.
std::string CallId(int innings, int ball, bool batting) {
  return "c-" + std::to_string(innings) + "-" + std::to_string(ball) + (batting ? "-bat" : "-bowl");
}

// After 9 balls this gives overs 1 and balls 3, while ball holds the full 9.
json::object InningsData(const Match& match, int number) {
  const Innings& in = match.InningsAt(number);
  int per = match.BallsPerInnings();
  json::object o;
  o["ball"] = in.balls;
  o["balls"] = in.balls % 6;
  o["batsman_id"] = in.batsmanId;
  o["bowler_id"] = in.bowlerId;
  o["innings"] = number;
  o["overs"] = in.balls / 6;
  o["remaining_balls"] = per - in.balls;
  // Counts balls across the match using those actually bowled in the first innings: 5 there and 3
  // now give 8.
  o["round"] = number == 1 ? in.balls : match.InningsAt(1).balls + in.balls;
  o["runs"] = in.runs;
  o["total_overs"] = match.Overs();
  o["wickets"] = in.wickets;
  return o;
}

json::object CallData(const Card& card) {
  json::object o;
  o["id"] = card.id;
  o["code"] = card.code;
  o["level"] = card.level;
  o["name"] = card.name;
  o["type"] = card.batting ? "bat" : "bowl";
  return o;
}

json::object TossData(const Toss& toss) {
  json::object o;
  o["choice"] = toss.choice;
  o["heads"] = toss.heads;
  o["tails"] = toss.tails;
  o["loser"] = toss.loser;
  o["toss"] = toss.text;
  o["winner"] = toss.winner;
  return o;
}

// Uses the innings data stored with the ball, not the live match, so replayed balls keep their own
// score.
json::object ShowdownRecord(const PlayedBall& played, int id) {
  json::object result;
  result["runs"] = played.ball.runs;
  result["result"] = played.ball.wicket ? "out" : "runs";
  result["wickets"] = played.ball.wicket ? 1 : 0;
  json::array cards;  // the bowling card first
  json::object bowlCard, batCard;
  bowlCard["id"] = played.bowlerId;
  bowlCard["card"] = CallData(played.bowl);
  batCard["id"] = played.batsmanId;
  batCard["card"] = CallData(played.bat);
  cards.emplace_back(std::move(bowlCard));
  cards.emplace_back(std::move(batCard));
  json::object data;
  data["innings"] = played.inningsAfter;
  data["result"] = std::move(result);
  data["cards"] = std::move(cards);
  wire::ResultFields f;
  f.id = id;
  f.data = std::move(data);
  return wire::Result(std::move(f));
}

// Combines the payouts with scores summed from the played balls. A player without a payout, such
// as a computer player, shows 0 coins.
json::object ResultRecord(const MatchResult& r, const std::vector<PlayedBall>& played) {
  auto coins = [&](const std::string& id) {
    auto it = r.payouts.find(id);
    return it != r.payouts.end() ? it->second.coins : 0;
  };
  auto score = [&](const std::string& id) {
    int runs = 0;
    for (const auto& b : played) {
      if (b.batsmanId == id) runs += b.ball.runs;
    }
    return std::to_string(runs);
  };

  json::array paid, rewards, tieRows;
  if (r.tie) {
    // A tie lists both players' rows and leaves paid, rewards, winner and loser unfilled.
    for (const auto& id : r.playerIds) tieRows.emplace_back(wire::ResultRow(id, coins(id), score(id)));
  } else {
    // Bet and reward entries appear only for a player who has a payout, so a beaten computer
    // player adds no bet.
    if (r.payouts.count(r.loser)) {
      json::object bet;
      bet["Id"] = r.loser;
      bet["amount"] = coins(r.loser);
      paid.emplace_back(std::move(bet));
    }
    if (auto won = r.payouts.find(r.winner); won != r.payouts.end()) {
      json::object reward;
      reward["id"] = r.winner;
      // The reward carries the bonus alone; the winner's row below carries coins.
      reward["amount"] = won->second.bonus;
      json::object coin;
      coin["type"] = 0;
      coin["price"] = 0;
      coin["name"] = "Coins";
      coin["id"] = "coin";
      coin["code"] = "coin";
      coin["currency"] = "CHIP";
      reward["item"] = std::move(coin);
      rewards.emplace_back(std::move(reward));
    }
  }
  wire::ResultFields f;
  f.id = 1;
  if (!r.tie) {
    f.winner = wire::ResultRow(r.winner, coins(r.winner), score(r.winner));
    f.loser = wire::ResultRow(r.loser, coins(r.loser), score(r.loser));
  }
  f.paid = std::move(paid);
  f.rewards = std::move(rewards);
  f.tie = std::move(tieRows);
  f.reason = r.reason;
  f.status = r.tie ? "tie" : "win";
  return wire::Result(std::move(f));
}

}  // namespace pfserver::cricket
