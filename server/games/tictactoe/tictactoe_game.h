#pragma once
// A series of tic-tac-toe games between two players: fifteen-second turns, a mark made for whoever runs
// out of time, marks refused off turn or on a taken cell, and a rematch after each result.
#include <optional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/games/game.h"
#include "server/games/tictactoe/board.h"

namespace pfserver::tictactoe {

class TicTacToeGame final : public Game {
 public:
  TicTacToeGame(std::string id, GameHost& host, Scheduler& scheduler, const GameDef& game,
                const ConfigDef& config, uint64_t seed, bool isPrivate);
  ~TicTacToeGame() override;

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

  const Board& board() const { return board_; }
  int Round() const { return round_; }
  std::string CurrentPlayer() const { return current_ >= 0 ? seats_[current_].info.id : ""; }

 private:
  enum class Stage { Idle, Ready, Playing, GameOver, Between, Over };
  struct SeatState {
    PlayerInfo info;
    bool joined = false, connected = true;
    int wins = 0;
    Scheduler::TimerId reconnectTimer = 0;
  };
  struct Pawn {
    std::string id;
    char role;
    int cell;
  };

  int SeatOf(const std::string& playerId) const;
  static char RoleOf(int seat) { return seat == 0 ? 'x' : 'o'; }
  int64_t Ms(const char* key, int64_t fallbackSeconds) const {
    return game_.Timing(key, fallbackSeconds) * 1000;
  }

  void StartReady();
  void StartRound();
  void OpenTurn(int seat);
  std::optional<Refused> Mark(int seat, int cell);
  void EndRound(int winner, const std::vector<int>& path);
  void EndSeries(int leaver, bool quit);
  void Resync(int seat);
  void AddPhase(wire::Tick& tick, const std::string& to);
  json::array Scores() const;
  json::array Entities() const;
  std::string StatePayload();
  void BroadcastState();
  void StartTimer(const std::string& kind, const std::string& id, int seconds, std::function<void()> done);
  void StepTimer();
  void StopTimer();

  const GameDef& game_;
  const ConfigDef& config_;
  const VariantDef* variant_;
  Rng rng_;
  bool private_;
  Stage stage_ = Stage::Idle;
  std::string phase_ = "idle";
  std::vector<SeatState> seats_;
  Board board_;
  std::vector<Pawn> pawns_;
  int round_ = 0, current_ = -1, starter_ = 0;
  int64_t version_ = 0;
  Scheduler::TimerId joinTimer_ = 0, stageTimer_ = 0;
  // The one countdown that runs at a time: a turn or a phase.
  struct {
    std::string kind, id;
    int remaining = 0;
    bool active = false;
    Scheduler::TimerId timer = 0;
    std::function<void()> done;
  } countdown_;
};

}  // namespace pfserver::tictactoe
