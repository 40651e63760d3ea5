#include "platform/phoenix/game_play_cassette.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/codec.h"
#include "engine/storage/files.h"
#include "platform/phoenix/response.h"

namespace Orvane::Phoenix {

std::vector<std::uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

CassetteEvent CassetteEvent::InitEvent(std::int32_t id, std::uint8_t eventName,
                                       std::vector<std::uint8_t> data, std::uint32_t at) {
  CassetteEvent e;
  e.Id = id;
  e.Type = eventName;
  e.Data = std::move(data);
  e.At = at;
  return e;
}

std::string CassetteEvent::DataToString() const {
  if (Type == SOCKET_OPEN) return {};
  return std::string(Data.begin(), Data.end());
}

std::string CassetteEvent::TypeToString() const {
  switch (Type) {
    case SOCKET_OPEN:
      return "SOCKET_OPEN";
    case SOCKET_CLOSE:
      return "SOCKET_CLOSE";
    case SOCKET_RECEIVE:
      return "SOCKET_RECEIVE";
    case SOCKET_PUSH:
      return "SOCKET_PUSH";
    case SOCKET_ERROR:
      return "SOCKET_ERROR";
    case CHANNEL_ADD:
      return "CHANNEL_ADD";
    case CHANNEL_JOIN:
      return "CHANNEL_JOIN";
    case CHANNEL_REJOIN:
      return "CHANNEL_REJOIN";
    case CHANNEL_LEAVE:
      return "CHANNEL_LEAVE";
    case CHANNEL_ERROR:
      return "CHANNEL_ERROR";
    case CHANNEL_TIMEOUT:
      return "CHANNEL_TIMEOUT";
    case CHANNEL_PUSH:
      return "CHANNEL_PUSH";
    case CHANNEL_RECEIVE:
      return "CHANNEL_RECEIVE";
    case CHANNEL_ON:
      return "CHANNEL_ON";
    case CHANNEL_OFF:
      return "CHANNEL_OFF";
    case CHANNEL_REMOVE:
      return "CHANNEL_REMOVE";
    default:
      return "Unknown";
  }
}

std::string CassetteEvent::ToString() const {
  return "Type: " + TypeToString() + ", Time : " + std::to_string(At);
}

std::string CassetteEvent::EventToString() const { return ToString() + ", Data: " + DataToString(); }

GamePlayCassette::GamePlayCassette(std::string name, std::string productName, std::string appVersion,
                                   std::int64_t nowMillis, std::vector<CassetteEvent> events)
    : Name(std::move(name)),
      AppProductName(std::move(productName)),
      AppVersion(std::move(appVersion)),
      Platform(ANDROID),
      Version(nowMillis),
      CreatedAt(nowMillis),
      UpdatedAt(nowMillis),
      Events(std::move(events)) {}

GamePlayCassette::GamePlayCassette(const GamePlayCassette& other) { *this = other; }

GamePlayCassette& GamePlayCassette::operator=(const GamePlayCassette& other) {
  if (this == &other) return *this;
  std::scoped_lock lock(mutex_, other.mutex_);
  Name = other.Name;
  AppProductName = other.AppProductName;
  AppVersion = other.AppVersion;
  Platform = other.Platform;
  Build = other.Build;
  Version = other.Version;
  CreatedAt = other.CreatedAt;
  UpdatedAt = other.UpdatedAt;
  Events = other.Events;
  IsInvited = other.IsInvited;
  curr_ = other.curr_;
  return *this;
}

void GamePlayCassette::AppendEvent(std::uint8_t eventName, std::vector<std::uint8_t> data,
                                   std::int64_t nowMillis) {
  // On the low 32 bits, as unsigned: exact for recordings shorter than about 49 days.
  auto at = static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMillis) -
                                       static_cast<std::uint64_t>(CreatedAt));
  std::lock_guard lock(mutex_);
  Events.push_back(CassetteEvent::InitEvent(curr_++, eventName, std::move(data), at));
}

std::vector<CassetteEvent> GamePlayCassette::EventsSnapshot() const {
  std::lock_guard lock(mutex_);
  return Events;
}

std::string GamePlayCassette::ToJson() const {
  std::lock_guard lock(mutex_);
  return engine::json::ToJson(*this);
}

GamePlayCassette GamePlayCassette::FromJson(std::string_view text) {
  GamePlayCassette cassette = engine::json::FromJson<GamePlayCassette>(text);
  cassette.curr_ = cassette.Events.empty() ? 0 : cassette.Events.back().Id + 1;
  return cassette;
}

std::optional<GamePlayCassette> GamePlayCassette::Load(const std::filesystem::path& path) {
  std::optional<std::string> text = engine::ReadWholeFile(path);
  if (!text) return std::nullopt;
  return FromJson(*text);
}

void GamePlayCassette::Sort() {
  std::lock_guard lock(mutex_);
  std::stable_sort(Events.begin(), Events.end(),
                   [](const CassetteEvent& a, const CassetteEvent& b) { return a.Id < b.Id; });
}

std::vector<CassetteEvent> GamePlayCassette::ReplayEvents() {
  std::lock_guard lock(mutex_);
  IsInvited = true;
  std::vector<CassetteEvent> kept;
  for (const auto& e : Events) {
    if (e.IsChannelType()) {
      if (e.Type == CassetteEvent::CHANNEL_JOIN) {
        kept.push_back(e);
      } else if (e.Type == CassetteEvent::CHANNEL_PUSH) {
        std::string data = e.DataToString();
        if (data.starts_with("lobby:") && data.ends_with(",game")) {
          IsInvited = false;
        } else {
          kept.push_back(e);
        }
      }
    } else if (e.IsSocketType()) {
      if (e.Type == CassetteEvent::SOCKET_RECEIVE) {
        if (e.Data.empty()) continue;
        std::optional<Response> frame = Response::Parse(e.DataToString());
        if (frame && frame->Topic == PHOENIX_TOPIC) continue;
      }
      kept.push_back(e);
    }
  }
  return kept;
}

std::map<std::uint32_t, CassetteEvent> GamePlayCassette::ReplayData() const {
  std::lock_guard lock(mutex_);
  std::map<std::uint32_t, CassetteEvent> byTime;
  for (const auto& e : Events) {
    if (!byTime.emplace(e.TimeOut(), e).second)
      throw std::invalid_argument("two cassette events share the replay time " + std::to_string(e.TimeOut()));
  }
  return byTime;
}

}  // namespace Orvane::Phoenix
