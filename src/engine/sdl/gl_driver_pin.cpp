// Mesa's software GL driver keeps some allocations for as long as it is loaded, and SDL unloads it at
// shutdown, which turns them into leak reports from no known module under the sanitizers. Keeping the driver
// loaded keeps them reachable; it costs nothing otherwise.
#include <dlfcn.h>

#include <initializer_list>

namespace engine {

void PinGlDriver() {
  static const bool pinned = [] {
    for (const char* lib :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)pinned;
}

}  // namespace engine
