// Mesa's software GL driver keeps some allocations for as long as it is loaded, and SDL unloads it before the
// leak check runs, which turns them into leak reports from no known module. Keeping the driver loaded keeps
// them reachable.
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool pinned = [] {
  for (const char* lib :
       {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_NODELETE);
  return true;
}();

}  // namespace
