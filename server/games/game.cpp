/*
 * Checks and relays the messages that games have in common: an error goes to one player, chat and
 * gifts go to the whole game channel. Both relays check the sender first, then the content, then
 * the named recipient, and broadcast only when nothing was refused; an empty result means the
 * message was handed to the host.
 */
#include "server/games/game.h"

#include "server/store/accounts.h"

namespace pfserver {

void Game::ActionError(const std::string& playerId, const std::string& code) {
  json::object response;
  response["Code"] = code;
  json::object o;
  o["Status"] = "error";
  o["Response"] = std::move(response);
  ToPlayer(playerId, "error", json::Write(o));
}

std::optional<Refused> Game::Chat(const std::string& playerId, const json::object& payload) {
  if (!IsSeated(playerId)) return Refused{"not_in_game", "You are not playing in this game"};
  std::string to = json::Str(payload, "to");
  std::string msg = json::Str(payload, "msg");
  if (msg.empty() || !IsPlainText(msg, 200))
    return Refused{"invalid_message", "A message has 1 to 200 characters"};
  if (!to.empty() && !IsSeated(to)) return Refused{"invalid_recipient", "Nobody of that id plays here"};
  json::object o;
  o["from"] = playerId;
  o["to"] = to;
  o["msg"] = msg;
  // A named recipient does not narrow the delivery: the message still goes to the whole channel,
  // with `to` inside it.
  Broadcast("chat", json::Write(o));
  return std::nullopt;
}

std::optional<Refused> Game::Gift(const std::string& playerId, const json::object& payload) {
  if (!IsSeated(playerId)) return Refused{"not_in_game", "You are not playing in this game"};
  std::string to = json::Str(payload, "to");
  std::string item = json::Str(payload, "item");
  // A gift is the index of an emoji, as decimal text.
  if (item.empty() || item.size() > 3 || item.find_first_not_of("0123456789") != std::string::npos) {
    return Refused{"invalid_gift", "A gift is the number of an emoji"};
  }
  if (!to.empty() && !IsSeated(to)) return Refused{"invalid_recipient", "Nobody of that id plays here"};
  json::object o;
  o["to"] = to;
  // The digits are passed on as text, so "007" stays "007".
  o["item"] = item;
  o["from"] = playerId;
  Broadcast("gift", json::Write(o));
  return std::nullopt;
}

}  // namespace pfserver
