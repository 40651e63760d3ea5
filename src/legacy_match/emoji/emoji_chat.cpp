/*
 * Carries an emoji from the player's list to a short animation on screen. The mediator's
 * registration hands the names to Initialize, which builds one button per name; a tap brings the
 * name back through the button's callback, dispatches it on getEmojiSignal and animates it on the
 * player's image. GetOpponentEmojiSignal ends in the same animation on the opponent's image.
 * Pictures come from the "UI_Gameplay" sheet under "GamePlay-" plus the name.
 */
#include "legacy_match/emoji/emoji_chat.h"

#include "engine/animation/tweens.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/theme/kit.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2::emojichat {

using common::CardSprites;

// Looks the image up on the view's own node at first use and keeps the reference; the result is
// null when the node has none, so callers test it.
engine::ui::Image* EmojiView::Icon() {
  if (!m_icon) m_icon = node().Get<engine::ui::Image>();
  return m_icon.Get();
}

engine::ui::Button* EmojiView::ClickButton() {
  if (!m_clickBtn) m_clickBtn = node().Get<engine::ui::Button>();
  return m_clickBtn.Get();
}

void EmojiView::SetEmoji(engine::SpritePtr icon, std::function<void(const std::string&)> click,
                         const std::string& emojiName) {
  m_instanceId = node().InstanceId();
  m_emojiName = emojiName;
  onClick = std::move(click);
  if (engine::ui::Image* image = Icon()) image->sprite = std::move(icon);
  if (engine::ui::Button* button = ClickButton()) {
    // Clearing first keeps a second SetEmoji on the same button from leaving two listeners, which
    // would report one tap twice.
    button->onClick.Clear();
    listener_ = button->onClick.Add(*this, &EmojiView::Clicked);
  }
}

void EmojiView::Clicked() {
  if (onClick) onClick(m_emojiName);
}

void EmojiView::SetActive(bool enable) { node().SetActive(enable); }

void EmojiView::SetParent(engine::Node& parent, bool world) { node().SetParent(parent, world); }

void EmojiView::OnDestroy() {
  if (m_clickBtn) m_clickBtn->onClick.Remove(listener_);
}

void EmojiChatView::OnCreate() {
  // The panel starts at scale 0 so that the first opening in onChatClick has something to grow
  // from.
  if (m_chatPanelRect) m_chatPanelRect->localScale = {0, 0, 0};
}

void EmojiChatView::OnEnable() {
  if (m_chatBtn) listener_ = m_chatBtn->onClick.Add(*this, &EmojiChatView::onChatClick);
}

void EmojiChatView::OnDisable() {
  if (m_chatBtn) m_chatBtn->onClick.Remove(listener_);
}

void EmojiChatView::Initialize(const std::vector<std::string>& emojis) {
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  for (const std::string& name : emojis) {
    engine::SpritePtr sprite = CardSprites::GetSprite(node(), "UI_Gameplay", "GamePlay-" + name);
    // Without a template or a parent no button can be built for any name, so the loop ends instead
    // of skipping one entry.
    if (!m_emojiTemplateView || !m_emojiParentRect) break;
    EmojiView& view = m_emojiTemplateView(*m_emojiParentRect);
    // The button keeps this callback, which captures the chat view, hence the WhileAlive guard
    // tied to that view.
    view.SetEmoji(sprite, engine::WhileAlive(*this, [this](const std::string& id) { onEmojiClick(id); }),
                  name);
    view.SetParent(*m_emojiParentRect, false);
    view.SetActive(true);
    m_emojis.push_back(&view);
  }
}

void EmojiChatView::HidePanel() { theme::Hide(m_chatPanelRect); }

// Toggles on the panel's active state: an active panel shrinks over 0.35 s and is hidden only when
// the tween ends, an inactive one is activated and grows. Each opening also schedules HidePanel 3
// seconds later.
void EmojiChatView::onChatClick() {
  if (!m_chatPanelRect) return;
  engine::Ref<engine::Node> panel = m_chatPanelRect;
  if (panel->ActiveSelf()) {
    engine::tween::Scale(*panel, 0, 0.35f).OnComplete([panel] { theme::Hide(panel); });
    CardSprites::RemoveSpriteSheet("UI_Gameplay");
    return;
  }
  engine::tween::Scale(*panel, 1, 0.35f);
  panel->SetActive(true);
  Invoke(3, [this] { HidePanel(); });
}

void EmojiChatView::onEmojiClick(const std::string& id) {
  HidePanel();
  getEmojiSignal->Dispatch(id);
  ShowPlayerEmoji(id);
}

void EmojiChatView::ShowEmoji(engine::ui::Image& image, const std::string& name) {
  CardSprites::Apply(image, CardSprites::GetSprite(node(), "UI_Gameplay", "GamePlay-" + name));
  image.node().SetActive(true);
  engine::Ref<engine::Node> shown(image.node());
  // Times are seconds from the start: growth runs from 0 to 0.25, the shrink from 4 to 4.25, and
  // the image is hidden once both are done.
  auto& sequence = engine::tween::NewSequence(image.node());
  sequence.Insert(0, engine::tween::Scale(image.node(), 1, 0.25f));
  sequence.Insert(4, engine::tween::Scale(image.node(), 0, 0.25f));
  sequence.OnComplete([shown] { theme::Hide(shown); });
}

void EmojiChatView::ShowPlayerEmoji(const std::string& name) {
  HidePanel();
  if (playerEmoji) ShowEmoji(*playerEmoji, name);
}

void EmojiChatView::ShowOpponentEmoji(const std::string& name) {
  if (opponentEmoji) ShowEmoji(*opponentEmoji, name);
}

void EmojiChatMediator::Inject(engine::Injector& in) {
  player = in.Get<data::IPlayer>();
  Listen<GetOpponentEmojiSignal>(in, &EmojiChatMediator::UpdateShowOpponentEmojiView);
}

// Needs the player from Inject, since the button list is built from its available emojis.
void EmojiChatMediator::OnRegister() { view().Initialize(player->availableEmojis()); }

void EmojiChatMediator::UpdateShowOpponentEmojiView(std::string opponentEmojiName) {
  view().ShowOpponentEmoji(opponentEmojiName);
}

}  // namespace com::tessarogames::game::v2::emojichat
