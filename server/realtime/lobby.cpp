/*
 * Pairs players into games and keeps those games by id. A lobby event either lists configurations
 * or asks for a match, which becomes a private room, meets a waiting ticket, or waits for a person
 * or a bot. CreateGame builds each game, seats its players and stores it in games_, where
 * GameEvent and the channel notices find it. Finished starts the countdown to its removal. Timer
 * callbacks carry ids instead of pointers and look them up again, because the ticket or game may
 * be gone when they run.
 */
#include "server/realtime/lobby.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/games/cricket/cricket_game.h"
#include "server/games/tictactoe/tictactoe_game.h"
#include "server/rest/records.h"
#include "server/store/accounts.h"
#include "server/store/economy.h"
#include "server/store/stats.h"

namespace pfserver {
namespace {

// Two minutes, in which the seated players can still join the channel of an ended game.
constexpr int64_t kKeepFinishedMs = 120000;

json::object Error(std::string_view reason, std::string_view code) {
  json::object o;
  o["reason"] = reason;
  o["code"] = code;
  return o;
}

// Starts from the defaults in RewardRules and hands each along as the fallback for a value the
// game's content does not set.
RewardRules RulesOf(const GameDef& g) {
  RewardRules r;
  r.winCoins = g.Reward("win_coins", r.winCoins);
  r.tieCoins = g.Reward("tie_coins", r.tieCoins);
  r.winStars = g.Reward("win_stars", r.winStars);
  r.tieStars = g.Reward("tie_stars", r.tieStars);
  r.lossCoins = g.Reward("loss_coins", r.lossCoins);
  r.bonusPerRun = g.Reward("bonus_per_run", r.bonusPerRun);
  r.xpPerBall = g.Xp("per_ball", r.xpPerBall);
  r.xpPerRun = g.Xp("per_run", r.xpPerRun);
  r.xpPerDot = g.Xp("per_dot", r.xpPerDot);
  r.xpPerWicket = g.Xp("per_wicket", r.xpPerWicket);
  return r;
}

}  // namespace

// Builds the public view of an account, with a stock picture when the avatar is empty. The last
// field is false for people and true for the players of MakeBot.
PlayerInfo PlayerOf(const UserRecord& user) {
  return PlayerInfo{user.id, user.handle, user.name, user.avatar.empty() ? "Profile1_SQ" : user.avatar,
                    false};
}

Lobby::Lobby(GameHost& host, LobbySink& sink, Scheduler& scheduler, StoreContext& store,
             const ServerOptions& options)
    : host_(host),
      sink_(sink),
      scheduler_(scheduler),
      store_(store),
      options_(options),
      rng_(options.seed ? *options.seed : SecureSeed()),
      timers_(scheduler) {
  // A partner room has a fixed code that doubles as its game id, so the rooms are opened here and
  // can be joined as soon as the server runs.
  for (const auto& game : store_.content.games) {
    for (const auto& room : game.partnerRooms) {
      partnerRooms_[room.code] = PartnerRoom{game.code, room.config, room.pin};
      OpenPartnerRoom(room.code);
    }
  }
}

// Opens an empty private game under the room's code. The code must already be in partnerRooms_, as
// at() throws otherwise. A room whose game or configuration is not in the content is passed over
// and stays closed.
void Lobby::OpenPartnerRoom(const std::string& code) {
  const PartnerRoom& room = partnerRooms_.at(code);
  const GameDef* game = store_.content.Game(room.gameCode);
  const ConfigDef* config = game ? game->Config(room.configId) : nullptr;
  if (config) CreateGame(*game, *config, true, {}, code);
}

// Timers go first so that no callback reaches a lobby being torn down. The games go next, while
// the members they may still use are alive.
Lobby::~Lobby() {
  timers_.CancelAll();
  games_.clear();
}

// Searches the games in content order and returns the first match; both pointers are null together
// when the id is unknown.
std::pair<const GameDef*, const ConfigDef*> Lobby::FindConfig(const std::string& configId) const {
  for (const auto& g : store_.content.games) {
    if (const ConfigDef* c = g.Config(configId)) return {&g, c};
  }
  return {nullptr, nullptr};
}

// Builds the configuration list the client expects. Configurations are narrowed to the
// match-making types allowed for the catalog, while the variants are listed in full.
json::object Lobby::CompleteConfig(const GameDef& game, const std::string& catalog) const {
  const auto& allowed = game.MatchMakingFor(catalog);
  json::array configs, variants;
  for (const auto& c : game.configs) {
    if (std::find(allowed.begin(), allowed.end(), c.matchMakingType) == allowed.end()) continue;
    json::object economy;
    // The stake is fixed, so a configuration with ante 50 sends 50 as ante, minimum and maximum
    // and marks it required; ante 0 marks it not required.
    economy["ante"] = c.ante;
    economy["ante_required"] = c.ante > 0;
    economy["ante_type"] = 0;
    economy["blinds"] = json::array();
    economy["blinds_required"] = false;
    economy["buy_in_required"] = false;
    economy["extra_buy_in_allowed"] = false;
    economy["extra_buy_in_phases"] = json::array();
    economy["id"] = c.id + "-economy";
    economy["item_code"] = "coin";
    economy["item_type"] = 0;
    economy["join_fee"] = 0;
    economy["join_fee_item_code"] = "coin";
    economy["join_fee_item_type"] = 0;
    economy["join_fee_required"] = false;
    economy["max_ante"] = c.ante;
    economy["max_buy_in"] = 0;
    economy["min_ante"] = c.ante;
    economy["min_buy_in"] = 0;
    json::object o;
    o["game_id"] = game.code;
    o["id"] = c.id;
    o["match_making_type"] = c.matchMakingType;
    // The client gets the type twice: above as the content names it, and here as a number, 1 for
    // random opponents and 0 for a friends' room.
    o["MatchMakingType"] = c.random() ? 1 : 0;
    o["order"] = c.order;
    o["variant_id"] = c.variant;
    o["economy"] = std::move(economy);
    configs.emplace_back(std::move(o));
  }
  for (const auto& v : game.variants) {
    json::object o;
    o["code"] = v.code;
    o["desc"] = v.desc;
    o["id"] = v.id;
    o["game_id"] = game.code;
    o["name"] = v.name;
    variants.emplace_back(std::move(o));
  }
  json::object out;
  out["configs"] = std::move(configs);
  out["match_making"] = json::ToArray(allowed);
  out["variants"] = std::move(variants);
  return out;
}

// An empty game id tells the client that its ticket is still waiting.
std::string Lobby::MatchPayload(const std::string& ticketId, const std::string& gameId) const {
  json::object o;
  o["id"] = ticketId;
  o["game_id"] = gameId;
  return json::Write(o);
}

void Lobby::LobbyEvent(const UserRecord& user, const std::string& event, const json::object& payload,
                       const ReplyFn& reply) {
  if (event == "configs" || event == "variants") {
    const GameDef* game = store_.content.Game(json::Str(payload, "game"));
    if (!game) {
      reply("error", json::Write(Error("unknown game", "not_found")));
      return;
    }
    // Remembered for the "game" event, whose payload does not name a game.
    lastGame_[user.id] = game->code;
    json::object config = CompleteConfig(*game, json::Str(payload, "catalog"));
    if (event == "variants") {
      json::object v;
      v["variants"] = config["variants"];
      reply("ok", json::Write(v));
    } else {
      reply("ok", json::Write(config));
    }
    return;
  }
  if (event == "match") {
    auto [game, config] = FindConfig(json::Str(payload, "config"));
    if (!config) {
      reply("error", json::Write(Error("unknown configuration", "not_found")));
      return;
    }
    // A player holds one ticket at a time. Dropping the old ones first also keeps players from
    // being matched against themselves.
    RemoveTickets(user.id);
    Ticket ticket{NewId(), user.id, PlayerOf(user)};
    if (!config->random()) {
      // A friends' room: the code to share is the game's id, known at once.
      Game& room = CreateGame(*game, *config, true, {ticket.player});
      reply("ok", MatchPayload(ticket.id, room.id()));
      sink_.ToLobby(user.id, "match", MatchPayload(ticket.id, room.id()));
      return;
    }
    auto& queue = queues_[config->id];
    // The reply with the ticket id goes out before the "match" event that names the same ticket,
    // so the client can tell which request was met.
    reply("ok", MatchPayload(ticket.id, ""));
    // A newcomer is paired with a waiting ticket at once and queues up only when there is none, so
    // a queue holds at most one ticket.
    if (!queue.empty()) {
      Ticket first = queue.front();
      queue.erase(queue.begin());
      // The waiting player has a human opponent now, so the bot is called off.
      timers_.Cancel(first.botTimer);
      Matched(*game, *config, first, ticket);
      return;
    }
    if (options_.bots) {
      std::string configId = config->id, ticketId = ticket.id;
      // With the fallback of 4 seconds this is After(4000). The timer is set before the ticket is
      // queued because the queue keeps a copy, and that copy needs the handle for a later cancel.
      ticket.botTimer = timers_.After(game->Timing("bot_join_seconds", 4) * 1000,
                                      [this, configId, ticketId] { MatchWithBot(configId, ticketId); });
    }
    queue.push_back(ticket);
    return;
  }
  if (event == "game") {
    // The older road: ask for a game of an access and a variant and get its id in the reply.
    const GameDef* game = store_.content.Game(lastGame_.count(user.id) ? lastGame_[user.id] : "tictactoe");
    const VariantDef* variant =
        game ? game->VariantByCode(json::Str(payload, "variant", "classic")) : nullptr;
    bool isPrivate = json::Str(payload, "access") == "private";
    const ConfigDef* config = nullptr;
    if (game && variant) {
      for (const auto& c : game->configs) {
        // A private request needs a configuration that is not random, and an open one needs a
        // random one. The loop does not stop at a match, so the last fitting configuration wins.
        if (c.variant == variant->id && c.random() != isPrivate) config = &c;
      }
    }
    if (!config) {
      reply("error", json::Write(Error("unknown variant", "not_found")));
      return;
    }
    RemoveTickets(user.id);
    std::string ticketId = NewId();
    if (isPrivate) {
      Game& room = CreateGame(*game, *config, true, {PlayerOf(user)});
      reply("ok", MatchPayload(ticketId, room.id()));
      return;
    }
    auto& queue = queues_[config->id];
    if (!queue.empty()) {
      Ticket first = queue.front();
      queue.erase(queue.begin());
      timers_.Cancel(first.botTimer);
      // The waiting player learns of the game through a lobby event, while the one asking gets the
      // id in the reply.
      Game& g = CreateGame(*game, *config, false, {first.player, PlayerOf(user)});
      sink_.ToLobby(first.userId, "match", MatchPayload(first.id, g.id()));
      reply("ok", MatchPayload(ticketId, g.id()));
      return;
    }
    // This road does not queue: the reply must carry a game id, so without a waiting player it is
    // a bot at once or an error.
    if (!options_.bots) {
      reply("error", json::Write(Error("nobody is waiting", "opp_not_found")));
      return;
    }
    Game& g = CreateGame(*game, *config, false, {PlayerOf(user), MakeBot(*game)});
    reply("ok", MatchPayload(ticketId, g.id()));
    return;
  }
  if (event == "ack") {
    reply("ok", "{}");
    return;
  }
  reply("error", json::Write(Error("unknown event", "unknown_event")));
}

void Lobby::Matched(const GameDef& game, const ConfigDef& config, Ticket first, Ticket second) {
  Game& g = CreateGame(game, config, false, {first.player, second.player});
  sink_.ToLobby(first.userId, "match", MatchPayload(first.id, g.id()));
  sink_.ToLobby(second.userId, "match", MatchPayload(second.id, g.id()));
}

// Runs when the wait for a person is over. If the ticket has been matched or withdrawn in the
// meantime it is no longer in the queue, and nothing happens.
void Lobby::MatchWithBot(const std::string& configId, const std::string& ticketId) {
  auto [game, config] = FindConfig(configId);
  auto& queue = queues_[configId];
  auto it = std::find_if(queue.begin(), queue.end(), [&](const Ticket& t) { return t.id == ticketId; });
  if (!game || it == queue.end()) return;
  Ticket ticket = *it;
  queue.erase(it);
  Game& g = CreateGame(*game, *config, false, {ticket.player, MakeBot(*game)});
  sink_.ToLobby(ticket.userId, "match", MatchPayload(ticket.id, g.id()));
}

// Goes through every queue, since the player may have waited under another configuration, and
// cancels each ticket's bot timer along with it.
void Lobby::RemoveTickets(const std::string& userId) {
  for (auto& [config, queue] : queues_) {
    for (auto it = queue.begin(); it != queue.end();) {
      if (it->userId == userId) {
        timers_.Cancel(it->botTimer);
        it = queue.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// The random tag keeps bots apart, and the "bot-" prefix marks their ids. A cricket bot's name is
// drawn from rng_, so it also advances the sequence that game seeds come from.
PlayerInfo Lobby::MakeBot(const GameDef& game) {
  std::string tag = SecureHex(4);
  if (game.kind == "cricket") {
    static const char* kNames[] = {"Bot Bowler (computer)", "Bot Batter (computer)", "Bot Keeper (computer)"};
    return PlayerInfo{"bot-" + tag, "bot_" + tag, kNames[rng_.Uniform(0, 2)], "Avatar_03", true};
  }
  return PlayerInfo{"bot-" + tag, "bot_" + tag, "Bot Noughts (computer)", "Avatar_06", true};
}

// Builds a game of the right kind, seats the given players and hands ownership to games_. The
// returned reference is good until the game is erased there. A kind other than "cricket" becomes
// tic-tac-toe.
Game& Lobby::CreateGame(const GameDef& game, const ConfigDef& config, bool isPrivate,
                        const std::vector<PlayerInfo>& players, std::string id) {
  // Generated ids start with up to three characters of the game code, so "tictactoe" gives "tic-"
  // and a random code. An id passed in is kept if it is free; one already in games_ is replaced by
  // a generated id.
  std::string prefix = game.code.substr(0, 3);
  while (id.empty() || games_.count(id)) id = prefix + "-" + SecureCode(6);
  // Each game draws its seed from the lobby's generator. With a fixed --seed the games get the
  // same seeds again as long as games and bots are made in the same order.
  uint64_t seed = rng_.Next();
  std::unique_ptr<Game> g;
  if (game.kind == "cricket") {
    cricket::Services services;
    // The services below capture the store and not the lobby, so the store must outlive the games.
    StoreContext& store = store_;
    services.deck = [&store](
                        const std::string& userId,
                        const std::vector<std::string>& chosen) -> std::optional<std::vector<cricket::Card>> {
      auto owned = Economy(store).Cards(userId);
      std::vector<cricket::Card> deck;
      std::vector<std::string> codes;
      // Adds one card if the rules allow it: known to the content, not locked for sale, no second
      // copy of the same code, and no more than six of a type. A seventh batting card is skipped
      // without an error.
      auto take = [&](const ItemRecord& item) {
        const CardDef* def = store.content.Card(item.code);
        if (!def || item.state == "sale_lock") return;
        if (std::find(codes.begin(), codes.end(), item.code) != codes.end()) return;
        int sameType = static_cast<int>(std::count_if(
            deck.begin(), deck.end(), [&](const cricket::Card& c) { return c.batting == def->batting(); }));
        if (sameType >= 6) return;
        codes.push_back(item.code);
        deck.push_back(
            cricket::Card{item.id, item.code, def->name, def->batting(), static_cast<int>(item.level)});
      };
      for (const auto& id : chosen) {
        // Choices are looked up among the player's own cards, so an id that belongs to someone
        // else finds nothing. They are taken before the sort below, which gives them precedence
        // over stronger cards.
        auto it = std::find_if(owned.begin(), owned.end(), [&](const ItemRecord& i) { return i.id == id; });
        if (it != owned.end()) take(*it);
      }
      // Missing or foreign choices are made up from the player's own best cards.
      std::stable_sort(owned.begin(), owned.end(),
                       [](const ItemRecord& a, const ItemRecord& b) { return a.level > b.level; });
      for (const auto& item : owned) take(item);
      int bats = static_cast<int>(
          std::count_if(deck.begin(), deck.end(), [](const cricket::Card& c) { return c.batting; }));
      // With at most six of each type, a deck that passes has exactly 6 + 6 = 12 cards. A player
      // who cannot fill both halves gets none.
      if (bats < 6 || static_cast<int>(deck.size()) - bats < 6) return std::nullopt;
      return deck;
    };
    services.properties = [&store](const std::string& userId) {
      return records::Properties(Stats(store).Properties(userId));
    };
    // An account that cannot be found is rated 1000.
    services.rating = [&store](const std::string& userId) {
      auto u = Accounts(store).ById(userId);
      return u ? u->rating : int64_t{1000};
    };
    RewardRules rules = RulesOf(game);
    // The rules are captured by value because the local copy ends with this function, long before
    // the match is settled.
    services.settle = [&store, rules](const std::string& gameId, const std::vector<PlayerMatch>& players) {
      return Stats(store).SettleMatch(gameId, players, rules);
    };
    auto cg = std::make_unique<cricket::CricketGame>(id, host_, scheduler_, store_.content, game, config,
                                                     std::move(services), seed, isPrivate);
    for (const auto& p : players) cg->Seat(p);
    g = std::move(cg);
  } else {
    auto tg =
        std::make_unique<tictactoe::TicTacToeGame>(id, host_, scheduler_, game, config, seed, isPrivate);
    for (const auto& p : players) tg->Seat(p);
    g = std::move(tg);
  }
  // A partner's room, made empty at start, is not news.
  spdlog::log(players.empty() ? spdlog::level::debug : spdlog::level::info, "game {} ({}, {}) for {}", id,
              game.code, config.id, players.empty() ? "nobody" : players[0].handle);
  Game& ref = *g;
  // The game is stored after its players are seated, so a lookup by id does not see it half built.
  games_[id] = std::move(g);
  return ref;
}

// The pointer is borrowed from games_ and is null for an unknown id; it must not be kept beyond
// the current call.
Game* Lobby::FindGame(const std::string& gameId) {
  auto it = games_.find(gameId);
  return it == games_.end() ? nullptr : it->second.get();
}

bool Lobby::GameExists(const std::string& gameId) const { return games_.count(gameId) > 0; }

// Decides on the channel, not on a seat, and fills `reply` either way. Seated players may come
// back even after the end. Others get in while a private game is idle with a free seat, and take
// that seat with a later "join" event.
bool Lobby::CanJoinGame(const UserRecord& user, const std::string& gameId, std::string& reply) {
  Game* g = FindGame(gameId);
  if (!g || (g->IsOver() && !g->IsSeated(user.id))) {
    reply = json::Write(Error("game not found", "not_found"));
    return false;
  }
  if (g->IsSeated(user.id) || (g->IsPrivate() && g->HasFreeSeat() && g->IsIdle())) {
    reply = g->JoinReply(user.id);
    return true;
  }
  // The client shows "Lobby is Full" for this reason.
  reply = json::Write(Error("join crashed", "room_full"));
  return false;
}

// Passes one event of a joined channel to its game and turns the outcome into a reply. "stream" is
// accepted and does nothing; unknown events are refused.
void Lobby::GameEvent(const UserRecord& user, const std::string& gameId, const std::string& event,
                      const json::object& payload, const ReplyFn& reply) {
  Game* g = FindGame(gameId);
  if (!g) {
    reply("error", json::Write(Error("game not found", "not_found")));
    return;
  }
  std::optional<Refused> refused;
  if (event == "join") {
    // A partner room opens only with its pin.
    if (auto room = partnerRooms_.find(gameId); room != partnerRooms_.end() && !g->IsSeated(user.id) &&
                                                json::Str(payload, "pin") != room->second.pin) {
      reply("error", json::Write(Error("wrong pin", "wrong_pin")));
      return;
    }
    refused = g->Join(PlayerOf(user), payload);
  } else if (event == "action") {
    refused = g->Action(user.id, payload);
    // A refused action is reported twice: as an "error" event on the player's own channel, and
    // below as the error reply to the frame.
    if (refused) {
      json::object response;
      response["Code"] = refused->code;
      json::object o;
      o["Status"] = "error";
      o["Response"] = std::move(response);
      host_.ToPlayer(gameId, user.id, "error", json::Write(o));
    }
  } else if (event == "chat") {
    refused = g->Chat(user.id, payload);
  } else if (event == "gift") {
    refused = g->Gift(user.id, payload);
  } else if (event != "stream") {
    refused = Refused{"unknown_event", "unknown event"};
  }
  if (refused) {
    reply("error", json::Write(Error(refused->reason, refused->code)));
  } else {
    reply("ok", "{}");
  }
}

void Lobby::LeftGameChannel(const std::string& userId, const std::string& gameId) {
  if (Game* g = FindGame(gameId)) g->Leave(userId);
}

// The player's last socket on this game dropped without a leave; the game hears this apart from
// Leave, and GameChannelJoined reports the return as Reconnected.
void Lobby::Disconnected(const std::string& userId, const std::string& gameId) {
  if (Game* g = FindGame(gameId)) g->Disconnected(userId);
}

void Lobby::GameChannelJoined(const std::string& userId, const std::string& gameId) {
  if (Game* g = FindGame(gameId)) g->Reconnected(userId);
}

// A player who has left the lobby would not hear of a match, so the tickets go too.
void Lobby::LobbyLeft(const std::string& userId) { RemoveTickets(userId); }

// An ordinary game stays under its id until the timer erases it, while a partner room has to free
// its code for the next match.
void Lobby::Finished(const std::string& gameId) {
  std::string kept = gameId;
  if (partnerRooms_.count(gameId)) {
    // The code is the partner's, not the match's: the ended match steps aside and the room opens again.
    kept = gameId + "~" + NewId();
    if (auto it = games_.find(gameId); it != games_.end()) {
      // Moving the pointer leaves the game itself alive and in place. The old entry must be erased
      // before the room is reopened, or CreateGame would find the code taken and give the new room
      // a random id.
      auto ended = std::move(it->second);
      games_.erase(it);
      games_[kept] = std::move(ended);
    }
    OpenPartnerRoom(gameId);
  }
  // The callback erases by id, which does nothing if the game is already gone. `kept` names the
  // ended match, so a reopened partner room is not touched.
  timers_.After(kKeepFinishedMs, [this, kept] { games_.erase(kept); });
}

}  // namespace pfserver
