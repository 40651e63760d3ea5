#include "hub/social/social_lists.h"
#include "foundation/theme/page_parts.h"

namespace hub {

void HeldRename::Send(std::string& held, const std::function<void()>& request) {
  before_ = held;
  request();
  // No reply came (the request failed): the group keeps its name.
  if (std::optional<std::string> before = std::exchange(before_, std::nullopt)) held = *before;
}

void HeldRename::ShowReply(bool refused, const std::string& msg, const std::string& newName,
                           std::string* held, const engine::Ref<engine::ui::Text>& status,
                           const engine::Ref<engine::ui::InputField>& field,
                           const engine::Ref<engine::ui::Text>& title) {
  std::optional<std::string> before = std::exchange(before_, std::nullopt);
  if (refused) {
    // The platform kept the old name; so does the held group.
    if (held && before) *held = *before;
    theme::SetText(status, msg.empty() ? std::string("Group Name not updated") : msg);
    return;
  }
  theme::SetText(status, "Group Name updated successfully");
  theme::ClearInput(field);
  theme::SetText(title, newName);
}

}  // namespace hub
