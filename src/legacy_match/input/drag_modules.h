#pragma once
// Two more ways to move a UI card with the pointer and drop it into a slot: a click module that counts clicks
// on press and a drag module that follows the pointer, each reporting to an optional listener; and a
// mediated-view pair (a drag behaviour and a click behaviour over it) that report only through shared
// events. A slot that takes these cards calls their drop release with its own rectangle.
#include "engine/ui/events.h"
#include "legacy_match/input/slot_card.h"

namespace StandaloneDrag {

using IClickListener = CardMotion::IClickListener;
using IDragListener = CardMotion::IDragListener;
using IDropRelease = CardMotion::IDropRelease;
using IDragRelease = CardMotion::IDragRelease;

class IStandaloneDragModule {
 public:
  virtual ~IStandaloneDragModule() = default;
  virtual void Detach() = 0;
  virtual void OnDragRelease() = 0;
  virtual void OnDropRelease(engine::Node& dropTransform) = 0;
  virtual void OnDropFailed(engine::ui::PointerEventData* eventData) = 0;
};

class StandaloneClickModule : public engine::Component,
                              public IDropRelease,
                              public CardMotion::ClickEvents<StandaloneClickModule, IDropRelease>,
                              public engine::ui::IPointerDown,
                              public engine::ui::IPointerUp,
                              public engine::ui::IPointerClick {
 public:
  IClickListener* Listener = nullptr;
  IStandaloneDragModule* Drag = nullptr;
  bool isDoubleClick() const { return m_doubleClicked; }

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  // Forwards to the drag module, when both it and a listener are set.
  void OnDropRelease(engine::Node& dropTransform) override;

 private:
  CardMotion::ClickCounter clicks;
  bool m_doubleClicked = false;
};

class StandaloneDragModule : public CardMotion::SlotCard,
                             public IStandaloneDragModule,
                             public CardMotion::DragEvents<StandaloneDragModule>,
                             public engine::ui::IInitializeDrag,
                             public engine::ui::IBeginDrag,
                             public engine::ui::IDrag,
                             public engine::ui::IEndDrag {
 public:
  IDragListener* Listener = nullptr;

  void OnInitializeDrag(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void Detach() override;
  void OnDragRelease() override { ReleaseDrag(true); }
  void OnDropRelease(engine::Node& dropTransform) override;
  void OnDropFailed(engine::ui::PointerEventData* eventData) override;
  virtual void Reset() {}
};

}  // namespace StandaloneDrag

namespace com::tessarogames::game::v2 {

// A drag module that can skip its end-of-drag handling.
class CustomDragModule : public StandaloneDrag::StandaloneDragModule {
 public:
  bool doubleClick = false;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
};

}  // namespace com::tessarogames::game::v2

namespace DragAndDropBehaviour {

class IDropRelease {
 public:
  virtual ~IDropRelease() = default;
  virtual void OnDropRelease(engine::Node& dropTransform) = 0;
  virtual void OnDropFailed(engine::ui::PointerEventData* eventData) = 0;
};

using IDragRelease = CardMotion::IDragRelease;

class BaseDrag : public CardMotion::SlotCardView,
                 public IDragRelease,
                 public IDropRelease,
                 public CardMotion::DragEvents<BaseDrag>,
                 public engine::ui::IInitializeDrag,
                 public engine::ui::IBeginDrag,
                 public engine::ui::IDrag,
                 public engine::ui::IEndDrag {
 public:
  void OnInitializeDrag(engine::ui::PointerEventData& e) override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  virtual void Detach();
  void OnDragRelease() override;
  void OnDropRelease(engine::Node& dropTransform) override;
  void OnDropFailed(engine::ui::PointerEventData* eventData) override;
  virtual void Reset() {}
};

class ClickBehaviour : public BaseDrag,
                       public CardMotion::ClickEvents<ClickBehaviour, IDropRelease>,
                       public engine::ui::IPointerDown,
                       public engine::ui::IPointerUp,
                       public engine::ui::IPointerClick {
 public:
  void OnPointerDown(engine::ui::PointerEventData& e) override;
  virtual void ActiveDoubleClick();
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace DragAndDropBehaviour
