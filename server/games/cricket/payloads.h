#pragma once
// The records a cricket match sends: an innings, a played card, the toss, a ball's showdown and the
// match result. They only read what they are given.
#include <map>
#include <string>
#include <vector>

#include "server/core/json.h"
#include "server/games/cricket/rules.h"
#include "server/store/stats.h"

namespace pfserver::cricket {

struct Card {
  std::string id, code, name;
  bool batting = true;
  int level = 1;
};

struct PlayedBall {
  int innings = 1, number = 1;
  std::string batsmanId, bowlerId;
  Card bat, bowl;
  Ball ball;
  json::object inningsAfter;
};

struct Toss {
  std::string caller, heads, tails, winner, loser, text, choice;
};

// The entity id of a card played to a ball.
std::string CallId(int innings, int ball, bool batting);

json::object InningsData(const Match& match, int number);
json::object CallData(const Card& card);
json::object TossData(const Toss& toss);
// The "showdown" result of a played ball, as the tick that resolved it carried it.
json::object ShowdownRecord(const PlayedBall& played, int id);

struct MatchResult {
  std::string reason, winner, loser;  // no winner nor loser on a tie
  bool tie = false;
  std::map<std::string, Payout> payouts;  // the humans' settled match
  std::vector<std::string> playerIds;     // for the rows of a tie
};
// The "pvp_result": each player's coins and the runs they scored over the balls played.
json::object ResultRecord(const MatchResult& result, const std::vector<PlayedBall>& played);

}  // namespace pfserver::cricket
