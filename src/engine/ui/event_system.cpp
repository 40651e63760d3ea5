#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

constexpr Rect kCanvas{0, 0, 1080, 1920};

// The state handed down the tree while walking it in drawing order.
struct Walk {
  Affine world;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// Applies the node's groups and mask to the state. False when the subtree is skipped entirely.
bool Enter(const Node& node, Walk& w, bool drawing) {
  for (auto& c : node.Components()) {
    if (!c->Enabled()) continue;
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
      if (group->ignoreParentGroups) {
        w.alpha = group->alpha;
        w.blocksRaycasts = group->blocksRaycasts;
      } else {
        w.alpha *= group->alpha;
        w.blocksRaycasts = w.blocksRaycasts && group->blocksRaycasts;
      }
    }
  }
  if (drawing && w.alpha <= 0) return false;
  if (!drawing && !w.blocksRaycasts) return false;
  return true;
}

const RectMask* MaskOf(const Node& node) {
  for (auto& c : node.Components())
    if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->Enabled()) return m;
  return nullptr;
}

Rect BoundsOf(const Affine& m, const Rect& r) {
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.Top()}), m.Apply({r.Right(), r.Top()}),
               m.Apply({r.Right(), r.y})};
  float l = p[0].x, rt = p[0].x, b = p[0].y, t = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    rt = std::max(rt, q.x);
    b = std::min(b, q.y);
    t = std::max(t, q.y);
  }
  return {l, b, rt - l, t - b};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}

void DrawNode(Node& node, Walk w, DrawList& out, Renderer* renderer, double time) {
  if (!node.ActiveSelf()) return;
  if (!Enter(node, w, true)) return;
  w.world = node.Parent() ? w.world * node.LocalToParent() : node.LocalToWorld();
  Rect rect = node.LocalRect();
  const RectMask* mask = MaskOf(node);
  if (mask) {
    Rect r = BoundsOf(w.world, rect);
    w.clip = w.clipped ? w.clip.Intersect(r) : r;
    w.clipped = true;
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.clip = r;
    out.push_back(std::move(push));
  }
  DrawContext context{w.world, rect, w.alpha, renderer, time};
  for (auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->Enabled()) continue;
    // Graphics that lie wholly outside the clip (rows scrolled away) cost nothing.
    if (w.clipped && g->CullsToRect() && !Overlaps(w.clip, BoundsOf(w.world, rect))) continue;
    RunGuarded("drawing a graphic", [&] { g->Populate(out, context); });
  }
  for (Node* child : node.Children()) DrawNode(*child, w, out, renderer, time);
  if (mask) {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    out.push_back(std::move(pop));
  }
}

// Leaves in `hit` the last (topmost) node of the subtree whose raycast graphic covers the point.
void HitNode(Node& node, Walk w, Vec2 point, Node*& hit) {
  if (!node.ActiveSelf()) return;
  if (!Enter(node, w, false)) return;
  w.world = node.Parent() ? w.world * node.LocalToParent() : node.LocalToWorld();
  Rect rect = node.LocalRect();
  if (MaskOf(node)) {
    Rect r = BoundsOf(w.world, rect);
    w.clip = w.clipped ? w.clip.Intersect(r) : r;
    w.clipped = true;
  }
  if (!w.clipped || w.clip.Contains(point)) {
    for (auto& c : node.Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->Enabled() || !g->raycastTarget) continue;
      if (rect.Contains(w.world.Inverse().Apply(point))) {
        hit = &node;
        break;
      }
    }
  }
  for (Node* child : node.Children()) HitNode(*child, w, point, hit);
}

template <class I>
Component* FindHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (auto& c : node->Components())
      if (c->Enabled() && dynamic_cast<I*>(c.get())) return c.get();
  }
  return nullptr;
}

template <class I>
I* As(const Ref<Component>& c) {
  Component* p = c.Get();
  return p && p->IsActiveAndEnabled() ? dynamic_cast<I*>(p) : nullptr;
}

template <class I, class F>
void Send(const Ref<Component>& target, F&& call) {
  if (I* handler = As<I>(target)) RunGuarded("ui event", [&] { call(*handler); });
}

// Press and release reach every component of the handling node that takes them: a button and a press
// effect beside it both need them.
template <class I, class F>
void SendToNode(const Ref<Component>& target, F&& call) {
  Component* first = target.Get();
  if (!first) return;
  std::vector<Ref<Component>> all;
  for (auto& c : first->node().Components())
    if (dynamic_cast<I*>(c.get())) all.emplace_back(c.get());
  for (auto& c : all) Send<I>(c, call);
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
  frameHook_ = runtime_.AddFrameHook([this] { UpdateLayout(); });
}

EventSystem::~EventSystem() {
  MarkDead();
  runtime_.RemoveFrameHook(frameHook_);
  if (runtime_.Service<EventSystem>() == this) {
    runtime_.Provide<EventSystem>(nullptr);
    runtime_.Provide<InputSink>(nullptr);
    runtime_.Provide<DrawSource>(nullptr);
  }
}

