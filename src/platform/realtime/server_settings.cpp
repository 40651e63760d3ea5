/*
 * Builds the server URLs from the settings and reads a settings file over the shipped values.
 * Faults in reading the file and in its JSON both leave as SettingsError. The settings of the run
 * sit in one process-wide slot, which is replaced whole and not edited in place.
 */
#include "platform/realtime/server_settings.h"

#include "engine/json/codec.h"
#include "engine/storage/files.h"

namespace Orvane {
namespace {
// Port "4000" gives ":4000"; "" and "80" give nothing. "443" is written out, also with https.
std::string PortSuffix(const std::string& port) { return port.empty() || port == "80" ? "" : ":" + port; }
}  // namespace

std::string OrvaneServerSettings::ApiEndpoint() const {
  return std::string(useSecureProtocol ? "https" : "http") + "://" + apiServerHost +
         PortSuffix(apiServerPort);
}

std::string OrvaneServerSettings::RealtimeEndpoint() const {
  return std::string(useSecureProtocol ? "wss" : "ws") + "://" + realtimeServerHost +
         PortSuffix(realtimeServerPort) + "/socket";
}

OrvaneServerSettings ShippedServerSettings() {
  OrvaneServerSettings settings;
  settings.apiServerHost = "127.0.0.1";
  settings.apiServerPort = "4000";
  settings.realtimeServerHost = "127.0.0.1";
  settings.realtimeServerPort = "4000";
  settings.useSecureProtocol = false;
  settings.autoRecordCassette = false;
  settings.replayCassette = false;
  settings.GameWebApiUrl = "http://127.0.0.1:4000";
  return settings;
}

OrvaneServerSettings LoadServerSettings(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = engine::ReadWholeFile(file);
  } catch (const std::exception& error) {
    throw SettingsError("settings file " + file.string() + ": " + error.what());
  }
  if (!text) throw SettingsError("settings file " + file.string() + ": no such file");
  // A key the file leaves out keeps its shipped value, not the class default: useSecureProtocol
  // stays false.
  OrvaneServerSettings settings = ShippedServerSettings();
  try {
    std::string_view document = engine::json::detail::CheckDocument(*text);
    // An array or a bare value is refused here; the handler below turns the JsonError into a
    // SettingsError.
    if (engine::json::detail::KindOf(document) != engine::json::detail::Kind::Object)
      throw engine::json::JsonError("expected a JSON object");
    engine::json::detail::Read(document, settings);
  } catch (const engine::json::JsonError& error) {
    throw SettingsError("settings file " + file.string() + ": " + error.what());
  }
  return settings;
}

namespace {
std::shared_ptr<const OrvaneServerSettings>& CurrentSlot() {
  static std::shared_ptr<const OrvaneServerSettings> current =
      std::make_shared<const OrvaneServerSettings>(ShippedServerSettings());
  return current;
}
}  // namespace

std::shared_ptr<const OrvaneServerSettings> CurrentServerSettings() { return CurrentSlot(); }

void SetCurrentServerSettings(OrvaneServerSettings settings) {
  // Whoever still holds the earlier pointer goes on with the earlier settings.
  CurrentSlot() = std::make_shared<const OrvaneServerSettings>(std::move(settings));
}

}  // namespace Orvane
