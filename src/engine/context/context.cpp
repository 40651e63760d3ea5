/*
 * Starts a context and ties the lives of mediators to those of views. A starting view climbs to
 * the nearest context and registers; the context injects it, then makes, injects and registers one
 * mediator per bound factory, kept in live_ under the view's address. Destruction takes the same
 * route back through RemoveView.
 */
#include "engine/context/context.h"

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

Mediator::~Mediator() {
  // Each listener holds a raw pointer to this mediator, so it must leave its signal here.
  for (auto& remove : removers_) remove();
}

Context::Context(Node& contextView, ContextStartupFlags flags) : contextView_(contextView), flags_(flags) {}

Context::~Context() {
  for (auto& [view, mediators] : live_)
    for (auto& m : mediators) RunGuarded("mediator OnRemove", [&] { m->OnRemove(); });
}

void CommandBinder::DispatchEvent(const std::string& event) {
  auto it = events_.find(event);
  if (it == events_.end()) return;
  // Iterates over a copy, so a command may bind more to the same event; those run from the next
  // dispatch.
  for (auto& run : std::vector(it->second)) RunGuarded("command", run);
}

void Context::AddCoreComponents() {
  Injector* injector = &injector_;
  injector_.BindSingleton<engine::CommandBinder>(
      std::function([injector] { return std::make_shared<engine::CommandBinder>(*injector); }));
}

void Context::UseSignalCommands() {
  injector_.Unbind<engine::CommandBinder>();
  Injector* injector = &injector_;
  injector_.BindSingleton<engine::CommandBinder>(
      std::function([injector]() -> std::shared_ptr<engine::CommandBinder> {
        // The explicit return type above makes std::function deduce the base pointer.
        return std::make_shared<SignalCommandBinder>(*injector);
      }));
}

SignalCommandBinder& Context::SignalCommands() {
  auto* binder = dynamic_cast<SignalCommandBinder*>(&Commands());
  if (!binder) throw InjectionError("this context starts commands by events, not signals");
  return *binder;
}

void Context::Start() {
  if (started_) return;
  // Set before MapBindings, so a nested Start returns at once.
  started_ = true;
  AddCoreComponents();
  MapBindings();
}

void Context::RegisterView(View& view) {
  bool injected = false;
  RunGuarded("view injection", [&] {
    view.Inject(injector_);
    injected = true;
  });
  if (!injected) return;
  // typeid gives the dynamic type and the match is exact: a subclass of a bound view type gets no
  // mediator.
  auto it = mediations_.find(std::type_index(typeid(view)));
  if (it == mediations_.end()) return;
  auto& list = live_[&view];
  for (auto& make : it->second) {
    auto mediator = make();
    Mediator* m = mediator.get();
    m->view_ = Ref<View>(view);
    list.push_back(std::move(mediator));
    bool injected = false;
    RunGuarded("mediator injection", [&] {
      m->Inject(injector_);
      // Set between the two calls, so a throw in OnRegister keeps the mediator while one in Inject
      // drops it.
      injected = true;
      m->OnRegister();
    });
    // A mediator without its collaborators is dropped rather than left to fail later.
    if (!injected) list.pop_back();
  }
}

void Context::RemoveView(View& view) {
  auto it = live_.find(&view);
  if (it == live_.end()) return;
  // Detached from live_ first, so a repeated RemoveView from inside OnRemove finds nothing; the
  // mediators die when this function returns.
  auto mediators = std::move(it->second);
  live_.erase(it);
  for (auto& m : mediators) RunGuarded("mediator OnRemove", [&] { m->OnRemove(); });
}

int Context::MediatorCount() const {
  int n = 0;
  for (auto& [v, list] : live_) n += static_cast<int>(list.size());
  return n;
}

Context* View::FindContext() const {
  // The search includes the view's own node and passes over a ContextView whose context is still
  // empty.
  for (Node* n = &node(); n; n = n->Parent())
    if (auto* cv = n->Get<ContextView>(); cv && cv->context) return cv->context.get();
  return nullptr;
}

void View::OnStart() {
  if (Context* c = FindContext()) {
    registeredWith_ = Ref<Context>(c);
    c->RegisterView(*this);
  }
}

void View::OnDestroy() {
  if (registeredWith_) registeredWith_->RemoveView(*this);
  registeredWith_.Reset();
}

}  // namespace engine
