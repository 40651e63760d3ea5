// The screens of a match's end and of its breaks: the innings break scorecard, the result panel, the result
// banner and the loading page.
#include "engine/scene/runtime.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/deck/card_item_script.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/innings_break/innings_break_script.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/hud_script.h"
#include "match/result/game_over_result_panel_script.h"
#include "match/scene_parts.h"
#include "match/screen_parts.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;

namespace {

// One column of the scorecard: the batting side's name, its total and the rows of its balls.
Node& ScoreColumn(Node& card, std::string name, float x, Ref<Text>& side, Ref<Text>& total) {
  Node& column = Card(card, std::move(name), {0.5f, 0.5f}, {x, -120}, {480, 1080}, true);
  side = Line(column, "Name", "", {0, 480}, {440, 64}, theme::size::Heading, color::Text, FontFace::Display);
  total = Line(column, "Total", "-", {0, 400}, {440, 96}, theme::size::Title, color::Gold, FontFace::Display);
  Line(column, "Columns", "Bat  |  Bowl  |  Runs", {0, 320}, {440, 44}, theme::size::Small, color::Muted);
  Node& rows = Place(column, "Balls", {0.5f, 1}, {0, -270}, {448, 760});
  auto& layout = rows.Add<VerticalLayout>();
  layout.spacing = 12;
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.controlChildWidth = true;
  layout.controlChildHeight = false;
  layout.childForceExpandWidth = true;
  return rows;
}

ScoreCardItem& Row(Node& parent) {
  Node& row = parent.AddChild("EachBallScore");
  row.SetSize({448, 96});
  row.Add<LayoutElement>().preferredHeight = 96;
  auto& pill = row.Add<Image>(theme::Sprite(row, "UI/Pill"));
  pill.type = Image::Type::Sliced;
  pill.raycastTarget = false;
  auto& item = row.Add<ScoreCardItem>();
  item.m_batCardText = Line(row, "BatCard", "", {-140, 0}, {170, 56}, theme::size::Small, color::Text);
  item.m_bowlCardText = Line(row, "BowlCard", "", {40, 0}, {170, 56}, theme::size::Small, color::Muted);
  item.m_runsText =
      Line(row, "Runs", "", {175, 0}, {80, 64}, theme::size::Heading, color::Gold, FontFace::Display);
  row.SetActive(false);
  return item;
}

// A coin icon that spins once while its amount counts up beside it.
foundation::UiSpriteAnimation& CoinSpin(Image& icon) {
  auto& spin = icon.node().Add<foundation::UiSpriteAnimation>();
  for (int frame = 1; frame <= 8; ++frame)
    spin.animationSprites.push_back(theme::Sprite(icon.node(), "UI/CoinSpin/Coin_0" + std::to_string(frame)));
  spin.animationRenderer = icon;
  spin.speed = 0.8f;
  spin.disableend = false;
  return spin;
}

}  // namespace

InningsBreakScript& BuildInningsBreak(Node& root, Orvane::UI::HUDScript& hud) {
  Node& page = theme::Page(root, "InningsBreak", "UI/Backgrounds/StadiumQuiet");
  auto& group = page.Add<CanvasGroup>();
  auto& script = page.Add<InningsBreakScript>();
  script.canvasGroup = group;
  script.hudScript = hud;
  Text& caption = Line(page, "InningsBreakText", "Innings break", {0, 820}, {936, 100}, theme::size::Title,
                       color::Gold, FontFace::Display);
  script.InningsBreakText = caption.node();
  // Both players on a plate of their own, clear of the floodlights behind.
  Node& players = Card(page, "Players", {0.5f, 0.5f}, {0, 640}, {1032, 200}, true);
  Image& you = theme::Avatar(players, "PlayerIcon", 140);
  you.node().Parent()->anchoredPosition = {-440, 0};
  script.playerIcon = you;
  script.playerName = Line(players, "PlayerName", "", {-180, 0}, {320, 64}, theme::size::Body, color::Text,
                           FontFace::BodyBold, TextAnchor::MiddleLeft);
  Image& them = theme::Avatar(players, "OpponentIcon", 140);
  them.node().Parent()->anchoredPosition = {440, 0};
  script.opponentIcon = them;
  script.opponentName = Line(players, "OpponentName", "", {180, 0}, {320, 64}, theme::size::Body, color::Text,
                             FontFace::BodyBold, TextAnchor::MiddleRight);
  script.firstBatInningsContainer =
      ScoreColumn(page, "FirstInnings", -258, script.firstBatInningsName, script.firstBatInningsTotalScore);
  script.secondBatInningsContainer =
      ScoreColumn(page, "SecondInnings", 258, script.secondBatInningsName, script.secondBatInningsTotalScore);
  script.EachBallScore = [](Node& parent) -> ScoreCardItem& { return Row(parent); };
  Button& close = theme::SecondaryButton(page, "CloseScoreCard", "Close");
  close.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  close.node().anchoredPosition = {0, 130};
  close.OnClick(script, &InningsBreakScript::Hide);
  close.node().SetActive(false);
  script.CloseBtn = close.node();
  script.Hide();
  return script;
}

