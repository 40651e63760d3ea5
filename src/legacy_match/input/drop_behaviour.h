#pragma once
// A drop slot of the legacy hand: takes a card dropped on it by the engine or double-clicked anywhere, one
// card per opening of the permission shared by all slots. Only a slot that takes the local player's cards
// does anything.
#include "engine/context/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "legacy_match/input/standalone_pointer_input.h"

namespace DragAndDropBehaviour {

class DropBehaviour : public engine::Component, public engine::ui::IDrop {
 public:
  bool m_playerCotainer = false;
  // Shared by every slot; open at start.
  static inline bool m_availability = true;
  // The dropped card's rectangle.
  static inline engine::Signal<engine::Node&> onItemDropEvent;

  static void SetAvailability(bool value) { m_availability = value; }
  // The slot holds nothing.
  bool availability() const;
  engine::Node& Rect() const { return node(); }

  void OnDrop(engine::ui::PointerEventData& e) override;
  void onDoubleClick(StandalonePointer::IDropRelease& drop, engine::Node& rect);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReportDropFault(const char* reason);
};

}  // namespace DragAndDropBehaviour
