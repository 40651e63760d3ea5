/*
 * Joins a topic, buffers pushes until the join is answered and rejoins after failures. Join sends
 * the join push; its ok, error and timeout hooks move the state to Joined or Errored, and an
 * errored channel comes back through the rejoin timer or the socket's next open event. Incoming
 * frames reach Trigger, which calls the bindings by event name, the channel's own close, error and
 * reply handlers among them. Attach must run before Join, because it builds the join push.
 */
#include "platform/phoenix/channel.h"

#include <algorithm>

#include "platform/phoenix/socket.h"

namespace Orvane::Phoenix {

Channel::Channel(std::string topic, Phoenix::Socket& socket, std::optional<std::string> opts)
    : socket_(socket),
      topic_(std::move(topic)),
      options_(std::move(opts)),
      rejoinTimer_(
          socket.Host(), [this] { RejoinUntilConnected(); }, socket.RejoinChannelAfter(), false, true,
          "channel-rejoin-timer"),
      timeout_(socket.Timeout) {}

Channel::~Channel() = default;

void Channel::Attach() {
  // Needs a shared pointer to own the channel already, so this work can't be done in the
  // constructor.
  std::weak_ptr<Channel> weak = weak_from_this();
  subscriptions_ += socket_.OnOpen.Subscribe([this] { OnSocketOpen(); });
  subscriptions_ += socket_.OnError.Subscribe([this](const std::string& msg) { OnSocketError(msg); });
  joinPush_ = std::make_shared<Phoenix::Push>(weak, std::string(PHX_JOIN), options_, timeout_);
  joinPush_->ReceiveOk(Phoenix::Push::PlainHook([this] { OnJoinReceive(); }))
      .ReceiveError(Phoenix::Push::TextHook([this](const std::string& text) { OnJoinError(text); }))
      .ReceiveTimeout([this] { OnJoinTimeout(); });
  // Bound directly: the recording channel records none of these three bindings.
  Channel::OnClose([this](const std::string& code) { OnChannelClose(code); });
  Channel::OnError([this](const std::string& reason) { OnChannelError(reason); });
  Channel::On(std::string(PHX_REPLY), ResponseHandler([this](const Response& msg) {
                // A reply to ref 7 is raised again under ReplyEventName("7"), so a handler can
                // listen for the answer to one request.
                if (msg.RequestId) Trigger(ReplyEventName(*msg.RequestId), msg);
              }));
}

bool Channel::CanPush() const {
  return socket_.State() == SocketState::Open && state_ == ChannelState::Joined;
}

std::optional<std::string> Channel::Id() const { return joinPush_ ? joinPush_->Id : std::nullopt; }

std::shared_ptr<Phoenix::Push> Channel::Join(std::optional<Milliseconds> timeout) {
  if (joinedOnce_) throw JoinedOnceException("Tried to join " + topic_ + "  multiple times.");
  joinedOnce_ = true;
  Rejoin(timeout);
  return joinPush_;
}

void Channel::Rejoin(std::optional<Milliseconds> timeout) {
  if (state_ == ChannelState::Leaving) return;
  SendJoin(timeout);
}

void Channel::SendJoin(std::optional<Milliseconds> timeout) {
  state_ = ChannelState::Joining;
  // The same push object is resent for each join, so the hooks set in Attach serve rejoins too.
  joinPush_->Resend(timeout.value_or(timeout_));
}

void Channel::OnJoinReceive() {
  state_ = ChannelState::Joined;
  rejoinTimer_.Reset();
  // Moved out first: the state is already Joined, and a push made while these go out is sent
  // directly or added to the emptied buffer, not to the list being walked.
  std::vector<std::shared_ptr<Phoenix::Push>> held = std::move(pushBuffer_);
  pushBuffer_.clear();
  for (auto& push : held) push->Send();
}

void Channel::OnJoinError(const std::string&) {
  state_ = ChannelState::Errored;
  // With the socket down no timer is started; the Errored state makes OnSocketOpen rejoin instead.
  if (socket_.IsConnected()) rejoinTimer_.ScheduleTimeout();
}

void Channel::OnJoinTimeout() {
  // Uses a bare leave push rather than Leave(), which would set Leaving and then close the
  // channel; Rejoin does nothing while Leaving.
  auto leave = Phoenix::Push::LeavePush(*this, timeout_);
  leave->Send();
  state_ = ChannelState::Errored;
  joinPush_->Reset();
  if (socket_.IsConnected()) rejoinTimer_.ScheduleTimeout();
}

void Channel::RejoinUntilConnected() {
  // The timer is one-shot, so it is armed again before the attempt; OnJoinReceive stops it. After
  // the first firing Tries() is 1, so the next delay is the rule's value for 1.
  rejoinTimer_.ScheduleTimeout();
  if (socket_.IsConnected()) Rejoin(timeout_);
}

void Channel::OnSocketOpen() {
  rejoinTimer_.Reset();
  if (state_ == ChannelState::Errored) Rejoin(timeout_);
}

void Channel::OnSocketError(const std::string&) { rejoinTimer_.Reset(); }

void Channel::OnChannelError(const std::string&) {
  if (state_ == ChannelState::Joining) joinPush_->Reset();
  state_ = ChannelState::Errored;
  if (socket_.IsConnected()) rejoinTimer_.ScheduleTimeout();
}

void Channel::OnChannelClose(const std::string&) {
  rejoinTimer_.Reset();
  state_ = ChannelState::Closed;
  socket_.RemoveChannel(*this);
}

void Channel::OnClose(TextHandler callback) { On(std::string(PHX_CLOSE), std::move(callback)); }

void Channel::OnError(TextHandler callback) {
  On(std::string(PHX_ERROR),
     TextHandler([callback = std::move(callback)](const std::string& text) { callback(text); }));
}

int Channel::On(std::string event, ResponseHandler handler) {
  // One counter serves all three lists, so a ref names a single binding and Owned can search them
  // all for it.
  actionResponseBindings_.emplace_back(std::move(event), std::move(handler), ++bindingRef_);
  return bindingRef_;
}

int Channel::On(std::string event, TextHandler handler) {
  actionStringBindings_.emplace_back(std::move(event), std::move(handler), ++bindingRef_);
  return bindingRef_;
}

int Channel::On(std::string event, PlainHandler handler) {
  actionBindings_.emplace_back(std::move(event), std::move(handler), ++bindingRef_);
  return bindingRef_;
}

int Channel::Owned(const engine::Object& owner, int ref) {
  auto own = [&](auto& bindings) {
    for (auto& b : bindings)
      if (b.Ref == ref) b.Owner = owner;
  };
  own(actionBindings_);
  own(actionStringBindings_);
  own(actionResponseBindings_);
  return ref;
}

int Channel::BindingCount(std::string_view event) const {
  int count = 0;
  auto add = [&](const auto& bindings) {
    for (const auto& b : bindings)
      if (b.IsMatch(event) && b.Owner.Alive()) ++count;
  };
  add(actionBindings_);
  add(actionStringBindings_);
  add(actionResponseBindings_);
  return count;
}

void Channel::DropStaleBindings() {
  auto stale = [](const auto& binding) { return !binding.Owner.Alive(); };
  std::erase_if(actionBindings_, stale);
  std::erase_if(actionStringBindings_, stale);
  std::erase_if(actionResponseBindings_, stale);
}

void Channel::Off(std::string_view event, std::optional<int>) {
  auto named = [&](const auto& binding) { return binding.IsMatch(event); };
  std::erase_if(actionBindings_, named);
  std::erase_if(actionStringBindings_, named);
  std::erase_if(actionResponseBindings_, named);
}

std::shared_ptr<Phoenix::Push> Channel::Push(std::string event, std::optional<std::string> payload,
                                             Milliseconds timeout) {
  // Tests for a past Join, not for the Joined state: during a join or an outage pushes are
  // accepted and held for OnJoinReceive.
  if (!joinedOnce_) {
    throw std::logic_error("Tried to push " + event + " to " + topic_ +
                           " before joining. Use Channel.Join() before pushing events");
  }
  auto push =
      std::make_shared<Phoenix::Push>(weak_from_this(), std::move(event), std::move(payload), timeout);
  if (CanPush()) {
    push->Send();
  } else {
    // The time spent in the buffer counts towards the push's timeout.
    push->StartTimeout();
    pushBuffer_.push_back(push);
  }
  return push;
}

std::shared_ptr<Phoenix::Push> Channel::Push(std::string event, std::optional<std::string> payload) {
  return Push(std::move(event), std::move(payload), timeout_);
}

std::shared_ptr<Phoenix::Push> Channel::Leave(Milliseconds timeout) {
  // Keeps this channel alive while its close takes it out of the registry.
  std::shared_ptr<Channel> self = shared_from_this();
  // Leaving makes CanPush() false, so the timeout is triggered right after the send and its hook
  // raises PHX_CLOSE; OnChannelClose then sets Closed and removes the channel from the socket.
  state_ = ChannelState::Leaving;
  auto leave = Phoenix::Push::LeavePush(*this, timeout);
  leave->ReceiveOk(Phoenix::Push::PlainHook([this] { Trigger(PHX_CLOSE); })).ReceiveTimeout([this] {
    Trigger(PHX_CLOSE);
  });
  leave->Send();
  if (!CanPush()) leave->TriggerTimeout();
  return leave;
}

std::shared_ptr<Phoenix::Push> Channel::Leave() { return Leave(timeout_); }

namespace {
// The bindings of that name as they stand when the event begins, each called guarded while its owner lives.
template <class T, class... Args>
void Call(const std::vector<Binding<T>>& bindings, std::string_view eventName, const Args&... args) {
  // Matches are copied before the first call, so a handler may bind or unbind while the event
  // runs; a binding added meanwhile waits for the next event, and one taken off still gets this
  // one.
  std::vector<Binding<T>> matching;
  for (const auto& b : bindings)
    if (b.IsMatch(eventName)) matching.push_back(b);
  for (const auto& b : matching) {
    if (!b.Owner.Alive()) continue;
    engine::RunGuarded("channel handler", [&] { b.Callback(args...); });
  }
}
}  // namespace

void Channel::Trigger(std::string_view eventName) {
  DropStaleBindings();
  Call(actionBindings_, eventName);
  Call(actionStringBindings_, eventName, std::string());
}

void Channel::Trigger(std::string_view eventName, const Response& msg) {
  DropStaleBindings();
  Call(actionBindings_, eventName);
  Call(actionResponseBindings_, eventName, msg);
  Call(actionStringBindings_, eventName, msg.Payload);
}

bool Channel::IsMember(const Response& msg) const {
  if (msg.Topic != topic_) return false;
  // Lifecycle events that carry a join ref must carry the current one: after a rejoin with ref 9,
  // a late close carrying 4 is refused, while an ordinary event carrying 4 is still accepted.
  if (!msg.ChannelId || !IsLifecycleEvent(msg)) return true;
  return msg.ChannelId == Id();
}

}  // namespace Orvane::Phoenix
