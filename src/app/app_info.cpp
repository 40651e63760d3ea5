#include "app/app_info.h"

namespace app {
const char* Version() { return PF_VERSION; }
}  // namespace app
