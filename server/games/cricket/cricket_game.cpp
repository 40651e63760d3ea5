#include "server/games/cricket/cricket_game.h"

#include <algorithm>

#include "server/rest/records.h"

namespace pfserver::cricket {
namespace {

constexpr const char* kParallel = "parallel";

std::string CallId(int innings, int ball, bool batting) {
  return "c-" + std::to_string(innings) + "-" + std::to_string(ball) + (batting ? "-bat" : "-bowl");
}

}  // namespace

CricketGame::CricketGame(std::string id, GameHost& host, Scheduler& scheduler, const Content& content,
                         const GameDef& game, const ConfigDef& config, Services services, uint64_t seed,
                         bool isPrivate)
    : Game(std::move(id), host, scheduler),
      content_(content),
      game_(game),
      config_(config),
      services_(std::move(services)),
      model_(content),
      bot_(model_, content),
      rng_(seed),
      private_(isPrivate),
      match_(game.Variant(config.variant) ? game.Variant(config.variant)->overs : 1) {
  // A friends' room waits longer for the friend than a random match waits for a matched player.
  int64_t wait = private_ ? 600000 : Ms("join_wait_seconds", 30);
  joinTimer_ = timers_.After(wait, [this] {
    if (stage_ == Stage::Idle) Abandon();
  });
}

CricketGame::~CricketGame() = default;

int64_t CricketGame::Ms(const char* key, int64_t fallbackSeconds) const {
  return game_.Timing(key, fallbackSeconds) * 1000;
}

int CricketGame::SeatOf(const std::string& playerId) const {
  for (size_t i = 0; i < seats_.size(); ++i) {
    if (seats_[i].info.id == playerId) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> CricketGame::PlayerIds() const {
  std::vector<std::string> ids;
  ids.reserve(seats_.size());
  for (const auto& s : seats_) ids.push_back(s.info.id);
  return ids;
}

std::string CricketGame::StageName() const {
  static const char* kNames[] = {"idle",  "ready",    "toss",  "toss_choice", "choice_shown",
                                 "calls", "showdown", "break", "over"};
  return kNames[static_cast<int>(stage_)];
}

int CricketGame::BattingSeat() const { return SeatOf(match_.Current().batsmanId); }

int CricketGame::AverageLevel(int seat) const {
  const auto& deck = seats_[seat].deck;
  if (deck.empty()) return 1;
  int total = 0;
  for (const auto& c : deck) total += c.level;
  return std::clamp(static_cast<int>(std::lround(static_cast<double>(total) / deck.size())), 1, 5);
}

void CricketGame::Seat(const PlayerInfo& player) {
  if (SeatOf(player.id) >= 0 || seats_.size() >= 2) return;
  SeatState seat;
  seat.info = player;
  if (player.bot) {
    std::vector<const CardDef*> bats, bowls;
    for (const auto& c : content_.cards) (c.batting() ? bats : bowls).push_back(&c);
    for (auto* pool : {&bats, &bowls}) {
      for (size_t i = pool->size(); i > 1; --i)
        std::swap((*pool)[i - 1], (*pool)[rng_.Uniform(0, static_cast<int>(i) - 1)]);
      for (size_t i = 0; i < std::min<size_t>(6, pool->size()); ++i) {
        const CardDef* c = (*pool)[i];
        seat.deck.push_back(Card{"bot-" + c->code, c->code, c->name, c->batting(), 1});
      }
    }
    seat.joined = true;
  }
  seats_.push_back(std::move(seat));
}

std::string CricketGame::JoinReply(const std::string& playerId) {
  auto config = wire::Config(config_.id, game_.name, private_, {"batsman", "bowler"}, config_.ante);
  return wire::JoinReply(config, {"player"}, StatePayload(playerId));
}

void CricketGame::TakeDeck(SeatState& seat, const std::vector<std::string>& chosen) {
  if (auto deck = services_.deck(seat.info.id, chosen)) seat.deck = *deck;
}

std::optional<Refused> CricketGame::Join(const PlayerInfo& player, const json::object& payload) {
  int s = SeatOf(player.id);
  if (s < 0) {
    if (!private_ || !HasFreeSeat() || stage_ != Stage::Idle) return Refused{"room_full", "join crashed"};
    SeatState seat;
    seat.info = player;
    seats_.push_back(std::move(seat));
    s = static_cast<int>(seats_.size()) - 1;
  }
  SeatState& seat = seats_[s];
  seat.connected = true;
  if (seat.joined) {
    Resync(s);
    return std::nullopt;
  }
  std::vector<std::string> chosen;
  if (const json::object* data = json::Obj(payload, "data")) chosen = json::StrList(*data, "cards");
  TakeDeck(seat, chosen);
  if (seat.deck.empty()) return Refused{"invalid_deck", "You need six batting and six bowling cards"};
  seat.info = player;
  seat.joined = true;
  AnnounceJoin();
  if (seats_.size() == 2 && seats_[0].joined && seats_[1].joined) StartReady();
  return std::nullopt;
}

void CricketGame::AnnounceJoin() {
  // Every seated player is announced, so that the one who joins second also learns of the first.
  wire::Tick tick(Now());
  for (size_t i = 0; i < seats_.size(); ++i) {
    if (!seats_[i].joined) continue;
    json::object body;
    body["Player"] = wire::Player(seats_[i].info);
    body["Position"] = static_cast<int>(i);
    tick.Add("players", "player", "join", body);
  }
  Broadcast("tick", tick.Payload());
  BroadcastState();
}

void CricketGame::BroadcastState() {
  // The public view: no hands and no card that has not been revealed.
  Broadcast("state", StatePayload(""));
}

void CricketGame::StartReady() {
  stage_ = Stage::Ready;
  timers_.Cancel(joinTimer_);
  for (size_t i = 0; i < seats_.size(); ++i) {
    if (!seats_[i].info.bot) continue;
    int level = AverageLevel(Other(static_cast<int>(i)));
    for (auto& c : seats_[i].deck) c.level = level;
  }
  wire::Tick tick(Now());
  AddPhase(tick, "ready");
  json::array players;
  for (const auto& seat : seats_) {
    auto best = [&](bool batting) -> json::object {
      const Card* pick = nullptr;
      for (const auto& c : seat.deck) {
        if (c.batting == batting && (!pick || c.level > pick->level)) pick = &c;
      }
      const CardDef* def = pick ? content_.Card(pick->code) : nullptr;
      return def ? records::CardItem(*def, pick->id, pick->level) : json::object();
    };
    json::array cards;
    cards.emplace_back(best(true));
    cards.emplace_back(best(false));
    json::object p;
    p["id"] = seat.info.id;
    p["cards"] = std::move(cards);
    p["properties"] = seat.info.bot ? records::Properties(UserProps{1000, TierOf(1000)})
                                    : services_.properties(seat.info.id);
    players.emplace_back(std::move(p));
  }
  json::object bestCards;
  bestCards["players"] = std::move(players);
  tick.Add("game", "event", "best_cards", bestCards);
  Broadcast("tick", tick.Payload());
  BroadcastState();
  StartCountdown(phaseTimer_, "phase", "ready", static_cast<int>(game_.Timing("ready_seconds", 5)),
                 [this] { StartMatch(); });
}

void CricketGame::StartMatch() {
  stage_ = Stage::Toss;
  wire::Tick tick(Now());
  AddPhase(tick, "game");
  const VariantDef* variant = game_.Variant(config_.variant);
  json::object var;
  var["code"] = variant ? variant->code : "classic";
  var["overs"] = match_.Overs();
  tick.Add("entities", "variant", "set", wire::EntityBody("d-var", "variant", "", var));
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData()));
  AddGamePhase(tick, "toss");
  Broadcast("tick", tick.Payload());
  for (const auto& seat : seats_) {
    json::array ids;
    for (const auto& c : seat.deck) ids.emplace_back(c.id);
    json::object hand;
    hand["cards"] = std::move(ids);
    wire::Tick own(Now());
    own.Add("entities", "hand", "set", wire::EntityBody("h-" + seat.info.id, "hand", "", hand));
    ToPlayer(seat.info.id, "tick", own.Payload());
  }
  OpenToss();
}

void CricketGame::OpenToss() {
  // The player who joined second calls the toss.
  tossCaller = seats_[1].info.id;
  wire::Tick tick(Now());
  json::object actions;
  actions["Actions"] = json::ToArray({"heads", "tails"});
  actions["Id"] = tossCaller;
  tick.Add("turns", "actions", "set", actions);
  Broadcast("tick", tick.Payload());
  StartCountdown(turnTimer_, "turn", tossCaller, static_cast<int>(game_.Timing("turn_seconds", 10)),
                 [this] { TossCalled(1, rng_.Uniform(0, 1) ? "heads" : "tails"); });
  ScheduleBot(1);
}

std::optional<Refused> CricketGame::TossCalled(int seat, const std::string& call) {
  if (stage_ != Stage::Toss || seats_[seat].info.id != tossCaller)
    return Refused{"not_your_turn", "It is not your call"};
  if (call != "heads" && call != "tails") return Refused{"invalid_action", "Call heads or tails"};
  StopCountdown(turnTimer_);
  const std::string& other = seats_[Other(seat)].info.id;
  tossHeads = call == "heads" ? tossCaller : other;
  tossTails = call == "heads" ? other : tossCaller;
  bool headsUp = rng_.Uniform(0, 1) == 0;
  tossText = headsUp ? "Heads" : "Tails";
  tossWinner = headsUp ? tossHeads : tossTails;
  tossLoser = headsUp ? tossTails : tossHeads;
  stage_ = Stage::TossChoice;
  wire::Tick tick(Now());
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData()));
  AddGamePhase(tick, "toss_result");
  json::object actions;
  actions["Actions"] = json::ToArray({"bat_first", "bowl_first"});
  actions["Id"] = tossWinner;
  tick.Add("turns", "actions", "set", actions);
  Broadcast("tick", tick.Payload());
  int winnerSeat = SeatOf(tossWinner);
  StartCountdown(turnTimer_, "turn", tossWinner, static_cast<int>(game_.Timing("turn_seconds", 10)),
                 [this, winnerSeat] { ChoiceMade(winnerSeat, "bat_first"); });
  ScheduleBot(winnerSeat);
  return std::nullopt;
}

