/*
 * Holds the shared helpers for text, node search, angles, colours, fixed-point numbers, network
 * checks and key-value strings. They keep no state between calls, and most work from their
 * arguments alone. ClampAngles also reads the frame time from the node's runtime, and
 * IsNetReachable asks the current runtime for its system service.
 */
#include "foundation/utils/utils.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "engine/ui/graphic.h"

namespace foundation {

std::string Utils::Trim(std::string_view text) {
  // The cast matters because isspace is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string Utils::ToTitleCase(std::string_view title) {
  std::string out(title);
  bool wordStart = true;
  for (char& c : out) {
    if (c == '-') c = ' ';
    auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) {
      wordStart = true;
      continue;
    }
    c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
    wordStart = false;
  }
  return out;
}

std::string Utils::ToTitleCaseNoSpace(std::string_view title) {
  std::string out = ToTitleCase(title);
  // Only the space character goes; tabs and line breaks, which also start words above, stay.
  std::erase_if(out, [](char c) { return c == ' '; });
  return out;
}

// Searches depth first, so a match deep in one child wins over a later sibling. Skipping an
// inactive child skips its whole subtree, but the starting node is matched even when inactive.
engine::Node* Utils::FindChildObject(engine::Node& parent, std::string_view childName, bool checkDisabled) {
  if (parent.name == childName) return &parent;
  for (engine::Node* child : parent.Children()) {
    if (!checkDisabled && !child->ActiveSelf()) continue;
    if (engine::Node* found = FindChildObject(*child, childName, checkDisabled)) return found;
  }
  return nullptr;
}

// 350 becomes -10 before clamping. Each test takes off or adds a single turn, so angles many turns
// away are not fully brought back. `min` must not exceed `max`, as std::clamp requires.
float Utils::ClampAngle(float angle, float min, float max) {
  if (angle > 180) angle -= 360;
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void Utils::ClampAngles(engine::Node& child, engine::Vec2 xClamp, engine::Vec2 yClamp, engine::Vec2 zClamp,
                        float inertiaSpeed) {
  // With limits of -5 and 5, a stored 350 gives the target -5 and the start -10, so the node turns
  // 5 degrees and not most of a circle.
  engine::Vec3 e = child.localEuler;
  engine::Vec3 target{ClampAngle(e.x, xClamp.x, xClamp.y), ClampAngle(e.y, yClamp.x, yClamp.y),
                      ClampAngle(e.z, zClamp.x, zClamp.y)};
  // Interpolate on the same side of zero as the clamped angles.
  engine::Vec3 from{e.x > 180 ? e.x - 360 : e.x, e.y > 180 ? e.y - 360 : e.y, e.z > 180 ? e.z - 360 : e.z};
  // The limit of 1 stops a long frame from overshooting: 0.05 seconds at speed 30 gives 1.5, which
  // is cut to 1 and lands on the target.
  float t = engine::Clamp01(child.GetRuntime().deltaTime * inertiaSpeed);
  child.localEuler = engine::Lerp(from, target, t);
}

namespace {
// Cuts off and does not round: 0.291 and 0.299 both give 29, while 0.301 gives 30.
int Hundredths(float v) { return static_cast<int>(100 * v); }
}  // namespace

// Each difference is cut to whole hundredths first, so 0.019 counts as 1 and passes a `diff` of 2.
// A `diff` of zero or less matches nothing.
bool Utils::ColorCompare(engine::Color a, engine::Color b, int diff) {
  return static_cast<int>(100 * std::abs(a.r - b.r)) < diff &&
         static_cast<int>(100 * std::abs(a.g - b.g)) < diff &&
         static_cast<int>(100 * std::abs(a.b - b.b)) < diff;
}

bool Utils::ColorCompare(engine::Color a, engine::Color b) {
  return Hundredths(a.r) == Hundredths(b.r) && Hundredths(a.g) == Hundredths(b.g) &&
         Hundredths(a.b) == Hundredths(b.b);
}

void Utils::SetAlpha(engine::ui::Graphic& graphic, float alpha) {
  graphic.color = graphic.color.WithAlpha(alpha);
}

float Utils::CropDecimalsToThreeDecimals(float number) { return std::trunc(number * 1000) / 1000; }
// The product has to fit an int, which limits the input to about 2.1 million either way.
int Utils::ConvertFloatToInt(float number) { return static_cast<int>(number * 1000); }
float Utils::ConvertIntToFloat(int number) { return static_cast<float>(number) / 1000; }

bool Utils::IsNetReachable() {
  // Without a runtime or a system service there is no report to go by, and the answer is true.
  if (!engine::Runtime::HasCurrent()) return true;
  auto* system = engine::Runtime::Current().Service<engine::SystemServices>();
  return !system || system->NetworkReachable();
}

bool Utils::IsWWWNotDone(const WebRequestState& request) {
  if (!request.error.empty()) {
    engine::log::Info("WWW call to {} returned an Error : {}", request.url, request.error);
  } else if (request.text.empty()) {
    engine::log::Info("WWW call to {} returned no text", request.url);
  }
  return !request.isDone || request.text.empty() || !request.error.empty();
}

std::string Utils::GetValueFromString(std::string_view data, std::string_view key,
                                      std::string_view dataSeparator, std::string_view keySeparator) {
  std::string value;
  // An empty data separator would be found at every start without moving past it, and the loop
  // would not end.
  if (dataSeparator.empty() || keySeparator.empty()) return value;
  std::size_t start = 0;
  while (start <= data.size()) {
    std::size_t end = data.find(dataSeparator, start);
    std::string_view piece =
        data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (piece.find(key) != std::string_view::npos) {
      std::size_t at = piece.find(keySeparator);
      if (at != std::string_view::npos) {
        std::string_view rest = piece.substr(at + keySeparator.size());
        // The value stops at a second key separator, so "k=x=y" gives "x"; without one, the rest
        // of the piece is taken. A later matching piece overwrites this.
        value = std::string(rest.substr(0, rest.find(keySeparator)));
      }
    }
    if (end == std::string_view::npos) break;
    start = end + dataSeparator.size();
  }
  return value;
}

}  // namespace foundation
