/*
 * Builds timelines from tracks of timed keys and plays them on scene nodes. Play resolves the
 * tracks to nodes through Bind and applies time zero; OnUpdate then moves the time on, writes the
 * sampled values through Apply and raises the markers that were passed. Bound entries point at the
 * asset's own tracks, so those must stay in place while bound. Play and Stop change a generation
 * number, which tells a raise in progress that it is over.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <mutex>
#include <ostream>
#include <set>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"

namespace engine {

// Keeps one shared copy of each distinct name, so the caller's text need not outlive the key. An
// empty name never enters the set, and the mutex lets several threads make keys.
StateName::StateName(std::string_view name) {
  if (name.empty()) return;
  static std::mutex mutex;
  // Nodes stay put, and so do their strings; the set outlives every key, even those of static objects.
  static auto* names = new std::set<std::string, std::less<>>;
  std::lock_guard lock(mutex);
  auto it = names->find(name);
  if (it == names->end()) it = names->emplace(name).first;
  name_ = *it;
}

std::ostream& operator<<(std::ostream& out, StateName name) { return out << name.view(); }

// The typed overloads pack the value into the key's four numbers, or its state, and pass it to the
// overload that keeps the order.
TimelineTrack& TimelineTrack::Key(float time, Vec3 value, Ease ease) {
  TimelineKey k;
  k.time = time;
  k.value = {value.x, value.y, value.z, 0};
  k.ease = ease;
  return Key(std::move(k));
}

TimelineTrack& TimelineTrack::Key(float time, engine::Color value, Ease ease) {
  TimelineKey k;
  k.time = time;
  k.value = {value.r, value.g, value.b, value.a};
  k.ease = ease;
  return Key(std::move(k));
}

TimelineTrack& TimelineTrack::Key(float time, float value, Ease ease) {
  TimelineKey k;
  k.time = time;
  k.value = {value, 0, 0, 0};
  k.ease = ease;
  return Key(std::move(k));
}

TimelineTrack& TimelineTrack::Key(float time, std::string_view state, Ease ease) {
  TimelineKey k;
  k.time = time;
  k.state = state;
  k.ease = ease;
  return Key(std::move(k));
}

TimelineTrack& TimelineTrack::Key(TimelineKey key) {
  // Keys usually arrive in order; one that doesn't goes after every key at or before its time.
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const TimelineKey& k) { return t < k.time; });
  keys.insert(at, std::move(key));
  return *this;
}

// Marks the last key by time, which need not be the one just added: after keys at 0, 2 and 1 it
// marks the key at 2.
TimelineTrack& TimelineTrack::Hold() {
  if (!keys.empty()) keys.back().hold = true;
  return *this;
}

// Gives the keys on either side of a time and the eased fraction between them; outside the keys
// both are the same end key, and an empty track gives no key. The earlier key's curve, or else its
// ease, shapes the step: between keys at 1 and 3, time 2 gives 0.5, or 0.25 with InQuad.
TimelineTrack::Sample TimelineTrack::At(float time) const {
  if (keys.empty()) return {};
  if (time < keys.front().time) return {&keys.front(), &keys.front(), 0};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0};
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TimelineKey& k) { return t < k.time; });
  const TimelineKey& to = *next;
  const TimelineKey& from = *(next - 1);
  const float span = to.time - from.time;
  float u = span > 0 ? Clamp01((time - from.time) / span) : 1;
  // A held key or an Active track steps: the earlier value stays until the next key's time is
  // reached.
  if (from.hold || property == TrackProperty::Active) return {&from, &from, 0};
  u = from.curve.Empty() ? ApplyEase(from.ease, u) : from.curve.Evaluate(u);
  return {&from, &to, u};
}

TimelineTrack& TimelineAsset::AddTrack(std::string binding, std::string path, TrackProperty property) {
  TimelineTrack& t = tracks.emplace_back();
  t.binding = std::move(binding);
  t.path = std::move(path);
  t.property = property;
  return t;
}

void TimelineAsset::AddMarker(float time, std::string signal) {
  markers.push_back({time, std::move(signal)});
}

std::vector<TimelineMarker> TimelineAsset::SortedMarkers() const {
  // Sorts a copy, and stably, so markers at the same time are raised in the order they were added.
  std::vector<TimelineMarker> out = markers;
  std::stable_sort(out.begin(), out.end(),
                   [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
  return out;
}

// Starts over from zero, even in the middle of a run. OnUpdate keeps to playingAsset_, so a new
// `asset` takes effect at the next Play or Evaluate. Markers at time zero wait for the first
// update that advances.
void TimelinePlayer::Play() {
  ++generation_;
  playingAsset_ = asset;
  time_ = 0;
  nextMarker_ = 0;
  markers_.clear();
  bound_.clear();
  playing_ = false;
  if (!playingAsset_) return;
  markers_ = playingAsset_->SortedMarkers();
  Bind();
  playing_ = true;
  // OnUpdate skips this frame, so the pose at zero isn't advanced in the frame that set it.
  startFrame_ = GetRuntime().frameCount;
  Apply(0);
}

void TimelinePlayer::Stop() {
  ++generation_;
  playing_ = false;
}

// Poses the nodes at a given time without starting playback or raising markers. It binds again if
// the asset changed or nothing is bound; a change to `bindings` alone isn't picked up while tracks
// are bound.
void TimelinePlayer::Evaluate(double seconds) {
  if (playingAsset_ != asset || bound_.empty()) {
    playingAsset_ = asset;
    Bind();
  }
  time_ = seconds;
  Apply(seconds);
}

void TimelinePlayer::OnEnable() {
  if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() { Stop(); }

void TimelinePlayer::OnUpdate() {
  if (!playing_ || GetRuntime().frameCount == startFrame_) return;
  const double length = playingAsset_->duration;
  // Stops exactly on the end: with length 2, time 1.95 and a step of 0.1 it lands on 2.
  time_ = std::min(length, time_ + static_cast<double>(DeltaTime()) * timeScale);
  Apply(time_);
  const bool ended = time_ >= length;
  if (ended) {
    // Whatever the listeners do next (hide the scene, restore poses) stays: the end frame is not applied
    // again.
    playing_ = false;
    // Raises every marker left, even one set beyond the duration. playing_ is cleared before this
    // so that a listener calling Play isn't undone.
    RaiseUpTo(1e300);
  } else {
    RaiseUpTo(time_);
  }
}

// Finds each track's node and component once, up front. An empty binding means the player's own
// node; a track whose node or needed component isn't found is skipped silently.
void TimelinePlayer::Bind() {
  bound_.clear();
  if (!playingAsset_) return;
  for (const TimelineTrack& track : playingAsset_->tracks) {
    Node* root = nullptr;
    if (track.binding.empty()) {
      root = &node();
    } else if (auto it = bindings.find(track.binding); it != bindings.end()) {
      root = it->second.Get();
    }
    if (!root) continue;
    Node* target = track.path.empty() ? root : root->Find(track.path);
    if (!target) continue;
    Bound b{&track, Ref<Node>(target), {}};
    if (track.property == TrackProperty::Color || track.property == TrackProperty::Alpha) {
      b.component = Ref<Component>(target->Get<ui::Graphic>());
      if (!b.component) continue;
    } else if (track.property == TrackProperty::Blend) {
      for (auto& c : target->Components()) {
        if (dynamic_cast<Blendable*>(c.get())) {
          b.component = Ref<Component>(c.get());
          break;
        }
      }
      if (!b.component) continue;
    }
    bound_.push_back(std::move(b));
  }
}

void TimelinePlayer::Apply(double seconds) {
  const float t = static_cast<float>(seconds);
  for (Bound& b : bound_) {
    // The node may have gone since Bind, so this is checked at every apply.
    Node* n = b.node.Get();
    if (!n || n->Destroying()) continue;
    TimelineTrack::Sample s = b.track->At(t);
    if (!s.from) continue;
    switch (b.track->property) {
      case TrackProperty::Position: {
        Vec3 p = Lerp(s.from->AsVec3(), s.to->AsVec3(), s.t);
        n->anchoredPosition = {p.x, p.y};
        n->depth = p.z;
        break;
      }
      case TrackProperty::Euler:
        n->localEuler = Lerp(s.from->AsVec3(), s.to->AsVec3(), s.t);
        break;
      case TrackProperty::Scale:
        n->localScale = Lerp(s.from->AsVec3(), s.to->AsVec3(), s.t);
        break;
      case TrackProperty::Active: {
        const bool on = s.from->value[0] != 0;
        // Apply runs on each advancing frame, so SetActive is called only when the state differs.
        if (n->ActiveSelf() != on) n->SetActive(on);
        break;
      }
      case TrackProperty::Color:
        if (auto* g = dynamic_cast<ui::Graphic*>(b.component.Get()))
          g->color = Lerp(s.from->AsColor(), s.to->AsColor(), s.t);
        break;
      case TrackProperty::Alpha:
        if (auto* g = dynamic_cast<ui::Graphic*>(b.component.Get()))
          g->color.a = Lerp(s.from->value[0], s.to->value[0], s.t);
        break;
      case TrackProperty::Blend:
        if (auto* blend = dynamic_cast<Blendable*>(b.component.Get()))
          blend->Blend(s.from->state, s.to->state, s.t);
        break;
    }
  }
}

void TimelinePlayer::RaiseUpTo(double seconds) {
  const int generation = generation_;
  while (nextMarker_ < markers_.size() && markers_[nextMarker_].time <= seconds) {
    // The name is copied and the index moved before the dispatch, because a listener may call
    // Play, which clears markers_ and resets nextMarker_.
    std::string name = markers_[nextMarker_++].name;
    signalRaised.Dispatch(name);
    // A listener that stopped, replayed or switched this player off has ended this raise.
    if (generation != generation_) return;
  }
}

}  // namespace engine
