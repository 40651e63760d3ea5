/*
 * Holds the current share sheet in an atomic pointer it doesn't own, and shares by copying the
 * text to the clipboard, ignoring the subject.
 */
#include "services/share_sheet.h"

#include <atomic>

#include "engine/system/system.h"

namespace services {
namespace {
std::atomic<ShareSheet*> current{nullptr};
}

ShareSheet* ShareSheet::Current() { return current.load(); }
void ShareSheet::Install(ShareSheet* service) { current = service; }

ShareResult LocalShareSheet::Share(std::string_view, std::string_view text) {
  // An empty function counts as no clipboard, like one returning null.
  engine::SystemServices* system = system_ ? system_() : nullptr;
  if (!system) return {false, "There is no clipboard to share with."};
  system->SetClipboard(text);
  return {true, std::string(kCopied)};
}

}  // namespace services