GameOverResultPanelScript& BuildResult(Node& root, Orvane::UI::HUDScript& hud) {
  Node& page = theme::Page(root, "GameOverResultPanel");
  page.anchoredPosition = {1200, 0};
  auto& script = page.Add<GameOverResultPanelScript>();
  script.thisTransform = page;
  script.hudScript = hud;
  Line(page, "Heading", "Full time", {0, 820}, {936, 112}, theme::size::Title, color::Gold,
       FontFace::Display);
  script.winlossText = Line(page, "WinLossText", "", {0, 720}, {936, 64}, theme::size::Heading, color::Text,
                            FontFace::Display);
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -258.f : 258.f;
    Node& card =
        Card(page, side == 0 ? "PlayerOneSide" : "PlayerTwoSide", {0.5f, 0.5f}, {x, 300}, {480, 640}, true);
    Node& glow = Place(card, "WinnerGlow", {0.5f, 1}, {0, 20}, {320, 320});
    auto& glowImage = glow.Add<Image>(theme::Sprite(glow, "UI/Glow"));
    glowImage.color = color::Gold;
    glowImage.raycastTarget = false;
    glow.SetActive(false);
    Node& holder = Place(card, "AvatarHolder", {0.5f, 1}, {0, -40}, {220, 220});
    Image& avatar = theme::Avatar(holder, "Avatar", 220);
    avatar.node().Parent()->Stretch();
    Text& name =
        Line(card, "Name", "", {0, 22}, {440, 64}, theme::size::Heading, color::Text, FontFace::Display);
    Text& result =
        Line(card, "Result", "", {0, -32}, {440, 56}, theme::size::Heading, color::Gold, FontFace::Display);
    Line(card, "ScoreLabel", "Runs", {0, -82}, {440, 40}, theme::size::Small, color::Muted);
    Text& score = Line(card, "Score", "", {0, -150}, {440, 110}, 104, color::Text, FontFace::Display);
    Node& win = Place(card, "WinBadge", {1, 1}, {-16, -16}, {110, 110});
    win.Add<Image>(theme::Sprite(win, "Tutorial/Win-LossScreen/W_Cup")).preserveAspect = true;
    win.SetActive(false);
    Text& coins = Line(card, "Coins", "", {40, -262}, {200, 64}, theme::size::Heading, color::Gold,
                       FontFace::Display, TextAnchor::MiddleLeft);
    auto& spin = CoinSpin(Art(coins.node(), "CoinIcon", "UI/Icons/Coin", {-140, 0}, {64, 64}));
    Text& left = Line(card, "LeftText", "Left the match", {0, 170}, {440, 56}, theme::size::Body,
                      color::Danger, FontFace::BodyBold);
    left.node().SetActive(false);
    if (side == 0) {
      script.PlayerOne = name;
      script.PlayerOneImage = avatar;
      script.PlayerOneResult = result;
      script.PlayerOneScore = score;
      script.PlayerOneWinnerGlow = glow;
      script.PlayerOneLeftTxt = left;
      script.IsOpponentWin = win;
      script.player1Coins = coins;
      script.player1Anim = spin;
    } else {
      script.PlayerTwo = name;
      script.PlayerTwoImage = avatar;
      script.PlayerTwoResult = result;
      script.PlayerTwoScore = score;
      script.PlayerTwoWinnerGlow = glow;
      script.PlayerTwoLeftTxt = left;
      script.IsPlayerWin = win;
      script.player2Coins = coins;
      script.player2Anim = spin;
    }
  }
  // Between the two avatars, clear of the names.
  Node& tie = Place(page, "TieImage", {0.5f, 0.5f}, {0, 500}, {140, 140});
  tie.Add<Image>(theme::Sprite(tie, "Tutorial/Win-LossScreen/Draw_Icon")).preserveAspect = true;
  tie.SetActive(false);
  script.TieImage = tie;
  script.TieText =
      Line(page, "TieText", "", {0, 170}, {400, 100}, theme::size::Title, color::Gold, FontFace::Display);
  // The latest ball.
  Node& last = Card(page, "LastBall", {0.5f, 0.5f}, {0, -190}, {1032, 300}, true);
  Line(last, "Label", "Last ball", {0, 118}, {240, 48}, theme::size::Small, color::Muted);
  auto& left = CardView(last, "LeftCard", 150);
  left.node().anchoredPosition = {-300, -10};
  auto& right = CardView(last, "RightCard", 150);
  right.node().anchoredPosition = {300, -10};
  script.leftCard = left;
  script.rightCard = right;
  script.outcomeText = Line(last, "Outcome", "", {0, 0}, {300, 140}, 120, color::Gold, FontFace::Display);
  // Quick-match rewards.
  Node& rewards = Card(page, "RewardsPanel", {0.5f, 0.5f}, {0, -440}, {1032, 130});
  Line(rewards, "Label", "Rewards", {-380, 0}, {220, 56}, theme::size::Body, color::Muted);
  script.coinsAmount = Line(rewards, "CoinsAmount", "", {-40, 0}, {220, 80}, theme::size::Heading,
                            color::Gold, FontFace::Display, TextAnchor::MiddleLeft);
  script.CoinDecrementAnim =
      CoinSpin(Art(script.coinsAmount->node(), "CoinIcon", "UI/Icons/Coin", {-150, 0}, {72, 72}));
  script.starsAmount = Line(rewards, "StarsAmount", "", {340, 0}, {200, 80}, theme::size::Heading,
                            color::Gold, FontFace::Display, TextAnchor::MiddleLeft);
  Art(script.starsAmount->node(), "StarIcon", "UI/Icons/Star", {-150, 0}, {72, 72});
  rewards.SetActive(false);
  script.RewardsPanel = rewards;
  Node& buttons = Place(page, "Buttons", {0.5f, 0}, {0, 96}, {936, 300});
  Button& leave = theme::PrimaryButton(buttons, "Play_Btn", "Back to the hub");
  leave.node().SetAnchors({0, 0}, {1, 0});
  leave.node().pivot = {0.5f, 0};
  leave.node().sizeDelta = {0, theme::size::Button};
  leave.OnClick(script, [&script] { script.Play_Btn("match_back_to_hub"); });
  // The scorecard and the friend request share a row; the scorecard takes it all while the other is hidden.
  Node& extras = theme::Row(buttons, "Extras", theme::size::Gap, theme::size::Button);
  extras.SetAnchors({0, 0}, {1, 0});
  extras.pivot = {0.5f, 0};
  extras.sizeDelta = {0, theme::size::Button};
  extras.anchoredPosition = {0, 156};
  auto& row = *extras.Get<HorizontalLayout>();
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  Button& scorecard = theme::SecondaryButton(extras, "ShowScoreCard", "Scorecard");
  scorecard.OnClick(script, &GameOverResultPanelScript::ShowScoreCard);
  script.ScoreCardButton = scorecard.node();
  Button& friendButton = theme::GoldButton(extras, "SendFriendRequest", "Add friend");
  friendButton.OnClick(script, &GameOverResultPanelScript::SendFriendRequest);
  script.addFriendButton = friendButton;
  // Between the rewards and the buttons, clear of both.
  Text& sent = Line(page, "FriendRequestSent", "Friend request sent", {0, -535}, {936, 44},
                    theme::size::Small, color::Turf, FontFace::BodyBold);
  script.FriendRequestSentMessage = sent.node();
  // Active but off screen: it hears the outcome sentence during the match and slides in at the end.
  return script;
}

