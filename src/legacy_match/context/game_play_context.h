#pragma once
// The composition root of the legacy match screen: five views bound to their mediators and 23 signals as
// shared instances. Its bootstrap creates no context, so none of it runs in the game. It binds neither the
// match state, the opponent and challenge records nor the player: a context that runs the screen adds them
//.
#include "engine/context/context.h"
#include "foundation/context/base_context.h"

namespace com::tessarogames::game::v2 {

class GamePlayContext : public common::BaseContext {
 public:
  using BaseContext::BaseContext;

 protected:
  void MapBindings() override;
};

// The context view of the legacy match screen; starting it creates nothing.
class GamePlayBootStrap : public engine::ContextView {};

}  // namespace com::tessarogames::game::v2
