#include "hub/social/social_lists.h"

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
    SetText(status, msg.empty() ? std::string("Group Name not updated") : msg);
    return;
  }
  SetText(status, "Group Name updated successfully");
  ClearInput(field);
  SetText(title, newName);
}

}  // namespace hub
