#pragma once
// One request on a channel: a join, a leave, or an event with a JSON payload. It takes a ref from the socket,
// writes its frame, waits for the reply under the local event "chan_reply_<ref>" and runs the hooks attached
// for the reply's status. Every send starts a one-shot timer over the push's time-out, so a server that stays
// silent yields a "timeout" outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/phoenix/binding.h"
#include "platform/phoenix/callback_timer.h"
#include "platform/phoenix/response.h"

namespace Orvane::Phoenix {

class Channel;

// Request records of the channels layer; the client builds and reads neither.
struct Request {
  Request() = default;
  Request(std::string topic, std::string evnt, std::string reff, std::string joinRef, std::string payload)
      : Topic(std::move(topic)),
        Event(std::move(evnt)),
        Ref(std::move(reff)),
        JoinRef(std::move(joinRef)),
        Payload(std::move(payload)) {}
  std::string Topic, Event, Ref, JoinRef, Payload;
};

struct RequestMessage {
  std::string ChannelId, RequestId, EventName, Topic, Payload;
};

// Presence tracking is not used by any game: every operation does nothing.
class Presence {
 public:
  void SyncState() {}
  void SyncDiff() {}
  void List() {}
  void Map() {}
  void Clone() {}
};

class Push : public std::enable_shared_from_this<Push> {
 public:
  static constexpr std::string_view OK = Response::OK;
  static constexpr std::string_view ERROR = Response::ERROR;
  static constexpr std::string_view TIMEOUT = Response::TIMEOUT;

  using PlainHook = std::function<void()>;
  using TextHook = std::function<void(const std::string&)>;

  Push(std::weak_ptr<Phoenix::Channel> channel, std::string event, std::optional<std::string> payload,
       Milliseconds timeout);
  ~Push();
  Push(const Push&) = delete;
  Push& operator=(const Push&) = delete;

  static std::shared_ptr<Push> LeavePush(Phoenix::Channel& channel, Milliseconds timeout);

  // Takes a new ref and writes the frame to the socket (sent now, or held back until the socket opens).
  void Send();
  void Resend(Milliseconds timeout);
  // Forgets the current ref and its reply binding; the stored response and the hooks stay.
  void Reset();
  // Takes a new ref, binds the reply and starts the time-out.
  void StartTimeout();

  Push& ReceiveOk(PlainHook callback) { return Receive(OK, std::move(callback)); }
  Push& ReceiveOk(TextHook callback) { return Receive(OK, std::move(callback)); }
  Push& ReceiveError(TextHook callback) { return Receive(ERROR, std::move(callback)); }
  Push& ReceiveError(PlainHook callback) { return Receive(ERROR, std::move(callback)); }
  Push& ReceiveTimeout(PlainHook callback) { return Receive(TIMEOUT, std::move(callback)); }
  // A hook stays attached and runs again on every later outcome of that status; when that status has already
  // arrived, it also runs at once.
  Push& Receive(std::string_view status, PlainHook callback);
  Push& Receive(std::string_view status, TextHook callback);
  bool HasReceived(std::string_view status) const;

  void CancelRefEvent();
  void CancelTimeout();
  void OnResponse(const Phoenix::Response& msg);
  void MatchReceive(const Phoenix::Response& msg);
  void OnTimeout();
  void TriggerTimeout();
  void Trigger(const Phoenix::Response& msg);

  std::shared_ptr<Phoenix::Channel> Channel() const { return channel_.lock(); }

  std::optional<std::string> Id;
  std::string Event;
  std::optional<std::string> ResponseId;
  std::optional<std::string> payload;
  Milliseconds timeout;
  Phoenix::Response Response;

 private:
  std::weak_ptr<Phoenix::Channel> channel_;
  std::unique_ptr<FixedCallbackTimer> timeoutTimer_;
  std::vector<Binding<PlainHook>> actionBindings_;
  std::vector<Binding<TextHook>> actionStringBindings_;
};

}  // namespace Orvane::Phoenix
