#pragma once
// Input as the host delivers it, already in canvas units (1080x1920, y up). Mouse and touch are both
// pointers; Escape (or the Android back button) is the back key.
#include <string>

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  int id = 0;  // 0 for the mouse, the finger id for touches
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  Vec2 delta;  // canvas units; positive y scrolls content down (shows what is above)
};

enum class Key {
  Back,
  Tab,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Paste,
  Copy,
  SelectAll,
  Other
};

struct KeyEvent {
  Key key = Key::Other;
  bool shift = false;
};

struct TextEvent {
  std::string utf8;
};

// Whoever routes input to the tree (the UI's event system) implements this.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void OnPointer(const PointerEvent& e) = 0;
  virtual void OnWheel(const WheelEvent& e) = 0;
  virtual void OnKey(const KeyEvent& e) = 0;
  virtual void OnText(const TextEvent& e) = 0;
};

}  // namespace engine
