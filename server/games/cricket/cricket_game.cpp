/*
 * Runs a two-seat match as a chain of stages: toss, choice, then innings in which each ball is a
 * round of calls followed by a showdown. Each step moves stage_, sends ticks and arms a timer
 * whose callback takes the next step. Players, expired turns and the computer player all act
 * through TossCalled, ChoiceMade and PlayCard, and the stage checks there settle which of them
 * came first. match_ holds the score, while played_ keeps the resolved balls for resync, state
 * payloads and settlement. EndMatch closes the chain with the result.
 */
#include "server/games/cricket/cricket_game.h"

#include <algorithm>

#include "server/rest/records.h"

namespace pfserver::cricket {
namespace {

// Timer id for a countdown that both seats share, used where a single player's id would otherwise
// stand. OpenCalls and Resync must send the same value.
constexpr const char* kParallel = "parallel";

}  // namespace

// bot_ keeps references to model_ and content_, so both must be declared before it in the class. A
// variant missing from the game definition gives a match of one over.
CricketGame::CricketGame(std::string id, GameHost& host, Scheduler& scheduler, const Content& content,
                         const GameDef& game, const ConfigDef& config, Services services, uint64_t seed,
                         bool isPrivate)
    : TwoSeatGame(std::move(id), host, scheduler, game, config, isPrivate),
      content_(content),
      services_(std::move(services)),
      model_(content),
      bot_(model_, content),
      rng_(seed),
      match_(game.Variant(config.variant) ? game.Variant(config.variant)->overs : 1) {}

CricketGame::~CricketGame() = default;

std::string CricketGame::StageName() const {
  // Indexed by the numeric value of Stage, so the names must stay in the order of the enum.
  static const char* kNames[] = {"idle",  "ready",    "toss",  "toss_choice", "choice_shown",
                                 "calls", "showdown", "break", "over"};
  return kNames[static_cast<int>(stage_)];
}

// Read from the current innings, so the answer is meaningful only after ChoiceMade has started
// match_, and it changes when the innings does.
int CricketGame::BattingSeat() const { return SeatOf(match_.Current().batsmanId); }

// Rounded mean of the deck's levels, kept within 1 to 5. Twelve cards totalling 30 average 2.5,
// which lround takes up to 3. An empty deck counts as level 1, which also avoids dividing by zero.
int CricketGame::AverageLevel(int seat) const {
  const auto& deck = seats_[seat].deck;
  if (deck.empty()) return 1;
  int total = 0;
  for (const auto& c : deck) total += c.level;
  return std::clamp(static_cast<int>(std::lround(static_cast<double>(total) / deck.size())), 1, 5);
}

// Only a computer player gets its deck here; a human's deck comes from PrepareSeat. AddSeat may
// return null, in which case nothing is dealt.
void CricketGame::Seat(const PlayerInfo& player) {
  CricketSeat* seat = AddSeat(player);
  if (seat && player.bot) {
    std::vector<const CardDef*> bats, bowls;
    for (const auto& c : content_.cards) (c.batting() ? bats : bowls).push_back(&c);
    for (auto* pool : {&bats, &bowls}) {
      // Shuffles each pool from the end down, swapping every position with a random one at or
      // below it, so the first six form a random choice without repeats.
      for (size_t i = pool->size(); i > 1; --i)
        std::swap((*pool)[i - 1], (*pool)[rng_.Uniform(0, static_cast<int>(i) - 1)]);
      for (size_t i = 0; i < std::min<size_t>(6, pool->size()); ++i) {
        const CardDef* c = (*pool)[i];
        // Level 1 is provisional: StartReady raises it to match the opponent, whose deck may not
        // be known yet. The id is built from the code, which keeps it distinct within the deck as
        // long as codes are.
        seat->deck.push_back(Card{"bot-" + c->code, c->code, c->name, c->batting(), 1});
      }
    }
  }
}

std::string CricketGame::JoinReply(const std::string& playerId) {
  auto config = wire::Config(config_.id, game_.name, private_, {"batsman", "bowler"}, config_.ante);
  return wire::JoinReply(config, {"player"}, StatePayload(playerId));
}

// Asks the deck service for the player's cards, passing an empty choice if the payload names none.
// When the service returns nothing, a deck the seat already holds is kept, and the player is
// refused only if there is none at all.
std::optional<Refused> CricketGame::PrepareSeat(CricketSeat& seat, const json::object& payload) {
  std::vector<std::string> chosen;
  if (const json::object* data = json::Obj(payload, "data")) chosen = json::StrList(*data, "cards");
  if (auto deck = services_.deck(seat.info.id, chosen)) seat.deck = *deck;
  if (seat.deck.empty()) return Refused{"invalid_deck", "You need six batting and six bowling cards"};
  return std::nullopt;
}

void CricketGame::BroadcastState() {
  // The public view: no hands and no card that has not been revealed.
  Broadcast("state", StatePayload(""));
}

// Needs both seats filled, because the computer player's level is taken from the other seat's
// deck. It runs before the best cards are picked, so the ones shown carry the adjusted levels.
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
    // Finds the highest-level card of one kind; on equal levels the earlier one in the deck stays.
    // With no such card, or a code that content does not know, the result is an empty object.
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
    // A computer player's properties are built here instead of being asked from the service.
    // EndMatch uses the same 1000 as its rating, so the two places should change together.
    p["properties"] = seat.info.bot ? records::Properties(UserProps{1000, TierOf(1000)})
                                    : services_.properties(seat.info.id);
    players.emplace_back(std::move(p));
  }
  json::object bestCards;
  bestCards["players"] = std::move(players);
  tick.Add("game", "event", "best_cards", bestCards);
  Broadcast("tick", tick.Payload());
  BroadcastState();
  StartCountdown(phaseTimer_, "phase", "ready", Seconds("ready_seconds", 5), [this] { StartMatch(); });
}