std::optional<Refused> CricketGame::ChoiceMade(int seat, const std::string& choice) {
  if (stage_ != Stage::TossChoice || seats_[seat].info.id != tossWinner)
    return Refused{"not_your_turn", "The toss winner chooses"};
  if (choice != "bat_first" && choice != "bowl_first")
    return Refused{"invalid_action", "Choose to bat or to bowl first"};
  StopCountdown(turnTimer_);
  tossChoice = choice;
  if (choice == "bat_first") {
    match_.Start(tossWinner, tossLoser);
  } else {
    match_.Start(tossLoser, tossWinner);
  }
  stage_ = Stage::ChoiceShown;
  wire::Tick tick(Now());
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData()));
  AddGamePhase(tick, "toss_choice");
  Broadcast("tick", tick.Payload());
  stageTimer_ = timers_.After(Ms("toss_choice_seconds", 3), [this] { StartInnings(); });
  return std::nullopt;
}

void CricketGame::StartInnings() {
  int n = match_.CurrentNumber();
  wire::Tick tick(Now());
  json::object ci;
  ci["current"] = n;
  ci["id"] = "i-" + std::to_string(n);
  tick.Add("entities", "current_innings", "set", wire::EntityBody("d-ci", "current_innings", "", ci));
  tick.Add("entities", "innings", "set",
           wire::EntityBody("i-" + std::to_string(n), "innings", "", InningsData(n)));
  AddGamePhase(tick, "calls");
  Broadcast("tick", tick.Payload());
  OpenCalls();
}

