#pragma once
// The context half of the framework: a context binds view types to mediator types, events or signals to
// commands, and models and services in its injector. A view announces itself to the context of the nearest
// ContextView above it when it starts; the context then makes its mediator, injects it, attaches its signal
// listeners and calls OnRegister; when the view goes, OnRemove runs and the listeners are removed.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/context/injector.h"
#include "engine/context/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class View;
class Mediator;
class Context;

// Runs work when a signal is raised; made fresh for each dispatch, after injection.
template <class... Args>
class SignalCommand {
 public:
  virtual ~SignalCommand() = default;
  virtual void Inject(Injector&) {}
  virtual void Execute(Args... args) = 0;
};

// Binds commands to what starts them. The standard binder starts a command by a named context event;
// SignalCommandBinder adds typed signals. Each start makes a new command and injects it.
class CommandBinder {
 public:
  explicit CommandBinder(Injector& injector) : injector_(injector) {}
  virtual ~CommandBinder() = default;
  template <class C>
  void BindEvent(const std::string& event) {
    Injector* injector = &injector_;
    events_[event].push_back([injector] {
      C command;
      command.Inject(*injector);
      command.Execute();
    });
    ++bound_;
  }
  // Runs the commands bound to `event`; an event without commands does nothing.
  void DispatchEvent(const std::string& event);
  int BoundCount() const { return bound_; }

 protected:
  Injector& injector_;
  int bound_ = 0;

 private:
  std::unordered_map<std::string, std::vector<std::function<void()>>> events_;
};

// Raising the signal runs a new command with its values.
class SignalCommandBinder : public CommandBinder {
 public:
  using CommandBinder::CommandBinder;
  template <class S, class C>
  void Bind() {
    auto signal = injector_.Get<S>();
    BindTo<C>(*signal, static_cast<S*>(nullptr));
  }

 private:
  template <class C, class... Args>
  void BindTo(Signal<Args...>& signal, void*) {
    Injector* injector = &injector_;
    signal.AddListener([injector](Args... args) {
      C command;
      command.Inject(*injector);
      command.Execute(args...);
    });
    ++bound_;
  }
};

class Mediator {
 public:
  virtual ~Mediator();
  // Takes what the mediator needs from the context's injector; its view is already set.
  virtual void Inject(Injector&) {}
  virtual void OnRegister() {}
  virtual void OnRemove() {}

  // The view this mediator was made for; throws DanglingRefError once it is gone.
  View& GetView() const { return *view_; }
  template <class V>
  V& ViewAs() const {
    return dynamic_cast<V&>(GetView());
  }

 protected:
  // Attaches a listener that is removed with the mediator.
  template <class S, class M, class... Args>
  void Listen(Injector& injector, void (M::*method)(Args...)) {
    auto signal = injector.Get<S>();
    M* self = static_cast<M*>(this);
    int id = signal->AddListener([self, method](Args... a) { (self->*method)(a...); });
    removers_.push_back([signal, id] { signal->RemoveListener(id); });
  }

 private:
  friend class Context;
  std::vector<std::function<void()>> removers_;
  Ref<View> view_;
};

// When a context view launches its context: at once with its bindings (Automatic), or the caller maps
// and starts it later.
enum class ContextStartupFlags { Automatic = 0, ManualMapping = 1, ManualLaunch = 2 };

class Context : public Object {
 public:
  explicit Context(Node& contextView) : Context(contextView, ContextStartupFlags::Automatic) {}
  // `autoMapping` off leaves the start to the caller.
  Context(Node& contextView, bool autoMapping)
      : Context(contextView,
                autoMapping ? ContextStartupFlags::Automatic : ContextStartupFlags::ManualMapping) {}
  Context(Node& contextView, ContextStartupFlags flags);
  ~Context() override;
  ContextStartupFlags StartupFlags() const { return flags_; }
  bool Started() const { return started_; }
  // Builds the context: core components, then MapBindings.
  void Start();
  Injector& GetInjector() { return injector_; }
  // The command binder bound in the injector.
  engine::CommandBinder& Commands() { return *injector_.Get<engine::CommandBinder>(); }
  // The same, when it is signal-driven; throws InjectionError otherwise.
  SignalCommandBinder& SignalCommands();
  Node& ContextViewNode() const { return *contextView_; }

  // Every view of this type gets a mediator of type M.
  template <class V, class M>
  void BindMediator() {
    mediations_[std::type_index(typeid(V))].push_back(
        []() -> std::unique_ptr<Mediator> { return std::make_unique<M>(); });
  }

  void RegisterView(View& view);
  void RemoveView(View& view);
  int MediatorCount() const;
  // The view's mediator of type M, or nullptr.
  template <class M>
  M* MediatorOf(const View& view) const {
    auto it = live_.find(const_cast<View*>(&view));
    if (it == live_.end()) return nullptr;
    for (auto& m : it->second)
      if (auto* found = dynamic_cast<M*>(m.get())) return found;
    return nullptr;
  }

 protected:
  // Binds the standard command binder, which starts commands by context events.
  virtual void AddCoreComponents();
  virtual void MapBindings() {}
  // Replaces the command binder with one shared signal-driven binder.
  void UseSignalCommands();

 private:
  Ref<Node> contextView_;
  ContextStartupFlags flags_;
  bool started_ = false;
  Injector injector_;
  std::unordered_map<std::type_index, std::vector<std::function<std::unique_ptr<Mediator>()>>> mediations_;
  std::unordered_map<View*, std::vector<std::unique_ptr<Mediator>>> live_;
};

// Marks the root of a context's views; holds the context.
class ContextView : public Component {
 public:
  std::unique_ptr<Context> context;
  // Makes the context with this node as its view and, unless its flags say otherwise, starts it.
  template <class C, class... A>
  C& Launch(A&&... args) {
    auto made = std::make_unique<C>(node(), std::forward<A>(args)...);
    C& ref = *made;
    context = std::move(made);
    if (ref.StartupFlags() == ContextStartupFlags::Automatic) ref.Start();
    return ref;
  }
};

// A view: a component whose mediator the context makes when the view starts.
class View : public Component {
 public:
  Context* FindContext() const;
  // Takes what the view needs from the context's injector; runs when the view registers, before its
  // mediators are made. A view that can't be injected gets no mediator.
  virtual void Inject(Injector&) {}
  // The view's mediators, for tests.
  bool Registered() const { return static_cast<bool>(registeredWith_); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<Context> registeredWith_;
};

}  // namespace engine
