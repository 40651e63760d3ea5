/*
 * Opens the shared library at run time and resolves five entry points into one static table, whose
 * address every caller receives. The first call decides the outcome for good: a failed load is
 * logged once and later calls get the same null without another try.
 */
#include "engine/assets/image_library.h"

#include <SDL2/SDL_image.h>

#include <type_traits>

#include "engine/core/log.h"

namespace engine {

namespace {

template <class F>
bool Bind(void* library, F& f, const char* name) {
  // F is deduced from the table's field, so the cast always matches the member being filled.
  f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return f != nullptr;
}

}  // namespace

const ImageFunctions* ImageLibrary() {
  static const ImageFunctions* loaded = []() -> const ImageFunctions* {
    void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
    if (!library) {
      log::Error("no image library, so no art shows: {}", SDL_GetError());
      return nullptr;
    }
    static ImageFunctions f;
    // The chain stops at the first symbol that fails, so the error logged below belongs to that
    // one.
    const bool all = Bind(library, f.Init, "IMG_Init") && Bind(library, f.Quit, "IMG_Quit") &&
                     Bind(library, f.Load, "IMG_Load") &&
                     Bind(library, f.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") &&
                     Bind(library, f.SavePNG, "IMG_SavePNG");
    if (all) return &f;
    log::Error("the image library lacks a function, so no art shows: {}", SDL_GetError());
    SDL_UnloadObject(library);
    return nullptr;
  }();
  return loaded;
}

// The pointers have the header's signatures.
static_assert(std::is_same_v<decltype(&IMG_Init), decltype(ImageFunctions::Init)>);
// decltype leaves its operand unevaluated, so naming these functions creates no link-time
// reference to them.
static_assert(std::is_same_v<decltype(&IMG_Quit), decltype(ImageFunctions::Quit)>);
static_assert(std::is_same_v<decltype(&IMG_Load), decltype(ImageFunctions::Load)>);
static_assert(std::is_same_v<decltype(&IMG_LoadSizedSVG_RW), decltype(ImageFunctions::LoadSizedSVG_RW)>);
static_assert(std::is_same_v<decltype(&IMG_SavePNG), decltype(ImageFunctions::SavePNG)>);

}  // namespace engine
