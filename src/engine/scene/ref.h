#pragma once
// Nothing dangles: fields, static Instances, tween targets and listeners hold Ref<T>, a weak handle that is
// empty once its target is destroyed and throws when used empty.
#include <atomic>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Emptied on the main thread when the object goes; read from any thread (events raised by pool threads check
// their listeners' owners).
struct Life {
  explicit Life(Object* t) : target(t) {}
  std::atomic<Object*> target;
};
}  // namespace detail

class DanglingRefError : public std::logic_error {
 public:
  DanglingRefError() : std::logic_error("use of an empty or destroyed reference") {}
};

// Base of everything a Ref can point at: nodes, components and long-lived services.
class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>(this)) {}
  virtual ~Object() { life_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }
  bool Alive() const { return life_->target != nullptr; }
  // A number no other object of this process has had, never 0: what panel histories remember.
  int InstanceId() const { return instanceId_; }

 protected:
  // Empties every Ref to this object before its destructor chain runs.
  void MarkDead() { life_->target = nullptr; }

 private:
  std::shared_ptr<detail::Life> life_;
  int instanceId_ = nextInstanceId_.fetch_add(1, std::memory_order_relaxed);
  static inline std::atomic<int> nextInstanceId_{1};
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  explicit operator bool() const { return life_ && life_->target; }
  T* Get() const { return *this ? ptr_ : nullptr; }
  T& operator*() const { return *Checked(); }
  T* operator->() const { return Checked(); }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;
  T* Checked() const {
    if (!*this) throw DanglingRefError();
    return ptr_;
  }
  std::shared_ptr<detail::Life> life_;
  T* ptr_ = nullptr;
};

// A Ref of the dynamic type U, empty when the target isn't one.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine
