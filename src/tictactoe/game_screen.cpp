#include "tictactoe/game_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/screen_parts.h"
#include "tictactoe/board/board_screen.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/chat/chat_and_emoji_panel_script.h"
#include "tictactoe/hud/hud_script.h"
#include "tictactoe/older/ui_manager_script.h"
#include "tictactoe/pause/play_area_back_manager.h"
#include "tictactoe/room/room_widgets.h"

namespace TicTacToe {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;

namespace {

// A value's label, shown only while the value is (the scores are empty between a result and the next game).
class LabelOfValue final : public Component {
 public:
  Ref<Text> value;
  Ref<Node> label;

 protected:
  void OnLateUpdate() override {
    bool shown = value && !value->text.empty();
    if (label && label->ActiveSelf() != shown) label->SetActive(shown);
  }
};

// One node stands in for another while it is shown.
class HiddenWhileShown final : public Component {
 public:
  Ref<Node> shown, hidden;

 protected:
  void OnLateUpdate() override {
    bool hide = shown && shown->ActiveSelf();
    if (hidden && hidden->ActiveSelf() == hide) hidden->SetActive(!hide);
  }
};

// One seat card: avatar in a turn ring, name, countdown and score. Card 0 (the local player) sits under
// the board, card 1 over it.
PlayerScript& SeatCard(Node& parent, std::string name, float y) {
  Node& card = theme::PlacedPanel(parent, std::move(name), theme::Size{936, 168}, theme::At{0, y},
                                  theme::anchor::Centre, theme::PanelShade::Inset);
  auto& player = card.Add<PlayerScript>();
  Node& ringNode =
      theme::Place(card, "TimerImage", theme::Size{136, 136}, theme::At{24, 0}, theme::anchor::Left);
  auto& ring = theme::Decoration(ringNode, "UI/Dot", player.ColorGreen);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.fillAmount = 0;
  player.TimerImage = ring;
  Image& avatar = theme::Avatar(ringNode, "AvatarImage", 112);
  avatar.node().Parent()->SetSize({112, 112});
  player.AvatarImage = avatar;
  player.Name = theme::TextOn(theme::Place(card, "Name", theme::Size{460, 64}, theme::At{-40, 24}), "",
                              theme::style::Heading.Aligned(TextAnchor::MiddleLeft));
  player.TimerText = theme::TextOn(theme::Place(card, "TimerText", theme::Size{460, 48}, theme::At{-40, -36}),
                                   PlayerScript::FormatTime(PlayerScript::kTurnSeconds),
                                   theme::style::Bold.Coloured(color::Muted).Aligned(TextAnchor::MiddleLeft));
  Text& scoreLabel = theme::TextOn(theme::Place(card, "ScoreLabel", theme::Size{160, 40}, theme::At{360, 36}),
                                   "Wins", theme::style::Muted);
  player.PlayerScore =
      theme::TextOn(theme::Place(card, "PlayerScore", theme::Size{160, 72}, theme::At{360, -24}), "",
                    theme::style::Heading.Sized(64).Coloured(color::Gold));
  auto& shown = card.Add<LabelOfValue>();
  shown.value = player.PlayerScore;
  shown.label = scoreLabel.node();
  player.Timer = ringNode;
  return player;
}

// Where the chat bubble, the gift and the local chat button sit: the opponent's (card 1) between their card
// and the board, the local player's (card 0) under their card, beside the chat button.
constexpr float kReceivedY[] = {-846, 513};

// The bubbles and gift images at each seat card, indexed like the HUD's cards.
void SeatMessages(Node& holder, ChatAndEmojiPanelScript& chat) {
  for (int i = 0; i < 2; ++i) {
    float y = kReceivedY[i];
    Node& bubble =
        theme::PlacedPanel(holder, "ChatBubble" + std::to_string(i), theme::Size{560, 100}, theme::At{20, y});
    chat.chatRecievePlayers[static_cast<size_t>(i)] =
        theme::TextOn(theme::Place(bubble, "Message", theme::Size{520, 72}), "", theme::style::Bold);
    bubble.SetActive(false);
    Image& gift = theme::Decoration(
        theme::Place(holder, "Gift" + std::to_string(i), theme::Size{120, 120}, theme::At{-380, y}), "",
        Color::White(), true);
    gift.node().SetActive(false);
    chat.GiftRecievePlayers[static_cast<size_t>(i)] = gift;
  }
}

// The local player's chat button, in reach of the thumb.
void ChatButton(Node& holder, ChatAndEmojiPanelScript& chat) {
  Node& selectorNode = holder.AddChild("ChatPanelSelecter");
  auto& selecter = selectorNode.Add<ChatPanelSelecter>();
  Button& open = theme::IconButton(selectorNode, "OnChatObjStatus", "Chat");
  open.node().anchoredPosition = {396, kReceivedY[0]};
  open.OnClick(chat, &ChatAndEmojiPanelScript::OnChatObjStatus);
  selecter.player1 = open.node();
  selecter.player2 = selectorNode.AddChild("player2");
}

// The popup of quick phrases and emoji gifts, behind two tabs.
void ChatPopup(Node& holder, ChatAndEmojiPanelScript& chat) {
  auto popup = theme::Popup(holder, "PlayerPanel", "Say something", 888, true);
  popup.close->node().name = "CloseChat";
  popup.close->OnClick(chat, &ChatAndEmojiPanelScript::OnChatObjStatus);
  chat.PlayerPanel = *popup.root;
  chat.ChatObj = *popup.root;
  // The two tabs in the theme's tab look; the panel opens on the emoji tab.
  Node& tabs = theme::Row(*popup.content, "Tabs");
  Button& chatTab = theme::TabButton(tabs, "OnChatButtonClick", "Chat");
  Button& emojiTab = theme::TabButton(tabs, "OnGiftButtonClick", "Emoji");
  Ref<Button> chatRef(chatTab), emojiRef(emojiTab);
  auto select = [chatRef, emojiRef](bool chatShown) {
    if (chatRef) theme::SetTabSelected(*chatRef, chatShown);
    if (emojiRef) theme::SetTabSelected(*emojiRef, !chatShown);
  };
  for (Button* tab : {&chatTab, &emojiTab}) tab->clickSound.clear();
  chatTab.OnClick(chat, [&chat, select] {
    chat.OnChatButtonClick();
    select(true);
  });
  emojiTab.OnClick(chat, [&chat, select] {
    chat.OnGiftButtonClick();
    select(false);
  });
  select(false);
  // The tabs show which is selected by their look; the tint leaves it as it is.
  chat.SelectedColor = chat.DeSelectedColor = engine::Color::White();
  chat.ChatBtnPanel = chatTab.node().Get<Image>();
  chat.EmojiBtnPanel = emojiTab.node().Get<Image>();
  Node& phrases = theme::Column(*popup.content, "ChatPanel");
  chat.ChatPanel = phrases;
  chat.ChatParent = phrases;
  chat.chatButton = [](Node& parent, int index, const std::string& phrase) -> Button& {
    return theme::SecondaryButton(parent, std::to_string(index), phrase);
  };
  Node& emojis = theme::Row(*popup.content, "GiftPanel", theme::size::Gap, 132);
  chat.GiftPanel = emojis;
  chat.EmojiParent = emojis;
  chat.EmojiButton = [](Node& parent, int index, const SpritePtr& icon) -> Button& {
    Node& node = parent.AddChild(std::to_string(index));
    node.SetSize({120, 120});
    node.Add<LayoutElement>().preferredWidth = 120;
    auto& image = node.Add<Image>(icon);
    image.preserveAspect = true;
    return node.Add<Button>();
  };
  popup.root->SetActive(false);
}

ChatAndEmojiPanelScript& BuildChat(Node& panel) {
  Node& holder = theme::Fill(panel, "ChatAndEmoji");
  auto& chat = holder.Add<ChatAndEmojiPanelScript>();
  SeatMessages(holder, chat);
  ChatButton(holder, chat);
  ChatPopup(holder, chat);
  return chat;
}

PlayAreaBackManager& BuildPause(Node& panel, UIManagerScript& exit) {
  Node& holder = theme::Fill(panel, "PlayAreaBackManager");
  auto& pause = holder.Add<PlayAreaBackManager>();
  Button& button = theme::IconButton(holder, "BackButtonClick", "Pause");
  button.clickSound.clear();
  button.node().SetAnchors({0, 1}, {0, 1});
  button.node().anchoredPosition = {theme::size::Margin + theme::size::Touch / 2,
                                    -theme::size::Margin - theme::size::Touch / 2};
  button.OnClick(pause, &PlayAreaBackManager::BackButtonClick);
  pause.BackPanelBtn = button.node();

  // The game goes on behind the panel: it is a menu, not a pause. Its close is the pause button's second
  // press, so the next press of the pause button opens the panel again.
  auto popup = theme::Popup(holder, "Backpanel", "Game menu", 888, true);
  popup.close->clickSound.clear();
  popup.close->OnClick(pause, &PlayAreaBackManager::BackButtonClick);
  popup.close->node().name = "ClosePausePanel";
  // Two round toggles side by side, each with its name under it.
  Node& row = popup.content->AddChild("Toggles");
  row.Add<LayoutElement>().preferredHeight = 220;
  auto toggle = [&](std::string name, std::string_view label, float x,
                    void (PlayAreaBackManager::*method)()) -> Image& {
    Node& spot = theme::Place(row, name + "Toggle", theme::Size{144, 144}, theme::At{x, 20});
    Button& b = theme::IconButton(spot, std::move(name), "Music", 144);
    b.clickSound.clear();
    b.OnClick(pause, method);
    theme::TextOn(theme::Place(row, std::string(label) + "Label", theme::Size{240, 44}, theme::At{x, -86}),
                  label, theme::style::Muted);
    // The icon is the button's inner picture.
    Image* icon = b.node().Get<Image>();
    for (auto* image : b.node().GetAllInChildren<Image>(true))
      if (&image->node() != &b.node()) icon = image;
    if (!icon) icon = &b.node().Add<Image>();
    return *icon;
  };
  pause.MusicImageDisplay = toggle("Music", "Music", -150, &PlayAreaBackManager::Music);
  pause.SoundsImageDisplay = toggle("Sounds", "Sounds", 150, &PlayAreaBackManager::Sounds);
  pause.musicOnImage = theme::Sprite(holder, "UI/Icons/Music");
  pause.musicOffImage = theme::Sprite(holder, "UI/Icons/MusicOff");
  pause.soundsOnImage = theme::Sprite(holder, "UI/Icons/Sound");
  pause.soundsOffImage = theme::Sprite(holder, "UI/Icons/SoundOff");
  theme::DangerButton(*popup.content, "Home", "Leave the game").OnClick(exit, &UIManagerScript::Home);
  pause.Backpanel = *popup.root;
  return pause;
}

Node& BuildBetweenGames(Node& panel, GameScreen& screen, UIManagerScript& exit) {
  // The widget listens from the start; the lobby shows its card between games, with the last result.
  auto& between = panel.AddChild("BetweenGamesWidget").Add<BetweenGames>();
  screen.betweenWidget = &between;
  Node& overlay = theme::PlacedPanel(panel, "BetweenGames", theme::Size{720, 460});
  screen.outcome = &theme::TextOn(theme::Place(overlay, "Outcome", theme::Size{640, 72}, theme::At{0, 168}),
                                  "", theme::style::GoldHeading);
  Node& countdown = theme::Place(overlay, "Countdown", theme::Size{640, 240}, theme::At{0, 20});
  theme::TextOn(theme::Place(countdown, "Title", theme::Size{640, 56}, theme::At{0, 80}), "Rematch in",
                theme::style::Bold.Coloured(color::Muted));
  Node& ringNode = theme::Place(countdown, "Ring", theme::Size{150, 150}, theme::At{0, -30});
  auto& ring = theme::Decoration(ringNode, "UI/Dot", color::Turf);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  between.TimerFillImage = ring;
  theme::Decoration(theme::Fill(ringNode, "Inner", theme::Insets::All(14)), "UI/Dot", color::Panel);
  between.timerText = theme::TextOn(theme::Place(ringNode, "timerText", theme::Size{120, 90}), "",
                                    theme::style::Heading.Sized(64));
  // Without the opponent no rematch comes: the notice takes the countdown's place, with the way home.
  Node& left = theme::PlacedPanel(overlay, "OpponentLeftPanel", theme::Size{660, 300}, theme::At{0, 24},
                                  theme::anchor::Bottom, theme::PanelShade::Inset);
  theme::TextOn(theme::Place(left, "Notice", theme::Size{620, 48}, theme::At{0, 100}), "Your opponent left",
                theme::style::Bold.Coloured(color::Danger));
  between.RoomCodeText = theme::TextOn(
      theme::Place(left, "RoomCodeText", theme::Size{620, 40}, theme::At{0, 50}), "", theme::style::Muted);
  Node& home = theme::Place(left, "HomeArea", theme::Size{520, theme::size::Touch}, theme::At{0, 36},
                            theme::anchor::Bottom);
  // The game is over and nothing is left to lose: the way home asks nothing more.
  theme::PrimaryButton(home, "LeaveRoom", "Back to the hub").OnClick(exit, &UIManagerScript::Leave);
  home.Child(0).Stretch();
  left.SetActive(false);
  between.OpponentLeftPanel = left;
  auto& swap = overlay.Add<HiddenWhileShown>();
  swap.shown = left;
  swap.hidden = countdown;
  overlay.SetActive(false);
  return overlay;
}

}  // namespace

GameScreen BuildGameScreen(Node& root, GamePlayManager& controller, HUDScript& hud, UIManagerScript& exit) {
  GameScreen screen;
  Node& panel = theme::Page(root, "GamePanel", "UI/Backgrounds/StadiumQuiet");
  screen.panel = &panel;
  hud.Players[0] = SeatCard(panel, "PlayerCard0", -660);
  hud.Players[1] = SeatCard(panel, "PlayerCard1", 660);
  hud.PlayerOne = hud.Players[0];
  hud.PlayerTwo = hud.Players[1];
  hud.PlayerLeft_Pos = 0;
  hud.PlayerRight_Pos = 1;
  // Whose turn it is, between the board and the local player's card.
  Node& status = theme::Place(panel, "TurnStatus", theme::Size{936, 80}, theme::At{0, -513});
  auto& turn = status.Add<TurnStatusScript>();
  turn.Status =
      theme::TextOn(theme::Place(status, "Status", theme::Size{936, 80}), "", theme::style::GoldHeading);
  turn.Room = theme::TextOn(theme::Place(panel, "RoomCode", theme::Size{560, 48}), "",
                            theme::style::Muted.Aligned(TextAnchor::MiddleRight));
  turn.Room->node().SetAnchors({1, 1}, {1, 1});
  turn.Room->node().pivot = {1, 0.5f};
  turn.Room->node().anchoredPosition = {-theme::size::Margin, -theme::size::Margin - theme::size::Touch / 2};
  auto board = BuildBoard(panel, controller);
  board.root->anchoredPosition = {0, 0};
  screen.grid = board.grid;
  auto& holder = panel.AddChild("GamePanelScript").Add<GamePanelScript>();
  holder.GridScript = board.grid;
  screen.betweenGames = &BuildBetweenGames(panel, screen, exit);
  screen.chat = &BuildChat(panel);
  screen.pause = &BuildPause(panel, exit);
  panel.SetActive(false);
  return screen;
}

}  // namespace TicTacToe
