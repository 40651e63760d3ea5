#pragma once
// A component that exists once and survives scene loads: the first one becomes Instance and moves to the
// persistent scene; a later one destroys its own object as it is created.

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/utils/keep_across_loads.h"

namespace foundation {

template <class T>
class SingletonPersistent : public engine::Component {
 public:
  static T* Instance() { return _instance.Get(); }

 protected:
  void OnCreate() override {
    if (!_instance) {
      _instance = static_cast<T*>(this);
    } else if (_instance.Get() != this) {
      engine::log::Warn("{} is a Duplicate Intance of the class. Destroying duplicate Instance", node().name);
      node().Destroy();
      return;
    }
    KeepAcrossLoads(*this);
  }
  void OnDestroy() override {
    if (_instance.Get() == this) _instance.Reset();
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace foundation
