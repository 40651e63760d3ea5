/*
 * Gives this install a lasting token and passes messages to listeners in the order they were
 * added. The token is looked up in memory, then in its file, and made anew only when both have
 * none.
 */
#include "services/push_messaging.h"

#include <atomic>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/storage/files.h"

namespace services {
namespace {
std::atomic<PushMessaging*> current{nullptr};
constexpr std::string_view kTopicPrefix = "/topics/";
}  // namespace

PushMessaging* PushMessaging::Current() { return current.load(); }
void PushMessaging::Install(PushMessaging* service) { current = service; }

LocalPushMessaging::LocalPushMessaging(std::filesystem::path tokenFile) : tokenFile_(std::move(tokenFile)) {}

std::string LocalPushMessaging::Token() {
  if (!token_.empty()) return token_;
  try {
    // An empty file counts as no token, so it is replaced below.
    if (auto stored = engine::ReadWholeFile(tokenFile_); stored && !stored->empty()) return token_ = *stored;
  } catch (const std::exception& e) {
    engine::log::Warn("push token unreadable, making a new one: {}", e.what());
  }
  // Sixteen random bytes become 32 hex digits after the prefix. If the write fails, the token
  // still holds for this run.
  std::string token = "local-";
  for (unsigned char c : engine::crypto::RandomBytes(16)) {
    static constexpr char kHex[] = "0123456789abcdef";
    token += kHex[c >> 4];
    token += kHex[c & 15];
  }
  try {
    engine::WriteFileAtomically(tokenFile_, token);
  } catch (const std::exception& e) {
    engine::log::Warn("push token not kept: {}", e.what());
  }
  return token_ = token;
}

int LocalPushMessaging::AddMessageListener(std::function<void(const PushMessage&)> listener) {
  listeners_.emplace_back(next_, std::move(listener));
  return next_++;
}

void LocalPushMessaging::RemoveMessageListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

bool LocalPushMessaging::Deliver(const PushMessage& message) {
  if (message.from.starts_with(kTopicPrefix) && !topics_.count(message.from.substr(kTopicPrefix.size())))
    return false;
  // Loops over a copy, so a listener may add or remove listeners while it runs; one removed
  // meanwhile still gets this message. The result is true even with no listeners.
  for (auto& [id, listener] : std::vector(listeners_))
    engine::RunGuarded("push message", [&] { listener(message); });
  return true;
}

}  // namespace services
