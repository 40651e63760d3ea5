/*
 * Builds the node tree of the match screen in code: a bootstrap node with the match view, the HUD,
 * the emoji chat and the scorecard under it. Each local builder adds its view component first,
 * then makes the child nodes and stores them in the view's fields. Parts that appear on demand are
 * built inactive.
 */
#include "legacy_match/context/game_play_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "legacy_match/emoji/emoji_chat.h"
#include "legacy_match/hud/game_play_ui_screen.h"
#include "legacy_match/scorecard/score_board_screen.h"
#include "legacy_match/turn_flow/game_play_view.h"

namespace com::tessarogames::game::v2 {

using engine::Node;

namespace {

constexpr theme::Size kEmoji{144, 144};

GamePlayView& BuildMatchView(Node& parent) {
  Node& holder = theme::Fill(parent, "GamePlayView");
  auto& view = holder.Add<GamePlayView>();
  view.GameplayCamera = &theme::Place(holder, "GameplayCamera", theme::Size{1080, 1920});
  Node& popup = theme::Place(holder, "NetworkStatusPopup", theme::Size{936, 240}, theme::At{0, 240})
                    .Add<engine::ui::Image>(theme::color::Panel)
                    .node();
  // Hiding the popup also hides the status and timer texts built under it, so they need no switch
  // of their own.
  popup.SetActive(false);
  view.m_networkStatusPopup = &popup;
  view.m_networkStatusText =
      &theme::TextOn(theme::Place(popup, "NetworkStatus", theme::Size{900, 96}, theme::At{0, 36}), "",
                     theme::style::Body.Sized(36));
  view.m_oppoentTimer =
      &theme::TextOn(theme::Place(popup, "OpponentTimer", theme::Size{240, 72}, theme::At{0, -60}), "0",
                     theme::style::Body.Sized(48));
  return view;
}

emojichat::EmojiView& BuildEmojiButton(Node& parent) {
  // Three to a row, in the order they are made.
  int index = parent.ChildCount(), row = index / 3, column = index % 3;
  // The count is read before the new button is added, so the first button gets index 0 and sits at
  // (-132, 132), and index 4 is row 1, column 1, at (0, 0). Steps of 132 with buttons of 120 leave
  // gaps of 12, and nine buttons exactly fill the 384 square of EmojiParent; a tenth would start a
  // row below it.
  engine::Vec2 at{-132.f + 132.f * static_cast<float>(column), 132.f - 132.f * static_cast<float>(row)};
  Node& button = theme::Place(parent, "EmojiView", theme::Size{120, 120}, theme::At(at))
                     .Add<engine::ui::Image>(engine::Color::White())
                     .node();
  button.Add<engine::ui::Button>();
  return button.Add<emojichat::EmojiView>();
}

emojichat::EmojiChatView& BuildEmojiChat(Node& parent) {
  Node& holder = theme::Fill(parent, "EmojiChatView");
  auto& view = holder.Add<emojichat::EmojiChatView>();
  view.m_chatBtn = &theme::PlacedButton(holder, "ChatButton", "Chat", kEmoji, theme::At{444, -120});
  Node& panel = theme::Place(holder, "ChatPanel", theme::Size{408, 408}, theme::At{312, 120})
                    .Add<engine::ui::Image>(theme::color::Panel)
                    .node();
  panel.SetActive(false);
  view.m_chatPanelRect = &panel;
  view.m_emojiParentRect = &theme::Place(panel, "EmojiParent", theme::Size{384, 384});
  // Stores the builder itself; no emoji button is made here. It places each button by its parent's
  // child count, so the parent should hold nothing but emoji buttons.
  view.m_emojiTemplateView = BuildEmojiButton;
  view.playerEmoji = &theme::Place(holder, "PlayerEmoji", kEmoji, theme::At{-336, -24})
                          .Add<engine::ui::Image>(engine::Color::White());
  view.opponentEmoji = &theme::Place(holder, "OpponentEmoji", kEmoji, theme::At{336, 480})
                            .Add<engine::ui::Image>(engine::Color::White());
  view.playerEmoji->node().SetActive(false);
  view.opponentEmoji->node().SetActive(false);
  return view;
}

}  // namespace

GamePlayBootStrap& BuildGamePlayScreen(Node& parent) {
  Node& screen = theme::Fill(parent, "GamePlayBootStrap");
  auto& bootstrap = screen.Add<GamePlayBootStrap>();
  BuildMatchView(screen);
  BuildGamePlayUI(screen);
  BuildEmojiChat(screen);
  BuildScoreBoard(screen);
  return bootstrap;
}

}  // namespace com::tessarogames::game::v2
