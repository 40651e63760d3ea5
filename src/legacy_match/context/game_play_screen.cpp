#include "legacy_match/context/game_play_screen.h"

#include "foundation/theme/theme.h"
#include "legacy_match/context/screen_parts.h"
#include "legacy_match/emoji/emoji_chat.h"
#include "legacy_match/hud/game_play_ui_screen.h"
#include "legacy_match/scorecard/score_board_screen.h"
#include "legacy_match/turn_flow/game_play_view.h"

namespace com::tessarogames::game::v2 {

using namespace legacy_screen;
using engine::Node;

namespace {

GamePlayView& BuildMatchView(Node& parent) {
  Node& holder = Place(parent, "GamePlayView", {}, {1080, 1920}).Stretch();
  auto& view = holder.Add<GamePlayView>();
  view.GameplayCamera = &Place(holder, "GameplayCamera", {}, {1080, 1920});
  Node& popup = Hidden(Box(holder, "NetworkStatusPopup", {0, 240}, {936, 240}, theme::color::Panel).node());
  view.m_networkStatusPopup = &popup;
  view.m_networkStatusText = &Label(popup, "NetworkStatus", {0, 36}, {900, 96}, "", 36);
  view.m_oppoentTimer = &Label(popup, "OpponentTimer", {0, -60}, {240, 72}, "0", 48);
  return view;
}

emojichat::EmojiView& BuildEmojiButton(Node& parent) {
  // Three to a row, in the order they are made.
  int index = parent.ChildCount(), row = index / 3, column = index % 3;
  engine::Vec2 at{-132.f + 132.f * static_cast<float>(column), 132.f - 132.f * static_cast<float>(row)};
  Node& button = Box(parent, "EmojiView", at, {120, 120}, engine::Color::White()).node();
  button.Add<engine::ui::Button>();
  return button.Add<emojichat::EmojiView>();
}

emojichat::EmojiChatView& BuildEmojiChat(Node& parent) {
  Node& holder = Place(parent, "EmojiChatView", {}, {1080, 1920}).Stretch();
  auto& view = holder.Add<emojichat::EmojiChatView>();
  view.m_chatBtn = &Action(holder, "ChatButton", {444, -120}, {144, 144}, "Chat");
  Node& panel = Hidden(Box(holder, "ChatPanel", {312, 120}, {408, 408}, theme::color::Panel).node());
  view.m_chatPanelRect = &panel;
  view.m_emojiParentRect = &Place(panel, "EmojiParent", {}, {384, 384});
  view.m_emojiTemplateView = BuildEmojiButton;
  view.playerEmoji = &Box(holder, "PlayerEmoji", {-336, -24}, {144, 144}, engine::Color::White());
  view.opponentEmoji = &Box(holder, "OpponentEmoji", {336, 480}, {144, 144}, engine::Color::White());
  Hidden(view.playerEmoji->node());
  Hidden(view.opponentEmoji->node());
  return view;
}

}  // namespace

GamePlayBootStrap& BuildGamePlayScreen(Node& parent) {
  Node& screen = Place(parent, "GamePlayBootStrap", {}, {1080, 1920}).Stretch();
  auto& bootstrap = screen.Add<GamePlayBootStrap>();
  BuildMatchView(screen);
  BuildGamePlayUI(screen);
  BuildEmojiChat(screen);
  BuildScoreBoard(screen);
  return bootstrap;
}

}  // namespace com::tessarogames::game::v2
