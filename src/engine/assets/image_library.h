#pragma once
// SDL_image, loaded when first asked for rather than linked: it pulls in a dozen decoders (TIFF, WebP,
// JPEG, JBIG...) that a launch would otherwise map and relocate before `main`, and whose symbols every
// library loaded after them (the GL driver and LLVM among them) would be looked up through.
#include <SDL2/SDL.h>

namespace engine {

struct ImageFunctions {
  int (*Init)(int flags);
  void (*Quit)();
  SDL_Surface* (*Load)(const char* file);
  SDL_Surface* (*LoadSizedSVG_RW)(SDL_RWops* src, int width, int height);
  int (*SavePNG)(SDL_Surface* surface, const char* file);
};

// Null when the library or one of its functions is missing (SDL_GetError says which). Loaded once and kept
// for the process; safe from any thread.
const ImageFunctions* ImageLibrary();

}  // namespace engine