void EventSystem::Install() {
  runtime_.Provide<EventSystem>(this);
  runtime_.Provide<InputSink>(this);
  runtime_.Provide<DrawSource>(this);
}

EventSystem* EventSystem::Of(Runtime& runtime) { return runtime.Service<EventSystem>(); }

void EventSystem::UpdateLayout() {
  for (Scene* scene : runtime_.Scenes().LoadedScenes())
    if (scene->HasRoot()) RunLayout(scene->Root());
  RunLayout(runtime_.Scenes().Persistent().Root());
}

void EventSystem::BuildDrawList(DrawList& out) {
  UpdateLayout();
  Renderer* renderer = runtime_.Service<Renderer>();
  std::vector<Scene*> scenes = runtime_.Scenes().LoadedScenes();
  scenes.push_back(&runtime_.Scenes().Persistent());
  for (Scene* scene : scenes)
    if (scene->HasRoot()) DrawNode(scene->Root(), Walk{}, out, renderer, runtime_.unscaledTime);
}

std::vector<Scene*> EventSystem::InputScenes() const {
  std::vector<Scene*> out{&runtime_.Scenes().Persistent()};
  auto loaded = runtime_.Scenes().LoadedScenes();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    out.push_back(*it);
    if ((*it)->blocksInputBelow) break;
  }
  return out;
}

Node* EventSystem::HitTest(Vec2 point) const {
  for (Scene* scene : InputScenes()) {
    if (!scene->HasRoot()) continue;
    Node* hit = nullptr;
    HitNode(scene->Root(), Walk{}, point, hit);
    if (hit) return hit;
  }
  return nullptr;
}

bool EventSystem::IsTappable(const Node& node, Vec2* where) const {
  if (!node.ActiveInHierarchy()) return false;
  Rect r = node.LocalRect();
  Vec2 centre = node.LocalToWorld().Apply(r.Center());
  if (where) *where = centre;
  if (!kCanvas.Contains(centre)) return false;
  Node* hit = HitTest(centre);
  bool below = false;
  for (Node* n = hit; n && !below; n = n->Parent()) below = n == &node;
  if (!below) return false;
  if (auto* selectable = node.GetInParent<Selectable>()) return selectable->IsInteractable();
  return true;
}

void EventSystem::SetFocus(Selectable* selectable) {
  if (selectable == focused_.Get()) return;
  Ref<Selectable> old = focused_;
  focused_ = selectable;
  if (auto* o = old.Get()) RunGuarded("ui focus", [&] { o->OnBlur(); });
  if (selectable && focused_ == selectable) RunGuarded("ui focus", [&] { selectable->OnFocus(); });
}

void EventSystem::FocusNext(bool backwards) {
  std::vector<Selectable*> order;
  auto scenes = InputScenes();
  std::reverse(scenes.begin(), scenes.end());  // back to front, as drawn
  for (Scene* scene : scenes) {
    if (!scene->HasRoot()) continue;
    for (Selectable* s : scene->Root().GetAllInChildren<Selectable>())
      if (s->IsFocusable() && s->IsInteractable()) order.push_back(s);
  }
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_.Get());
  int n = static_cast<int>(order.size());
  int index = it == order.end() ? (backwards ? n - 1 : 0)
                                : (static_cast<int>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
  SetFocus(order[index]);
}

int EventSystem::AddBackHandler(const Object& owner, std::function<bool()> handler) {
  backHandlers_.push_back({nextBackHandler_, owner.LifeToken(), std::move(handler)});
  return nextBackHandler_++;
}

void EventSystem::RemoveBackHandler(int id) {
  std::erase_if(backHandlers_, [id](const BackHandler& h) { return h.id == id; });
}

void EventSystem::OnKey(const KeyEvent& e) {
  if (e.key == Key::Back) {
    std::erase_if(backHandlers_, [](const BackHandler& h) {
      auto life = h.owner.lock();
      return !life || !life->target;
    });
    auto handlers = backHandlers_;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
      auto life = it->owner.lock();
      if (!life || !life->target) continue;
      bool taken = false;
      RunGuarded("back key", [&] { taken = it->handler(); });
      if (taken) return;
    }
    return;
  }
  if (e.key == Key::Tab) {
    FocusNext(e.shift);
    return;
  }
  if (Selectable* s = focused_.Get()) {
    if (!s->IsActiveAndEnabled()) return SetFocus(nullptr);
    RunGuarded("ui key", [&] { s->OnKey(e); });
  }
}

void EventSystem::OnText(const TextEvent& e) {
  if (Selectable* s = focused_.Get(); s && s->IsActiveAndEnabled())
    RunGuarded("ui text", [&] { s->OnText(e); });
}

