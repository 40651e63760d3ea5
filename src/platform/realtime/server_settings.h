#pragma once
// Where the platform's servers are, and which game this is. The class defaults are those of a new settings
// asset; the values the game ships with come from ShippedServerSettings(), and a settings file given with
// --settings overrides them key by key.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace Orvane {

struct OrvaneServerSettings {
  std::string apiServerHost = "localhost";
  std::string apiServerPort = "4000";
  std::string realtimeServerHost = "localhost";
  std::string realtimeServerPort = "4000";
  std::int32_t connectionTimeout = 10000;
  bool useSecureProtocol = true;
  bool autoRecordCassette = true;
  bool autoSaveCassette = true;
  bool editorOnly = true;
  bool replayCassette = false;
  std::string cassetteName;
  // Base URL of the game web service (market and custodial wallets): scheme and host, no trailing slash.
  std::string GameWebApiUrl;

  // "http[s]://host[:port]"; the port is left out when empty or "80", whatever the scheme.
  std::string ApiEndpoint() const;
  // "ws[s]://host[:port]/socket", with the same port rule.
  std::string RealtimeEndpoint() const;
  std::chrono::milliseconds ConnectionTimeout() const { return std::chrono::milliseconds(connectionTimeout); }
  bool ShouldRecordCassette() const { return autoRecordCassette && !replayCassette; }
  bool ShouldReplayCassette() const { return replayCassette; }
  const std::string& CassetteName() const { return cassetteName; }
};
PF_RECORD(OrvaneServerSettings, apiServerHost, apiServerPort, realtimeServerHost, realtimeServerPort,
          connectionTimeout, useSecureProtocol, autoRecordCassette, autoSaveCassette, editorOnly,
          replayCassette, cassetteName, GameWebApiUrl)

// 127.0.0.1, port 4000, plain protocol, recording off.
OrvaneServerSettings ShippedServerSettings();

// A bad settings file: the message is one line naming the file and the fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The shipped settings with every key of the JSON object in `file` taken over.
OrvaneServerSettings LoadServerSettings(const std::filesystem::path& file);

// The settings asset of this run, which every scene's managers are given. The application sets it once at
// start (from --settings or the shipped values); until then it holds the shipped values.
std::shared_ptr<const OrvaneServerSettings> CurrentServerSettings();
void SetCurrentServerSettings(OrvaneServerSettings settings);

struct GameConfigSettings {
  std::string GameCode;
  std::vector<std::string> CatalogCode;
  std::string activeCatalog;
  void SetActiveCatalog(std::string catalog) { activeCatalog = std::move(catalog); }
};

}  // namespace Orvane