// Announces the variant and an undecided toss to everybody, then deals the hands, and only then
// opens the call.
void CricketGame::StartMatch() {
  stage_ = Stage::Toss;
  wire::Tick tick(Now());
  AddPhase(tick, "game");
  const VariantDef* variant = game_.Variant(config_.variant);
  json::object var;
  var["code"] = variant ? variant->code : "classic";
  var["overs"] = match_.Overs();
  tick.Add("entities", "variant", "set", wire::EntityBody("d-var", "variant", "", var));
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData(toss_)));
  AddGamePhase(tick, "toss");
  Broadcast("tick", tick.Payload());
  // Each hand travels in a tick to its owner alone. Putting it in the broadcast above would show
  // both players each other's cards.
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

// The caller, the expired countdown and the computer player may all answer. Whichever reaches
// TossCalled first moves stage_ on, and the others then do nothing.
void CricketGame::OpenToss() {
  // The player who joined second calls the toss.
  toss_.caller = seats_[1].info.id;
  wire::Tick tick(Now());
  json::object actions;
  actions["Actions"] = json::ToArray({"heads", "tails"});
  actions["Id"] = toss_.caller;
  tick.Add("turns", "actions", "set", actions);
  Broadcast("tick", tick.Payload());
  StartCountdown(turnTimer_, "turn", toss_.caller, Seconds("turn_seconds", 10),
                 [this] { TossCalled(1, rng_.Uniform(0, 1) ? "heads" : "tails"); });
  ScheduleBot(1);
}

// Checks everything before changing anything, so a refused call leaves the countdown running and
// the coin untossed.
std::optional<Refused> CricketGame::TossCalled(int seat, const std::string& call) {
  if (stage_ != Stage::Toss || seats_[seat].info.id != toss_.caller)
    return Refused{"not_your_turn", "It is not your call"};
  if (call != "heads" && call != "tails") return Refused{"invalid_action", "Call heads or tails"};
  StopCountdown(turnTimer_);
  const std::string& other = seats_[Other(seat)].info.id;
  // Each side of the coin is given to a player first, and the winner is read from the side that
  // lands up. If seat 1 calls tails, seat 0 holds heads; a draw of 0 means heads, so seat 0 wins.
  toss_.heads = call == "heads" ? toss_.caller : other;
  toss_.tails = call == "heads" ? other : toss_.caller;
  bool headsUp = rng_.Uniform(0, 1) == 0;
  toss_.text = headsUp ? "Heads" : "Tails";
  toss_.winner = headsUp ? toss_.heads : toss_.tails;
  toss_.loser = headsUp ? toss_.tails : toss_.heads;
  stage_ = Stage::TossChoice;
  wire::Tick tick(Now());
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData(toss_)));
  AddGamePhase(tick, "toss_result");
  json::object actions;
  actions["Actions"] = json::ToArray({"bat_first", "bowl_first"});
  actions["Id"] = toss_.winner;
  tick.Add("turns", "actions", "set", actions);
  Broadcast("tick", tick.Payload());
  int winnerSeat = SeatOf(toss_.winner);
  // A winner who does not choose in time bats first. The seat is captured by value because the
  // callback runs long after this method has returned.
  StartCountdown(turnTimer_, "turn", toss_.winner, Seconds("turn_seconds", 10),
                 [this, winnerSeat] { ChoiceMade(winnerSeat, "bat_first"); });
  ScheduleBot(winnerSeat);
  return std::nullopt;
}

