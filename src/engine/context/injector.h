#pragma once
// The dependency-injection half of the context framework: bindings by type to one shared instance, a value,
// or a fresh instance per request. Asking for a type that has no binding fails with InjectionError.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class InjectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Injector {
 public:
  // One instance for the whole context, made on first request.
  template <class T, class Impl = T>
  void BindSingleton() {
    bindings_[Key<T>()] = Binding{[this]() -> std::shared_ptr<void> {
      auto& slot = singletons_[Key<T>()];
      if (!slot) slot = std::static_pointer_cast<T>(std::make_shared<Impl>());
      return slot;
    }};
  }
  // One instance for the whole context, made by `make` on first request.
  template <class T>
  void BindSingleton(std::function<std::shared_ptr<T>()> make) {
    bindings_[Key<T>()] = Binding{[this, make]() -> std::shared_ptr<void> {
      auto& slot = singletons_[Key<T>()];
      if (!slot) slot = make();
      return slot;
    }};
  }
  // A given instance.
  template <class T>
  void BindValue(std::shared_ptr<T> value) {
    bindings_[Key<T>()] = Binding{[value]() -> std::shared_ptr<void> { return value; }};
  }
  // A new instance for every request.
  template <class T, class Impl = T>
  void BindFactory() {
    bindings_[Key<T>()] = Binding{
        []() -> std::shared_ptr<void> { return std::static_pointer_cast<T>(std::make_shared<Impl>()); }};
  }
  template <class T>
  void Unbind() {
    bindings_.erase(Key<T>());
    singletons_.erase(Key<T>());
  }
  template <class T>
  bool Has() const {
    return bindings_.count(Key<T>()) > 0;
  }
  template <class T>
  std::shared_ptr<T> Get() {
    auto it = bindings_.find(Key<T>());
    if (it == bindings_.end()) throw InjectionError(std::string("no binding for ") + typeid(T).name());
    return std::static_pointer_cast<T>(it->second.make());
  }

 private:
  template <class T>
  static std::type_index Key() {
    return std::type_index(typeid(T));
  }
  struct Binding {
    std::function<std::shared_ptr<void>()> make;
  };
  std::unordered_map<std::type_index, Binding> bindings_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> singletons_;
};

}  // namespace engine
