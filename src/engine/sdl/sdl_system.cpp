/*
 * Passes desktop requests on to SDL and asks getifaddrs about the network, turning failures into a
 * logged warning, an empty string or false.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

void SdlSystemServices::SetClipboard(std::string_view text) {
  // A string_view need not end in a null, which SDL's C call relies on, hence the temporary
  // string.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) log::Warn("clipboard: {}", SDL_GetError());
}

std::string SdlSystemServices::Clipboard() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string out = text;
  // The buffer is SDL's allocation, so SDL_free releases it, once copied.
  SDL_free(text);
  return out;
}

bool SdlSystemServices::OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  log::Warn("cannot open {}: {}", url, SDL_GetError());
  return false;
}

bool SdlSystemServices::NetworkReachable() { return AnyInterfaceUp(); }

// The host's loop ends when it takes this event, the same way as when the window is closed.
void SdlSystemServices::Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  if (SDL_PushEvent(&e) < 0) log::Warn("cannot quit: {}", SDL_GetError());
}

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Steps with `a` so that `list` keeps the head for freeifaddrs; stops at the first interface up.
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) up = (a->ifa_flags & IFF_UP) != 0;
  freeifaddrs(list);
  return up;
}

}  // namespace engine
