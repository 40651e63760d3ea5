/*
 * Builds tokens, a throwaway storage folder and a log recorder, so that a test runs client code
 * against state of its own. Base64Url encodes each token part, MakeJwt joins three of them with
 * dots, and TokenFor fills in a payload dated from the real clock. DeviceStorageScope installs its
 * stores for the whole process and uninstalls them at its end, so two scopes must not overlap.
 */
#pragma once
// Temporary device storage and tokens for tests of the platform client.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/files.h"
#include "foundation/preferences/session_preferences.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/session/session.h"

namespace pf::test {

// Turns three bytes into four characters, without '=' padding: a tail of one byte gives two
// characters and a tail of two gives three. "abc" becomes "YWJj" and "a" becomes "YQ".
inline std::string Base64Url(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::size_t i = 0;
  // Adding to i avoids subtracting from an unsigned size: an empty input skips the loop and both
  // tails.
  for (; i + 2 < bytes.size(); i += 3) {
    // Without the casts a byte from 0x80 up could be negative as a char and fill the higher bits
    // with ones.
    unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                 (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i + 1 == bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
  } else if (i + 2 == bytes.size()) {
    unsigned v =
        (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
  }
  return out;
}

// The third part is fixed text and no signature over the other two, so these tokens suit code that
// reads claims without verifying them.
inline std::string MakeJwt(std::string_view payloadJson) {
  return Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payloadJson) + "." +
         Base64Url("signature");
}

inline std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A token for `handle` that expires `seconds` from now.
inline std::string TokenFor(std::string_view handle, std::int64_t seconds = 3600) {
  // The handle goes into the JSON unescaped, so it must hold no quote or backslash. Negative
  // `seconds` give a token that has already expired.
  return MakeJwt(R"({"sub":")" + std::string(handle) + R"(","exp":)" + std::to_string(UnixNow() + seconds) +
                 "}");
}

class DeviceStorageScope {
 public:
  explicit DeviceStorageScope(const std::string& name) {
    // The process id and the name keep tests that run side by side out of each other's folder.
    folder =
        std::filesystem::temp_directory_path() / ("pf-device-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    prefs = std::make_unique<engine::Preferences>(folder / "preferences.json");
    secrets = std::make_unique<engine::SecretStore>(folder);
    engine::DeviceStorage::Install(*prefs, *secrets);
    // What the REST clients keep is the device's too: each test starts with nothing read.
    Orvane::Realtime::OrvaneApiClient::ForgetEverything();
  }
  ~DeviceStorageScope() {
    Orvane::Realtime::OrvaneApiClient::ForgetEverything();
    // Uninstalled before the stores are destroyed, so nothing reaches them through DeviceStorage
    // afterwards; the folder goes once they are closed.
    engine::DeviceStorage::Uninstall();
    secrets.reset();
    prefs.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SecretStore> secrets;
};

// Every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    sink_ = engine::log::AddSink([this](engine::log::Level, std::string_view line) {
      // Lets one thread log while another calls All.
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  // The sink holds this object's address, so it is removed before the members it writes to are
  // destroyed.
  ~LogCapture() { engine::log::RemoveSink(sink_); }
  std::string All() const {
    std::lock_guard lock(mutex_);
    std::string all;
    for (const auto& line : lines_) all += line + "\n";
    return all;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  int sink_;
};

// Works only while a test is running; outside one, current_test_info() is null.
inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

}  // namespace pf::test
