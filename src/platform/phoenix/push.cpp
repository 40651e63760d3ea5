/*
 * Sends one request over a channel and pairs it with its outcome. Send takes a fresh ref, binds a
 * handler on the channel under that ref's reply event, starts the timer and only then writes the
 * frame. A server reply and a time-out both come back as that same channel event, so OnResponse
 * and the hooks treat them alike. The channel is held weakly: once it is gone, sending and
 * triggering do nothing.
 */
#include "platform/phoenix/push.h"

#include "platform/phoenix/channel.h"
#include "platform/phoenix/socket.h"

namespace Orvane::Phoenix {

Push::Push(std::weak_ptr<Phoenix::Channel> channel, std::string event, std::optional<std::string> payload,
           Milliseconds timeout)
    : Event(std::move(event)), payload(std::move(payload)), timeout(timeout), channel_(std::move(channel)) {}

Push::~Push() = default;

std::shared_ptr<Push> Push::LeavePush(Phoenix::Channel& channel, Milliseconds timeout) {
  return std::make_shared<Push>(channel.weak_from_this(), std::string(PHX_LEAVE), std::nullopt, timeout);
}

void Push::StartTimeout() {
  auto channel = channel_.lock();
  if (!channel) return;
  // ResponseId is overwritten just below, so the binding of an earlier ref must go now, while its
  // name is still known.
  CancelRefEvent();
  Id = channel->Socket().MakeRef();
  ResponseId = Phoenix::Channel::ReplyEventName(*Id);
  // The binding keeps the push alive until its reply, or a reset, takes the binding away.
  std::shared_ptr<Push> self = shared_from_this();
  channel->On(*ResponseId, Phoenix::Channel::ResponseHandler(
                               [self](const Phoenix::Response& msg) { self->OnResponse(msg); }));
  timeoutTimer_ = std::make_unique<FixedCallbackTimer>(
      channel->Socket().Host(), [this] { OnTimeout(); }, timeout, "push-timer-" + *Id);
  timeoutTimer_->ScheduleTimeout();
}

void Push::Send() {
  auto channel = channel_.lock();
  if (!channel) return;
  StartTimeout();
  if (!Id) return;
  std::string frame =
      WritePushFrame(channel->Id().value_or(""), *Id, channel->Topic(), Event, payload.value_or(""));
  channel->Socket().Push(std::move(frame));
}

void Push::Resend(Milliseconds newTimeout) {
  timeout = newTimeout;
  // With the old binding and timer gone, a late reply to the earlier frame no longer reaches the
  // hooks.
  Reset();
  Send();
}

void Push::Reset() {
  CancelRefEvent();
  CancelTimeout();
  Id.reset();
  ResponseId.reset();
}

void Push::CancelRefEvent() {
  if (!ResponseId) return;
  if (auto channel = channel_.lock()) channel->Off(*ResponseId);
}

void Push::CancelTimeout() {
  if (!timeoutTimer_) return;
  timeoutTimer_->Reset();
  timeoutTimer_.reset();
}

void Push::OnResponse(const Phoenix::Response& msg) {
  // The binding that holds this push goes away here: keep it alive to the end of the call.
  std::shared_ptr<Push> self = shared_from_this();
  CancelRefEvent();
  CancelTimeout();
  // Stored before the hooks run, so that a Receive call made inside a hook already sees this
  // outcome through HasReceived.
  Response = msg;
  MatchReceive(msg);
}

void Push::MatchReceive(const Phoenix::Response& msg) {
  if (!msg.Status) return;
  const std::string& status = *msg.Status;
  // Hooks run from a copy, because one of them may call Receive and grow the member list during
  // the loop.
  std::vector<Binding<PlainHook>> plain = actionBindings_;
  for (const auto& hook : plain)
    if (hook.IsMatch(status)) hook.Callback();
  std::vector<Binding<TextHook>> text = actionStringBindings_;
  for (const auto& hook : text)
    if (hook.IsMatch(status)) hook.Callback(msg.Payload);
}

Push& Push::Receive(std::string_view status, PlainHook callback) {
  if (HasReceived(status)) callback();
  actionBindings_.emplace_back(std::string(status), std::move(callback));
  return *this;
}

Push& Push::Receive(std::string_view status, TextHook callback) {
  if (HasReceived(status)) callback(Response.Payload);
  actionStringBindings_.emplace_back(std::string(status), std::move(callback));
  return *this;
}

bool Push::HasReceived(std::string_view status) const {
  return Response.Status && *Response.Status == status;
}

void Push::OnTimeout() { TriggerTimeout(); }

void Push::TriggerTimeout() { Trigger(Phoenix::Response::TimeoutResponse()); }

// The outcome takes the route of a real reply, through the channel's binding, which OnResponse
// then removes. After Reset there is no ResponseId and nothing is triggered.
void Push::Trigger(const Phoenix::Response& msg) {
  auto channel = channel_.lock();
  if (!channel || !ResponseId) return;
  channel->Trigger(*ResponseId, msg);
}

}  // namespace Orvane::Phoenix