Orvane::UI::GameOverStatusPanel& BuildBanner(Node& root) {
  Node& holder = Fill(root, "GameOverStatus");
  auto& banner = holder.Add<Orvane::UI::GameOverStatusPanel>();
  auto& slides = holder.Add<foundation::GameStartTweenHandler>();
  Node& panel = Place(holder, "MatchResultPanel", {0.5f, 0.5f}, {0, 1600}, {1080, 900});
  auto& background = panel.Add<Image>();
  background.preserveAspect = true;
  background.raycastTarget = false;
  Node& bannerNode = Place(panel, "Banner", {0.5f, 0.5f}, {0, -160}, {900, 260});
  auto& bannerImage = bannerNode.Add<Image>();
  bannerImage.preserveAspect = true;
  bannerImage.raycastTarget = false;
  banner.MatchResultTitle =
      Line(bannerNode, "Title", "", {0, 14}, {760, 150}, 128, color::Ground, FontFace::Display);
  Node& icon = Place(panel, "Icon", {0.5f, 0.5f}, {0, 150}, {300, 300});
  // The cup or the draw mark grows in as the banner arrives.
  auto& grow = icon.Add<foundation::GameOverAnimations>();
  grow.main = icon;
  grow.startScale = {0.3f, 0.3f, 1};
  grow.endScale = {1, 1, 1};
  grow.animationTime = 0.6f;
  auto& iconImage = icon.Add<Image>();
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  banner.MatchResultBackground = background;
  banner.MatchResultBanner = bannerImage;
  banner.MatchResultIcon = iconImage;
  banner.MatchResultPanel = panel;
  banner.gameStartTweenHandler = slides;
  panel.SetActive(false);
  return banner;
}

