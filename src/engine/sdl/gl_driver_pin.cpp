// Mesa's software GL driver keeps some allocations for as long as it is loaded, and SDL unloads it at
// shutdown, which turns them into leak reports from no known module under the sanitizers. Keeping the driver
// loaded keeps them reachable. Only sanitized builds pin it: loading both window systems' drivers up front
// costs a launch tens of milliseconds.
#include <dlfcn.h>

#include <initializer_list>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define PF_PIN_GL_DRIVER 1
#endif
#endif

namespace engine {

void PinGlDriver() {
#ifdef PF_PIN_GL_DRIVER
  static const bool pinned = [] {
    for (const char* lib :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)pinned;
#endif
}

}  // namespace engine