void CricketGame::OpenCalls() {
  stage_ = Stage::Calls;
  int bat = BattingSeat();
  for (size_t i = 0; i < seats_.size(); ++i) {
    seats_[i].call.reset();
    json::object actions;
    actions["Actions"] = json::ToArray({static_cast<int>(i) == bat ? "bat" : "bowl"});
    actions["Id"] = seats_[i].info.id;
    wire::Tick own(Now());
    own.Add("turns", "actions", "set", actions);
    ToPlayer(seats_[i].info.id, "tick", own.Payload());
  }
  StartCountdown(turnTimer_, "turn", kParallel, static_cast<int>(game_.Timing("turn_seconds", 10)),
                 [this] { CallsTimedOut(); });
  for (size_t i = 0; i < seats_.size(); ++i) ScheduleBot(static_cast<int>(i));
}

std::vector<HandCard> CricketGame::Unplayed(int seat, bool batting) const {
  std::vector<HandCard> out;
  for (const auto& c : seats_[seat].deck) {
    if (c.batting == batting && !seats_[seat].used.count(c.id))
      out.push_back(HandCard{c.id, c.code, c.level});
  }
  return out;
}

std::optional<Refused> CricketGame::PlayCard(int seat, const std::string& action, const std::string& cardId,
                                             bool automatic) {
  if (stage_ != Stage::Calls) return Refused{"not_your_turn", "No card is wanted now"};
  SeatState& s = seats_[seat];
  bool batting = seat == BattingSeat();
  if (s.call) return Refused{"already_played", "You have played this ball's card"};
  if (action != (batting ? "bat" : "bowl"))
    return Refused{"wrong_card_type", batting ? "You are batting" : "You are bowling"};
  auto it = std::find_if(s.deck.begin(), s.deck.end(), [&](const Card& c) { return c.id == cardId; });
  if (it == s.deck.end() || it->batting != batting)
    return Refused{"card_not_in_hand", "That card is not in your hand"};
  if (s.used.count(cardId)) return Refused{"card_used", "You have played that card"};
  s.call = *it;
  s.used.insert(cardId);
  (void)
      automatic;  // an automatic card reaches the player the same way; the client tells it by the missing tap
  wire::Tick own(Now());
  int innings = match_.CurrentNumber(), ball = match_.Current().balls + 1;
  own.Add("entities", "call", "set",
          wire::EntityBody(CallId(innings, ball, batting), "call", "", CallData(*it)));
  json::object none;
  none["Actions"] = json::array();
  none["Id"] = "";
  own.Add("turns", "actions", "set", none);
  ToPlayer(s.info.id, "tick", own.Payload());
  if (seats_[0].call && seats_[1].call) ResolveBall();
  return std::nullopt;
}

