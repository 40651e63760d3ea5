#pragma once
// A named handler, as channels keep their event bindings and pushes their status hooks.
#include <string>
#include <string_view>
#include <utility>

namespace Orvane::Phoenix {

template <class T>
struct Binding {
  Binding(std::string name, T callback) : Callback(std::move(callback)), Name(std::move(name)) {}
  bool IsMatch(std::string_view name) const { return Name == name; }

  T Callback;
  std::string Name;
};

}  // namespace Orvane::Phoenix
