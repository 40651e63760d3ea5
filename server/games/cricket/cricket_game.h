#pragma once
// One cricket match on the game channel: seating, toss, choice, two innings of ten-second turns with
// a card played for whoever runs out of time, the cut-scene and innings-break pauses, and the result.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/games/cricket/bot.h"
#include "server/games/cricket/payloads.h"
#include "server/games/cricket/rules.h"
#include "server/games/two_seats.h"
#include "server/store/stats.h"

namespace pfserver::cricket {

struct Services {
  // The player's twelve cards: the chosen ones they own, topped up from their other cards; nothing when
  // they have too few.
  std::function<std::optional<std::vector<Card>>(const std::string& userId,
                                                 const std::vector<std::string>& chosen)>
      deck;
  std::function<json::object(const std::string& userId)> properties;  // UserProperties
  std::function<int64_t(const std::string& userId)> rating;
  std::function<std::optional<std::map<std::string, Payout>>(const std::string& gameId,
                                                             const std::vector<PlayerMatch>&)>
      settle;
};

struct CricketSeat : SeatBase {
  std::vector<Card> deck;
  std::set<std::string> used;
  std::optional<Card> call;  // this ball's card
};

class CricketGame final : public TwoSeatGame<CricketSeat> {
 public:
  CricketGame(std::string id, GameHost& host, Scheduler& scheduler, const Content& content,
              const GameDef& game, const ConfigDef& config, Services services, uint64_t seed, bool isPrivate);
  ~CricketGame() override;

  // Seats a player chosen by matchmaking; a computer player joins at once with a deck of its own.
  void Seat(const PlayerInfo& player);

  bool IsOver() const override { return stage_ == Stage::Over; }
  bool IsIdle() const override { return stage_ == Stage::Idle; }
  std::string JoinReply(const std::string& playerId) override;
  std::optional<Refused> Action(const std::string& playerId, const json::object& payload) override;

  // For tests: where the match stands.
  const Match& match() const { return match_; }
  std::string StageName() const;

 private:
  enum class Stage { Idle, Ready, Toss, TossChoice, ChoiceShown, Calls, Showdown, Break, Over };

  bool Started() const override { return stage_ != Stage::Idle && stage_ != Stage::Ready; }
  void Quit(int seat) override { EndMatch("quit", seat); }
  void Close() override;
  std::optional<Refused> PrepareSeat(CricketSeat& seat, const json::object& payload) override;
  void StartReady() override;
  void Resync(int seat) override;
  void BroadcastState() override;

  void StartMatch();
  void OpenToss();
  std::optional<Refused> TossCalled(int seat, const std::string& call);
  std::optional<Refused> ChoiceMade(int seat, const std::string& choice);
  void StartInnings();
  void OpenCalls();
  std::optional<Refused> PlayCard(int seat, const std::string& action, const std::string& cardId,
                                  bool automatic);
  void CallsTimedOut();
  void ResolveBall();
  void AfterShowdown();
  void EndMatch(const std::string& reason, int quitter);
  void ScheduleBot(int seat);
  void BotMove(int seat);

  void AddGamePhase(wire::Tick& tick, const std::string& to);

  json::array Entities(const std::string& viewerId) const;
  std::string StatePayload(const std::string& viewerId);
  std::vector<HandCard> Unplayed(int seat, bool batting) const;
  int BattingSeat() const;
  int AverageLevel(int seat) const;

  const Content& content_;
  Services services_;
  OutcomeModel model_;
  Bot bot_;
  Rng rng_;
  Stage stage_ = Stage::Idle;
  std::string gamePhase_;
  Match match_;
  std::vector<PlayedBall> played_;
  Toss toss_;
  Countdown phaseTimer_, turnTimer_;
  Scheduler::TimerId stageTimer_ = 0;
  int64_t version_ = 0;
  int showdowns_ = 0;
};

}  // namespace pfserver::cricket