void CricketGame::CallsTimedOut() {
  int bat = BattingSeat();
  for (int i = 0; i < 2 && stage_ == Stage::Calls; ++i) {
    if (seats_[i].call) continue;
    auto hand = Unplayed(i, i == bat);
    if (hand.empty()) continue;
    PlayCard(i, i == bat ? "bat" : "bowl", hand[rng_.Uniform(0, static_cast<int>(hand.size()) - 1)].id, true);
  }
}

void CricketGame::ResolveBall() {
  StopCountdown(turnTimer_);
  int batSeat = BattingSeat(), bowlSeat = Other(batSeat);
  Card bat = *seats_[batSeat].call, bowl = *seats_[bowlSeat].call;
  int innings = match_.CurrentNumber(), number = match_.Current().balls + 1;
  Ball ball = model_.Resolve(bat.code, bat.level, bowl.code, bowl.level, rng_);
  match_.Play(ball);
  ++showdowns_;
  // Each player now sees the other's card.
  for (int i = 0; i < 2; ++i) {
    const Card& other = i == batSeat ? bowl : bat;
    wire::Tick own(Now());
    own.Add("entities", "call", "set",
            wire::EntityBody(CallId(innings, number, i != batSeat), "call", "", CallData(other)));
    ToPlayer(seats_[i].info.id, "tick", own.Payload());
  }
  PlayedBall played{innings, number, match_.Current().batsmanId, match_.Current().bowlerId, bat,
                    bowl,    ball,   InningsData(innings)};
  played_.push_back(played);
  json::object showdown = ShowdownRecord(played, showdowns_);

  // The phase first: the client stops the crowd and shows the panel before the ball's cut-scene starts.
  wire::Tick tick(Now());
  AddGamePhase(tick, "showdown");
  tick.Add("results", "showdown", "set", showdown);
  tick.Add("entities", "innings", "set",
           wire::EntityBody("i-" + std::to_string(innings), "innings", "", played.inningsAfter));
  Broadcast("tick", tick.Payload());
  for (auto& seat : seats_) seat.call.reset();
  stage_ = Stage::Showdown;
  stageTimer_ = timers_.After(Ms("showdown_seconds", 7), [this] { AfterShowdown(); });
}

