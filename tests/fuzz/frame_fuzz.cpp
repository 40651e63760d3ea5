// Any text as an incoming channels frame: cut or refused, never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/phoenix/channel.h"
#include "platform/phoenix/response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto frame = Orvane::Phoenix::Response::Parse(text);
  if (frame) {
    (void)Orvane::Phoenix::IsLifecycleEvent(frame->Event);
    (void)Orvane::Phoenix::WritePushFrame(frame->ChannelId.value_or(""), frame->RequestId.value_or(""),
                                          frame->Topic, frame->Event, frame->Payload);
  }
  return 0;
}
