/*
 * Turns phrase and emoji data into buttons, sends the picked one to the opponent through the game
 * manager, and shows what arrives on one of two seat cards for a few seconds. Incoming messages
 * are placed by their addressee: SenderCard looks up that player's seat and answers with the other
 * side's card. Gifts also start a sprite animation that OnUpdate advances, with one playback state
 * shared by both cards. Showing a message closes the panel, as does a change of game phase.
 */
#include "tictactoe/chat/chat_and_emoji_panel_script.h"

#include <charconv>
#include "foundation/theme/kit.h"

#include "engine/assets/assets.h"
#include "engine/scene/runtime.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/hud/hud_script.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {}  // namespace

void ChatAndEmojiPanelScript::OnStart() {
  auto manager = GameManager::Instance;
  if (manager) {
    phaseHandler_ = manager->OnGamePhase.Add(*this, [this] { OnGamePhase(); });
  }
  if (!Data) {
    if (auto* assets = GetRuntime().Service<engine::Assets>())
      Data = foundation::DataPanelAsset::Load(*assets);
  }
  if (Data) {
    // Without a button factory or a container the loop does not run, and the panel simply has no
    // phrase buttons.
    for (size_t i = 0; i < Data->chatData.size() && chatButton && ChatParent; ++i) {
      int index = static_cast<int>(i);
      auto& button = chatButton(*ChatParent, index, Data->chatData[i]);
      button.OnClick(*this, [this, index] { ChatButtonOnClickEvent(index); });
      allChatButtons.emplace_back(button);
    }
    for (size_t i = 0; i < Data->AllEmojiesData.size() && EmojiButton && EmojiParent; ++i) {
      int index = static_cast<int>(i);
      const auto& frames = Data->AllEmojiesData[i]->EmojiSpritesData;
      // The first frame of the animation doubles as the button's icon; an emoji without frames
      // gets none.
      auto& button = EmojiButton(*EmojiParent, index, frames.empty() ? nullptr : frames.front());
      button.OnClick(*this, [this, index] { EmojiButtonOnClickEvent(index); });
      allEmojiButtons.emplace_back(button);
    }
  }
  if (manager) {
    chatHandler_ = manager->OnChat.Add(*this, [this](const Orvane::Realtime::ChatMessage& m) { OnChat(m); });
    giftHandler_ = manager->OnGift.Add(*this, [this](const Orvane::Realtime::GiftMessage& m) { OnGift(m); });
  }
  // The panel starts on the emoji tab, with the tab colours to match.
  OnGiftButtonClick();
}

void ChatAndEmojiPanelScript::OnDestroy() {
  if (auto manager = GameManager::Instance) {
    manager->OnGamePhase.Remove(phaseHandler_);
    manager->OnChat.Remove(chatHandler_);
    manager->OnGift.Remove(giftHandler_);
  }
}

void ChatAndEmojiPanelScript::OnGamePhase() { HidePanel(); }

void ChatAndEmojiPanelScript::HidePanel() {
  theme::SetShown(PlayerPanel, false);
  // When the toggled object is this same panel, its flag must follow, or the next OnChatObjStatus
  // would flip to hidden and seem to do nothing.
  if (ChatObj == PlayerPanel) IsActive = false;
}

// Leaves the id of the player who is not local in `to`. Without a game the earlier value stays.
void ChatAndEmojiPanelScript::PickOpponent() {
  auto manager = GameManager::Instance;
  if (!manager || !manager->Game()) return;
  for (const auto& player : manager->Game()->Players)
    if (!manager->IsLocalPlayer(player.Id)) to = player.Id;
}

void ChatAndEmojiPanelScript::ChatButtonOnClickEvent(int index) {
  PickOpponent();
  auto manager = GameManager::Instance;
  if (!manager || !Data || index < 0 || index >= static_cast<int>(Data->chatData.size())) return;
  manager->SendChat({to, Data->chatData[static_cast<size_t>(index)]});
}