void CricketGame::AfterShowdown() {
  if (match_.MatchOver()) {
    EndMatch("game_over", -1);
    return;
  }
  if (match_.InningsOver()) {
    stage_ = Stage::Break;
    wire::Tick tick(Now());
    AddGamePhase(tick, "between_innings");
    Broadcast("tick", tick.Payload());
    StartCountdown(phaseTimer_, "phase", "innings_break",
                   static_cast<int>(game_.Timing("innings_break_seconds", 8)), [this] {
                     match_.NextInnings();
                     StartInnings();
                   });
    return;
  }
  wire::Tick tick(Now());
  AddGamePhase(tick, "calls");
  Broadcast("tick", tick.Payload());
  OpenCalls();
}

void CricketGame::EndMatch(const std::string& reason, int quitter) {
  if (stage_ == Stage::Over) return;
  bool started = stage_ != Stage::Idle && stage_ != Stage::Ready;
  StopCountdown(turnTimer_);
  StopCountdown(phaseTimer_);
  timers_.Cancel(stageTimer_);
  stage_ = Stage::Over;
  if (!started) {
    host_.Finished(id_);
    return;
  }
  std::string winner, loser;
  bool tie = false;
  if (quitter >= 0) {
    winner = seats_[Other(quitter)].info.id;
    loser = seats_[quitter].info.id;
  } else {
    winner = match_.Winner();
    tie = winner.empty();
    for (const auto& s : seats_) {
      if (!tie && s.info.id != winner) loser = s.info.id;
    }
  }

  // Each human's match, as statistics and card XP see it.
  std::vector<PlayerMatch> humans;
  for (size_t i = 0; i < seats_.size(); ++i) {
    const SeatState& s = seats_[i];
    if (s.info.bot) continue;
    PlayerMatch pm;
    pm.userId = s.info.id;
    pm.outcome = tie ? MatchOutcome::Tied : s.info.id == winner ? MatchOutcome::Won : MatchOutcome::Lost;
    for (const auto& b : played_) {
      if (b.batsmanId == s.info.id) {
        pm.runs += b.ball.runs;
        pm.ballsFaced += 1;
        pm.fours += b.ball.runs == 4 ? 1 : 0;
        pm.sixes += b.ball.runs == 6 ? 1 : 0;
        pm.uses.push_back(CardUse{b.bat.id, true, b.ball.runs, b.ball.wicket});
      } else if (b.bowlerId == s.info.id) {
        pm.wickets += b.ball.wicket ? 1 : 0;
        pm.ballsBowled += 1;
        pm.uses.push_back(CardUse{b.bowl.id, false, b.ball.runs, b.ball.wicket});
      }
    }
    const SeatState& other = seats_[Other(static_cast<int>(i))];
    pm.opponentRating = other.info.bot ? 1000 : services_.rating(other.info.id);
    humans.push_back(pm);
  }
  std::map<std::string, Payout> payouts;
  if (!humans.empty()) payouts = services_.settle(id_, humans).value_or(std::map<std::string, Payout>{});
  auto coins = [&](const std::string& id) { return payouts.count(id) ? payouts[id].coins : 0; };
  auto score = [&](const std::string& id) {
    int runs = 0;
    for (const auto& b : played_) {
      if (b.batsmanId == id) runs += b.ball.runs;
    }
    return std::to_string(runs);
  };

  json::object result;
  result["Id"] = 1;
  json::array paid, rewards, tieRows;
  if (tie) {
    for (const auto& s : seats_)
      tieRows.emplace_back(wire::ResultRow(s.info.id, coins(s.info.id), score(s.info.id)));
  } else {
    if (payouts.count(loser)) {
      json::object bet;
      bet["Id"] = loser;
      bet["amount"] = coins(loser);
      paid.emplace_back(std::move(bet));
    }
    if (payouts.count(winner)) {
      json::object reward;
      reward["id"] = winner;
      reward["amount"] = payouts[winner].bonus;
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
  result["Loser"] = tie ? wire::EmptyRow() : wire::ResultRow(loser, coins(loser), score(loser));
  result["Paid"] = std::move(paid);
  result["PotId"] = "";
  result["Reason"] = reason;
  result["Rewards"] = std::move(rewards);
  result["Status"] = tie ? "tie" : "win";
  result["Tie"] = std::move(tieRows);
  result["Winner"] = tie ? wire::EmptyRow() : wire::ResultRow(winner, coins(winner), score(winner));

  wire::Tick tick(Now());
  AddGamePhase(tick, "");
  tick.Add("results", "pvp_result", "set", result);
  AddPhase(tick, "game_over");
  Broadcast("tick", tick.Payload());
  host_.Finished(id_);
}

void CricketGame::Abandon() {
  if (stage_ == Stage::Over) return;
  // Once the match is under way, leaving is a quit and goes through Leave.
  if (stage_ != Stage::Idle && stage_ != Stage::Ready) return;
  StopCountdown(phaseTimer_);
  timers_.CancelAll();
  stage_ = Stage::Over;
  for (const auto& s : seats_) {
    if (!s.info.bot && s.joined) ActionError(s.info.id, "opp_not_found");
  }
  host_.Finished(id_);
}

void CricketGame::Leave(const std::string& playerId) {
  int s = SeatOf(playerId);
  if (s < 0 || stage_ == Stage::Over) return;
  if (stage_ == Stage::Idle || stage_ == Stage::Ready) {
    Abandon();
    return;
  }
  EndMatch("quit", s);
}

void CricketGame::Disconnected(const std::string& playerId) {
  int s = SeatOf(playerId);
  if (s < 0 || stage_ == Stage::Over || !seats_[s].connected) return;
  seats_[s].connected = false;
  wire::Tick tick(Now());
  json::object body;
  body["Id"] = playerId;
  body["Position"] = s;
  tick.Add("players", "player", "disconnect", body);
  Broadcast("tick", tick.Payload());
  // Turns go on without the player; whoever stays away too long has left the match.
  seats_[s].reconnectTimer = timers_.After(Ms("reconnect_seconds", 30), [this, playerId] {
    int seat = SeatOf(playerId);
    if (seat >= 0 && !seats_[seat].connected) Leave(playerId);
  });
}

void CricketGame::Reconnected(const std::string& playerId) {
  int s = SeatOf(playerId);
  if (s < 0 || stage_ == Stage::Over || seats_[s].connected) return;
  seats_[s].connected = true;
  timers_.Cancel(seats_[s].reconnectTimer);
  wire::Tick tick(Now());
  json::object body;
  body["Id"] = playerId;
  body["Position"] = s;
  tick.Add("players", "player", "rejoin", body);
  Broadcast("tick", tick.Payload());
}

json::object CricketGame::ShowdownRecord(const PlayedBall& played, int id) const {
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
  json::object showdown;
  showdown["Id"] = id;
  showdown["Data"] = std::move(data);
  showdown["Loser"] = wire::EmptyRow();
  showdown["Paid"] = json::array();
  showdown["PotId"] = "";
  showdown["Reason"] = "";
  showdown["Rewards"] = json::array();
  showdown["Status"] = "";
  showdown["Tie"] = json::array();
  showdown["Winner"] = wire::EmptyRow();
  return showdown;
}

void CricketGame::Resync(int seat) {
  const std::string& id = seats_[seat].info.id;
  ToPlayer(id, "state", StatePayload(id));
  wire::Tick tick(Now());
  tick.Add("phases", "phase", "set", wire::Phase("", phase_));
  if (phase_ == "game") tick.Add("phases", "game_phase", "set", wire::Phase("", gamePhase_));
  // Every ball played so far, for the over line and the scorecard of a player who was away for some.
  if (!played_.empty()) {
    json::array balls;
    for (size_t i = 0; i < played_.size(); ++i)
      balls.emplace_back(ShowdownRecord(played_[i], static_cast<int>(i) + 1));
    json::object body;
    body["balls"] = std::move(balls);
    tick.Add("game", "event", "balls", body);
  }
  auto openTurn = [&](std::vector<std::string> actions, const std::string& timerId) {
    json::object a;
    a["Actions"] = json::ToArray(actions);
    a["Id"] = id;
    tick.Add("turns", "actions", "set", a);
    if (turnTimer_.active) tick.Add("timers", "turn", "set", wire::TimerSet(timerId, turnTimer_.remaining));
  };
  if (stage_ == Stage::Toss && tossCaller == id) openTurn({"heads", "tails"}, id);
  if (stage_ == Stage::TossChoice && tossWinner == id) openTurn({"bat_first", "bowl_first"}, id);
  if (stage_ == Stage::Calls && !seats_[seat].call)
    openTurn({seat == BattingSeat() ? "bat" : "bowl"}, kParallel);
  ToPlayer(id, "tick", tick.Payload());
}

std::optional<Refused> CricketGame::Action(const std::string& playerId, const json::object& payload) {
  int s = SeatOf(playerId);
  if (s < 0 || !seats_[s].joined) return Refused{"not_in_game", "You are not playing in this game"};
  std::string action = json::Str(payload, "action");
  if (action == "heads" || action == "tails") return TossCalled(s, action);
  if (action == "bat_first" || action == "bowl_first") return ChoiceMade(s, action);
  if (action == "bat" || action == "bowl") return PlayCard(s, action, json::Str(payload, "card"), false);
  return Refused{"invalid_action", "Unknown action"};
}

void CricketGame::ScheduleBot(int seat) {
  if (seat < 0 || seat >= static_cast<int>(seats_.size()) || !seats_[seat].info.bot) return;
  int think = rng_.Uniform(static_cast<int>(game_.Timing("bot_think_min_ms", 1200)),
                           static_cast<int>(game_.Timing("bot_think_max_ms", 3000)));
  timers_.After(think, [this, seat] { BotMove(seat); });
}

void CricketGame::BotMove(int seat) {
  const std::string& id = seats_[seat].info.id;
  if (stage_ == Stage::Toss && tossCaller == id) {
    TossCalled(seat, bot_.CallToss(rng_));
  } else if (stage_ == Stage::TossChoice && tossWinner == id) {
    ChoiceMade(seat, bot_.ChooseInnings(rng_));
  } else if (stage_ == Stage::Calls && !seats_[seat].call) {
    bool batting = seat == BattingSeat();
    int runsNeeded = 0;
    if (auto target = match_.Target(); target && match_.CurrentNumber() == 2)
      runsNeeded = *target - match_.Current().runs;
    int opponent = AverageLevel(Other(seat));
    auto hand = Unplayed(seat, batting);
    std::string pick = batting ? bot_.PickBatting(hand, opponent, match_.RemainingBalls(), runsNeeded, rng_)
                               : bot_.PickBowling(hand, opponent, match_.RemainingBalls(), runsNeeded, rng_);
    if (!pick.empty()) PlayCard(seat, batting ? "bat" : "bowl", pick, false);
  }
}

void CricketGame::StartCountdown(Countdown& c, const std::string& kind, const std::string& id, int seconds,
                                 std::function<void()> done) {
  StopCountdown(c);
  c.kind = kind;
  c.id = id;
  c.remaining = seconds;
  c.active = true;
  c.done = std::move(done);
  wire::Tick tick(Now());
  tick.Add("timers", kind, "set", wire::TimerSet(id, seconds));
  Broadcast("tick", tick.Payload());
  c.timer = timers_.After(1000, [this, &c] { StepCountdown(c); });
}

void CricketGame::StepCountdown(Countdown& c) {
  c.remaining -= 1;
  wire::Tick tick(Now());
  tick.Add("timers", c.kind, "decr", wire::TimerDecr(c.id, c.remaining));
  if (c.remaining <= 0) tick.Add("timers", c.kind, "timeout", wire::TimerId(c.id));
  Broadcast("tick", tick.Payload());
  if (c.remaining > 0) {
    c.timer = timers_.After(1000, [this, &c] { StepCountdown(c); });
    return;
  }
  c.active = false;
  auto done = std::move(c.done);
  c.done = nullptr;
  if (done) done();
}

void CricketGame::StopCountdown(Countdown& c) {
  if (!c.active) return;
  c.active = false;
  c.done = nullptr;
  timers_.Cancel(c.timer);
  wire::Tick tick(Now());
  tick.Add("timers", c.kind, "clear", wire::TimerId(c.id));
  Broadcast("tick", tick.Payload());
}

void CricketGame::AddPhase(wire::Tick& tick, const std::string& to) {
  tick.Add("phases", "phase", "set", wire::Phase(phase_, to));
  phase_ = to;
}

void CricketGame::AddGamePhase(wire::Tick& tick, const std::string& to) {
  tick.Add("phases", "game_phase", "set", wire::Phase(gamePhase_, to));
  gamePhase_ = to;
}

json::object CricketGame::InningsData(int number) const {
  const Innings& in = match_.InningsAt(number);
  int per = match_.BallsPerInnings();
  json::object o;
  o["ball"] = in.balls;
  o["balls"] = in.balls % 6;
  o["batsman_id"] = in.batsmanId;
  o["bowler_id"] = in.bowlerId;
  o["innings"] = number;
  o["overs"] = in.balls / 6;
  o["remaining_balls"] = per - in.balls;
  o["round"] = number == 1 ? in.balls : match_.InningsAt(1).balls + in.balls;
  o["runs"] = in.runs;
  o["total_overs"] = match_.Overs();
  o["wickets"] = in.wickets;
  return o;
}

json::object CricketGame::CallData(const Card& card) const {
  json::object o;
  o["id"] = card.id;
  o["code"] = card.code;
  o["level"] = card.level;
  o["name"] = card.name;
  o["type"] = card.batting ? "bat" : "bowl";
  return o;
}

json::object CricketGame::TossData() const {
  json::object o;
  o["choice"] = tossChoice;
  o["heads"] = tossHeads;
  o["tails"] = tossTails;
  o["loser"] = tossLoser;
  o["toss"] = tossText;
  o["winner"] = tossWinner;
  return o;
}

json::array CricketGame::Entities(const std::string& viewerId) const {
  json::array rows;
  const VariantDef* variant = game_.Variant(config_.variant);
  json::object var;
  var["code"] = variant ? variant->code : "classic";
  var["overs"] = match_.Overs();
  rows.emplace_back(wire::EntityRow("d-var", "", "variant", var));
  rows.emplace_back(wire::EntityRow("d-toss", "", "toss", TossData()));
  bool started = stage_ >= Stage::Calls || (stage_ == Stage::Over && !tossChoice.empty());
  if (started) {
    int n = match_.CurrentNumber();
    json::object ci;
    ci["current"] = n;
    ci["id"] = "i-" + std::to_string(n);
    rows.emplace_back(wire::EntityRow("d-ci", "", "current_innings", ci));
    for (int i = 1; i <= n; ++i)
      rows.emplace_back(wire::EntityRow("i-" + std::to_string(i), "", "innings", InningsData(i)));
  }
  for (const auto& b : played_) {
    rows.emplace_back(wire::EntityRow(CallId(b.innings, b.number, false), "", "call", CallData(b.bowl)));
    rows.emplace_back(wire::EntityRow(CallId(b.innings, b.number, true), "", "call", CallData(b.bat)));
  }
  int seat = SeatOf(viewerId);
  if (seat >= 0) {
    const SeatState& s = seats_[seat];
    if (s.call && stage_ == Stage::Calls) {
      bool batting = seat == BattingSeat();
      rows.emplace_back(wire::EntityRow(CallId(match_.CurrentNumber(), match_.Current().balls + 1, batting),
                                        "", "call", CallData(*s.call)));
    }
    json::array ids;
    for (const auto& c : s.deck) ids.emplace_back(c.id);
    json::object hand;
    hand["cards"] = std::move(ids);
    rows.emplace_back(wire::EntityRow("h-" + viewerId, "", "hand", hand));
  }
  return rows;
}

std::string CricketGame::StatePayload(const std::string& viewerId) {
  wire::StateFields f;
  f.id = id_;
  f.phase = phase_;
  f.gamePhase = gamePhase_;
  for (size_t i = 0; i < seats_.size(); ++i) {
    if (!seats_[i].joined) continue;
    f.players.push_back(seats_[i].info);
    f.seating.emplace_back(seats_[i].info.id, static_cast<int>(i));
  }
  if (!tossChoice.empty()) {
    f.roles.emplace_back(match_.Current().batsmanId, "batsman");
    f.roles.emplace_back(match_.Current().bowlerId, "bowler");
  }
  f.version = ++version_;
  return wire::State(Entities(viewerId), f);
}

}  // namespace pfserver::cricket
