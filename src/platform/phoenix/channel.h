#pragma once
// The client's membership in one topic of the socket: joins it, keeps its state, holds pushes back until it
// is joined, rejoins by itself after errors, leaves, and calls the handlers bound to event names. Main thread
// only. A channel joins at most once in its life; after it closes, the socket hands out a new one.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/phoenix/binding.h"
#include "platform/phoenix/callback_timer.h"
#include "platform/phoenix/push.h"
#include "platform/phoenix/response.h"

namespace Orvane::Phoenix {

class Socket;

enum class ChannelState { Closed = 0, Errored = 1, Joined = 2, Joining = 3, Leaving = 4 };

class JoinedOnceException : public std::runtime_error {
 public:
  JoinedOnceException() : std::runtime_error("channel joined twice") {}
  explicit JoinedOnceException(const std::string& message) : std::runtime_error(message) {}
};

class Channel : public std::enable_shared_from_this<Channel> {
 public:
  static constexpr std::string_view Ok = "ok";
  static constexpr std::string_view Error = "error";
  static constexpr std::string_view Timeout = "timeout";

  using PlainHandler = std::function<void()>;
  using TextHandler = std::function<void(const std::string&)>;
  using ResponseHandler = std::function<void(const Response&)>;

  // Use Socket::GetChannel; a channel must be owned by a shared pointer and attached before use.
  Channel(std::string topic, Phoenix::Socket& socket, std::optional<std::string> opts);
  virtual ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  // Subscribes to the socket's open and error events and builds the join push.
  void Attach();

  // Throws JoinedOnceException on a second call.
  virtual std::shared_ptr<Phoenix::Push> Join(std::optional<Milliseconds> timeout = std::nullopt);
  virtual void OnClose(TextHandler callback);
  virtual void OnError(TextHandler callback);
  virtual int On(std::string event, ResponseHandler handler);
  virtual int On(std::string event, TextHandler handler);
  virtual int On(std::string event, PlainHandler handler);
  // Bound to `owner`: skipped and dropped once it is destroyed.
  int On(const engine::Object& owner, std::string event, ResponseHandler handler) {
    return Owned(owner, On(std::move(event), std::move(handler)));
  }
  int On(const engine::Object& owner, std::string event, TextHandler handler) {
    return Owned(owner, On(std::move(event), std::move(handler)));
  }
  int On(const engine::Object& owner, std::string event, PlainHandler handler) {
    return Owned(owner, On(std::move(event), std::move(handler)));
  }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  int On(C& owner, std::string event, M method) {
    auto bound = engine::BindToOwner(owner, method);
    if constexpr (std::is_invocable_v<M, C&, const Response&>)
      return On(owner, std::move(event), ResponseHandler(std::move(bound)));
    else if constexpr (std::is_invocable_v<M, C&, const std::string&>)
      return On(owner, std::move(event), TextHandler(std::move(bound)));
    else
      return On(owner, std::move(event), PlainHandler(std::move(bound)));
  }
  // Unbinds every handler of that name, of all three kinds; the ref plays no part.
  virtual void Off(std::string_view event, std::optional<int> ref = std::nullopt);
  // Throws std::logic_error before the first Join.
  virtual std::shared_ptr<Phoenix::Push> Push(std::string event, std::optional<std::string> payload,
                                              Milliseconds timeout);
  std::shared_ptr<Phoenix::Push> Push(std::string event, std::optional<std::string> payload = std::nullopt);
  // Closes the channel at once, without waiting for the server.
  virtual std::shared_ptr<Phoenix::Push> Leave(Milliseconds timeout);
  std::shared_ptr<Phoenix::Push> Leave();

  // Local events: plain handlers, then text handlers with the empty text. Each handler runs guarded: one
  // that throws is logged and the others still run.
  void Trigger(std::string_view eventName);
  // Frames: plain, then response, then text handlers (with the payload).
  void Trigger(std::string_view eventName, const Response& msg);

  bool IsMember(const Response& msg) const;
  static bool IsLifecycleEvent(const Response& msg) { return Phoenix::IsLifecycleEvent(msg.Event); }
  static std::string ReplyEventName(std::string_view ref) {
    return std::string(CHAN_REPLY_PREFIX) + std::string(ref);
  }

  ChannelState State() const { return state_; }
  bool IsClosed() const { return state_ == ChannelState::Closed; }
  bool IsErrored() const { return state_ == ChannelState::Errored; }
  bool IsJoined() const { return state_ == ChannelState::Joined; }
  bool IsJoining() const { return state_ == ChannelState::Joining; }
  bool IsLeaving() const { return state_ == ChannelState::Leaving; }
  bool CanJoin() const { return !joinedOnce_; }
  bool JoinedOnce() const { return joinedOnce_; }
  bool CanPush() const;
  // The channel's join ref: the join push's current ref.
  std::optional<std::string> Id() const;
  const std::string& Topic() const { return topic_; }
  Phoenix::Socket& Socket() const { return socket_; }
  Milliseconds DefaultTimeout() const { return timeout_; }
  std::shared_ptr<Phoenix::Push> JoinPush() const { return joinPush_; }
  // The bindings of that name whose owner lives.
  int BindingCount(std::string_view event) const;
  std::size_t PushBufferSize() const { return pushBuffer_.size(); }
  const CallbackTimer& RejoinTimer() const { return rejoinTimer_; }

 private:
  void Rejoin(std::optional<Milliseconds> timeout);
  void SendJoin(std::optional<Milliseconds> timeout);
  void OnJoinReceive();
  void OnJoinError(const std::string& text);
  void OnJoinTimeout();
  void RejoinUntilConnected();
  void OnSocketOpen();
  void OnSocketError(const std::string& msg);
  void OnChannelError(const std::string& reason);
  void OnChannelClose(const std::string& code);
  int Owned(const engine::Object& owner, int ref);
  void DropStaleBindings();

  ChannelState state_ = ChannelState::Closed;
  bool joinedOnce_ = false;
  Phoenix::Socket& socket_;
  std::string topic_;
  std::optional<std::string> options_;
  std::vector<Binding<PlainHandler>> actionBindings_;
  std::vector<Binding<TextHandler>> actionStringBindings_;
  std::vector<Binding<ResponseHandler>> actionResponseBindings_;
  std::vector<std::shared_ptr<Phoenix::Push>> pushBuffer_;
  FuncCallbackTimer rejoinTimer_;
  std::shared_ptr<Phoenix::Push> joinPush_;
  Milliseconds timeout_;
  int bindingRef_ = 0;
  // Last, so the socket's handlers go before anything they use.
  engine::Subscriptions subscriptions_;
};

}  // namespace Orvane::Phoenix
