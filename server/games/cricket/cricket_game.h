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
#include "server/games/cricket/rules.h"
#include "server/games/game.h"
#include "server/store/stats.h"

namespace pfserver::cricket {

struct Card {
  std::string id, code, name;
  bool batting = true;
  int level = 1;
};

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

class CricketGame final : public Game {
 public:
  CricketGame(std::string id, GameHost& host, Scheduler& scheduler, const Content& content,
              const GameDef& game, const ConfigDef& config, Services services, uint64_t seed, bool isPrivate);
  ~CricketGame() override;

  // Seats a player chosen by matchmaking; a computer player joins at once with a deck of its own.
  void Seat(const PlayerInfo& player);

  bool IsPrivate() const override { return private_; }
  bool IsSeated(const std::string& playerId) const override { return SeatOf(playerId) >= 0; }
  bool HasFreeSeat() const override { return seats_.size() < 2; }
  bool IsOver() const override { return stage_ == Stage::Over; }
  bool IsIdle() const override { return stage_ == Stage::Idle; }
  std::string JoinReply(const std::string& playerId) override;
  std::optional<Refused> Join(const PlayerInfo& player, const json::object& payload) override;
  std::optional<Refused> Action(const std::string& playerId, const json::object& payload) override;
  void Leave(const std::string& playerId) override;
  void Disconnected(const std::string& playerId) override;
  void Reconnected(const std::string& playerId) override;
  void Abandon() override;
  std::vector<std::string> PlayerIds() const override;

  // For tests: where the match stands.
  const Match& match() const { return match_; }
  std::string StageName() const;

 private:
  enum class Stage { Idle, Ready, Toss, TossChoice, ChoiceShown, Calls, Showdown, Break, Over };

  struct SeatState {
    PlayerInfo info;
    bool joined = false, connected = true;
    std::vector<Card> deck;
    std::set<std::string> used;
    std::optional<Card> call;  // this ball's card
    Scheduler::TimerId reconnectTimer = 0;
  };

  struct PlayedBall {
    int innings = 1, number = 1;
    std::string batsmanId, bowlerId;
    Card bat, bowl;
    Ball ball;
    json::object inningsAfter;
  };

  struct Countdown {
    std::string kind, id;
    int remaining = 0;
    Scheduler::TimerId timer = 0;
    bool active = false;
    std::function<void()> done;
  };

  int SeatOf(const std::string& playerId) const;
  int Other(int seat) const { return 1 - seat; }
  // The "showdown" result of a played ball, as the tick that resolved it carried it.
  json::object ShowdownRecord(const PlayedBall& played, int id) const;
  int64_t Ms(const char* key, int64_t fallbackSeconds) const;

  void TakeDeck(SeatState& seat, const std::vector<std::string>& chosen);
  void AnnounceJoin();
  void StartReady();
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
  void Resync(int seat);
  void ScheduleBot(int seat);
  void BotMove(int seat);

  void StartCountdown(Countdown& c, const std::string& kind, const std::string& id, int seconds,
                      std::function<void()> done);
  void StepCountdown(Countdown& c);
  void StopCountdown(Countdown& c);

  void AddPhase(wire::Tick& tick, const std::string& to);
  void AddGamePhase(wire::Tick& tick, const std::string& to);
  void BroadcastState();

  json::object InningsData(int number) const;
  json::object CallData(const Card& card) const;
  json::object TossData() const;
  json::array Entities(const std::string& viewerId) const;
  std::string StatePayload(const std::string& viewerId);
  std::vector<HandCard> Unplayed(int seat, bool batting) const;
  int BattingSeat() const;
  int AverageLevel(int seat) const;

  const Content& content_;
  const GameDef& game_;
  const ConfigDef& config_;
  Services services_;
  OutcomeModel model_;
  Bot bot_;
  Rng rng_;
  bool private_;
  Stage stage_ = Stage::Idle;
  std::string phase_ = "idle", gamePhase_;
  std::vector<SeatState> seats_;
  Match match_;
  std::vector<PlayedBall> played_;
  std::string tossCaller, tossHeads, tossTails, tossWinner, tossLoser, tossText, tossChoice;
  Countdown phaseTimer_, turnTimer_;
  Scheduler::TimerId stageTimer_ = 0, joinTimer_ = 0;
  int64_t version_ = 0;
  int showdowns_ = 0;
};

}  // namespace pfserver::cricket