// Accepts one choice from the toss winner. Setting toss_.choice also tells StatePayload that
// match_ has a batsman and a bowler, so it must go together with match_.Start.
std::optional<Refused> CricketGame::ChoiceMade(int seat, const std::string& choice) {
  if (stage_ != Stage::TossChoice || seats_[seat].info.id != toss_.winner)
    return Refused{"not_your_turn", "The toss winner chooses"};
  if (choice != "bat_first" && choice != "bowl_first")
    return Refused{"invalid_action", "Choose to bat or to bowl first"};
  StopCountdown(turnTimer_);
  toss_.choice = choice;
  if (choice == "bat_first") {
    // The first argument is the side that bats first: the winner here, the loser after bowl_first.
    match_.Start(toss_.winner, toss_.loser);
  } else {
    match_.Start(toss_.loser, toss_.winner);
  }
  // In this stage TossCalled, ChoiceMade and PlayCard all refuse, so nothing can happen until the
  // timer starts the innings.
  stage_ = Stage::ChoiceShown;
  wire::Tick tick(Now());
  tick.Add("entities", "toss", "set", wire::EntityBody("d-toss", "toss", "", TossData(toss_)));
  AddGamePhase(tick, "toss_choice");
  Broadcast("tick", tick.Payload());
  stageTimer_ = timers_.After(Ms("toss_choice_seconds", 3), [this] { StartInnings(); });
  return std::nullopt;
}

// Serves both innings. For the second, match_.NextInnings must have run already, because the
// number and the data sent here come from the current innings.
void CricketGame::StartInnings() {
  int n = match_.CurrentNumber();
  wire::Tick tick(Now());
  json::object ci;
  ci["current"] = n;
  ci["id"] = "i-" + std::to_string(n);
  tick.Add("entities", "current_innings", "set", wire::EntityBody("d-ci", "current_innings", "", ci));
  tick.Add("entities", "innings", "set",
           wire::EntityBody("i-" + std::to_string(n), "innings", "", InningsData(match_, n)));
  AddGamePhase(tick, "calls");
  Broadcast("tick", tick.Payload());
  OpenCalls();
}

// Opens one ball for both seats at once. Old calls are cleared before any timer is armed, since a
// leftover call would make PlayCard refuse the new card.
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
  // One countdown covers both seats and is not restarted when the first card arrives; it stops in
  // ResolveBall once both are in.
  StartCountdown(turnTimer_, "turn", kParallel, Seconds("turn_seconds", 10), [this] { CallsTimedOut(); });
  for (size_t i = 0; i < seats_.size(); ++i) ScheduleBot(static_cast<int>(i));
}

// Cards of one kind that the seat has not played. The used set is not cleared between innings, so
// a card serves once per match.
std::vector<HandCard> CricketGame::Unplayed(int seat, bool batting) const {
  std::vector<HandCard> out;
  for (const auto& c : seats_[seat].deck) {
    if (c.batting == batting && !seats_[seat].used.count(c.id))
      out.push_back(HandCard{c.id, c.code, c.level});
  }
  return out;
}

