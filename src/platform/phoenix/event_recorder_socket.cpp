#include "platform/phoenix/event_recorder_socket.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace Orvane::Phoenix {

std::filesystem::path CassetteFolder(const SocketEnvironment& environment, const Options& options) {
  std::string folder = options.CassetteDirectory.value_or(std::string(Options::DefaultCassetteDirectory));
  if (auto joined = engine::SafeJoin(environment.dataFolder, folder)) return *joined;
  return environment.dataFolder / Options::DefaultCassetteDirectory;
}

EventRecorderChannel::EventRecorderChannel(std::string topic, EventRecorderSocket& socket,
                                           std::optional<std::string> opts)
    : Channel(std::move(topic), socket, std::move(opts)), recorder_(socket) {}

void EventRecorderChannel::Record(std::uint8_t type, const std::string& data) {
  recorder_.Record(type, data);
}

std::shared_ptr<Phoenix::Push> EventRecorderChannel::Join(std::optional<Milliseconds> timeout) {
  Record(CassetteEvent::CHANNEL_JOIN, Topic());
  return Channel::Join(timeout);
}

int EventRecorderChannel::On(std::string event, TextHandler handler) {
  if (event != PHX_ERROR && event != PHX_CLOSE) Record(CassetteEvent::CHANNEL_ON, Topic() + "," + event);
  return Channel::On(std::move(event), std::move(handler));
}

int EventRecorderChannel::On(std::string event, PlainHandler handler) {
  if (event != PHX_ERROR && event != PHX_CLOSE) Record(CassetteEvent::CHANNEL_ON, Topic() + "," + event);
  return Channel::On(std::move(event), std::move(handler));
}

void EventRecorderChannel::Off(std::string_view event, std::optional<int> ref) {
  if (!event.starts_with("chan_reply"))
    Record(CassetteEvent::CHANNEL_OFF, Topic() + "," + std::string(event));
  Channel::Off(event, ref);
}

std::shared_ptr<Phoenix::Push> EventRecorderChannel::Push(std::string event,
                                                          std::optional<std::string> payload,
                                                          Milliseconds timeout) {
  Record(CassetteEvent::CHANNEL_PUSH, Topic() + "," + event + "," + payload.value_or(""));
  return Channel::Push(std::move(event), std::move(payload), timeout);
}

std::shared_ptr<Phoenix::Push> EventRecorderChannel::Leave(Milliseconds timeout) {
  Record(CassetteEvent::CHANNEL_LEAVE, Topic());
  return Channel::Leave(timeout);
}

EventRecorderSocket::EventRecorderSocket(std::string endpoint, Phoenix::Options options,
                                         SocketEnvironment environment)
    : Socket(std::move(endpoint), std::move(options), std::move(environment)),
      StartTime(Environment().unixMillis()),
      CassetteDirectory(CassetteFolder(Environment(), Options)),
      CassetteName(Environment().productName + "_data_" + std::to_string(StartTime) + ".cassette"),
      Cassette(CassetteName, Environment().productName, Environment().appVersion, StartTime) {}

EventRecorderSocket::~EventRecorderSocket() {
  // The match that leaves asks for the close and is gone before the close completes.
  if (CloseRequested() && unwritten_) Write();
}

void EventRecorderSocket::Record(std::uint8_t type, std::string_view data) { Record(type, ToBytes(data)); }

void EventRecorderSocket::Record(std::uint8_t type, std::vector<std::uint8_t> data) {
  Cassette.AppendEvent(type, std::move(data), Environment().unixMillis());
  unwritten_ = true;
}

void EventRecorderSocket::InitializeCallbacks() {
  PumpedWebSocket* ws = WebSocket();
  ws->Client().OnOpen.Add(Life().Guard([this] {
    Record(CassetteEvent::SOCKET_OPEN, std::vector<std::uint8_t>{});
    OnWebSocketOpen();
  }));
  ws->Client().OnMessage.Add(Life().Guard([this](const engine::net::Bytes& data) {
    Record(CassetteEvent::SOCKET_RECEIVE, data);
    OnWebSocketMessage(data);
  }));
  ws->Client().OnError.Add(Life().Guard([this](const std::string& msg) {
    Record(CassetteEvent::SOCKET_ERROR, msg);
    TriggerChannelError();
    OnError.Raise(msg);
  }));
  ws->Client().OnClose.Add(Life().Guard([this](int code) {
    Record(CassetteEvent::SOCKET_CLOSE, std::to_string(code));
    OnWebSocketClose(code);
    Write();
  }));
}

void EventRecorderSocket::SendHeartBeatMsg() {
  std::optional<std::string> ref = PendingHeartbeatRef();
  if (!ref || State() != SocketState::Open) return;
  std::string frame = WriteHeartbeatFrame(*ref);
  Record(CassetteEvent::SOCKET_PUSH, frame);
  SendOnWebSocket(frame);
}

void EventRecorderSocket::RemoveChannel(Channel& channel) {
  Record(CassetteEvent::CHANNEL_REMOVE, channel.Topic());
  Socket::RemoveChannel(channel);
}

std::shared_ptr<Channel> EventRecorderSocket::GetChannel(const std::string& topic,
                                                         std::optional<std::string> options) {
  if (auto existing = FindChannel(topic)) return existing;
  Record(CassetteEvent::CHANNEL_ADD, topic);
  auto channel = std::make_shared<EventRecorderChannel>(topic, *this, std::move(options));
  channel->Attach();
  AddChannel(channel);
  return channel;
}

void EventRecorderSocket::Push(std::string msg) {
  Record(CassetteEvent::SOCKET_PUSH, msg);
  Socket::Push(std::move(msg));
}

void EventRecorderSocket::Write() {
  std::filesystem::path path = CassettePath();
  try {
    std::filesystem::create_directories(CassetteDirectory);
    unwritten_ = false;
    engine::WriteFileAtomically(path, Cassette.ToJson());
    engine::log::Info("wrote cassette - {}", path.string());
  } catch (const std::exception& error) {
    engine::log::Error("could not write cassette {}: {}", path.string(), error.what());
  }
}

}  // namespace Orvane::Phoenix
