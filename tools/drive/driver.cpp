/*
 * Carries out drive commands on the application: Run picks a handler by the command's name, and a
 * handler that fails returns false with the reason in `error`. Handlers walk the active nodes to
 * find a target or read texts, then put pointer, key, wheel or text events into the runtime's
 * InputSink and step a frame so that the game takes them in. The waiting methods look, pump one
 * frame and look again until a steady-clock deadline, since the game has to be stepped for
 * anything to change. Tap also remembers its last place and time, which a later tap depends on.
 */
#include "driver.h"

#include <cctype>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "app/application.h"
#include "engine/input/input_events.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/ui/ui.h"
#include "fault_commands.h"
#include "hub_fault_commands.h"
#include "match_commands.h"
#include "platform/session/session.h"

namespace drive {

using namespace engine;

namespace {

// Visits a node before its children, and an inactive or dying node hides everything below it. The
// callbacks in this file only look and collect; input is sent after the walk has ended.
void Visit(Node& node, const std::function<void(Node&)>& f) {
  if (!node.ActiveInHierarchy() || node.Destroying()) return;
  f(node);
  for (Node* c : node.Children()) Visit(*c, f);
}

// Loaded scenes come before the persistent one, so where the first match wins, a scene's node is
// preferred to a persistent node of the same name.
void VisitAll(Runtime& runtime, const std::function<void(Node&)>& f) {
  for (Scene* s : runtime.Scenes().LoadedScenes())
    if (s->HasRoot()) Visit(s->Root(), f);
  if (runtime.Scenes().Persistent().HasRoot()) Visit(runtime.Scenes().Persistent().Root(), f);
}

// Whether a text shows on screen: some group alpha left, and its rectangle on the canvas.
bool Shows(const ui::Text& text) {
  if (!text.IsActiveAndEnabled() || text.color.a <= 0.01f || text.ShownText().empty()) return false;
  // The walk starts at the text's own node; a single faded group there or anywhere above hides the
  // text.
  for (const Node* n = &text.node(); n; n = n->Parent())
    if (auto* g = n->Get<ui::CanvasGroup>(); g && g->alpha <= 0.01f) return false;
  Rect r = ui::WorldBounds(text.node());
  return r.Intersect({0, 0, 1080, 1920}).w > 0;
}

// A node is named by its name, or by the end of its path ("row/button"), for lists whose rows hold alike
// nodes.
bool NamedBy(Node& node, const std::string& target) {
  if (node.name == target) return true;
  if (target.find('/') == std::string::npos) return false;
  std::string path = node.Path();
  // The match must begin right after a slash: "row/button" fits "list/row/button" but not
  // "list/arrow/button", where the character before the match is an r. The strict size test keeps
  // that index from running below zero.
  return path.size() > target.size() &&
         path.compare(path.size() - target.size(), target.size(), target) == 0 &&
         path[path.size() - target.size() - 1] == '/';
}

// Gives the nearest control at or above a node, so a label inside a button leads to the button;
// null when there is none.
ui::Selectable* ControlOf(Node& node) {
  for (Node* n = &node; n; n = n->Parent())
    if (auto* s = n->Get<ui::Selectable>()) return s;
  return nullptr;
}

}  // namespace

// The output size at construction is kept as the upper limit for `resize`.
Driver::Driver(app::Application& app, std::ostream& out)
    : app_(app), firstSize_(app.Host().Renderer().OutputSizePixels()), out_(out) {}

void Driver::Step() { app_.Host().Step(app_.Runtime()); }

// Runs at least one frame, even for zero seconds, and starts frames no closer than 16 ms apart.
// Pump(0.016) comes to a single frame, because `next` is taken after `end`.
void Driver::Pump(double seconds) {
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  do {
    auto next = clock::now() + std::chrono::milliseconds(16);
    Step();
    std::this_thread::sleep_until(next);
  } while (clock::now() < end);
}

std::vector<std::string> Driver::VisibleTexts(const std::string& under) {
  std::vector<std::string> out;
  VisitAll(app_.Runtime(), [&](Node& n) {
    if (!under.empty()) {
      // The added slashes make `under` match whole path parts: "Panel" takes "HUD/Panel/Title" but
      // neither "HUD/Panel2/Title" nor the node "HUD/Panel" itself.
      std::string path = "/" + n.Path();
      if (path.find("/" + under + "/") == std::string::npos) return;
    }
    for (auto& c : n.Components())
      if (auto* t = dynamic_cast<ui::Text*>(c.get()); t && Shows(*t)) out.push_back(t->ShownText());
  });
  return out;
}

// A wait that ran out says what the screen showed instead, which is most of what is needed to see why.
std::string Driver::NotSeen(const std::string& text, double seconds) {
  std::string shown;
  for (auto& t : VisibleTexts()) {
    if (t.empty()) continue;
    // With each text cut to 60 bytes and the list closed once it is past 600, the message stays
    // under 700 bytes of screen text.
    if (shown.size() > 600) {
      shown += " | ...";
      break;
    }
    shown += (shown.empty() ? "" : " | ") + t.substr(0, 60);
  }
  return "no visible text contains \"" + text + "\" after " + std::to_string(static_cast<int>(seconds)) +
         " s; the screen shows: " + (shown.empty() ? "no text" : shown);
}

// Collects every control that fits by name or by its full label, then returns the first that can
// be tapped. `why` tells apart a target that isn't there from one that is there but can't be
// tapped.
Node* Driver::FindTappable(const std::string& target, std::string& why) {
  std::vector<Node*> candidates;
  VisitAll(app_.Runtime(), [&](Node& n) {
    bool named = NamedBy(n, target);
    // The candidate is the control, not the node that matched, because the checks below need the
    // node that carries the Selectable.
    if (named && ControlOf(n)) candidates.push_back(&ControlOf(n)->node());
    if (auto* t = n.Get<ui::Text>(); t && Shows(*t) && t->ShownText() == target)
      if (auto* control = ControlOf(n)) candidates.push_back(&control->node());
  });
  if (candidates.empty()) {
    why = "no visible control named or labelled \"" + target + "\"";
    return nullptr;
  }
  auto& events = app_.Events();
  // A covered or disabled match doesn't end the search: another control with the same name may
  // still be free, as in a list of like rows.
  for (Node* c : candidates) {
    auto* control = c->Get<ui::Selectable>();
    if (control && control->IsInteractable() && events.IsTappable(*c)) return c;
  }
  why = "\"" + target + "\" is covered, disabled or off screen";
  return nullptr;
}

bool Driver::Tap(const std::string& target, std::string& error) {
  Node* node = FindTappable(target, error);
  if (!node) return false;
  Vec2 where;
  // This call is made for `where`, the point that both pointer events use.
  app_.Events().IsTappable(*node, &where);
  // A person's next tap on the same spot, on whatever opened there, comes after a double tap's time: a
  // quicker one would be the second tap of a double tap (the `doubletap` command makes those).
  const auto& events = app_.Events();
  // Two taps count as the same spot when they are less than three drag thresholds apart. The pause
  // is measured in the game's unscaledTime, not the wall clock, so frames have to be pumped for it
  // to pass.
  if (lastTapTime_ >= 0 && (where - lastTapAt_).Length() < events.dragThreshold * 3) {
    while (app_.Runtime().unscaledTime - lastTapTime_ <= events.doubleClickTime) Pump(0.016);
  }
  auto& input = *app_.Runtime().Service<InputSink>();
  // The Step between Down and Up puts the press and the release into different frames.
  input.OnPointer({PointerEvent::Type::Down, 0, where});
  Step();
  input.OnPointer({PointerEvent::Type::Up, 0, where});
  lastTapAt_ = where;
  lastTapTime_ = app_.Runtime().unscaledTime;
  Step();
  return true;
}

bool Driver::TapWhen(const std::string& target, double seconds, std::string& error) {
  // A control is tapped once it can be and has come to rest: one that is still sliding or growing in
  // might not be under the pointer any more when the finger lifts, on a slow machine more than on a fast one.
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  // One that never rests (a pulsing hint) is tapped after a second.
  Node* last = nullptr;
  Vec2 lastAt;
  auto since = clock::now();
  while (clock::now() < end) {
    std::string why;
    Node* node = FindTappable(target, why);
    Vec2 at;
    if (node) app_.Events().IsTappable(*node, &at);
    // `since` holds the time of the first sighting; a look that finds nothing starts it again, so
    // the one-second limit counts from when the control came back.
    if (!node || !last) since = clock::now();
    // At rest means the same node at exactly the same point in two looks in a row, so even a still
    // control is tapped on the second look at the earliest.
    bool resting = node && node == last && at.x == lastAt.x && at.y == lastAt.y;
    if (resting || (node && clock::now() - since > std::chrono::seconds(1))) return Tap(target, error);
    last = node;
    lastAt = at;
    Pump(0.016);
  }
  // After the deadline one plain tap is still tried; if it fails, its error says whether the
  // control was missing or merely covered.
  return Tap(target, error);
}

bool Driver::TapUntil(const std::string& prefix, const std::string& text, double seconds,
                      std::string& error) {
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  while (clock::now() < end) {
    // The text is looked for before each tap, so once it shows nothing more is tapped.
    for (auto& t : VisibleTexts())
      if (t.find(text) != std::string::npos) return true;
    Node* pick = nullptr;
    // Here the control must sit on the named node itself; unlike FindTappable, this doesn't climb
    // to a parent. rfind with position 0 is a test for the prefix.
    VisitAll(app_.Runtime(), [&](Node& n) {
      if (pick || n.name.rfind(prefix, 0) != 0) return;
      auto* control = n.Get<ui::Selectable>();
      if (control && control->IsInteractable() && app_.Events().IsTappable(n)) pick = &n;
    });
    // A failed tap isn't an error here: the next round looks at the screen afresh, and only the
    // deadline ends the command with one.
    if (pick) {
      std::string ignored;
      Tap(pick->name, ignored);
    }
    Pump(0.016);
  }
  error = NotSeen(text, seconds);
  return false;
}

bool Driver::Type(const std::string& field, const std::string& text, std::string& error) {
  Node* found = nullptr;
  VisitAll(app_.Runtime(), [&](Node& n) {
    if (found) return;
    auto* input = n.Get<ui::InputField>();
    if (!input) return;
    // A field can be called by its placeholder as well as by its node name, and the first match in
    // the walk is used.
    bool byPlaceholder = input->placeholder && input->placeholder->text == field;
    if (n.name == field || byPlaceholder) found = &n;
  });
  if (!found) {
    error = "no visible input field named \"" + field + "\"";
    return false;
  }
  if (!app_.Events().IsTappable(*found)) {
    error = "input field \"" + field + "\" is covered, disabled or off screen";
    return false;
  }
  // The text event below names no field, so the tap has to come first to give this one the focus.
  if (!Tap(found->name, error)) return false;
  auto* input = found->Get<ui::InputField>();
  // Cleared first, so that the text replaces what the field held instead of adding to it.
  input->SetValue("");
  app_.Runtime().Service<InputSink>()->OnText({text});
  Step();
  return true;
}

// Matches any part of a visible text, with case: "Goal" is found in "Goal kick". A non-empty
// `under` limits the search to texts below a node of that name.
bool Driver::Wait(const std::string& text, double seconds, std::string& error, const std::string& under) {
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  while (clock::now() < end) {
    for (auto& t : VisibleTexts(under))
      if (t.find(text) != std::string::npos) return true;
    Pump(0.016);
  }
  error = NotSeen(text, seconds);
  return false;
}

bool Driver::Reads(const std::string& target, const std::string& text, double seconds, std::string& error) {
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  // "!TEXT": the named text is shown and reads anything but TEXT (a value that must have moved).
  bool other = text.size() > 1 && text[0] == '!';
  // "!3" waits for something other than 3. A lone "!" is too short for this form and is compared
  // as it stands.
  std::string wanted = other ? text.substr(1) : text;
  std::vector<std::string> seen;
  while (true) {
    // Emptied for each look, so the error reports what the last look found, not everything that
    // was shown on the way.
    seen.clear();
    VisitAll(app_.Runtime(), [&](Node& n) {
      if (!NamedBy(n, target)) return;
      // A chip or a button names its node; its words are on the node or the first text below it.
      auto* t = n.Get<ui::Text>();
      if (!t) {
        auto all = n.GetAllInChildren<ui::Text>();
        if (!all.empty()) t = all.front();
      }
      if (t && Shows(*t)) seen.push_back(t->ShownText());
    });
    // With several matches the two forms differ. If two rows read 2 and 3, "3" passes because one
    // match is enough, while "!3" doesn't, because none may read 3. A target that isn't shown
    // passes neither.
    if (other && !seen.empty() &&
        std::none_of(seen.begin(), seen.end(), [&](const auto& s) { return s == wanted; }))
      return true;
    if (!other && std::find(seen.begin(), seen.end(), wanted) != seen.end()) return true;
    // The deadline is tested after the look, so zero seconds still gives one look.
    if (clock::now() >= end) break;
    Pump(0.016);
  }
  std::string shown;
  for (const auto& s : seen) shown += (shown.empty() ? "\"" : ", \"") + s + "\"";
  error = "\"" + target + "\" doesn't read " + (other ? "other than \"" : "\"") + wanted + "\" after " +
          std::to_string(static_cast<int>(seconds)) + " s (" +
          (shown.empty() ? std::string("not shown") : "it reads " + shown) + ")";
  return false;
}

// Passes at the first look without the text. A text that has yet to appear counts as gone too, so
// a script should wait for it first where that matters.
bool Driver::Gone(const std::string& text, double seconds, std::string& error) {
  using clock = std::chrono::steady_clock;
  auto end = clock::now() + std::chrono::duration<double>(seconds);
  while (clock::now() < end) {
    bool shown = false;
    for (auto& t : VisibleTexts())
      if (t.find(text) != std::string::npos) shown = true;
    if (!shown) return true;
    Pump(0.016);
  }
  error = "a visible text still contains \"" + text + "\" after " +
          std::to_string(static_cast<int>(seconds)) + " s";
  return false;
}

// Takes the exact node name, without the "row/button" form, and doesn't ask whether the node can
// be tapped; `drag` and `scroll` need just its bounds.
Node* Driver::FindByName(const std::string& target, std::string& error) {
  Node* node = nullptr;
  VisitAll(app_.Runtime(), [&](Node& n) {
    if (!node && n.name == target) node = &n;
  });
  if (!node) error = "no visible node named \"" + target + "\"";
  return node;
}

bool Driver::Drag(const std::string& target, float dx, float dy, std::string& error) {
  Node* node = FindByName(target, error);
  if (!node) return false;
  Rect r = ui::WorldBounds(*node);
  Vec2 start = r.Center();
  auto& input = *app_.Runtime().Service<InputSink>();
  input.OnPointer({PointerEvent::Type::Down, 0, start});
  Step();
  for (int i = 1; i <= 10; ++i) {
    // The way is split into ten equal moves with a frame after each: a dx of 100 goes through 10,
    // 20 and so on up to 100, so the game sees a movement and not one jump.
    input.OnPointer({PointerEvent::Type::Move, 0, start + Vec2{dx, dy} * (i / 10.f)});
    Step();
  }
  input.OnPointer({PointerEvent::Type::Up, 0, start + Vec2{dx, dy}});
  Step();
  return true;
}

bool Driver::Scroll(const std::string& target, float dy, std::string& error) {
  Node* node = FindByName(target, error);
  if (!node) return false;
  // The event carries the centre of the node, not the node itself.
  app_.Runtime().Service<InputSink>()->OnWheel({ui::WorldBounds(*node).Center(), {0, dy}});
  Step();
  return true;
}

void Driver::Texts() {
  for (auto& t : VisibleTexts()) out_ << t << "\n";
  // Flushed at once, so that a script reading through a pipe isn't left waiting for a full buffer.
  out_.flush();
}

void Driver::Tree(Node& node, int depth) {
  if (!node.ActiveInHierarchy()) return;
  out_ << std::string(depth * 2, ' ') << node.name;
  // Prints texts that VisibleTexts leaves out, such as transparent ones or those off the canvas.
  if (auto* t = node.Get<ui::Text>(); t && !t->text.empty()) {
    // As a player reads it: the display face draws capitals only.
    std::string shown = t->ShownText();
    // The capitals are for the printout alone. Commands compare with ShownText, so a label printed
    // as PLAY may have to be written Play in a `tap`.
    if (t->face == engine::FontFace::Display)
      for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    out_ << "  \"" << shown << "\"";
  }
  out_ << "\n";
  for (Node* c : node.Children()) Tree(*c, depth + 1);
}

bool Driver::SignUp(const std::vector<std::string>& args, std::string& error) {
  // Run has already made sure of three arguments: name, email and password. The fourth, the
  // seconds for the server waits, is optional.
  const std::string& name = args[0];
  const std::string& password = args[2];
  // The waits on the server: a loaded server may need longer than the default.
  const std::string seconds = args.size() > 3 ? args[3] : "15";
  // The steps go through Run like typed commands, with the same waits. Their order matters: the
  // avatar screen has to show before "Loading your kit" is waited away, as a text that hasn't come
  // yet would pass for gone.
  const Command road[] = {
      {"tap", {"OpenSignUp"}},
      {"type", {"Name", name}},
      {"type", {"Email", args[1]}},
      {"type", {"SignUpPassword", password}},
      {"type", {"PasswordConfirmation", password}},
      {"tap", {"Register"}},
      {"wait", {"Choose your avatar", seconds}},
      {"gone", {"Loading your kit", seconds}},
      {"tap", {"Done"}},
      {"gone", {"Choose your avatar"}},
      {"wait", {"Welcome to Pitchfall", seconds}},
      {"tap", {"tutNextButton"}},
      {"tap", {"handObject"}},
      {"gone", {"Welcome to Pitchfall"}},
  };
  for (const Command& step : road) {
    if (Run(step, error)) continue;
    // Names the step and its first argument, which for `type` is the field and not the words
    // typed, so the password stays out of the message.
    error = "signup: " + step.name + " " + step.args[0] + ": " + error;
    return false;
  }
  return true;
}

bool Driver::Run(const Command& c, std::string& error) {
  // Checks the least number of arguments; further ones are ignored. It has to run before c.args is
  // indexed.
  auto need = [&](size_t n) {
    if (c.args.size() >= n) return true;
    error = c.name + " needs " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  auto number = [&](const std::string& s, double& out) {
    try {
      size_t used = 0;
      out = std::stod(s, &used);
      // The whole word must be a number: for "10s" stod uses 2 of 3 characters, so it is refused.
      // Words that stod throws on end in the same error.
      if (used == s.size()) return true;
    } catch (...) {
    }
    error = "not a number: " + s;
    return false;
  };
  // An empty optional means the command isn't one of these and the search goes on; a value, even
  // false, is the final answer.
  if (auto done = HubFaultCommand(
          app_, c, [this] { Pump(0.016); }, error))
    return *done;
  if (c.name == "tap") return need(1) && TapWhen(c.args[0], 10, error);
  if (c.name == "absent") {
    // Passes while no visible control of that name or label can be tapped: what a player can't do.
    if (!need(1)) return false;
    std::string why;
    // Looks once, without waiting. A control that is shown but covered or disabled passes as well.
    if (!FindTappable(c.args[0], why)) return true;
    error = "\"" + c.args[0] + "\" can be tapped";
    return false;
  }
  if (c.name == "type") return need(2) && Type(c.args[0], c.args[1], error);
  if (c.name == "signup") return need(3) && SignUp(c.args, error);
  if (c.name == "back") {
    app_.Runtime().Service<InputSink>()->OnKey({Key::Back});
    Step();
    return true;
  }
  if (c.name == "key") {
    if (!need(1)) return false;
    static const std::pair<const char*, Key> keys[] = {{"tab", Key::Tab},
                                                       {"enter", Key::Enter},
                                                       {"backspace", Key::Backspace},
                                                       {"back", Key::Back},
                                                       {"ctrl+a", Key::SelectAll}};
    for (auto& [name, key] : keys) {
      if (c.args[0] == name) {
        app_.Runtime().Service<InputSink>()->OnKey({key});
        Step();
        return true;
      }
    }
    error = "unknown key " + c.args[0];
    return false;
  }
  if (c.name == "wait") {
    if (!need(1)) return false;
    double seconds = 10;
    if (c.args.size() > 1 && !number(c.args[1], seconds)) return false;
    // The node to look under is the third argument, so the seconds must be given along with it:
    // `wait Goal 5 Board`.
    return Wait(c.args[0], seconds, error, c.args.size() > 2 ? c.args[2] : std::string());
  }
  if (c.name == "echo") {
    // Prints its words: a script driving the game knows its commands before this one are done.
    std::string line;
    for (const auto& a : c.args) line += (line.empty() ? "" : " ") + a;
    out_ << line << "\n";
    out_.flush();
    return true;
  }
  if (c.name == "tapwhen") {
    // Waits until the control can be tapped (shown, uncovered, enabled), then taps it.
    if (!need(1)) return false;
    double seconds = 10;
    if (c.args.size() > 1 && !number(c.args[1], seconds)) return false;
    return TapWhen(c.args[0], seconds, error);
  }
  if (c.name == "tapuntil") {
    // Keeps tapping the first tappable control whose name starts with the prefix until a text shows: a
    // player who takes whatever the board offers.
    if (!need(2)) return false;
    double seconds = 60;
    if (c.args.size() > 2 && !number(c.args[2], seconds)) return false;
    return TapUntil(c.args[0], c.args[1], seconds, error);
  }
  if (c.name == "reads") {
    if (!need(2)) return false;
    double seconds = 10;
    if (c.args.size() > 2 && !number(c.args[2], seconds)) return false;
    return Reads(c.args[0], c.args[1], seconds, error);
  }
  if (c.name == "gone") {
    if (!need(1)) return false;
    double seconds = 10;
    if (c.args.size() > 1 && !number(c.args[1], seconds)) return false;
    return Gone(c.args[0], seconds, error);
  }
  if (c.name == "clock") {
    // Moves the client's idea of the current UTC time by this many seconds (0 puts it back), so that a
    // stored session looks expired.
    double shift = 0;
    if (!need(1) || !number(c.args[0], shift)) return false;
    // Fractions are cut off, so a shift of 0.5 becomes 0 and puts the clock back.
    auto offset = std::chrono::seconds(static_cast<long long>(shift));
    if (offset.count() == 0) {
      Orvane::SetUtcClock({});
    } else {
      // The offset is captured by value because the clock function outlives this call. It is added
      // to the system clock, so shifts don't add up: `clock 60` twice is still 60 seconds ahead.
      Orvane::SetUtcClock([offset] { return std::chrono::system_clock::now() + offset; });
    }
    return true;
  }
  if (c.name == "sleep") {
    double seconds = 0;
    if (!need(1) || !number(c.args[0], seconds)) return false;
    Pump(seconds);
    return true;
  }
  if (c.name == "scene") {
    if (!need(1)) return false;
    if (!app_.Runtime().Scenes().IsRegistered(c.args[0])) {
      error = "no scene named " + c.args[0];
      return false;
    }
    app_.Runtime().Scenes().LoadNow(c.args[0]);
    Step();
    return true;
  }
  if (c.name == "texts") {
    Texts();
    return true;
  }
  if (c.name == "tree") {
    VisitAll(app_.Runtime(), [](Node&) {});
    for (Scene* s : app_.Runtime().Scenes().LoadedScenes()) Tree(s->Root(), 0);
    Tree(app_.Runtime().Scenes().Persistent().Root(), 0);
    out_.flush();
    return true;
  }
  if (c.name == "shot") {
    if (!need(1)) return false;
    if (app_.Host().SaveScreenshot(c.args[0])) return true;
    error = "could not write " + c.args[0];
    return false;
  }
  if (c.name == "drag") {
    double dx = 0, dy = 0;
    // The order of the && chain matters: need(3) guards the indexing, and Drag runs only once both
    // numbers have been read.
    return need(3) && number(c.args[1], dx) && number(c.args[2], dy) &&
           Drag(c.args[0], static_cast<float>(dx), static_cast<float>(dy), error);
  }
  if (c.name == "scroll") {
    double dy = 0;
    return need(2) && number(c.args[1], dy) && Scroll(c.args[0], static_cast<float>(dy), error);
  }
  if (c.name == "resize") {
    double w = 0, h = 0;
    if (!need(2) || !number(c.args[0], w) || !number(c.args[1], h)) return false;
    // The limit is the first size and not the current one, so a window that was made smaller can
    // grow back.
    if (w > firstSize_.x || h > firstSize_.y) {
      error = "the window can't grow past its first size without a display: start with --width and --height";
      return false;
    }
    app_.Host().ResizeWindow(static_cast<int>(w), static_cast<int>(h));
    Step();
    return true;
  }
  if (c.name == "session") return SessionCommand(app_, c.args, error);
  if (c.name == "match") return MatchCommand(app_, c.args, error);
  if (c.name == "playmatch" || c.name == "leftmatch" || c.name == "doubletap" || c.name == "handopen") {
    // The match commands get these functions instead of the Driver; each captures `this`, so they
    // must not be kept beyond the Driver's life.
    DriveHooks hooks;
    hooks.canTap = [this](const std::string& target) {
      std::string why;
      return FindTappable(target, why) != nullptr;
    };
    // Taps at once, without the wait for rest that `tap` has; a caller can ask canTap first.
    hooks.tap = [this](const std::string& target) {
      std::string why;
      return Tap(target, why);
    };
    hooks.step = [this] { Pump(0.016); };
    hooks.shot = [this](const std::string& file) { return app_.Host().SaveScreenshot(file); };
    // Presses a bare point: no control is looked up and Tap's pause against double taps is
    // skipped, so the timing is the caller's.
    hooks.press = [this](Vec2 where) {
      auto& input = *app_.Runtime().Service<InputSink>();
      input.OnPointer({PointerEvent::Type::Down, 0, where});
      Step();
      input.OnPointer({PointerEvent::Type::Up, 0, where});
      Step();
    };
    hooks.pressTwice = [this](Vec2 where) {
      auto& input = *app_.Runtime().Service<InputSink>();
      for (int i = 0; i < 2; ++i) {
        // Down and Up go in before one Step, so the two taps are a single frame apart, where two
        // calls of `press` would take four frames.
        input.OnPointer({PointerEvent::Type::Down, 0, where});
        input.OnPointer({PointerEvent::Type::Up, 0, where});
        Step();
      }
    };
    hooks.where = [this](const std::string& target, Vec2& at) {
      std::string why;
      Node* node = FindTappable(target, why);
      return node && app_.Events().IsTappable(*node, &at);
    };
    if (c.name == "doubletap") return DoubleTapCommand(app_, hooks, c.args, error);
    if (c.name == "handopen") return HandOpenCommand(app_, hooks, c.args, error);
    return c.name == "playmatch" ? PlayMatchCommand(app_, hooks, c.args, error)
                                 : LeftMatchCommand(app_, hooks, c.args, error);
  }
  if (c.name == "checkresult") return CheckResultCommand(app_, c.args, error);
  if (c.name == "roomcode") return RoomCodeCommand(app_, c.args, error);
  // The connection cuts and the recording and replay of matches.
  auto pump = [this](double seconds) { Pump(seconds); };
  // The last group to be asked; the command is unknown only when this too returns an empty
  // optional.
  if (auto done = FaultCommand(app_, c, pump, error)) return *done;
  error = "unknown command " + c.name +
          " (tap, tapwhen, tapuntil, absent, echo, type, signup, back, key, wait, reads, gone, sleep, texts, "
          "tree, "
          "shot, drag, scroll, resize, clock, server, fault, monkey, failures, relaunch, session, match, "
          "playmatch, checkresult, handopen, doubletap, roomcode, leftmatch, cut, cuts, record, replay, "
          "heartbeat, result)";
  return false;
}

}  // namespace drive
