/*
 * Runs a series of rounds as a chain of stages driven by timers and marks. StartReady counts down
 * to StartRound, which opens a turn; each accepted mark opens the other seat's turn or ends the
 * round, and a pause then leads to the next round. Players, the turn timeout and the bot all go
 * through Mark, so one set of checks guards the board. Stage, current seat and round number are
 * shared by the callbacks, and clients follow through ticks, with full states for catching up.
 */
#include "server/games/tictactoe/tictactoe_game.h"

namespace pfserver::tictactoe {

// The board takes its size from variant_, which works because variant_ is declared before board_.
// Without a variant it is 3 by 3 with three in a line.
TicTacToeGame::TicTacToeGame(std::string id, GameHost& host, Scheduler& scheduler, const GameDef& game,
                             const ConfigDef& config, uint64_t seed, bool isPrivate)
    : TwoSeatGame(std::move(id), host, scheduler, game, config, isPrivate),
      variant_(game.Variant(config.variant)),
      rng_(seed),
      board_(variant_ ? variant_->size : 3, variant_ ? variant_->line : 3) {}

TicTacToeGame::~TicTacToeGame() = default;

void TicTacToeGame::Seat(const PlayerInfo& player) { AddSeat(player); }

std::string TicTacToeGame::JoinReply(const std::string& playerId) {
  auto config = wire::Config(config_.id, game_.name, private_, {"x", "o"}, config_.ante);
  int s = SeatOf(playerId);
  // Only seat 1 maps to "o", so someone without a seat is told "x" here.
  std::vector<std::string> roles{s == 1 ? "o" : "x"};
  return wire::JoinReply(config, roles, StatePayload());
}

void TicTacToeGame::AnnounceSeat(wire::Tick& tick, int seat) {
  json::object role;
  role["Id"] = seats_[seat].info.id;
  role["Name"] = std::string(1, RoleOf(seat));
  role["Position"] = seat;
  tick.Add("players", "role", "set", role);
}

void TicTacToeGame::StartReady() {
  stage_ = Stage::Ready;
  timers_.Cancel(joinTimer_);
  wire::Tick tick(Now());
  AddPhase(tick, "ready");
  Broadcast("tick", tick.Payload());
  StartCountdown(countdown_, "phase", "ready", Seconds("ready_seconds", 3), [this] { StartRound(); });
}

void TicTacToeGame::StartRound() {
  ++round_;
  stage_ = Stage::Playing;
  // A fresh board of the same size and line length drops the last round's marks; the pawn list
  // must be emptied with it, as both are sent in the state.
  board_ = Board(board_.size(), board_.line());
  pawns_.clear();
  // The first game starts with x; after that the players take turns to begin.
  starter_ = round_ == 1 ? 0 : 1 - starter_;
  wire::Tick tick(Now());
  AddPhase(tick, "game");
  json::object variant;
  variant["variant"] = variant_ ? variant_->code : "classic";
  tick.Add("entities", "variant", "set", wire::EntityBody("d-variant", "variant", "", variant));
  json::object scores;
  scores["Scores"] = Scores();
  tick.Add("scores", "scores", "set", scores);
  Broadcast("tick", tick.Payload());
  OpenTurn(starter_);
}

void TicTacToeGame::OpenTurn(int seat) {
  // Set before the state goes out, because StatePayload reads the current turn from it.
  current_ = seat;
  const std::string& id = seats_[seat].info.id;
  wire::Tick tick(Now());
  json::object turn;
  turn["Id"] = id;
  turn["PlayerId"] = id;
  tick.Add("turns", "current_turn", "set", turn);
  json::object players;
  players["Ids"] = json::ToArray({id});
  tick.Add("turns", "players", "set", players);
  json::object actions;
  actions["Actions"] = json::ToArray({"mark"});
  actions["Id"] = id;
  tick.Add("turns", "actions", "set", actions);
  Broadcast("tick", tick.Payload());
  // The board opens its cells from the state's current turn.
  BroadcastState();
  // When time runs out, a random empty cell is marked for the seat, which also passes the turn on.
  StartCountdown(countdown_, "turn", id, Seconds("turn_seconds", 15), [this, seat] {
    auto empty = board_.EmptyCells();
    if (!empty.empty())
      Mark(seat, empty[static_cast<size_t>(rng_.Uniform(0, static_cast<int>(empty.size()) - 1))]);
  });
  if (seats_[seat].info.bot) {
    int think = rng_.Uniform(static_cast<int>(game_.Timing("bot_think_min_ms", 800)),
                             static_cast<int>(game_.Timing("bot_think_max_ms", 2000)));
    // The callback compares this copy with the round at the time it fires: the turn or the round
    // may have moved on while the bot was thinking, and its move is then dropped.
    int expectedRound = round_;
    timers_.After(think, [this, seat, expectedRound] {
      if (stage_ == Stage::Playing && current_ == seat && round_ == expectedRound)
        Mark(seat, ChooseCell(board_, RoleOf(seat), rng_));
    });
  }
}

std::optional<Refused> TicTacToeGame::Action(const std::string& playerId, const json::object& payload) {
  int s = SeatOf(playerId);
  if (s < 0 || !seats_[s].joined) return Refused{"not_in_game", "You are not playing in this game"};
  if (json::Str(payload, "action") != "mark") return Refused{"invalid_action", "Unknown action"};
  auto it = payload.find("cell");
  // The number must be a JSON integer; the text "4" is refused.
  if (it == payload.end() || !it->value().is_int64())
    return Refused{"invalid_cell", "A mark needs a cell number"};
  int64_t cell = it->value().as_int64();
  // Checked while still 64 bits wide, since 4294967296 cut down to an int could turn into cell 0.
  // The limit is coarse: on a 3 by 3 board, cell 9 passes here and Mark refuses it.
  if (cell < 0 || cell > 1000) return Refused{"invalid_cell", "No such cell"};
  return Mark(s, static_cast<int>(cell));
}

// The checks come before any change, so a refused mark leaves the turn and its countdown as they
// were.
std::optional<Refused> TicTacToeGame::Mark(int seat, int cell) {
  if (stage_ != Stage::Playing || current_ != seat) return Refused{"not_your_turn", "Wait for your turn"};
  if (!board_.Valid(cell)) return Refused{"invalid_cell", "No such cell"};
  if (!board_.Place(cell, RoleOf(seat))) return Refused{"cell_taken", "That cell is taken"};
  StopCountdown(countdown_);
  // The count is taken before the pawn is stored: the third mark of round 2 gets "p-2-3".
  Pawn pawn{"p-" + std::to_string(round_) + "-" + std::to_string(pawns_.size() + 1), RoleOf(seat), cell};
  pawns_.push_back(pawn);
  wire::Tick tick(Now());
  json::object data;
  data["role"] = std::string(1, pawn.role);
  data["cell"] = cell;
  tick.Add("entities", "pawn", "set", wire::EntityBody(pawn.id, "pawn", "", data));
  json::object mark;
  mark["cell"] = cell;
  mark["pawn_id"] = pawn.id;
  mark["role"] = std::string(1, pawn.role);
  tick.Add("game", "event", "mark", mark);
  Broadcast("tick", tick.Payload());
  // The win is tested before the full board, because the mark that fills the last cell can also
  // complete a line.
  if (auto line = board_.WinningLine(cell)) {
    EndRound(seat, *line);
  } else if (board_.Full()) {
    EndRound(-1, {});
  } else {
    OpenTurn(1 - seat);
  }
  return std::nullopt;
}

// A winner of -1 means a tie and comes with an empty path. Leaving the Playing stage first makes
// Mark refuse anything that arrives late.
void TicTacToeGame::EndRound(int winner, const std::vector<int>& path) {
  stage_ = Stage::GameOver;
  current_ = -1;
  wire::Tick tick(Now());
  if (winner >= 0) {
    // Raised before the score list and the result rows are built, so both carry the new total.
    seats_[winner].wins += 1;
    json::object win;
    json::array cells;
    for (int c : path) cells.emplace_back(c);
    win["path"] = std::move(cells);
    win["player_id"] = seats_[winner].info.id;
    tick.Add("game", "event", "tic_tac_toe", win);
    json::object score;
    score["Id"] = "s-" + seats_[winner].info.id;
    score["PlayerId"] = seats_[winner].info.id;
    score["Score"] = seats_[winner].wins;
    // The step by which the score rose, while "Score" is the total after it.
    score["Value"] = 1;
    tick.Add("scores", "score", "incr", score);
  }
  json::object scores;
  scores["Scores"] = Scores();
  tick.Add("scores", "scores", "set", scores);
  int loser = winner >= 0 ? 1 - winner : -1;
  auto row = [&](int s) { return wire::ResultRow(seats_[s].info.id, 0, std::to_string(seats_[s].wins)); };
  wire::ResultFields result;
  result.id = round_;
  if (winner >= 0) {
    result.winner = row(winner);
    result.loser = row(loser);
  } else {
    result.tie.emplace_back(row(0));
    result.tie.emplace_back(row(1));
  }
  result.reason = "game_over";
  result.status = winner >= 0 ? "win" : "tie";
  tick.Add("results", "pvp_result", "set", wire::Result(std::move(result)));
  AddPhase(tick, "game_over");
  Broadcast("tick", tick.Payload());
  // The result stays up for this pause before the countdown to the next round begins; both waits
  // end in StartRound unless the series is ended first.
  stageTimer_ = timers_.After(Ms("game_over_seconds", 3), [this] {
    stage_ = Stage::Between;
    wire::Tick between(Now());
    AddPhase(between, "between_games");
    Broadcast("tick", between.Payload());
    StartCountdown(countdown_, "phase", "between_games", Seconds("between_games_seconds", 10),
                   [this] { StartRound(); });
  });
}

void TicTacToeGame::EndSeries(int leaver, bool quit) {
  // A second call does nothing, so the leave is announced and a win is awarded at most once.
  if (stage_ == Stage::Over) return;
  StopCountdown(countdown_);
  // Drops the bot's pending move and the pause after a result, which would otherwise act on an
  // ended series.
  timers_.CancelAll();
  // The branches below depend on the stage the player left in, which the next line overwrites.
  Stage was = stage_;
  stage_ = Stage::Over;
  wire::Tick tick(Now());
  json::object left;
  left["Id"] = seats_[leaver].info.id;
  left["Position"] = leaver;
  tick.Add("players", "player", "leave", left);
  // Quitting in mid-round gives the round to the other seat. Leaving at another stage changes no
  // score.
  if (quit && was == Stage::Playing) {
    int winner = 1 - leaver;
    seats_[winner].wins += 1;
    wire::ResultFields result;
    result.id = round_;
    result.winner = wire::ResultRow(seats_[winner].info.id, 0, std::to_string(seats_[winner].wins));
    result.loser = wire::ResultRow(seats_[leaver].info.id, 0, std::to_string(seats_[leaver].wins));
    result.reason = "quit";
    result.status = "win";
    tick.Add("results", "pvp_result", "set", wire::Result(std::move(result)));
    AddPhase(tick, "game_over");
  } else if (was == Stage::Between || was == Stage::GameOver) {
    // No rematch without the other player: the room falls back to waiting.
    AddPhase(tick, "idle");
  }
  Broadcast("tick", tick.Payload());
  // Comes last, after the closing tick, because the host may drop the game once it is told.
  host_.Finished(id_);
}

// Ends the game without a tick or a call to the host, unlike EndSeries.
void TicTacToeGame::Close() {
  StopCountdown(countdown_);
  stage_ = Stage::Over;
}

// Sends one player the full state first, then a tick with the phase and, during a round, the open
// turn and the time left on it.
void TicTacToeGame::Resync(int seat) {
  const std::string& id = seats_[seat].info.id;
  ToPlayer(id, "state", StatePayload());
  wire::Tick tick(Now());
  tick.Add("phases", "phase", "set", wire::Phase("", phase_));
  if (stage_ == Stage::Playing && current_ >= 0) {
    json::object turn;
    turn["Id"] = seats_[current_].info.id;
    turn["PlayerId"] = seats_[current_].info.id;
    tick.Add("turns", "current_turn", "set", turn);
    if (countdown_.active)
      tick.Add("timers", countdown_.kind, "set", wire::TimerSet(countdown_.id, countdown_.remaining));
  }
  ToPlayer(id, "tick", tick.Payload());
}

json::array TicTacToeGame::Scores() const {
  json::array a;
  for (const auto& s : seats_) {
    json::object item;
    item["Id"] = "s-" + s.info.id;
    item["PlayerId"] = s.info.id;
    item["Score"] = std::to_string(s.wins);
    item["IntScore"] = std::to_string(s.wins);
    a.emplace_back(std::move(item));
  }
  return a;
}

// Lists the variant, the board text and then the round's pawns in the order they were played.
// EntityRow takes the kind as its third argument, where EntityBody takes it second.
json::array TicTacToeGame::Entities() const {
  json::array rows;
  json::object variant;
  variant["variant"] = variant_ ? variant_->code : "classic";
  rows.emplace_back(wire::EntityRow("d-variant", "", "variant", variant));
  json::object board;
  board["data"] = board_.Text();
  rows.emplace_back(wire::EntityRow("d-board", "", "board", board));
  for (const auto& p : pawns_) {
    json::object data;
    data["role"] = std::string(1, p.role);
    data["cell"] = p.cell;
    rows.emplace_back(wire::EntityRow(p.id, "", "pawn", data));
  }
  return rows;
}

std::string TicTacToeGame::StatePayload() {
  wire::StateFields f;
  f.id = id_;
  f.phase = phase_;
  f.currentTurn = current_ >= 0 ? seats_[current_].info.id : "";
  f.turnState = current_ >= 0 ? "open" : "";
  for (size_t i = 0; i < seats_.size(); ++i) {
    // An empty seat is left out of players, seating and roles, though Scores lists both seats.
    if (!seats_[i].joined) continue;
    f.players.push_back(seats_[i].info);
    f.seating.emplace_back(seats_[i].info.id, static_cast<int>(i));
    f.roles.emplace_back(seats_[i].info.id, std::string(1, RoleOf(static_cast<int>(i))));
  }
  f.scores = Scores();
  // Each payload built gets a higher version, including those for a join reply or a single player,
  // so one client can see gaps in the numbers.
  f.version = ++version_;
  return wire::State(Entities(), f);
}

void TicTacToeGame::BroadcastState() { Broadcast("state", StatePayload()); }

}  // namespace pfserver::tictactoe
