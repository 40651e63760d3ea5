#pragma once
// What a player reads when the platform says no. Replies carry a machine code and usually a sentence; the
// screens show the sentence, or a fixed one of ours, and never a code or a piece of JSON.
#include <string>
#include <string_view>

namespace hub {

// The server's `msg` when it reads as a sentence; else our sentence for a `code` we know; else `fallback`.
std::string RefusalText(std::string_view code, std::string_view msg, std::string_view fallback);

// For a reply body that may be one of the platform's error objects: its sentence (as above) when it is
// one, an empty text when the platform did what was asked.
std::string RefusalInReply(std::string_view reply, std::string_view fallback);

// True for text a player can read: not empty, not a bare code such as "invalid_code", not JSON.
bool ReadsAsSentence(std::string_view text);

}  // namespace hub
