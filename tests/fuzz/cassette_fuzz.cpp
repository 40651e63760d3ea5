// Any file as a cassette: loaded and filtered for replay, or refused as corrupted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/record.h"
#include "platform/phoenix/game_play_cassette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto cassette = Orvane::Phoenix::GamePlayCassette::FromJson(text);
    cassette.Sort();
    for (const auto& event : cassette.ReplayEvents()) (void)event.EventToString();
  } catch (const engine::json::JsonError&) {
  }
  return 0;
}
