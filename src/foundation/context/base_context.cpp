/*
 * Extends the inherited core set-up; that runs first, so UseSignalCommands comes last.
 */
#include "foundation/context/base_context.h"

namespace com::tessarogames::common {

void BaseContext::AddCoreComponents() {
  engine::Context::AddCoreComponents();
  UseSignalCommands();
}

}  // namespace com::tessarogames::common