void ChatAndEmojiPanelScript::EmojiButtonOnClickEvent(int index) {
  PickOpponent();
  // The index travels as text, so the fifth emoji is sent as "4"; OnGift turns it back into a
  // number.
  if (auto manager = GameManager::Instance) manager->SendGift({to, std::to_string(index)});
}

// An addressee in seat 0 means the sender has the right-hand card, any other seat the left-hand
// one. The result indexes arrays of two, so a HUD position other than 0 or 1 becomes −1 as well.
int ChatAndEmojiPanelScript::SenderCard(const std::string& addressee) const {
  auto manager = GameManager::Instance;
  auto hud = HUDScript::Instance;
  if (!manager || !manager->Game() || !hud) return -1;
  const auto& seating = manager->Game()->Seating;
  auto it = seating.find(addressee);
  if (it == seating.end()) return -1;
  int index = it->second == 0 ? hud->PlayerRight_Pos : hud->PlayerLeft_Pos;
  return index == 0 || index == 1 ? index : -1;
}

void ChatAndEmojiPanelScript::OnChat(const Orvane::Realtime::ChatMessage& message) {
  int card = SenderCard(message.to);
  if (card < 0) return;
  if (auto& bubble = chatRecievePlayers[static_cast<size_t>(card)]) {
    bubble->text = message.msg;
    theme::SetShown(engine::Ref<engine::Node>(bubble->node().Parent()), true);
    bubble->node().SetActive(true);
  }
  HidePanel();
  // Each chat outdates the timers before it. With chats at 0 and 1.5 s, the timer due at 2 s finds
  // a newer generation and does nothing, and the bubbles close at 3.5 s.
  int generation = ++chatGeneration_;
  Invoke(kChatSeconds, [this, generation] {
    if (generation != chatGeneration_) return;
    for (auto& bubble : chatRecievePlayers)
      if (bubble) theme::SetShown(engine::Ref<engine::Node>(bubble->node().Parent()), false);
  });
  PlayEffect(*this, "PopUpSound");
}

void ChatAndEmojiPanelScript::OnGift(const Orvane::Realtime::GiftMessage& message) {
  int card = SenderCard(message.to);
  int item = -1;
  // The whole text has to be a number within the emoji list: "12a" parses as 12 but stops before
  // the end and is refused, as is an empty text.
  auto [end, error] = std::from_chars(message.item.data(), message.item.data() + message.item.size(), item);
  bool valid = error == std::errc{} && end == message.item.data() + message.item.size() && Data &&
               item >= 0 && item < static_cast<int>(Data->AllEmojiesData.size());
  if (card < 0 || !valid) return;
  if (auto& image = GiftRecievePlayers[static_cast<size_t>(card)]) image->node().SetActive(true);
  HidePanel();
  // The sequence must be set before LoadSpriteSheet, which reads it to decide whether there is
  // anything to play.
  EmojiSequenceSprites = Data->AllEmojiesData[static_cast<size_t>(item)];
  LoadSpriteSheet();
  if (auto& image = GiftRecievePlayers[static_cast<size_t>(card)];
      image && !EmojiSequenceSprites->EmojiSpritesData.empty())
    image->sprite = EmojiSequenceSprites->EmojiSpritesData.front();
  // Hidden a fixed time after the first of overlapping gifts arrived, whatever the playback.
  if (!giftTimerRunning_) {
    giftTimerRunning_ = true;
    Invoke(kGiftSeconds, [this] {
      giftTimerRunning_ = false;
      for (auto& image : GiftRecievePlayers) theme::Hide(image);
    });
  }
  PlayEffect(*this, "PopUpSound");
}