// The single way for a card to enter a ball, whether tapped, chosen by the computer player or
// drawn on timeout. All refusals come before the first change, so a refused card is not spent and
// the player may try another.
std::optional<Refused> CricketGame::PlayCard(int seat, const std::string& action, const std::string& cardId,
                                             bool automatic) {
  if (stage_ != Stage::Calls) return Refused{"not_your_turn", "No card is wanted now"};
  CricketSeat& s = seats_[seat];
  bool batting = seat == BattingSeat();
  if (s.call) return Refused{"already_played", "You have played this ball's card"};
  if (action != (batting ? "bat" : "bowl"))
    return Refused{"wrong_card_type", batting ? "You are batting" : "You are bowling"};
  auto it = std::find_if(s.deck.begin(), s.deck.end(), [&](const Card& c) { return c.id == cardId; });
  if (it == s.deck.end() || it->batting != batting)
    return Refused{"card_not_in_hand", "That card is not in your hand"};
  if (s.used.count(cardId)) return Refused{"card_used", "You have played that card"};
  // The call is a copy, and the id goes into used at once, so the same card cannot return on a
  // later ball.
  s.call = *it;
  s.used.insert(cardId);
  (void)
      automatic;  // an automatic card reaches the player the same way; the client tells it by the missing tap
  wire::Tick own(Now());
  // match_ has not counted this ball yet, hence the + 1: after three balls of innings 1 the
  // batting call is c-1-4-bat. ResolveBall computes the same number before match_.Play, which
  // keeps the ids equal.
  int innings = match_.CurrentNumber(), ball = match_.Current().balls + 1;
  own.Add("entities", "call", "set",
          wire::EntityBody(CallId(innings, ball, batting), "call", "", CallData(*it)));
  // An empty action list closes this player's turn while the other may still be choosing. The
  // opponent is sent nothing, so the card stays hidden.
  json::object none;
  none["Actions"] = json::array();
  none["Id"] = "";
  own.Add("turns", "actions", "set", none);
  ToPlayer(s.info.id, "tick", own.Payload());
  // The second card resolves the ball inside this call, so on return the calls may be cleared and
  // stage_ may already be Showdown. Callers must not rely on either staying as it was.
  if (seats_[0].call && seats_[1].call) ResolveBall();
  return std::nullopt;
}

// Plays a random unused card of the right kind for each seat that has not called.
void CricketGame::CallsTimedOut() {
  int bat = BattingSeat();
  // The stage is tested on every turn of the loop because PlayCard may resolve the ball. If seat 1
  // has called and seat 0 has not, seat 0's card ends the ball and clears both calls, and seat 1
  // would then look as if it still had to play.
  for (int i = 0; i < 2 && stage_ == Stage::Calls; ++i) {
    if (seats_[i].call) continue;
    auto hand = Unplayed(i, i == bat);
    if (hand.empty()) continue;
    PlayCard(i, i == bat ? "bat" : "bowl", hand[rng_.Uniform(0, static_cast<int>(hand.size()) - 1)].id, true);
  }
}

// Requires a call in both seats, as both are dereferenced without a test. It draws the outcome,
// scores it, reveals the cards, records the ball and starts the showdown pause.
void CricketGame::ResolveBall() {
  StopCountdown(turnTimer_);
  int batSeat = BattingSeat(), bowlSeat = Other(batSeat);
  // Copies, because the calls are reset further down while the cards are still needed for the
  // record.
  Card bat = *seats_[batSeat].call, bowl = *seats_[bowlSeat].call;
  // Must be read before match_.Play counts the ball; afterwards the + 1 would point at the next
  // one.
  int innings = match_.CurrentNumber(), number = match_.Current().balls + 1;
  Ball ball = model_.Resolve(bat.code, bat.level, bowl.code, bowl.level, rng_);
  match_.Play(ball);
  ++showdowns_;
  // Each player now sees the other's card.
  for (int i = 0; i < 2; ++i) {
    const Card& other = i == batSeat ? bowl : bat;
    wire::Tick own(Now());
    // The flag names the kind of card being revealed, not the receiver's role: the batting seat
    // gets the bowling card under an id ending in -bowl.
    own.Add("entities", "call", "set",
            wire::EntityBody(CallId(innings, number, i != batSeat), "call", "", CallData(other)));
    ToPlayer(seats_[i].info.id, "tick", own.Payload());
  }
  // The innings data is taken after the ball and stored with it, so a later replay shows the score
  // as it stood then.
  PlayedBall played{innings, number, match_.Current().batsmanId,  match_.Current().bowlerId, bat,
                    bowl,    ball,   InningsData(match_, innings)};
  // played_ grows by one each time showdowns_ does, so the ball at index i has showdown id i + 1.
  // Resync depends on that.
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
  // Leaving Calls makes PlayCard refuse late cards and BotMove pass until OpenCalls runs again.
  stage_ = Stage::Showdown;
  stageTimer_ = timers_.After(Ms("showdown_seconds", 7), [this] { AfterShowdown(); });
}

