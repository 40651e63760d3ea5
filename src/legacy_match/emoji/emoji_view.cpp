/*
 * Shows one emoji and sends its name on a tap. InitializeView stores the name that
 * OnEmojiButtonClicked later dispatches, so it has to run before the first tap; the button is
 * listened to only while the view is enabled.
 */
#include "legacy_match/emoji/emoji_view.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

void EmojiView::InitializeView(const std::string& emojiName) {
  // Stored even when there is no image, so the button still sends the right name.
  emojiIcon = emojiName;
  if (emoji)
    emoji->sprite = common::CardSprites::LoadSprite(node(), "TP_Sprites/UI_Sprites/Gameplay/" + emojiName);
}

void EmojiView::OnEmojiButtonClicked() {
  if (sendEmojiSignal) sendEmojiSignal->Dispatch(emojiIcon);
}

void EmojiView::OnEnable() {
  if (emojiButton) listener_ = emojiButton->onClick.Add(*this, &EmojiView::OnEmojiButtonClicked);
}

void EmojiView::OnDisable() {
  if (emojiButton) emojiButton->onClick.Remove(listener_);
}

}  // namespace com::tessarogames::game::v2
