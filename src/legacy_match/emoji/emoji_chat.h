/*
 * Declares the chat view, its emoji buttons and the mediator that feeds them. The view knows the
 * buttons through the IEmojiView interface and gives each a callback; the mediator supplies the
 * names at registration and forwards the opponent's emoji. Button listeners are held as integer
 * tokens, which must be kept until the matching removal.
 */
#pragma once
// The legacy in-match emoji chat: a button opens a panel of the player's emojis; tapping one sends its name
// and shows it on the player's image for about four seconds; the opponent's emoji shows the same way.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/context/context.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/records/player.h"

namespace engine::ui {
class Image;
class Button;
}  // namespace engine::ui

namespace com::tessarogames::game::v2::emojichat {

// What the chat view needs of one emoji button; the list m_emojis holds buttons through this type.
class IEmojiView {
 public:
  virtual ~IEmojiView() = default;
  // The id of the button's node, as recorded by SetEmoji; EmojiView returns 0 before that call.
  virtual int instanceId() const = 0;
  virtual void SetEmoji(engine::SpritePtr icon, std::function<void(const std::string&)> onClick,
                        const std::string& emojiName) = 0;
  virtual void SetActive(bool enable) = 0;
  virtual void SetParent(engine::Node& parent, bool world) = 0;
};

class EmojiView : public engine::Component, public IEmojiView {
 public:
  // Both references may be left empty: the private getters then fill them from the view's own
  // node.
  engine::Ref<engine::ui::Image> m_icon;
  engine::Ref<engine::ui::Button> m_clickBtn;
  std::string m_emojiName;

  int instanceId() const override { return m_instanceId; }
  void SetEmoji(engine::SpritePtr icon, std::function<void(const std::string&)> onClick,
                const std::string& emojiName) override;
  void SetActive(bool enable) override;
  void SetParent(engine::Node& parent, bool world) override;

 protected:
  void OnDestroy() override;

 private:
  engine::ui::Image* Icon();
  engine::ui::Button* ClickButton();
  void Clicked();
  // Receives m_emojiName on each tap; an empty function makes the tap do nothing.
  std::function<void(const std::string&)> onClick;
  int m_instanceId = 0;
  // Token of the click listener added by SetEmoji, used by OnDestroy to remove it.
  int listener_ = 0;
};

class EmojiChatView : public engine::View {
 public:
  // Builds one emoji button under the node given.
  std::function<EmojiView&(engine::Node&)> m_emojiTemplateView;
  engine::Ref<engine::ui::Button> m_chatBtn;
  // The panel is the node that is scaled and hidden; the emoji buttons are parented to
  // m_emojiParentRect.
  engine::Ref<engine::Node> m_chatPanelRect, m_emojiParentRect;
  engine::Ref<engine::ui::Image> playerEmoji, opponentEmoji;
  std::shared_ptr<GetEmojiSignal> getEmojiSignal;
  // Plain pointers to the buttons built by Initialize; the list does not own them.
  std::vector<IEmojiView*> m_emojis;

  void Inject(engine::Injector& injector) override { getEmojiSignal = injector.Get<GetEmojiSignal>(); }
  void Initialize(const std::vector<std::string>& emojis);
  void onChatClick();
  void onEmojiClick(const std::string& id);
  void ShowPlayerEmoji(const std::string& name);
  void ShowOpponentEmoji(const std::string& name);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Shared by both sides: the caller picks the image, and checks that it is set, before passing it
  // by reference.
  void ShowEmoji(engine::ui::Image& image, const std::string& name);
  void HidePanel();
  // Token of the chat button's listener, renewed on each enable and used up by the next disable.
  int listener_ = 0;
};

class EmojiChatMediator : public engine::Mediator {
 public:
  std::shared_ptr<data::IPlayer> player;
  EmojiChatView& view() const { return ViewAs<EmojiChatView>(); }
  void Inject(engine::Injector& injector) override;
  void OnRegister() override;
  void UpdateShowOpponentEmojiView(std::string opponentEmojiName);
};

}  // namespace com::tessarogames::game::v2::emojichat
