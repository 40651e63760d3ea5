/*
 * Turns host input into calls on components of the UI tree. A pointer event is hit-tested from the
 * top scene down, and handlers are then looked up from the hit node towards its root. The press
 * fixes who gets the click, the drag and the release, and this state stays in the pointer's entry
 * until Release clears it. Keys and text go to the focused control, apart from Back and Tab, which
 * are handled first. Handlers may destroy or disable anything, so targets are held as references
 * and checked again before each call.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tree_walk.h"

namespace engine::ui {
namespace {

constexpr Rect kCanvas{0, 0, 1080, 1920};

// Leaves in `hit` the last (topmost) node of the subtree whose raycast graphic covers the point.
void HitNode(Node& node, walk::State w, Vec2 point, Node*& hit) {
  // An inactive node hides its whole subtree from pointers, since the children are not visited
  // either.
  if (!node.ActiveSelf()) return;
  if (!walk::Enter(node, w, false)) return;
  walk::Descend(node, w, nullptr);
  const Rect rect = walk::LocalRectOf(node, w);
  // The clip is tested in canvas units, while the rectangle below is tested in the node's own
  // space.
  if (node.MayHold<Graphic>() && (!w.clipped || w.clip.Contains(point))) {
    for (auto& c : node.Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->Enabled() || !g->raycastTarget) continue;
      // Taking the point back through the inverse transform keeps the test exact for rotated and
      // scaled nodes.
      if (rect.Contains(w.world.Inverse().Apply(point))) {
        hit = &node;
        // Ends only the component loop. The children are still visited and may replace this hit,
        // because they draw above their parent.
        break;
      }
    }
  }
  for (Node* child : node.Children()) HitNode(*child, w, point, hit);
}

template <class I>
Component* FindHandler(Node* node) {
  // The nearest node with an enabled handler wins. A disabled one is passed over and the search
  // goes on upwards; a null node gives nullptr.
  for (; node; node = node->Parent()) {
    for (auto& c : node->Components())
      if (c->Enabled() && dynamic_cast<I*>(c.get())) return c.get();
  }
  return nullptr;
}

template <class I>
I* As(const Ref<Component>& c) {
  // Checked at the moment of sending, because an earlier callback of the same event may have ended
  // or disabled the target.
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
  // The targets are collected before the first call, because a handler may change the node's
  // component list while it runs.
  std::vector<Ref<Component>> all;
  for (auto& c : first->node().Components())
    if (dynamic_cast<I*>(c.get())) all.emplace_back(c.get());
  for (auto& c : all) Send<I>(c, call);
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), drawing_(runtime) {
  // Last, so that nothing after it in the frame can move what it laid out.
  frameHook_ = runtime_.AddFrameHook([this] { drawing_.LayoutAtFrameEnd(); }, true);
}

EventSystem::~EventSystem() {
  MarkDead();
  runtime_.RemoveFrameHook(frameHook_);
  // If another event system has installed itself since, its services stay in place.
  if (runtime_.Service<EventSystem>() == this) {
    runtime_.Provide<EventSystem>(nullptr);
    runtime_.Provide<InputSink>(nullptr);
  }
  if (runtime_.Service<DrawSource>() == &drawing_) runtime_.Provide<DrawSource>(nullptr);
}

void EventSystem::Install() {
  runtime_.Provide<EventSystem>(this);
  runtime_.Provide<InputSink>(this);
  runtime_.Provide<DrawSource>(&drawing_);
}

EventSystem* EventSystem::Of(Runtime& runtime) { return runtime.Service<EventSystem>(); }

void EventSystem::UpdateLayout() { drawing_.LayOut(); }

std::vector<Scene*> EventSystem::InputScenes() const {
  std::vector<Scene*> out{&runtime_.Scenes().Persistent()};
  auto loaded = runtime_.Scenes().LoadedScenes();
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    out.push_back(*it);
    if ((*it)->blocksInputBelow) break;
  }
  return out;
}

// Scenes come topmost first, so the first one with a hit decides, while inside a scene the last
// hit in tree order does.
Node* EventSystem::HitTest(Vec2 point) const {
  for (Scene* scene : InputScenes()) {
    if (!scene->HasRoot()) continue;
    Node* hit = nullptr;
    HitNode(scene->Root(), walk::State{}, point, hit);
    if (hit) return hit;
  }
  return nullptr;
}

bool EventSystem::IsTappable(const Node& node, Vec2* where) const {
  if (!node.ActiveInHierarchy()) return false;
  Rect r = node.LocalRect();
  Vec2 centre = node.LocalToWorld().Apply(r.Center());
  // Filled before the canvas and hit tests, so the caller gets the centre even when those fail. An
  // inactive node leaves it untouched.
  if (where) *where = centre;
  if (!kCanvas.Contains(centre)) return false;
  Node* hit = HitTest(centre);
  bool below = false;
  // Climbs from the hit node, so a hit on a label inside a button counts as a hit on the button.
  for (Node* n = hit; n && !below; n = n->Parent()) below = n == &node;
  if (!below) return false;
  if (auto* selectable = node.GetInParent<Selectable>()) return selectable->IsInteractable();
  return true;
}

void EventSystem::SetFocus(Selectable* selectable) {
  if (selectable == focused_.Get()) return;
  Ref<Selectable> old = focused_;
  // Focus moves before OnBlur runs, so a handler that asks for the focused control sees the new
  // one.
  focused_ = selectable;
  if (auto* o = old.Get()) RunGuarded("ui focus", [&] { o->OnBlur(); });
  // OnBlur may itself have moved the focus; the control that lost out then gets no OnFocus.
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
  // Steps with wrap-around: of 4 controls, forwards from index 3 gives (3 + 1) % 4 = 0, and
  // backwards from 0 gives (0 + 3) % 4 = 3. If the focused control is not in the list, Tab starts
  // at the first, or at the last when going backwards.
  int index = it == order.end() ? (backwards ? n - 1 : 0)
                                : (static_cast<int>(it - order.begin()) + (backwards ? n - 1 : 1)) % n;
  SetFocus(order[index]);
}

int EventSystem::AddBackHandler(const Object& owner, std::function<bool()> handler) {
  // Only a weak hold on the owner's life is kept, so registering a handler does not keep its owner
  // alive.
  backHandlers_.push_back({nextBackHandler_, owner.LifeToken(), std::move(handler)});
  return nextBackHandler_++;
}

void EventSystem::RemoveBackHandler(int id) {
  std::erase_if(backHandlers_, [id](const BackHandler& h) { return h.id == id; });
}

void EventSystem::OnKey(const KeyEvent& e) {
  if (e.key == Key::Back) {
    // Handlers of ended owners are removed here, when the back key arrives, and not when the owner
    // ends.
    std::erase_if(backHandlers_, [](const BackHandler& h) {
      auto life = h.owner.lock();
      return !life || !life->target;
    });
    // Runs over a copy, because a handler may add or remove handlers. The owner is checked again
    // in the loop, since an earlier handler may have ended it.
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
    // A control that was disabled or hidden while focused loses the focus at the next key, and
    // that key goes to nobody.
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
  // Moving between children of the same handler sends nothing, so enter and exit come only when
  // the handler changes.
  if (now == p.hover.Get()) return;
  Ref<Component> old = p.hover;
  // Stored before the exit is sent, so the state already names the new handler while the old one
  // is told.
  p.hover = now;
  Send<IPointerExit>(old, [&](IPointerExit& h) { h.OnPointerExit(p.data); });
  Send<IPointerEnter>(p.hover, [&](IPointerEnter& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::OnPointer(const PointerEvent& e) {
  Pointer& p = pointers_[e.id];
  p.data.pointerId = e.id;
  // Must be worked out before the position is overwritten. A press has no delta: a finger lifted
  // at x = 100 and put down at x = 900 has not moved by 800.
  p.data.delta = e.type == PointerEvent::Type::Down ? Vec2{} : e.position - p.data.position;
  p.data.position = e.position;
  Node* hit = e.type == PointerEvent::Type::Cancel ? nullptr : HitTest(e.position);
  p.data.hit = hit;

  switch (e.type) {
    case PointerEvent::Type::Down: {
      // A second press without a release first closes the earlier one as cancelled, so its
      // handlers still get their pointer up but no click.
      if (p.down) Release(p, true);
      UpdateHover(p, hit);
      p.down = true;
      p.eligibleForClick = true;
      p.data.pressPosition = e.position;
      p.data.dragging = false;
      Selectable* focus = nullptr;
      // Finds the nearest focusable control at or above the hit. If there is none, focus stays
      // null and the press clears the keyboard focus.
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
      // Lets a handler that takes only the release be remembered too.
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
      // Measured from the press and not from the last event, so slow movement adds up. With the
      // default threshold of 10, an offset of (6, 8) starts the drag and (6, 7) does not.
      if (!p.data.dragging && (e.position - p.data.pressPosition).Length() >= dragThreshold) {
        p.data.dragging = true;
        // Not restored if the pointer comes back, so a press that became a drag can't end as a
        // click.
        p.eligibleForClick = false;
        // Set before OnBeginDrag, so that the handler can already empty it to refuse the drag.
        p.data.pointerDrag = &p.drag->node();
        Send<IBeginDrag>(p.drag, [&](IBeginDrag& h) { h.OnBeginDrag(p.data); });
        // The press becomes a drag: a button under the finger lets go of its pressed look.
        if (p.press.Get() != p.drag.Get()) {
          // The reset after this keeps Release from sending a second pointer up.
          SendToNode<IPointerUp>(p.press, [&](IPointerUp& h) { h.OnPointerUp(p.data); });
          p.press.Reset();
        }
      }
      if (p.data.dragging && p.data.pointerDrag) Send<IDrag>(p.drag, [&](IDrag& h) { h.OnDrag(p.data); });
      return;
    }
    case PointerEvent::Type::Up:
      if (p.down) Release(p, false);
      // Pointer 0 keeps its hover after the release; other pointers get an exit.
      if (e.id != 0) UpdateHover(p, nullptr);
      return;
    case PointerEvent::Type::Cancel:
      if (p.down) Release(p, true);
      UpdateHover(p, nullptr);
      return;
  }
}

// Sends pointer up, click, drop and end of drag in that order, then clears the press state. Hover
// and the last click survive, the latter for counting double clicks.
void EventSystem::Release(Pointer& p, bool cancelled) {
  p.down = false;
  SendToNode<IPointerUp>(p.press, [&](IPointerUp& h) { h.OnPointerUp(p.data); });
  // The release must find the same click handler as the press did, so sliding off a button before
  // letting go gives no click.
  if (!cancelled && p.eligibleForClick && p.click &&
      FindHandler<IPointerClick>(p.data.hit.Get()) == p.click.Get()) {
    double now = runtime_.unscaledTime;
    // By default a tap counts as a repeat within 0.35 seconds and less than 30 units of the last.
    // Taps at 1.0 and 1.3 seconds, 20 units apart, give a count of 2. A negative time means no
    // click yet.
    bool again = p.lastClickTime >= 0 && now - p.lastClickTime <= doubleClickTime &&
                 (p.data.position - p.lastClickPosition).Length() < dragThreshold * 3;
    p.clickCount = again ? p.clickCount + 1 : 1;
    p.lastClickTime = now;
    p.lastClickPosition = p.data.position;
    p.data.clickCount = p.clickCount;
    // A double tap whose first tap opened something under the finger is not a tap on what opened.
    bool tapThrough = again && p.lastClick.Get() != p.click.Get();
    // Kept from the first tap of a run. A dropped tap still renews the time, so further quick taps
    // on the new control are dropped too until a pause or a larger distance ends the run.
    if (!again) p.lastClick = p.click;
    if (!tapThrough) Send<IPointerClick>(p.click, [&](IPointerClick& h) { h.OnPointerClick(p.data); });
  }
  if (p.data.dragging && !cancelled) {
    Ref<Component> drop = FindHandler<IDrop>(p.data.hit.Get());
    Send<IDrop>(drop, [&](IDrop& h) { h.OnDrop(p.data); });
  }
  // Tested after the drop, because OnDrop may empty pointerDrag. A cancelled drag gets no drop but
  // does get its end.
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
  // The dragging flag stays set, so the same press can't start a new drag.
  it->second.data.pointerDrag.Reset();
}

void EventSystem::OnWheel(const WheelEvent& e) {
  // Uses its own data, so a wheel event leaves the press and drag state of the pointers alone.
  PointerEventData data;
  data.position = e.position;
  data.scrollDelta = e.delta;
  Node* hit = HitTest(e.position);
  data.hit = hit;
  Ref<Component> target = FindHandler<IScroll>(hit);
  Send<IScroll>(target, [&](IScroll& h) { h.OnScroll(data); });
}

}  // namespace engine::ui
