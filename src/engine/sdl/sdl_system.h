#pragma once
// The desktop around the game through SDL: clipboard and links. Needs SDL's video subsystem running.
#include "engine/system/system.h"

namespace engine {

class SdlSystemServices final : public SystemServices {
 public:
  void SetClipboard(std::string_view text) override;
  std::string Clipboard() override;
  bool OpenUrl(std::string_view url) override;
  bool NetworkReachable() override;
  void Quit() override;
};

// True when any network interface is up, loopback included.
bool AnyInterfaceUp();

}  // namespace engine
