#pragma once
// The share sheet. The local implementation copies the text to the clipboard and says so in its result;
// nothing leaves the machine.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SystemServices;
}

namespace services {

struct ShareResult {
  bool shared = false;
  std::string message;  // what the screen shows the player
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual ShareResult Share(std::string_view subject, std::string_view text) = 0;

  static ShareSheet* Current();
  static void Install(ShareSheet* service);
};

class LocalShareSheet final : public ShareSheet {
 public:
  static constexpr std::string_view kCopied = "Copied to the clipboard for sharing.";
  // `system` gives the clipboard; it may give none (then nothing is shared).
  explicit LocalShareSheet(std::function<engine::SystemServices*()> system) : system_(std::move(system)) {}
  ShareResult Share(std::string_view subject, std::string_view text) override;

 private:
  std::function<engine::SystemServices*()> system_;
};

}  // namespace services
