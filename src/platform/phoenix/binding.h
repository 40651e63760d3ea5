#pragma once
// A named handler, as channels keep their event bindings and pushes their status hooks. A binding with an
// owner is skipped and dropped once the owner is destroyed.
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/listener.h"

namespace Orvane::Phoenix {

template <class T>
struct Binding {
  Binding(std::string name, T callback, int ref = 0)
      : Callback(std::move(callback)), Name(std::move(name)), Ref(ref) {}
  bool IsMatch(std::string_view name) const { return Name == name; }

  T Callback;
  std::string Name;
  int Ref = 0;
  engine::ListenerOwner Owner;
};

}  // namespace Orvane::Phoenix