LoadingPanelUIManager& BuildLoading(Node& root) {
  Node& page = theme::Page(root, "LoadingPanel");
  auto& loading = page.Add<LoadingPanelUIManager>();
  Line(page, "Heading", "Pitchfall", {0, 640}, {936, 160}, 168, color::Gold, FontFace::Display);
  auto& left = CardView(page, "LeftCard", 300);
  left.node().anchoredPosition = {-200, 160};
  auto& right = CardView(page, "RightCard", 300);
  right.node().anchoredPosition = {200, 160};
  loading.leftCard = left;
  loading.rightCard = right;
  Text& hint =
      Line(page, "HintText", "", {0, -200}, {936, 160}, theme::size::Body, color::Text, FontFace::BodyBold);
  hint.richText = true;
  hint.wrap = true;
  loading.hintText = hint;
  Node& bar = Place(page, "LoadingBar", {0.5f, 0}, {0, 300}, {936, 48});
  auto& track = bar.Add<Image>(theme::Sprite(bar, "UI/Pill"));
  track.type = Image::Type::Sliced;
  Node& fill = Fill(bar, "Fill");
  auto& fillImage = fill.Add<Image>();
  fillImage.color = color::Action;
  fillImage.type = Image::Type::Filled;
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  loading.loadingBar = fillImage;
  loading.loadingBarText =
      Line(page, "LoadingBarText", "", {0, -540}, {600, 56}, theme::size::Body, color::Muted);
  if (auto* assets = root.GetRuntime().Service<engine::Assets>())
    loading.cardItemslist = foundation::CardItemsSO::Load(*assets);
  page.SetActive(false);
  return loading;
}

}  // namespace Tessaro::Pitchfall::screen
