#pragma once
// Small helpers that several screens share: title-casing card names, raising game events, angles, colours,
// fixed-point conversions, key-value texts, scene objects and lists.
#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "foundation/events/event_manager.h"

namespace engine::ui {
class Graphic;
}

namespace foundation {

// What a finished or running web request reports, for IsWWWNotDone.
struct WebRequestState {
  std::string url;
  bool isDone = false;
  std::string text;
  std::string error;
};

class Utils {
 public:
  // "cover-drive" and "COVER DRIVE" become "Cover Drive": dashes become blanks, then each word is
  // capitalised.
  static std::string ToTitleCase(std::string_view title);
  // The title-cased text with its blanks removed: "Cover Drive" becomes "CoverDrive".
  static std::string ToTitleCaseNoSpace(std::string_view title);

  // The text without the blanks around it: what a player meant to type into a code field.
  static std::string Trim(std::string_view text);

  // Raises a game event at once: every listener has run when this returns.
  static void EventAsync(const GameEvent& e) { EventManager::Instance().TriggerEvent(e); }
  // Queues a copy of the event for the bus's next drain; dropped when its class has no listener.
  template <class E>
  static void EventSync(const E& e) {
    EventManager::Instance().QueueEvent(std::make_shared<E>(e));
  }

  // The node itself when it has that name, else the first descendant of that name (inactive ones included
  // when `checkDisabled`), else nullptr.
  static engine::Node* FindChildObject(engine::Node& parent, std::string_view childName, bool checkDisabled);

  // An angle above 180 is taken as negative, then kept within [min, max].
  static float ClampAngle(float angle, float min, float max);
  // Turns the node's rotation toward its angles clamped per axis, by frame time × `inertiaSpeed`.
  static void ClampAngles(engine::Node& child, engine::Vec2 xClamp, engine::Vec2 yClamp, engine::Vec2 zClamp,
                          float inertiaSpeed);

  // Whether red, green and blue differ by less than `diff` hundredths each; alpha is ignored.
  static bool ColorCompare(engine::Color a, engine::Color b, int diff);
  // Whether red, green and blue agree to the hundredth; alpha is ignored.
  static bool ColorCompare(engine::Color a, engine::Color b);
  static void SetAlpha(engine::ui::Graphic& graphic, float alpha);

  // Thousandths kept, the rest cut off toward zero.
  static float CropDecimalsToThreeDecimals(float number);
  static int ConvertFloatToInt(float number);
  static float ConvertIntToFloat(int number);

  // True unless the device reports no network.
  static bool IsNetReachable();
  // Logs what went wrong; true while the request is running, or when it ended with an error or no text.
  static bool IsWWWNotDone(const WebRequestState& request);

  // "a=1;b=2" with separators ";" and "=" gives "2" for the key "b": the value of the last piece that
  // contains the key, or the empty text.
  static std::string GetValueFromString(std::string_view data, std::string_view key,
                                        std::string_view dataSeparator, std::string_view keySeparator);

  // Flips the active state of the component's node.
  static void ActiveOrDeactive(engine::Component& child) {
    child.node().SetActive(!child.node().ActiveSelf());
  }

  template <class T>
  static void AddRange(std::vector<T>& target, const std::vector<T>& source) {
    target.insert(target.end(), source.begin(), source.end());
  }

  template <class T>
  static T& GetOrAddComponent(engine::Node& child) {
    if (T* t = child.Get<T>()) return *t;
    return child.Add<T>();
  }

  // Fisher-Yates with a fresh generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937 random{std::random_device{}()};
    for (std::size_t n = list.size(); n > 1; --n) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      std::swap(list[pick(random)], list[n - 1]);
    }
  }
};

}  // namespace foundation
