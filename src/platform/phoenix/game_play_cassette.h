#pragma once
// A cassette: the recording of one realtime session. Every frame the socket sent and received, the socket's
// open, close and error events and the channel operations the client made, each stamped with the milliseconds
// since the recording began. The file is one JSON object written by field name without blanks; the bytes of
// each event's data are written as an array of numbers.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace Orvane::Phoenix {

struct CassetteEvent {
  static constexpr std::uint8_t SOCKET_OPEN = 0;
  static constexpr std::uint8_t SOCKET_CLOSE = 1;
  static constexpr std::uint8_t SOCKET_RECEIVE = 2;
  static constexpr std::uint8_t SOCKET_PUSH = 3;
  static constexpr std::uint8_t SOCKET_ERROR = 4;
  static constexpr std::uint8_t CHANNEL_ADD = 10;
  static constexpr std::uint8_t CHANNEL_JOIN = 11;
  static constexpr std::uint8_t CHANNEL_REJOIN = 12;
  static constexpr std::uint8_t CHANNEL_LEAVE = 13;
  static constexpr std::uint8_t CHANNEL_ERROR = 14;
  static constexpr std::uint8_t CHANNEL_TIMEOUT = 15;
  static constexpr std::uint8_t CHANNEL_PUSH = 16;
  static constexpr std::uint8_t CHANNEL_RECEIVE = 17;
  static constexpr std::uint8_t CHANNEL_ON = 18;
  static constexpr std::uint8_t CHANNEL_OFF = 19;
  static constexpr std::uint8_t CHANNEL_REMOVE = 20;
  static constexpr std::uint8_t UI_BUTTON_ACTION = 30;
  static constexpr std::uint8_t UI_SLIDER_ACTION = 31;
  static constexpr std::uint8_t UI_INPUT_ACTION = 32;
  static constexpr std::uint8_t UI_KEY_ACTION = 33;
  static constexpr std::uint8_t UI_TOUCH_ACTION = 34;

  // Sequence number in recording order. Wider than the 16 bits of older files, which still read.
  std::int32_t Id = 0;
  std::uint8_t Type = 0;
  // Milliseconds from the cassette's CreatedAt.
  std::uint32_t At = 0;
  std::vector<std::uint8_t> Data;
  // A replacement replay time; 0 = none.
  std::uint32_t Mod = 0;

  static CassetteEvent InitEvent(std::int32_t id, std::uint8_t eventName, std::vector<std::uint8_t> data,
                                 std::uint32_t at);
  std::uint32_t TimeOut() const { return Mod != 0 ? Mod : At; }

  bool IsSocketType() const { return Type < 10; }
  bool IsChannelType() const { return Type >= 10 && Type < 30; }
  bool IsOpenType() const { return Type == SOCKET_OPEN; }
  bool IsCloseType() const { return Type == SOCKET_CLOSE; }
  bool IsReceiveType() const { return Type == SOCKET_RECEIVE; }
  bool IsPushType() const { return Type == SOCKET_PUSH; }
  bool IsErrorType() const { return Type == SOCKET_ERROR; }

  std::string DataToString() const;
  std::string TypeToString() const;
  std::string ToString() const;
  std::string EventToString() const;

  bool operator==(const CassetteEvent&) const = default;
};
PF_RECORD(CassetteEvent, Id, Type, At, Data, Mod)

std::vector<std::uint8_t> ToBytes(std::string_view text);

class GamePlayCassette {
 public:
  static constexpr std::uint8_t NOT_SET = 0;
  static constexpr std::uint8_t ORVANE = 1;
  static constexpr std::uint8_t EDITOR = 2;
  static constexpr std::uint8_t IOS = 3;
  static constexpr std::uint8_t ANDROID = 4;
  static constexpr std::uint8_t STANDALONE_OSX = 5;
  static constexpr std::uint8_t STANDALONE_WIN = 6;

  GamePlayCassette() = default;
  // A new recording created at `nowMillis` (Unix time).
  GamePlayCassette(std::string name, std::string productName, std::string appVersion, std::int64_t nowMillis,
                   std::vector<CassetteEvent> events = {});
  GamePlayCassette(const GamePlayCassette& other);
  GamePlayCassette& operator=(const GamePlayCassette& other);

  // Safe from any thread: ids stay unique and in list order.
  void AppendEvent(std::uint8_t eventName, std::vector<std::uint8_t> data, std::int64_t nowMillis);
  std::vector<CassetteEvent> EventsSnapshot() const;

  // The file's JSON text.
  std::string ToJson() const;

  // Reading for replay. Load: nullopt when there is no file at the path; throws engine::json::JsonError when
  // the file is not a cassette.
  static std::optional<GamePlayCassette> Load(const std::filesystem::path& path);
  static GamePlayCassette FromJson(std::string_view text);
  // Orders the events by id.
  void Sort();
  // The events to play, in order: channel joins and pushes (except a lobby "game" push, which marks the
  // recording as not invited), socket events other than empty receives and heartbeat replies.
  std::vector<CassetteEvent> ReplayEvents();
  // Replay time to event; throws std::invalid_argument when two events share a time.
  std::map<std::uint32_t, CassetteEvent> ReplayData() const;

  std::string Name;
  std::string AppProductName;
  std::string AppVersion;
  std::uint8_t Platform = NOT_SET;
  std::string Build;
  std::int64_t Version = 0;
  std::int64_t CreatedAt = 0;
  std::int64_t UpdatedAt = 0;
  std::vector<CassetteEvent> Events;
  bool IsInvited = false;

 private:
  mutable std::mutex mutex_;
  std::int32_t curr_ = 0;
};
PF_RECORD(GamePlayCassette, Name, AppProductName, AppVersion, Platform, Build, Version, CreatedAt, UpdatedAt,
          Events, IsInvited)

}  // namespace Orvane::Phoenix
