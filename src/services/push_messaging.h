#pragma once
// Push messaging: a registration token for this install, topics, and messages handed to the game. The
// local implementation makes its token on this machine and delivers only messages given to Deliver (by the
// local server or a test); nothing leaves the machine. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct PushMessage {
  std::string from;  // "/topics/<name>" for a topic message, else the sender
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  virtual std::string Token() = 0;
  virtual void Subscribe(std::string_view topic) = 0;
  virtual void Unsubscribe(std::string_view topic) = 0;
  virtual int AddMessageListener(std::function<void(const PushMessage&)> listener) = 0;
  virtual void RemoveMessageListener(int id) = 0;

  static PushMessaging* Current();
  static void Install(PushMessaging* service);
};

class LocalPushMessaging final : public PushMessaging {
 public:
  // The token is kept in `tokenFile` so that it stays the same across starts.
  explicit LocalPushMessaging(std::filesystem::path tokenFile);
  std::string Token() override;
  void Subscribe(std::string_view topic) override { topics_.insert(std::string(topic)); }
  void Unsubscribe(std::string_view topic) override { topics_.erase(std::string(topic)); }
  int AddMessageListener(std::function<void(const PushMessage&)> listener) override;
  void RemoveMessageListener(int id) override;
  // Hands a message to the listeners: a topic message only when this install subscribed to the topic.
  // Returns whether it was delivered.
  bool Deliver(const PushMessage& message);

 private:
  std::filesystem::path tokenFile_;
  std::string token_;
  std::set<std::string> topics_;
  std::vector<std::pair<int, std::function<void(const PushMessage&)>>> listeners_;
  int next_ = 1;
};

}  // namespace services