void EventSystem::UpdateHover(Pointer& p, Node* hit) {
  Component* now = FindHandler<IPointerEnter>(hit);
  if (now == p.hover.Get()) return;
  Ref<Component> old = p.hover;
  p.hover = now;
  Send<IPointerExit>(old, [&](IPointerExit& h) { h.OnPointerExit(p.data); });
  Send<IPointerEnter>(p.hover, [&](IPointerEnter& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::OnPointer(const PointerEvent& e) {
  Pointer& p = pointers_[e.id];
  p.data.pointerId = e.id;
  p.data.delta = e.type == PointerEvent::Type::Down ? Vec2{} : e.position - p.data.position;
  p.data.position = e.position;
  Node* hit = e.type == PointerEvent::Type::Cancel ? nullptr : HitTest(e.position);
  p.data.hit = hit;

  switch (e.type) {
    case PointerEvent::Type::Down: {
      if (p.down) Release(p, true);
      UpdateHover(p, hit);
      p.down = true;
      p.eligibleForClick = true;
      p.data.pressPosition = e.position;
      p.data.dragging = false;
      Selectable* focus = nullptr;
      for (Node* n = hit; n && !focus; n = n->Parent()) {
        for (auto& c : n->Components()) {
          if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->Enabled() && s->IsFocusable()) {
            focus = s;
            break;
          }
        }
      }
      SetFocus(focus);
      p.press = FindHandler<IPointerDown>(hit);
      if (!p.press) p.press = FindHandler<IPointerUp>(hit);
      p.click = FindHandler<IPointerClick>(hit);
      p.drag = FindHandler<IDrag>(hit);
      SendToNode<IPointerDown>(p.press, [&](IPointerDown& h) { h.OnPointerDown(p.data); });
      Send<IInitializeDrag>(p.drag, [&](IInitializeDrag& h) { h.OnInitializeDrag(p.data); });
      return;
    }
    case PointerEvent::Type::Move: {
      UpdateHover(p, hit);
      if (!p.down || !p.drag) return;
      if (!p.data.dragging && (e.position - p.data.pressPosition).Length() >= dragThreshold) {
        p.data.dragging = true;
        p.eligibleForClick = false;
        p.data.pointerDrag = &p.drag->node();
        Send<IBeginDrag>(p.drag, [&](IBeginDrag& h) { h.OnBeginDrag(p.data); });
        // The press becomes a drag: a button under the finger lets go of its pressed look.
        if (p.press.Get() != p.drag.Get()) {
          SendToNode<IPointerUp>(p.press, [&](IPointerUp& h) { h.OnPointerUp(p.data); });
          p.press.Reset();
        }
      }
      if (p.data.dragging && p.data.pointerDrag) Send<IDrag>(p.drag, [&](IDrag& h) { h.OnDrag(p.data); });
      return;
    }
    case PointerEvent::Type::Up:
      if (p.down) Release(p, false);
      if (e.id != 0) UpdateHover(p, nullptr);
      return;
    case PointerEvent::Type::Cancel:
      if (p.down) Release(p, true);
      UpdateHover(p, nullptr);
      return;
  }
}

void EventSystem::Release(Pointer& p, bool cancelled) {
  p.down = false;
  SendToNode<IPointerUp>(p.press, [&](IPointerUp& h) { h.OnPointerUp(p.data); });
  if (!cancelled && p.eligibleForClick && p.click &&
      FindHandler<IPointerClick>(p.data.hit.Get()) == p.click.Get()) {
    double now = runtime_.unscaledTime;
    bool again = p.lastClickTime >= 0 && now - p.lastClickTime <= doubleClickTime &&
                 (p.data.position - p.lastClickPosition).Length() < dragThreshold * 3;
    p.clickCount = again ? p.clickCount + 1 : 1;
    p.lastClickTime = now;
    p.lastClickPosition = p.data.position;
    p.data.clickCount = p.clickCount;
    Send<IPointerClick>(p.click, [&](IPointerClick& h) { h.OnPointerClick(p.data); });
  }
  if (p.data.dragging && !cancelled) {
    Ref<Component> drop = FindHandler<IDrop>(p.data.hit.Get());
    Send<IDrop>(drop, [&](IDrop& h) { h.OnDrop(p.data); });
  }
  if (p.data.dragging && p.data.pointerDrag)
    Send<IEndDrag>(p.drag, [&](IEndDrag& h) { h.OnEndDrag(p.data); });
  p.data.dragging = false;
  p.data.pointerDrag.Reset();
  p.press.Reset();
  p.click.Reset();
  p.drag.Reset();
  p.eligibleForClick = false;
}

void EventSystem::ForgetDrag(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  it->second.data.pointerDrag.Reset();
}

void EventSystem::OnWheel(const WheelEvent& e) {
  PointerEventData data;
  data.position = e.position;
  data.scrollDelta = e.delta;
  Node* hit = HitTest(e.position);
  data.hit = hit;
  Ref<Component> target = FindHandler<IScroll>(hit);
  Send<IScroll>(target, [&](IScroll& h) { h.OnScroll(data); });
}

}  // namespace engine::ui
