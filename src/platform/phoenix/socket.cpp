/*
 * Keeps one websocket connection alive and shares it among channels. Connecting creates the client
 * once and hooks its events; opening flushes the held frames and starts the heartbeat, and an
 * unexpected close tells the channels and schedules a reconnect on the same client. Incoming
 * frames are checked, matched against the pending heartbeat and then handed to the channels they
 * belong to. Disconnecting marks the close as wanted before it starts, so that no reconnect
 * follows, and drops the client once the close has completed. The websocket pointer and the
 * pending heartbeat ref each have their own mutex.
 */
#include "platform/phoenix/socket.h"

#include <array>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/json/codec.h"
#include "platform/percent_encoding.h"

namespace Orvane::Phoenix {
namespace {

constexpr std::array<int, 3> rejoinChannelBackOffTimes{1000, 2000, 5000};
constexpr std::array<int, 9> reconnectBackOffTimes{10, 50, 100, 150, 200, 250, 500, 1000, 2000};
// Both limits are fixed and do not follow PongInterval.
constexpr double kSilenceBeforeHeartbeat = 2.0;

std::string EscapeQueryValue(std::string_view text) { return PercentEncode(text); }

}  // namespace

// Tries 1, 2 and 3 wait 1000, 2000 and 5000 ms; other values, zero included, wait 10 seconds.
Milliseconds Socket::RejoinChannelAfterDefault(int tries) {
  if (tries >= 1 && tries <= 3) return Milliseconds(rejoinChannelBackOffTimes[tries - 1]);
  return Milliseconds(10000);
}

// The delay grows from 10 ms at try 1 to 2000 ms at try 9; outside that range it is 5 seconds.
Milliseconds Socket::ReconnectAfterDefault(int tries) {
  if (tries >= 1 && tries <= 9) return Milliseconds(reconnectBackOffTimes[tries - 1]);
  return Milliseconds(5000);
}

// Timeout, PongInterval and the delay rules read the member Options, so it must be declared before
// them in the class. The two times start at minus infinity: until a first message arrives, the
// silence measured by ShouldSendHeartBeat is infinite and a heartbeat is due.
Socket::Socket(std::string endpoint, Phoenix::Options options, SocketEnvironment environment)
    : Endpoint(std::move(endpoint) + std::string(VSN_STRING)),
      Options(std::move(options)),
      Timeout(Options.Timeout.value_or(Milliseconds(DefaultTimeout))),
      PongInterval(Options.PongInterval.value_or(Milliseconds(DefaultPongInterval))),
      HeartbeatInterval(Options.HeartbeatInterval.value_or(Milliseconds(30000))),
      Logger(Options.Logger),
      environment_(SocketEnvironment::Complete(std::move(environment))),
      reconnectAfter_(Options.ReconnectAfter ? Options.ReconnectAfter : DelayRule(ReconnectAfterDefault)),
      rejoinChannelAfter_(Options.RejoinChannelAfter ? Options.RejoinChannelAfter
                                                     : DelayRule(RejoinChannelAfterDefault)),
      lastMsgTime_(-std::numeric_limits<double>::infinity()),
      lastHeartBeatTime_(-std::numeric_limits<double>::infinity()) {
  // The delay is looked up through the member at each call, so a rule set later by
  // SetReconnectAfter is used by this timer too.
  socketReconnectTimer_ = std::make_unique<FuncCallbackTimer>(
      Host(), [this] { Reconnect(); }, [this](int tries) { return reconnectAfter_(tries); }, true, true,
      "socket-reconnect-timer");
}

Socket::~Socket() {
  // Timers first: none of their callbacks may run into a half-destroyed socket.
  heartBeatTimer_.reset();
  socketReconnectTimer_.reset();
  life_.End();
}

void Socket::SetReconnectAfter(DelayRule rule) { reconnectAfter_ = std::move(rule); }

double Socket::Now() const { return environment_.timers->GetClock().Now(); }

// Pushes and heartbeats draw from the same counter, so a push's reply can't be taken for the
// answer to a heartbeat.
std::string Socket::MakeRef() { return std::to_string(++ref_); }

// The lock covers only the read. The raw pointer is good as long as websocket_ still holds the
// client; code that must outlast a disconnect copies the shared pointer instead.
PumpedWebSocket* Socket::WebSocket() const {
  std::lock_guard lock(websocketMutex_);
  return websocket_.get();
}

SocketState Socket::State() const {
  std::shared_ptr<PumpedWebSocket> ws;
  {
    std::lock_guard lock(websocketMutex_);
    ws = websocket_;
  }
  if (!ws) return SocketState::Closed;
  switch (ws->Client().State()) {
    case engine::net::WebSocketState::Connecting:
      return SocketState::Connecting;
    case engine::net::WebSocketState::Open:
      return SocketState::Open;
    case engine::net::WebSocketState::Closing:
      return SocketState::Closing;
    case engine::net::WebSocketState::Closed:
      return SocketState::Closed;
  }
  return SocketState::Closed;
}

std::optional<std::string> Socket::PendingHeartbeatRef() const {
  std::lock_guard lock(heartbeatMutex_);
  return pendingHeartBeatRef_;
}

std::string Socket::ConnectionAddress() const {
  std::string address = Endpoint;
  if (Options.Params) {
    // Pairs are added with "&" from the first one on, so Endpoint must already have opened its
    // query. A parameter id with value 7 adds &id=7.
    for (const auto& [key, value] : *Options.Params)
      address += "&" + EscapeQueryValue(key) + "=" + EscapeQueryValue(value);
  }
  return address;
}

void Socket::CreateWebSocket() {
  {
    std::lock_guard lock(websocketMutex_);
    // An existing client is kept, so a reconnect reuses it and the handlers are not added a second
    // time.
    if (websocket_) return;
  }
  auto ws = std::make_shared<PumpedWebSocket>(ConnectionAddress(), environment_);
  {
    std::lock_guard lock(websocketMutex_);
    websocket_ = std::move(ws);
  }
  // Comes after the PumpedWebSocket constructor has added its own handlers: on open and close the
  // queue is thus drained before this socket reacts.
  InitializeCallbacks();
}

void Socket::InitializeCallbacks() {
  PumpedWebSocket* ws = WebSocket();
  ws->Client().OnOpen.Add(life_.Guard([this] { OnWebSocketOpen(); }));
  ws->Client().OnClose.Add(life_.Guard([this](int code) { OnWebSocketClose(code); }));
  ws->Client().OnError.Add(life_.Guard([this](const std::string& msg) { OnWebSocketError(msg); }));
  ws->Client().OnMessage.Add(
      life_.Guard([this](const engine::net::Bytes& data) { OnWebSocketMessage(data); }));
}

void Socket::ConnectAsync(std::function<void()> ended) {
  CreateWebSocket();
  PumpedWebSocket* ws = WebSocket();
  // Unless the client is fully closed, no connection is started and ended is not called.
  if (ws->Client().State() != engine::net::WebSocketState::Closed) return;
  ws->Client().Connect([ended = std::move(ended)] {
    if (ended) ended();
  });
}

void Socket::Connect() { ConnectAsync({}); }

bool Socket::SendOnWebSocket(const std::string& frame) {
  std::shared_ptr<PumpedWebSocket> ws;
  {
    std::lock_guard lock(websocketMutex_);
    ws = websocket_;
  }
  return ws && ws->Client().IsOpen() && ws->Client().Send(frame);
}

void Socket::OnWebSocketOpen() {
  closeWasClean_ = false;
  if (State() == SocketState::Open && !sendBuffer_.empty()) {
    // The held frames go out in their original order and before InvokeOnOpen, so they precede
    // frames written by open handlers.
    std::vector<std::string> held = std::move(sendBuffer_);
    sendBuffer_.clear();
    for (const auto& frame : held) SendOnWebSocket(frame);
  }
  socketReconnectTimer_->Reset();
  {
    // A heartbeat left pending by the previous connection must not abort this one.
    std::lock_guard lock(heartbeatMutex_);
    pendingHeartBeatRef_.reset();
  }
  if (heartBeatTimer_) {
    heartBeatTimer_->Reset();
  } else {
    heartBeatTimer_ = std::make_unique<FixedCallbackTimer>(
        Host(), [this] { SendHeartBufferOrTimeout(); }, PongInterval, true, false, "heart-beat-timer");
  }
  heartBeatTimer_->ScheduleTimeout();
  // Opening counts as a heartbeat, so the interval starts afresh with the connection.
  lastHeartBeatTime_ = Now();
  InvokeOnOpen();
}

void Socket::OnWebSocketClose(int closeCode) {
  TriggerChannelError();
  if (heartBeatTimer_) heartBeatTimer_->Reset();
  {
    std::lock_guard lock(heartbeatMutex_);
    pendingHeartBeatRef_.reset();
  }
  // Only an abnormal code on a connection nobody asked to end leads to a retry. The retry is
  // scheduled before OnClose is raised, so a handler that calls DisconnectAsync can still cancel
  // it.
  if (closeCode != engine::net::close_code::kNormal && !closeWasClean_)
    socketReconnectTimer_->ScheduleTimeout();
  OnClose.Raise(closeCode);
}

// Reports a close to channels and listeners, leaving the timers and the pending heartbeat as they
// are.
void Socket::InvokeOnClose(int closeCode) {
  TriggerChannelError();
  OnClose.Raise(closeCode);
}

void Socket::OnWebSocketError(const std::string& msg) {
  TriggerChannelError();
  OnError.Raise(msg);
}

void Socket::OnWebSocketMessage(const engine::net::Bytes& data) {
  // Taken before the checks below, so a frame that is then dropped still counts as a sign of life.
  lastMsgTime_ = Now();
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  // Frames are cut, not parsed; one that is not JSON at all (cut short on the way, say) could still cut
  // into parts that look right, hand its handler half a payload and stand in for a reply.
  if (!engine::json::IsValidJson(text)) {
    engine::log::Warn("dropped a frame that is not JSON ({} bytes)", data.size());
    return;
  }
  std::optional<Response> msg = Response::Parse(text);
  if (!msg) {
    engine::log::Warn("dropped a frame that can't be cut into its parts ({} bytes)", data.size());
    return;
  }
  if (msg->RequestId) {
    std::lock_guard lock(heartbeatMutex_);
    // The answer to a heartbeat ends here and is not passed to the channels.
    if (pendingHeartBeatRef_ && *msg->RequestId == *pendingHeartBeatRef_) {
      pendingHeartBeatRef_.reset();
      lastHeartBeatTime_ = Now();
      return;
    }
  }
  // A failing handler ends the dispatch of this frame only; later frames are still delivered.
  engine::RunGuarded("channel message", [&] { TriggerChannels(*msg); });
}

void Socket::TriggerChannelError() {
  // Handlers may add or remove channels, so the loop runs over a copy, which also keeps the
  // channels alive until it ends.
  std::vector<std::shared_ptr<Channel>> registered = channels_;
  for (auto& channel : registered) channel->Trigger(PHX_ERROR);
}

void Socket::TriggerChannels(const Response& msg) {
  std::vector<std::shared_ptr<Channel>> members;
  for (auto& channel : channels_)
    if (channel->IsMember(msg)) members.push_back(channel);
  for (auto& channel : members)
    if (channel->IsMember(msg)) channel->Trigger(msg.Event, msg);
}

// Frames written while the socket is not open are held in order until OnWebSocketOpen sends them.
void Socket::Push(std::string msg) {
  if (State() == SocketState::Open) {
    SendOnWebSocket(msg);
  } else {
    sendBuffer_.push_back(std::move(msg));
  }
}

// Runs once per PongInterval while the connection is open. A ref still pending from an earlier
// tick means that its heartbeat went unanswered for a whole period, and the connection is aborted
// instead of sending another.
void Socket::SendHeartBufferOrTimeout() {
  if (State() != SocketState::Open) return;
  {
    std::unique_lock lock(heartbeatMutex_);
    if (pendingHeartBeatRef_) {
      pendingHeartBeatRef_.reset();
      // OnWebSocketClose locks the same mutex, so it must be free before Abort can lead there.
      lock.unlock();
      std::shared_ptr<PumpedWebSocket> ws;
      {
        std::lock_guard wsLock(websocketMutex_);
        ws = websocket_;
      }
      if (ws) ws->Client().Abort();
      return;
    }
  }
  if (!ShouldSendHeartBeat()) return;
  {
    std::lock_guard lock(heartbeatMutex_);
    pendingHeartBeatRef_ = MakeRef();
  }
  SendHeartBeatMsg();
}

bool Socket::ShouldSendHeartBeat() const {
  double now = Now();
  if (now - lastMsgTime_.load() > kSilenceBeforeHeartbeat) return true;
  double interval = static_cast<double>(HeartbeatInterval.count()) / 1000.0;
  return interval - (now - lastHeartBeatTime_.load()) < kSilenceBeforeHeartbeat;
}

void Socket::SendHeartBeatMsg() {
  std::optional<std::string> ref = PendingHeartbeatRef();
  if (!ref) return;
  if (State() == SocketState::Open) SendOnWebSocket(WriteHeartbeatFrame(*ref));
}

void Socket::Reconnect() {
  if (State() == SocketState::Open) {
    if (PumpedWebSocket* ws = WebSocket()) ws->Client().Abort();
  }
  // Takes effect only if the client reads as closed by now, since ConnectAsync returns early in
  // other states.
  ConnectAsync({});
}

void Socket::DisconnectAsync(std::function<void()> callback) {
  // Set before the close begins, so OnWebSocketClose schedules no retry whatever the close code;
  // the next open clears it.
  closeWasClean_ = true;
  socketReconnectTimer_->Reset();
  std::shared_ptr<PumpedWebSocket> ws;
  {
    std::lock_guard lock(websocketMutex_);
    ws = websocket_;
  }
  if (!ws) {
    // With no client there is nothing to close, and the callback runs before this call returns.
    if (callback) callback();
    return;
  }
  // Copied out because this socket may be gone when the completion runs; only the part inside
  // life.Run touches its members.
  engine::MainThreadDispatcher* dispatcher = environment_.dispatcher;
  ws->Client().Close([this, life = life_.Watch(), ws, dispatcher, callback = std::move(callback)] {
    life.Run([&] {
      std::lock_guard lock(websocketMutex_);
      // A client created in the meantime is left in place.
      if (websocket_ == ws) websocket_.reset();
    });
    // Destroyed after this completion has returned, never from inside it.
    dispatcher->Post([ws] {});
    if (callback) callback();
  });
}

void Socket::DisconnectAsync() { DisconnectAsync(std::function<void()>()); }

void Socket::Disconnect() { DisconnectAsync(); }

void Socket::CleanupAsync(std::function<void()> callback) {
  std::vector<std::shared_ptr<Channel>> registered = channels_;
  // Channels leave before the disconnect starts, while an open connection can still carry their
  // frames. The copy allows a channel to be removed during the loop.
  for (auto& channel : registered) channel->Leave(channel->DefaultTimeout());
  DisconnectAsync([this, life = life_.Watch(), callback = std::move(callback)] {
    // Cancels a retry that may have been scheduled while the close was under way.
    life.Run([this] { socketReconnectTimer_->Reset(); });
    if (callback) callback();
  });
}

void Socket::CleanupAsync() { CleanupAsync(std::function<void()>()); }

void Socket::Cleanup() { CleanupAsync(); }

void Socket::Cleanup(std::function<void()> callback) { CleanupAsync(std::move(callback)); }

// Channels are unique by topic: for a known topic the existing channel is returned and the options
// are ignored.
std::shared_ptr<Channel> Socket::GetChannel(const std::string& topic, std::optional<std::string> options) {
  if (auto existing = FindChannel(topic)) return existing;
  auto channel = std::make_shared<Channel>(topic, *this, std::move(options));
  channel->Attach();
  channels_.push_back(channel);
  return channel;
}

std::shared_ptr<Channel> Socket::FindChannel(const std::string& topic) const {
  for (const auto& channel : channels_)
    if (channel->Topic() == topic) return channel;
  return nullptr;
}

// The first channel registered for a topic stays; another one with the same topic is not stored.
void Socket::AddChannel(std::shared_ptr<Channel> channel) {
  if (FindChannel(channel->Topic())) return;
  channels_.push_back(std::move(channel));
}

// Compares identity, not topic. The registry's reference may be the last one, so a caller that
// goes on using the channel must hold its own.
void Socket::RemoveChannel(Channel& channel) {
  std::erase_if(channels_, [&](const auto& registered) { return registered.get() == &channel; });
}

}  // namespace Orvane::Phoenix
