#pragma once
// Keyframed timelines. An asset holds tracks that move nodes (position with depth, rotation, scale, the
// active flag, a graphic's colour or alpha) or blend the named states of a component (a figure's poses), and
// signal markers at given times; a player component runs one on the game clock.
//
//   auto asset = std::make_shared<TimelineAsset>("Drive", 4.0f);
//   asset->AddTrack("Ball", "", TrackProperty::Position).Key(0, {0, 2, 0}).Key(0.6f, {0, 0.5f, 18},
//   Ease::InQuad); asset->AddMarker(asset->duration, TimelineAsset::kEndSignal); player.bindings["Ball"] =
//   ballNode; player.signalRaised.AddListener([](const std::string& s) { ... }); player.asset = asset;
//   player.node().SetActive(true);  // plays from the start
#include <array>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/context/signal.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

// A component whose look is a blend of named states, such as a figure's joint poses.
class Blendable {
 public:
  virtual ~Blendable() = default;
  // Shows `from` moved `t` (0 to 1) of the way towards `to`.
  virtual void Blend(std::string_view from, std::string_view to, float t) = 0;
};

enum class TrackProperty {
  Position,  // anchored position x, y and depth as z
  Euler,     // local rotation in degrees
  Scale,     // local scale
  Active,    // the node's active flag; steps from key to key
  Color,     // the colour of the node's first graphic
  Alpha,     // the alpha alone of that colour
  Blend,     // the named state of the node's first Blendable component
};

// The name of a blended state. Each distinct name is kept once for the whole program and never freed, so
// the many keys that name the same few poses share one copy rather than each holding its own.
class StateName {
 public:
  StateName() = default;
  StateName(std::string_view name);  // NOLINT(google-explicit-constructor): stands in for a string
  StateName(const std::string& name) : StateName(std::string_view(name)) {}  // NOLINT
  StateName(const char* name) : StateName(std::string_view(name)) {}         // NOLINT

  operator std::string_view() const { return name_; }  // NOLINT(google-explicit-constructor)
  std::string_view view() const { return name_; }
  bool empty() const { return name_.empty(); }
  friend bool operator==(StateName a, std::string_view b) { return a.name_ == b; }
  friend std::ostream& operator<<(std::ostream& out, StateName name);

 private:
  std::string_view name_;
};

// Kept small: a ball's timelines hold a few hundred keys each.
struct TimelineKey {
  float time = 0;
  std::array<float, 4> value{};  // x, y, z (position, euler, scale), r, g, b, a (colour), [0] (alpha, active)
  // How the segment from this key to the next one runs; a curve, when it has keys, maps 0..1 to 0..1 instead.
  Ease ease = Ease::Linear;
  bool hold = false;  // keep this key's value until the next key
  StateName state;    // Blend: the named state
  AnimationCurve curve;

  Vec3 AsVec3() const { return {value[0], value[1], value[2]}; }
  engine::Color AsColor() const { return {value[0], value[1], value[2], value[3]}; }
};

struct TimelineTrack {
  std::string binding;  // a name among the player's bindings; empty means the player's own node
  std::string path;     // below the bound node ("Arm/Hand"); empty means the bound node itself
  TrackProperty property = TrackProperty::Position;
  std::vector<TimelineKey> keys;  // in time order

  // Appending keys; each one sets how the segment after it runs.
  TimelineTrack& Key(float time, Vec3 value, Ease ease = Ease::Linear);
  TimelineTrack& Key(float time, engine::Color value, Ease ease = Ease::Linear);
  TimelineTrack& Key(float time, float value, Ease ease = Ease::Linear);
  TimelineTrack& Key(float time, std::string_view state, Ease ease = Ease::Linear);
  TimelineTrack& Key(TimelineKey key);
  // The last key added holds its value until the next one.
  TimelineTrack& Hold();

  // The segment that `time` falls in: the key before it, the key after it (the same one outside the keys)
  // and how far along the segment it lies, eased.
  struct Sample {
    const TimelineKey* from = nullptr;
    const TimelineKey* to = nullptr;
    float t = 0;
  };
  Sample At(float time) const;
};

struct TimelineMarker {
  float time = 0;
  std::string name;
};

class TimelineAsset {
 public:
  // The signal every ball timeline ends with; hearing it means the timeline is over.
  static constexpr std::string_view kEndSignal = "End";

  TimelineAsset() = default;
  TimelineAsset(std::string assetName, float length) : name(std::move(assetName)), duration(length) {}

  std::string name;
  float duration = 0;
  std::deque<TimelineTrack> tracks;     // a track added later leaves earlier ones where they are
  std::vector<TimelineMarker> markers;  // any order; the player raises them by time

  TimelineTrack& AddTrack(std::string binding, std::string path, TrackProperty property);
  void AddMarker(float time, std::string signal);
  // Markers sorted by time, ties in the order they were added.
  std::vector<TimelineMarker> SortedMarkers() const;
};

// Plays a timeline asset on the game clock: from the start whenever its object is activated (or Play() is
// called), raising each marker once as the time passes it, and holding the last frame at the end. A track
// whose node is missing or destroyed is skipped.
class TimelinePlayer : public Component {
 public:
  std::shared_ptr<const TimelineAsset> asset;
  std::map<std::string, Ref<Node>, std::less<>> bindings;
  bool playOnEnable = true;
  float timeScale = 1;  // on top of the game's own time scale
  // The name of every marker reached.
  Signal<std::string> signalRaised;

  // Restarts the asset from time 0, showing its first frame at once; the first marker comes with the next
  // frame's update.
  void Play();
  // Stops where it is; no further markers are raised.
  void Stop();
  bool Playing() const { return playing_; }
  double CurrentTime() const { return time_; }
  // Shows the frame at `seconds` without raising markers (for previews and stills).
  void Evaluate(double seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  struct Bound {
    const TimelineTrack* track;
    Ref<Node> node;
    Ref<Component> component;  // the graphic or the Blendable
  };
  void Bind();
  void Apply(double seconds);
  void RaiseUpTo(double seconds);

  std::shared_ptr<const TimelineAsset> playingAsset_;
  std::vector<Bound> bound_;
  std::vector<TimelineMarker> markers_;
  std::size_t nextMarker_ = 0;
  double time_ = 0;
  bool playing_ = false;
  long long startFrame_ = -1;
  int generation_ = 0;  // changes on every Play and Stop, so a listener that restarts or stops ends the raise
};

}  // namespace engine
