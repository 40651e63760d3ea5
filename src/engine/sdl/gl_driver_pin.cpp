// Mesa's software GL driver keeps some allocations for as long as it is loaded, and SDL unloads it at
// shutdown, which turns them into leak reports from no known module under the sanitizers. Keeping the driver
// loaded keeps them reachable. The dispatch libraries in front of it stay loaded too: they keep
// thread-local state, and once unloaded, the leak checker's record of that state points at freed memory,
// which it reads at exit and crashes on, in some builds and not others. Only sanitized builds pin them:
// loading both window systems' drivers up front costs a launch tens of milliseconds.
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
         {"libGLdispatch.so.0", "libGLX.so.0", "libGL.so.1", "libEGL.so.1", "libEGL_mesa.so.0",
          "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)pinned;
#endif
}

}  // namespace engine
