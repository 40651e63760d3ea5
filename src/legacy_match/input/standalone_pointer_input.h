#pragma once
// The pointer input of one card: turns the engine's pointer callbacks into press, release, click and
// double-click notices for the card's listener and the shared events, and settles into a drop slot. It never
// follows the pointer: a card reaches a slot by double click, automatic play or a drop another component
// delivers.
#include "engine/context/signal.h"
#include "engine/ui/events.h"
#include "legacy_match/input/slot_card.h"

namespace StandalonePointer {

using IDropRelease = CardMotion::IDropRelease;

// The card's listener hears the drag notices, then the click notices.
class IPointerListener : public CardMotion::IDragListener, public CardMotion::IClickListener {};

class IStandalonePointerInput {
 public:
  virtual ~IStandalonePointerInput() = default;
};

class StandalonePointerInput : public CardMotion::SlotCard,
                               public IStandalonePointerInput,
                               public IDropRelease,
                               public CardMotion::DragEvents<StandalonePointerInput>,
                               public CardMotion::ClickEvents<StandalonePointerInput, IDropRelease>,
                               public engine::ui::IPointerDown,
                               public engine::ui::IPointerUp,
                               public engine::ui::IPointerClick,
                               public engine::ui::IInitializeDrag,
                               public engine::ui::IBeginDrag,
                               public engine::ui::IDrag,
                               public engine::ui::IEndDrag {
 public:
  // The shared events are one set for every pointer input; the three drag events are never raised.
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