// Decides what follows a ball: the result, the break or the next ball. MatchOver is asked first,
// so a finished match goes straight to its result and does not open a break.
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
    // The innings advances only when the break ends, so a state sent during the break still shows
    // the completed innings as the current one.
    StartCountdown(phaseTimer_, "phase", "innings_break", Seconds("innings_break_seconds", 8), [this] {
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

// A quitter of -1 means the match was played to its end; otherwise it is the seat that left and
// loses whatever the score. Calls after the first return at once, so settlement and the result
// happen only once.
void CricketGame::EndMatch(const std::string& reason, int quitter) {
  if (stage_ == Stage::Over) return;
  // Must be read before stage_ becomes Over. A match that ends in Idle or Ready has no result and
  // no settlement; only the host is told.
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
    // An empty winner from match_ means a tie, and then loser stays empty too.
    tie = winner.empty();
    for (const auto& s : seats_) {
      if (!tie && s.info.id != winner) loser = s.info.id;
    }
  }

  // Each human's match, as statistics and card XP see it.
  std::vector<PlayerMatch> humans;
  // Computer players are skipped, so only humans are settled. Each ball counts once per human, on
  // the batting or the bowling side: a four adds 4 runs and one four to the batsman, and one ball
  // bowled to the bowler.
  for (size_t i = 0; i < seats_.size(); ++i) {
    const CricketSeat& s = seats_[i];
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
    const CricketSeat& other = seats_[Other(static_cast<int>(i))];
    pm.opponentRating = other.info.bot ? 1000 : services_.rating(other.info.id);
    humans.push_back(pm);
  }
  MatchResult outcome{reason, winner, loser, tie, {}, PlayerIds()};
  // If settle returns nothing, the payouts stay empty and the result still goes out, with zero
  // coins.
  if (!humans.empty())
    outcome.payouts = services_.settle(id_, humans).value_or(std::map<std::string, Payout>{});
  json::object result = ResultRecord(outcome, played_);

  wire::Tick tick(Now());
  // Clears the game phase before the outer phase turns to game_over, so later payloads no longer
  // report a showdown.
  AddGamePhase(tick, "");
  tick.Add("results", "pvp_result", "set", result);
  AddPhase(tick, "game_over");
  Broadcast("tick", tick.Payload());
  host_.Finished(id_);
}

void CricketGame::Close() {
  StopCountdown(phaseTimer_);
  stage_ = Stage::Over;
}

// Brings one player up to date without touching the match: the full state first, then a tick with
// the phases, the past balls and, if it is this player's turn, the open actions.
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
  // Repeats the actions with the time left on the running countdown, not a fresh turn, so
  // reconnecting gains no time.
  auto openTurn = [&](std::vector<std::string> actions, const std::string& timerId) {
    json::object a;
    a["Actions"] = json::ToArray(actions);
    a["Id"] = id;
    tick.Add("turns", "actions", "set", a);
    if (turnTimer_.active) tick.Add("timers", "turn", "set", wire::TimerSet(timerId, turnTimer_.remaining));
  };
  if (stage_ == Stage::Toss && toss_.caller == id) openTurn({"heads", "tails"}, id);
  if (stage_ == Stage::TossChoice && toss_.winner == id) openTurn({"bat_first", "bowl_first"}, id);
  // A player whose card is already in gets no action here; StatePayload has returned that card to
  // them.
  if (stage_ == Stage::Calls && !seats_[seat].call)
    openTurn({seat == BattingSeat() ? "bat" : "bowl"}, kParallel);
  ToPlayer(id, "tick", tick.Payload());
}

// Only seated players who have joined may act. The action word alone picks the handler, and each
// handler checks stage and turn itself.
std::optional<Refused> CricketGame::Action(const std::string& playerId, const json::object& payload) {
  int s = SeatOf(playerId);
  if (s < 0 || !seats_[s].joined) return Refused{"not_in_game", "You are not playing in this game"};
  std::string action = json::Str(payload, "action");
  if (action == "heads" || action == "tails") return TossCalled(s, action);
  if (action == "bat_first" || action == "bowl_first") return ChoiceMade(s, action);
  if (action == "bat" || action == "bowl") return PlayCard(s, action, json::Str(payload, "card"), false);
  return Refused{"invalid_action", "Unknown action"};
}

