/*
 * Connects the realtime sockets to the lobby and its games. Open checks the token and records the
 * connection, Message handles joins and leaves itself and hands other events to the lobby, and
 * Closed removes the record. What the lobby and the games send comes back through Broadcast,
 * ToPlayer and ToLobby, which end in SendTo. conns_ owns the records and byUser_ indexes them by
 * player, so both must change together. A player may hold several connections, and the lobby hears
 * of a departure when the last one on a topic goes.
 */
#include "server/realtime/hub.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/games/wire.h"
#include "server/store/accounts.h"

namespace pfserver {
namespace {

// Frames that do not parse are dropped up to this count over the life of a connection; the 51st
// closes it.
constexpr int kMaxBadFrames = 50;

json::object Reason(std::string_view reason) {
  json::object o;
  o["reason"] = reason;
  return o;
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// The hub hands itself to the lobby as both game host and lobby sink. lobby_ is declared before
// the connection maps, so nothing the lobby does while being built may call back into them.
RealtimeHub::RealtimeHub(RestContext& rest, Scheduler& scheduler)
    : rest_(rest), lobby_(*this, *this, scheduler, rest.store, rest.options) {}

RealtimeHub::~RealtimeHub() = default;

// Refuses the socket with nullopt unless the protocol version is exactly 2.0.0 and the token
// belongs to a user.
std::optional<uint64_t> RealtimeHub::Open(const HttpRequest& upgrade, std::shared_ptr<SocketLink> link) {
  auto vsn = upgrade.query.find("vsn");
  auto token = upgrade.query.find("token");
  if (vsn == upgrade.query.end() || vsn->second != "2.0.0" || token == upgrade.query.end())
    return std::nullopt;
  auto user = UserFromToken(rest_, token->second);
  if (!user) return std::nullopt;
  Conn c;
  c.id = next_++;
  c.link = std::move(link);
  c.user = *user;
  // The id and the index entry are taken before the record is moved into conns_, as `c` is not to
  // be read after that.
  uint64_t id = c.id;
  byUser_[c.user.id].push_back(id);
  conns_.emplace(id, std::move(c));
  // The friends list shows when a player was last about.
  Accounts(rest_.store).Touch(user->id);
  spdlog::debug("realtime: {} connected", user->handle);
  return id;
}

void RealtimeHub::Message(uint64_t connection, std::string_view text) {
  auto it = conns_.find(connection);
  if (it == conns_.end()) return;
  Conn& c = it->second;
  auto frame = phoenix::Parse(text);
  if (!frame) {
    if (++c.badFrames > kMaxBadFrames) c.link->Close();
    return;
  }
  // Heartbeats belong to the socket and not to a channel, so they are answered before the check
  // for a joined topic.
  if (frame->topic == "phoenix") {
    if (frame->event == "heartbeat")
      c.link->Send(phoenix::Reply(std::nullopt, frame->ref, "phoenix", "ok", "{}"));
    return;
  }
  if (frame->event == "phx_join") {
    Join(c, *frame);
    return;
  }
  // Everything but a join needs a topic that this connection has joined; otherwise the client gets
  // an error reply.
  auto sub = c.joined.find(frame->topic);
  if (sub == c.joined.end()) {
    c.link->Send(phoenix::Reply(frame->joinRef, frame->ref, frame->topic, "error",
                                json::Write(Reason("unmatched topic"))));
    return;
  }
  // Replies carry the ref stored at the join. It is copied because leaving the topic erases the
  // map entry.
  std::optional<std::string> joinRef = sub->second;
  if (frame->event == "phx_leave") {
    std::string topic = frame->topic;
    c.link->Send(phoenix::Reply(joinRef, frame->ref, topic, "ok", "{}"));
    LeaveTopic(c, topic);
    return;
  }
  json::object payload = frame->payload.is_object() ? frame->payload.as_object() : json::object();
  // The connection may be gone by the time a reply is made; it is looked up again.
  ReplyFn reply = [this, connection, joinRef, ref = frame->ref, topic = frame->topic](
                      std::string_view status, const std::string& response) {
    auto again = conns_.find(connection);
    if (again != conns_.end())
      again->second.link->Send(phoenix::Reply(joinRef, ref, topic, status, response));
  };
  // A copy, since a reply sent by the lobby may end the connection and with it the record behind
  // `c`.
  UserRecord user = c.user;
  if (StartsWith(frame->topic, "lobby:")) {
    lobby_.LobbyEvent(user, frame->event, payload, reply);
  } else if (StartsWith(frame->topic, "game:")) {
    lobby_.GameEvent(user, frame->topic.substr(5), frame->event, payload, reply);
  } else {
    // Events on the other joined topics ("player:", "gp:", "ui") are acknowledged and do nothing.
    reply("ok", "{}");
  }
}

// Checks by the topic's prefix whether this player may join, then records the topic, replies and
// sends what a fresh channel needs. A refusal leaves `joined` unchanged.
void RealtimeHub::Join(Conn& c, const phoenix::Frame& f) {
  const std::string& topic = f.topic;
  // A join frame without a join ref uses its own ref instead.
  std::optional<std::string> joinRef = f.joinRef ? f.joinRef : f.ref;
  auto refuse = [&](const std::string& response) {
    c.link->Send(phoenix::Reply(joinRef, f.ref, topic, "error", response));
  };
  std::string response = "{}";
  // These topics end in the player's handle: with handle "ann", "lobby:ann" is accepted and
  // "lobby:bob" refused.
  if (StartsWith(topic, "player:") || StartsWith(topic, "lobby:")) {
    if (topic.substr(topic.find(':') + 1) != c.user.handle)
      return refuse(json::Write(Reason("unauthorized")));
  } else if (StartsWith(topic, "game:")) {
    if (!lobby_.CanJoinGame(c.user, topic.substr(5), response)) return refuse(response);
  } else if (StartsWith(topic, "gp:")) {
    // The form is "gp:<game id>:<user id>", cut at the first colon; the user must be the one
    // connected and the game must exist.
    std::string rest = topic.substr(3);
    size_t colon = rest.find(':');
    if (colon == std::string::npos || rest.substr(colon + 1) != c.user.id ||
        !lobby_.GameExists(rest.substr(0, colon))) {
      return refuse(json::Write(Reason("unauthorized")));
    }
  } else if (topic != "ui") {
    return refuse(json::Write(Reason("unmatched topic")));
  }
  // Joining a topic again replaces the ref. The entry must stand before GameChannelJoined runs,
  // since SendTo reaches joined connections and would pass over this one.
  c.joined[topic] = joinRef;
  c.link->Send(phoenix::Reply(joinRef, f.ref, topic, "ok", response));
  if (StartsWith(topic, "player:")) {
    c.link->Send(phoenix::Push(joinRef, topic, "player", json::Write(wire::Player(PlayerOf(c.user)))));
  } else if (StartsWith(topic, "game:")) {
    lobby_.GameChannelJoined(c.user.id, topic.substr(5));
  }
}

// Tells whether the player still has the topic open on some connection besides `except`, so that
// closing one of two windows does not count as leaving.
bool RealtimeHub::OtherConnectionOn(uint64_t except, const std::string& userId,
                                    const std::string& topic) const {
  for (const Conn* c : ConnectionsOf(userId)) {
    if (c->id != except && c->joined.count(topic)) return true;
  }
  return false;
}

// The pointers lead into conns_ and hold until the connection they name is erased.
std::vector<const RealtimeHub::Conn*> RealtimeHub::ConnectionsOf(const std::string& userId) const {
  std::vector<const Conn*> out;
  auto ids = byUser_.find(userId);
  if (ids == byUser_.end()) return out;
  for (uint64_t id : ids->second) {
    auto it = conns_.find(id);
    if (it != conns_.end()) out.push_back(&it->second);
  }
  return out;
}

// A leave the client asked for: a game is told that the player left, whereas a lost socket goes
// through Closed and is told as a disconnect.
void RealtimeHub::LeaveTopic(Conn& c, const std::string& topic) {
  c.joined.erase(topic);
  std::string userId = c.user.id;
  if (OtherConnectionOn(c.id, userId, topic)) return;
  if (StartsWith(topic, "game:")) {
    lobby_.LeftGameChannel(userId, topic.substr(5));
  } else if (StartsWith(topic, "lobby:")) {
    lobby_.LobbyLeft(userId);
  }
}

void RealtimeHub::Closed(uint64_t connection) {
  auto it = conns_.find(connection);
  if (it == conns_.end()) return;
  // The record is moved out and erased first, so that the lookups and sends below no longer find
  // this connection.
  Conn c = std::move(it->second);
  conns_.erase(it);
  auto& ids = byUser_[c.user.id];
  ids.erase(std::remove(ids.begin(), ids.end(), connection), ids.end());
  // `ids` refers into the entry erased here and must not be used afterwards.
  if (ids.empty()) byUser_.erase(c.user.id);
  Accounts(rest_.store).Touch(c.user.id);
  spdlog::debug("realtime: {} disconnected", c.user.handle);
  for (const auto& [topic, ref] : c.joined) {
    // Ids start at 1, so 0 excludes nobody; the closed connection is already out of the maps.
    if (OtherConnectionOn(0, c.user.id, topic)) continue;
    if (StartsWith(topic, "game:")) {
      lobby_.Disconnected(c.user.id, topic.substr(5));
    } else if (StartsWith(topic, "lobby:")) {
      lobby_.LobbyLeft(c.user.id);
    }
  }
}

void RealtimeHub::SendTo(const std::string& topic, const std::vector<std::string>& userIds,
                         std::string_view event, const std::string& payload) {
  // Copied first: a send may close a connection and so change the maps.
  std::vector<std::pair<std::shared_ptr<SocketLink>, std::optional<std::string>>> targets;
  for (const auto& userId : userIds) {
    for (const Conn* c : ConnectionsOf(userId)) {
      auto sub = c->joined.find(topic);
      if (sub != c->joined.end()) targets.emplace_back(c->link, sub->second);
    }
  }
  for (auto& [link, ref] : targets) link->Send(phoenix::Push(ref, topic, event, payload));
}

void RealtimeHub::Broadcast(const std::string& gameId, std::string_view event, std::string payload) {
  // Someone may hold the channel of a friends' room while a seat was free (that is how a seat is taken),
  // but only seated players hear the room: no configuration lets viewers in.
  const Game* game = lobby_.FindGame(gameId);
  if (game) SendTo("game:" + gameId, game->PlayerIds(), event, payload);
}

void RealtimeHub::ToPlayer(const std::string& gameId, const std::string& playerId, std::string_view event,
                           std::string payload) {
  SendTo("gp:" + gameId + ":" + playerId, {playerId}, event, payload);
}

void RealtimeHub::Finished(const std::string& gameId) { lobby_.Finished(gameId); }

// The lobby knows the user id while the topic is named by handle, so the handle comes from an open
// connection. With none open the event is dropped.
void RealtimeHub::ToLobby(const std::string& userId, std::string_view event, std::string payload) {
  auto conns = ConnectionsOf(userId);
  if (conns.empty()) return;
  SendTo("lobby:" + conns.front()->user.handle, {userId}, event, payload);
}

void RealtimeHub::CloseAll() {
  for (auto& [id, c] : conns_) c.link->Close();
}

}  // namespace pfserver
