#pragma once
// The device around the game: clipboard, opening links, the network-reachability flag and quitting.
#include <string>
#include <string_view>

namespace engine {

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual void SetClipboard(std::string_view text) = 0;
  virtual std::string Clipboard() = 0;
  // Hands the URL to the desktop; false when nothing could open it.
  virtual bool OpenUrl(std::string_view url) = 0;
  // True while any network interface is up; a server on this machine counts as reachable.
  virtual bool NetworkReachable() = 0;
  // Asks the application to close after the current frame.
  virtual void Quit() = 0;
};

// In-memory stand-in for tests and the drive tool: the clipboard is a string, opened URLs are remembered.
class MemorySystemServices final : public SystemServices {
 public:
  void SetClipboard(std::string_view text) override { clipboard = text; }
  std::string Clipboard() override { return clipboard; }
  bool OpenUrl(std::string_view url) override {
    lastOpenedUrl = url;
    return true;
  }
  bool NetworkReachable() override { return reachable; }
  void Quit() override { quitRequested = true; }
  std::string clipboard;
  std::string lastOpenedUrl;
  bool reachable = true;
  bool quitRequested = false;
};

}  // namespace engine