// Does nothing for a human or an invalid seat, so callers need not ask who sits there. The default
// delay of 1200 to 3000 ms falls well inside the default ten-second turn.
void CricketGame::ScheduleBot(int seat) {
  if (seat < 0 || seat >= static_cast<int>(seats_.size()) || !seats_[seat].info.bot) return;
  int think = rng_.Uniform(static_cast<int>(game_.Timing("bot_think_min_ms", 1200)),
                           static_cast<int>(game_.Timing("bot_think_max_ms", 3000)));
  timers_.After(think, [this, seat] { BotMove(seat); });
}

// Looks at the stage afresh, because the match may have moved on while the timer ran; if no branch
// fits, the move is dropped.
void CricketGame::BotMove(int seat) {
  const std::string& id = seats_[seat].info.id;
  if (stage_ == Stage::Toss && toss_.caller == id) {
    TossCalled(seat, bot_.CallToss(rng_));
  } else if (stage_ == Stage::TossChoice && toss_.winner == id) {
    ChoiceMade(seat, bot_.ChooseInnings(rng_));
  } else if (stage_ == Stage::Calls && !seats_[seat].call) {
    bool batting = seat == BattingSeat();
    // Stays 0 in the first innings, which keeps the chase rule in WicketCost off. In the second, a
    // target of 38 with 30 scored gives 8.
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

// Sends the change from the old phase to the new and then remembers the new one. Setting
// gamePhase_ elsewhere would make the next tick name a wrong starting phase.
void CricketGame::AddGamePhase(wire::Tick& tick, const std::string& to) {
  tick.Add("phases", "game_phase", "set", wire::Phase(gamePhase_, to));
  gamePhase_ = to;
}

// Builds the entity rows as one viewer may see them. An id without a seat, such as the empty one
// from BroadcastState, gets the public rows only.
json::array CricketGame::Entities(const std::string& viewerId) const {
  json::array rows;
  const VariantDef* variant = game_.Variant(config_.variant);
  json::object var;
  var["code"] = variant ? variant->code : "classic";
  var["overs"] = match_.Overs();
  rows.emplace_back(wire::EntityRow("d-var", "", "variant", var));
  rows.emplace_back(wire::EntityRow("d-toss", "", "toss", TossData(toss_)));
  bool started = stage_ >= Stage::Calls || (stage_ == Stage::Over && !toss_.choice.empty());
  if (started) {
    int n = match_.CurrentNumber();
    json::object ci;
    ci["current"] = n;
    ci["id"] = "i-" + std::to_string(n);
    rows.emplace_back(wire::EntityRow("d-ci", "", "current_innings", ci));
    for (int i = 1; i <= n; ++i)
      rows.emplace_back(wire::EntityRow("i-" + std::to_string(i), "", "innings", InningsData(match_, i)));
  }
  // Both cards of a resolved ball are public, so these rows go to every viewer.
  for (const auto& b : played_) {
    rows.emplace_back(wire::EntityRow(CallId(b.innings, b.number, false), "", "call", CallData(b.bowl)));
    rows.emplace_back(wire::EntityRow(CallId(b.innings, b.number, true), "", "call", CallData(b.bat)));
  }
  int seat = SeatOf(viewerId);
  if (seat >= 0) {
    const CricketSeat& s = seats_[seat];
    // Only the viewer's own pending card is added. The opponent's must stay out, or a resync in
    // mid-ball would reveal it.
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

// Not const, because every payload built takes the next version number, including one meant for a
// single player.
std::string CricketGame::StatePayload(const std::string& viewerId) {
  wire::StateFields f;
  f.id = id_;
  f.phase = phase_;
  f.gamePhase = gamePhase_;
  for (size_t i = 0; i < seats_.size(); ++i) {
    // A seat that has not joined is left out, but the others keep their real seat index.
    if (!seats_[i].joined) continue;
    f.players.push_back(seats_[i].info);
    f.seating.emplace_back(seats_[i].info.id, static_cast<int>(i));
  }
  // Before the choice match_ has not been started, so there are no roles to report.
  if (!toss_.choice.empty()) {
    f.roles.emplace_back(match_.Current().batsmanId, "batsman");
    f.roles.emplace_back(match_.Current().bowlerId, "bowler");
  }
  f.version = ++version_;
  return wire::State(Entities(viewerId), f);
}

}  // namespace pfserver::cricket
