#pragma once
// Quick chat and emoji gifts during a game: a panel with a phrase tab and an emoji tab that sends to the
// opponent, and bubbles beside the sender's seat card that show what arrives for a few seconds. A gift on
// the wire is the emoji's index as decimal text; a chat is the phrase itself.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/settings/settings_assets.h"
#include "platform/realtime/messages.h"

namespace TicTacToe {

class ChatAndEmojiPanelScript final : public engine::Component {
 public:
  static constexpr float kChatSeconds = 2;
  static constexpr float kGiftSeconds = 3;

  std::shared_ptr<foundation::DataPanelAsset> Data;
  std::shared_ptr<foundation::EmojiSequenceAsset> EmojiSequenceSprites;
  engine::Ref<engine::Node> PlayerPanel, ChatPanel, GiftPanel, ChatObj;
  // Makes one phrase button (named by its index, labelled with the phrase) under the container.
  std::function<engine::ui::Button&(engine::Node& parent, int index, const std::string& phrase)> chatButton;
  engine::Ref<engine::Node> ChatParent;
  // Received-phrase bubbles and gift images, indexed like the HUD's cards.
  std::array<engine::Ref<engine::ui::Text>, 2> chatRecievePlayers;
  std::vector<engine::Ref<engine::ui::Button>> allChatButtons;
  std::function<engine::ui::Button&(engine::Node& parent, int index, const engine::SpritePtr& icon)>
      EmojiButton;
  engine::Ref<engine::Node> EmojiParent;
  std::array<engine::Ref<engine::ui::Image>, 2> GiftRecievePlayers;
  std::vector<engine::Ref<engine::ui::Button>> allEmojiButtons;
  float Speed = 1;
  int FrameRate = 30;
  float TimePerFrame = 0, ElapsedTime = 0;
  int CurrentFrame = 0, RepeatAnim = 0;
  engine::Ref<engine::ui::Image> ChatBtnPanel, EmojiBtnPanel;
  engine::Color SelectedColor{1, 122 / 255.f, 26 / 255.f, 1};
  engine::Color DeSelectedColor{22 / 255.f, 38 / 255.f, 77 / 255.f, 1};
  std::string to;
  bool IsActive = false;

  void ChatButtonOnClickEvent(int index);
  void EmojiButtonOnClickEvent(int index);
  void OnChat(const Orvane::Realtime::ChatMessage& message);
  void OnGift(const Orvane::Realtime::GiftMessage& message);
  void OnChatButtonClick();
  void OnGiftButtonClick();
  void OnChatObjStatus();
  void OnGamePhase();
  void LoadSpriteSheet();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void PickOpponent();
  // The index of the sender's card for a message to `addressee`; -1 when the addressee has no seat.
  int SenderCard(const std::string& addressee) const;
  void HidePanel();
  int phaseHandler_ = 0, chatHandler_ = 0, giftHandler_ = 0;
  int chatGeneration_ = 0;
  bool giftTimerRunning_ = false;
};

// Shows the local player's chat button only to a player of the game.
class ChatPanelSelecter final : public engine::Component {
 public:
  static inline engine::Ref<ChatPanelSelecter> Instance;
  engine::Ref<engine::Node> player1, player2;

  void SetChatPanel();
  void OnGamePhase() { SetChatPanel(); }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  int phaseHandler_ = 0;
};

}  // namespace TicTacToe
