#pragma once
// A series of tic-tac-toe games between two players: fifteen-second turns, a mark made for whoever runs
// out of time, marks refused off turn or on a taken cell, and a rematch after each result.
#include <optional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/games/tictactoe/board.h"
#include "server/games/two_seats.h"

namespace pfserver::tictactoe {

struct TicTacToeSeat : SeatBase {
  int wins = 0;
};

class TicTacToeGame final : public TwoSeatGame<TicTacToeSeat> {
 public:
  TicTacToeGame(std::string id, GameHost& host, Scheduler& scheduler, const GameDef& game,
                const ConfigDef& config, uint64_t seed, bool isPrivate);
  ~TicTacToeGame() override;

  void Seat(const PlayerInfo& player);

  bool IsOver() const override { return stage_ == Stage::Over; }
  bool IsIdle() const override { return stage_ == Stage::Idle; }
  std::string JoinReply(const std::string& playerId) override;
  std::optional<Refused> Action(const std::string& playerId, const json::object& payload) override;

  const Board& board() const { return board_; }
  int Round() const { return round_; }
  std::string CurrentPlayer() const { return current_ >= 0 ? seats_[current_].info.id : ""; }

 private:
  enum class Stage { Idle, Ready, Playing, GameOver, Between, Over };
  struct Pawn {
    std::string id;
    char role;
    int cell;
  };

  static char RoleOf(int seat) { return seat == 0 ? 'x' : 'o'; }

  bool Started() const override { return stage_ != Stage::Idle && stage_ != Stage::Ready; }
  void Quit(int seat) override { EndSeries(seat, true); }
  void Close() override;
  void AnnounceSeat(wire::Tick& tick, int seat) override;
  void StartReady() override;
  void Resync(int seat) override;
  void BroadcastState() override;
  void StartRound();
  void OpenTurn(int seat);
  std::optional<Refused> Mark(int seat, int cell);
  void EndRound(int winner, const std::vector<int>& path);
  void EndSeries(int leaver, bool quit);
  json::array Scores() const;
  json::array Entities() const;
  std::string StatePayload();

  const VariantDef* variant_;
  Rng rng_;
  Stage stage_ = Stage::Idle;
  Board board_;
  std::vector<Pawn> pawns_;
  int round_ = 0, current_ = -1, starter_ = 0;
  int64_t version_ = 0;
  Scheduler::TimerId stageTimer_ = 0;
  // The one countdown that runs at a time: a turn or a phase.
  Countdown countdown_;
};

}  // namespace pfserver::tictactoe