void ChatAndEmojiPanelScript::LoadSpriteSheet() {
  // A TimePerFrame of 0 switches playback off in OnUpdate. At the default rate of 30 it becomes
  // about 0.033 s.
  TimePerFrame = ElapsedTime = 0;
  CurrentFrame = RepeatAnim = 0;
  if (EmojiSequenceSprites && !EmojiSequenceSprites->EmojiSpritesData.empty() && FrameRate > 0)
    TimePerFrame = 1.f / static_cast<float>(FrameRate);
}

void ChatAndEmojiPanelScript::OnUpdate() {
  ElapsedTime += DeltaTime() * Speed;
  if (!EmojiSequenceSprites || TimePerFrame <= 0) return;
  const auto& frames = EmojiSequenceSprites->EmojiSpritesData;
  int count = static_cast<int>(frames.size());
  if (ElapsedTime >= TimePerFrame) {
    // Starting again from 0 means an update advances by one frame at most, however long it took.
    ElapsedTime = 0;
    if (CurrentFrame < count) ++CurrentFrame;
    if (CurrentFrame < count) {
      auto hud = HUDScript::Instance;
      // Both images get the frame, whichever of them is visible, so a newer gift's frames replace
      // an older one's on either card.
      for (int index : {hud ? hud->PlayerLeft_Pos : 0, hud ? hud->PlayerRight_Pos : 1}) {
        if ((index == 0 || index == 1) && GiftRecievePlayers[static_cast<size_t>(index)])
          GiftRecievePlayers[static_cast<size_t>(index)]->sprite = frames[static_cast<size_t>(CurrentFrame)];
      }
    }
  }
  // The counter allows two restarts, so the sequence runs three times. After that CurrentFrame
  // stays at the frame count, and the last picture remains until the timer hides it.
  if (CurrentFrame >= count && RepeatAnim <= 1) {
    CurrentFrame = 0;
    ++RepeatAnim;
  }
}

void ChatAndEmojiPanelScript::OnChatButtonClick() {
  theme::SetShown(ChatPanel, true);
  theme::SetShown(GiftPanel, false);
  theme::SetColour(ChatBtnPanel, SelectedColor);
  theme::SetColour(EmojiBtnPanel, DeSelectedColor);
  PlayEffect(*this, "ButtonClick_06");
}

void ChatAndEmojiPanelScript::OnGiftButtonClick() {
  theme::SetShown(ChatPanel, false);
  theme::SetShown(GiftPanel, true);
  theme::SetColour(ChatBtnPanel, DeSelectedColor);
  theme::SetColour(EmojiBtnPanel, SelectedColor);
  PlayEffect(*this, "ButtonClick_06");
}

void ChatAndEmojiPanelScript::OnChatObjStatus() {
  IsActive = !IsActive;
  theme::SetShown(ChatObj, IsActive);
}

// --- ChatPanelSelecter
// --------------------------------------------------------------------------------------

void ChatPanelSelecter::OnEnable() {
  // The first one enabled keeps the place; OnDestroy gives it up only if this component holds it.
  if (!Instance) Instance = this;
}

void ChatPanelSelecter::OnStart() {
  if (auto manager = GameManager::Instance) {
    phaseHandler_ = manager->OnGamePhase.Add(*this, [this] { OnGamePhase(); });
  }
}

void ChatPanelSelecter::OnDestroy() {
  if (auto manager = GameManager::Instance) manager->OnGamePhase.Remove(phaseHandler_);
  if (Instance.Get() == this) Instance.Reset();
}

void ChatPanelSelecter::SetChatPanel() {
  auto manager = GameManager::Instance;
  bool playing = false;
  if (manager && manager->Game() && manager->LocalPlayer()) {
    const auto& players = manager->Game()->Players;
    // Only the first two entries count as players, so anyone further down the list gets no chat
    // button.
    for (size_t i = 0; i < players.size() && i < 2; ++i)
      if (manager->IsLocalPlayer(players[i].Id)) playing = true;
  }
  theme::SetShown(player1, playing);
  theme::SetShown(player2, false);
}

}  // namespace TicTacToe
