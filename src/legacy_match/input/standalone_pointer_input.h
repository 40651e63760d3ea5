#pragma once
// The pointer input of one card: turns the engine's pointer callbacks into press, release, click and
// double-click notices for the card's listener and the shared events, and settles into a drop slot. It never
// follows the pointer: a card reaches a slot by double click, automatic play or a drop another component
// delivers.
#include "engine/context/signal.h"
#include "engine/ui/events.h"
#include "legacy_match/input/slot_card.h"

namespace StandalonePointer {

class IDropRelease {
 public:
  virtual ~IDropRelease() = default;
  virtual void OnDropRelease(engine::Node& dropTransform) = 0;
};

class IPointerListener {
 public:
  virtual ~IPointerListener() = default;
  virtual void OnPointerInitialize() = 0;
  virtual void OnBeginDrag() = 0;
  virtual void OnDrag() = 0;
  virtual void OnEndDrag() = 0;
  virtual void OnDropSuccess() = 0;
  virtual void OnDropFailed() = 0;
  virtual void OnMousePress() = 0;
  virtual void OnMouseLeave() = 0;
  virtual void OnMouseClick() = 0;
  virtual void OnMouseDoubleClick() = 0;
};

class IStandalonePointerInput {
 public:
  virtual ~IStandalonePointerInput() = default;
};

class StandalonePointerInput : public CardMotion::SlotCard,
                               public IStandalonePointerInput,
                               public IDropRelease,
                               public engine::ui::IPointerDown,
                               public engine::ui::IPointerUp,
                               public engine::ui::IPointerClick,
                               public engine::ui::IInitializeDrag,
                               public engine::ui::IBeginDrag,
                               public engine::ui::IDrag,
                               public engine::ui::IEndDrag {
 public:
  // One set for every pointer input; each carries the card's rectangle.
  static inline engine::Signal<engine::Node&> onPointerInitEvent;
  static inline engine::Signal<engine::Node&> onDragBeginEvent;  // never raised
  static inline engine::Signal<engine::Node&> onDragEvent;       // never raised
  static inline engine::Signal<engine::Node&> onDragEndEvent;    // never raised
  static inline engine::Signal<engine::Node&> onPointerUpEvent;
  static inline engine::Signal<engine::Node&> onPointerClickEvent;
  static inline engine::Signal<engine::Node&> onPointerDownEvent;
  static inline engine::Signal<IDropRelease&, engine::Node&> onDoubleClickEvent;

  // Must be set before the first press.
  IPointerListener* Listener = nullptr;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  void OnInitializeDrag(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData&) override {}
  void OnDrag(engine::ui::PointerEventData&) override {}
  void OnEndDrag(engine::ui::PointerEventData&) override {}

  // Delivers the card to the open drop slot as a double click would; the counters stay.
  virtual void AutoDrop();
  virtual void Detach();
  virtual void OnDragRelease() { clear(); }
  void OnDropRelease(engine::Node& dropTransform) override;
  virtual void OnDropFailed(engine::ui::PointerEventData* eventData);
  virtual void Reset() {}
  void Initialize(bool, bool) {}
  void setPosition(engine::Vec2 xy, float z = 0);

  int clickCount() const { return clicks.m_clickCount; }

 private:
  void clear() { ReleaseDrag(true); }
};

}  // namespace StandalonePointer
