/*
 * Turns a platform refusal into text for the player. RefusalInReply checks that a body is an error
 * object and takes out its code and message. RefusalText then prefers the message, next the
 * table's sentence for the code, and last the caller's fallback, with ReadsAsSentence deciding
 * whether the message can be shown.
 */
#include "hub/common/refusals.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/json/codec.h"

namespace hub {
namespace {

// Codes whose reply may come without a sentence (a login refusal reaches the form as its code alone).
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kSentences{{
    {"invalid_credentials", "Wrong e-mail or password"},
    {"invalid_token", "Please sign in again"},
    {"unauthorized", "Please sign in again"},
    {"no_token", "The server did not sign you in. Please try again"},
    {"email_taken", "That e-mail address has an account already"},
    {R"({"email": "required"})", "Email cannot be empty"},
    {R"({"email": "invalid"})", "That is not an e-mail address"},
    {R"({"name": "required"})", "Name is required"},
    {R"({"name": "too long"})", "Names have at most 40 characters"},
    {R"({"password": "should be at least 6 characters"})", "Password cannot be less than 6 letters"},
    {R"({"password": "should be at most 128 characters"})", "Passwords have at most 128 characters"},
    {"invalid_code", "That code is not valid"},
    {"already_redeemed", "You have used this code already"},
    {"insufficient_balance", "You don't have enough for that"},
    {"no_wallet", "Link a wallet first"},
    {"invalid_price", "A price is 1 to 100000 stars"},
    {"own_listing", "That is your own listing"},
    {"name_taken", "A group of that name exists"},
    {"invalid_name", "A name has 1 to 40 characters"},
    {"self", "That is your own handle"},
    {"already_friends", "You are friends already"},
    {"already_sent", "You have asked already"},
}};

}  // namespace

// Judges by characters alone: "Not found" passes for its capital and space, "invalid_code" does
// not, and a single lower-case word such as "denied" counts as a code too.
bool ReadsAsSentence(std::string_view text) {
  if (text.empty()) return false;
  if (text.find_first_of("{}[]\"") != std::string_view::npos) return false;
  // A code is one lower-case word with underscores.
  return !std::all_of(text.begin(), text.end(),
                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::string RefusalText(std::string_view code, std::string_view msg, std::string_view fallback) {
  // The second test catches a message that only repeats its code in a form that passes as a
  // sentence, such as "NOT_FOUND" in both.
  if (ReadsAsSentence(msg) && msg != code) return std::string(msg);
  // The match is exact, so the JSON-shaped keys must have the same spacing as the code received.
  for (const auto& [known, sentence] : kSentences)
    if (known == code) return std::string(sentence);
  return std::string(fallback);
}

std::string RefusalInReply(std::string_view reply, std::string_view fallback) {
  // Empty means no refusal, also for a body that isn't JSON. Callers should pass a fallback with
  // text in it, or an unknown code would look like success.
  if (!engine::json::IsValidJson(reply)) return {};
  if (engine::json::GetString(reply, "status").value_or("") != "error") return {};
  return RefusalText(engine::json::GetString(reply, "code").value_or(""),
                     engine::json::GetString(reply, "msg").value_or(""), fallback);
}

}  // namespace hub
