/*
 * Replays a recorded cassette in place of a network connection. ConnectAsync starts a load on a
 * pool thread; Load sorts the events and starts ProcessEvent, which posts each group of equal
 * times to the main thread and arms a timer for the gap to the next group. On the main thread
 * InvokeAction opens or closes the socket or feeds it frames as if they had arrived. Refs in
 * recorded frames belong to the recorded session, so Push pairs each new push with its recorded
 * counterpart, and a frame is held until the pushes it refers to have been made.
 */
#include "platform/phoenix/event_player_socket.h"

#include <charconv>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "platform/phoenix/event_recorder_socket.h"

namespace Orvane::Phoenix {

// Both timers are one-shot and run on the pool thread (the two false arguments), so neither
// reading the file nor pacing the replay occupies the main thread.
EventPlayerSocket::EventPlayerSocket(std::string endpoint, Phoenix::Options options,
                                     SocketEnvironment environment)
    : Socket(std::move(endpoint), std::move(options), std::move(environment)),
      CassetteDirectory(CassetteFolder(Environment(), Options)),
      CassetteName(Options.Cassette.value_or("")),
      nextEventTimer_(
          Host(), [this] { ProcessEvent(); }, Milliseconds(1), false, false, "next-event-timer"),
      loadTimer_(
          Host(), [this] { Load(); }, Milliseconds(1), false, false, "cassette-load") {}

EventPlayerSocket::~EventPlayerSocket() {
  // Set before the resets, so a ProcessEvent already under way can see it and not arm the timer
  // again.
  stopped_ = true;
  loadTimer_.Reset();
  nextEventTimer_.Reset();
}

std::vector<std::filesystem::path> EventPlayerSocket::GetCassettes() const {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error code given, a missing directory yields an empty range and so an empty list, not
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(CassetteDirectory, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

void EventPlayerSocket::Connect() { ConnectAsync({}); }

void EventPlayerSocket::ConnectAsync(std::function<void()> ended) {
  ended_ = std::move(ended);
  stopped_ = false;
  loadTimer_.ScheduleTimeout();
}

void EventPlayerSocket::CleanupAsync() { CleanupAsync(std::function<void()>()); }

void EventPlayerSocket::CleanupAsync(std::function<void()> callback) {
  stopped_ = true;
  loadTimer_.Reset();
  nextEventTimer_.Reset();
  if (callback) callback();
}

void EventPlayerSocket::Fail(const std::string& message) {
  engine::log::Warn("cassette replay: {}", message);
  auto ended = std::move(ended_);
  Environment().dispatcher->Post(Life().Guard([this, message, ended] {
    TriggerChannelError();
    OnError.Raise(message);
    if (ended) ended();
  }));
}

// Pool thread.
void EventPlayerSocket::Load() {
  if (CassetteName.empty()) return Fail("cassette not specified");
  std::optional<std::filesystem::path> path = engine::SafeJoin(CassetteDirectory, CassetteName);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return Fail("cassette not found");
  try {
    std::optional<GamePlayCassette> loaded = GamePlayCassette::Load(*path);
    if (!loaded) return Fail("cassette not found");
    Cassette = *loaded;  // a cassette holds a lock, so it is copied
  } catch (const std::exception&) {
    return Fail("cassette corrupted");
  }
  if (Cassette.Events.empty()) return Fail("cassette blank");
  if (Logger) Logger->Log("replay", "cassette replay started");
  Cassette.Sort();
  std::vector<CassetteEvent> events = Cassette.ReplayEvents();
  IsInvited = Cassette.IsInvited;
  if (events.empty()) return Fail("cassette blank");

  // Which push each recorded ref belonged to, by topic, event and order.
  std::map<std::string, PushKey> recorded;
  std::map<std::pair<std::string, std::string>, int> counts;
  for (const auto& e : Cassette.Events) {
    if (e.Type != CassetteEvent::SOCKET_PUSH) continue;
    std::optional<Response> frame = Response::Parse(e.DataToString());
    if (!frame || !frame->RequestId) continue;
    // Pushes are numbered per topic and event from 0: the second recorded "play" on one topic gets
    // 1. Push counts the live ones in the same way, so equal keys pair a live push with its
    // recorded one.
    int n = counts[{frame->Topic, frame->Event}]++;
    recorded[*frame->RequestId] = PushKey{frame->Topic, frame->Event, n};
  }
  auto ended = std::move(ended_);
  // Posted ahead of the first event so that the map is in place when frames are matched. Calling
  // ended here reports that the cassette is loaded, not that the replay is over.
  Environment().dispatcher->Post(Life().Guard([this, recorded = std::move(recorded), ended] {
    recordedPushes_ = recorded;
    if (ended) ended();
  }));
  replayEvents_ = std::move(events);
  ProcessEvent();
}

void EventPlayerSocket::HandOver(const CassetteEvent& evt) {
  Environment().dispatcher->Post(Life().Guard([this, evt] {
    // Events posted before a failure may still be queued; they are skipped.
    if (ExceptionOccurred) return;
    try {
      InvokeAction(evt);
    } catch (const std::exception& error) {
      engine::log::Error("cassette replay stopped: {}", error.what());
      ExceptionOccurred = true;
      nextEventTimer_.Reset();
    }
  }));
}

// Pool thread: the loading thread the first time, the replay clock afterwards.
void EventPlayerSocket::ProcessEvent() {
  if (stopped_) return;
  // With times 100, 100 and 250, the first call hands over two events, stores 2 and waits 150 ms;
  // the second hands over the last, stores 3 and finishes.
  int current = Current.load();
  if (current >= static_cast<int>(replayEvents_.size())) {
    finished_ = true;
    return;
  }
  const CassetteEvent& evt = replayEvents_[current];
  HandOver(evt);
  // Also keeps the index below in range: past this point there is at least one more event.
  if (current == static_cast<int>(replayEvents_.size()) - 1 || ExceptionOccurred) {
    Current = current + 1;
    finished_ = true;
    return;
  }
  ++current;
  while (replayEvents_[current].TimeOut() == evt.TimeOut()) {
    HandOver(replayEvents_[current]);
    if (++current == static_cast<int>(replayEvents_.size())) {
      Current = current;
      finished_ = true;
      return;
    }
  }
  Current = current;
  // A group recorded earlier than the one before it (hand-set times) plays at once.
  std::uint32_t next = replayEvents_[current].TimeOut();
  // Unsigned subtraction would wrap: 80 after 100 must give 0, not some four billion.
  // ScheduleTimeout then raises 0 to 1 ms.
  std::uint32_t gap = next > evt.TimeOut() ? next - evt.TimeOut() : 0;
  nextEventTimer_.SetTimeSpan(Milliseconds(gap));
  if (!stopped_) nextEventTimer_.ScheduleTimeout();
}

void EventPlayerSocket::InvokeAction(const CassetteEvent& evt) {
  switch (evt.Type) {
    case CassetteEvent::SOCKET_OPEN:
      open_ = true;
      InvokeOnOpen();
      break;
    case CassetteEvent::SOCKET_CLOSE: {
      std::string text = evt.DataToString();
      int code = 0;
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
      // The whole text must be a number: "1000" gives 1000, while empty text or "1000x" gives 0.
      if (error != std::errc() || end != text.data() + text.size()) code = 0;
      open_ = false;
      InvokeOnClose(code);
      break;
    }
    case CassetteEvent::SOCKET_RECEIVE:
      Receive(evt.DataToString());
      break;
    case CassetteEvent::SOCKET_ERROR:
      TriggerChannelError();
      OnError.Raise(evt.DataToString());
      break;
    case CassetteEvent::CHANNEL_PUSH: {
      std::string data = evt.DataToString();
      if (!data.starts_with("ui,")) break;
      // "ui,input,a,b" gives the name input and the payload a,b, as the split is at the first
      // comma after the name; without one the payload is empty.
      std::string rest = data.substr(3);
      std::size_t comma = rest.find(',');
      std::string name = rest.substr(0, comma);
      std::string payload = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
      if (name == "button" || name == "input") InvokeOnReplay(name, payload);
      break;
    }
    default:
      break;
  }
}

bool EventPlayerSocket::Matched(const std::optional<std::string>& recordedRef) const {
  // No ref, or one that no recorded push carried, has nothing to wait for.
  if (!recordedRef) return true;
  auto it = recordedPushes_.find(*recordedRef);
  return it == recordedPushes_.end() || newRefs_.count(it->second);
}

void EventPlayerSocket::Receive(const std::string& frame) {
  std::optional<Response> msg = Response::Parse(frame);
  if (msg && (!Matched(msg->RequestId) || !Matched(msg->ChannelId))) {
    waiting_.push_back(frame);
    return;
  }
  Deliver(frame);
}

void EventPlayerSocket::Deliver(const std::string& frame) {
  std::string rewritten = Rewrite(frame);
  OnWebSocketMessage(engine::net::Bytes(rewritten.begin(), rewritten.end()));
}

std::string EventPlayerSocket::Rewrite(const std::string& frame) const {
  // Cuts out the first two elements and leaves the rest as it was. If recorded ref 4 is now 1 and
  // 7 is now 3, ["4","7","t",...] becomes ["1","3","t",...]. The search starts at 1, past the
  // bracket.
  std::size_t c1 = frame.find(',', 1);
  std::size_t c2 = c1 == std::string::npos ? c1 : frame.find(',', c1 + 1);
  if (c2 == std::string::npos) return frame;
  auto mapped = [&](std::string_view element) -> std::string {
    std::string ref;
    for (char c : element)
      if (c != '"' && c != ' ') ref += c;
    auto it = recordedPushes_.find(ref);
    if (it == recordedPushes_.end()) return std::string(element);
    auto found = newRefs_.find(it->second);
    return found == newRefs_.end() ? std::string(element) : engine::json::QuoteJsonString(found->second);
  };
  return "[" + mapped(std::string_view(frame).substr(1, c1 - 1)) + "," +
         mapped(std::string_view(frame).substr(c1 + 1, c2 - c1 - 1)) + frame.substr(c2);
}

void EventPlayerSocket::Push(std::string msg) {
  // Nothing is sent; the push only tells which recorded replies are now its own.
  std::optional<Response> frame = Response::Parse(msg);
  if (!frame || !frame->RequestId) return;
  int n = pushesMade_[{frame->Topic, frame->Event}]++;
  newRefs_[PushKey{frame->Topic, frame->Event, n}] = *frame->RequestId;
  if (waiting_.empty()) return;
  std::vector<std::string> ready;
  std::vector<std::string> still;
  for (auto& held : waiting_) {
    std::optional<Response> m = Response::Parse(held);
    (m && Matched(m->RequestId) && Matched(m->ChannelId) ? ready : still).push_back(std::move(held));
  }
  waiting_ = std::move(still);
  // Posted in the order they were held, so delivery does not happen inside the caller's Push.
  for (auto& held : ready) Environment().dispatcher->Post(Life().Guard([this, held] { Deliver(held); }));
}

}  // namespace Orvane::Phoenix
