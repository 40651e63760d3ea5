// The screens of a match's end and of its breaks: the innings break scorecard, the result panel, the result
// banner and the loading page.
#include "engine/scene/runtime.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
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
  // The column hands its parts back in two ways: the name and the total through the reference
  // parameters, the container of the ball rows as the return value. The caller stores all three on
  // its script, which fills them later.
  Node& column = theme::PlacedPanel(card, std::move(name), theme::Size{480, 1080}, theme::At{x, -120},
                                    theme::anchor::Centre, theme::PanelShade::Inset);
  side = theme::TextOn(theme::Place(column, "Name", theme::Size{440, 64}, theme::At{0, 480}), "",
                       theme::style::Heading);
  // The dash stands in the total's place until the script writes a score.
  total = theme::TextOn(theme::Place(column, "Total", theme::Size{440, 96}, theme::At{0, 400}), "-",
                        theme::style::GoldTitle);
  theme::TextOn(theme::Place(column, "Columns", theme::Size{440, 44}, theme::At{0, 320}),
                "Bat  |  Bowl  |  Runs", theme::style::Muted);
  // The box is 760 high. Seven rows of 96 with six gaps of 12 take 672 + 72 = 744 and fit; an
  // eighth row would run past it.
  Node& rows = theme::Place(column, "Balls", theme::Size{448, 760}, theme::At{0, -270}, theme::anchor::Top);
  auto& layout = rows.Add<VerticalLayout>();
  layout.spacing = 12;
  layout.childAlignment = TextAnchor::UpperCenter;
  // The layout sets the width of the rows but leaves their height alone, so each row has to bring
  // its own, as Row does with 96.
  layout.controlChildWidth = true;
  layout.controlChildHeight = false;
  layout.childForceExpandWidth = true;
  return rows;
}

// Makes one ball's line of the scorecard: the bat card, the bowl card and the runs. The item is
// returned with its three texts empty and its node inactive, so the caller has to fill it and then
// activate it. A change of the row's size belongs in both SetSize and preferredHeight.
ScoreCardItem& Row(Node& parent) {
  Node& row = parent.AddChild("EachBallScore");
  row.SetSize({448, 96});
  row.Add<LayoutElement>().preferredHeight = 96;
  theme::Decoration(row, "UI/Pill");
  auto& item = row.Add<ScoreCardItem>();
  // The three texts share the row without touching: the bat card spans -225 to -55, the bowl card
  // -45 to 125 and the runs 135 to 215, which leaves 10 between neighbours. A wider text has to
  // take its room from another one.
  item.m_batCardText = theme::TextOn(theme::Place(row, "BatCard", theme::Size{170, 56}, theme::At{-140, 0}),
                                     "", theme::style::Small);
  item.m_bowlCardText = theme::TextOn(theme::Place(row, "BowlCard", theme::Size{170, 56}, theme::At{40, 0}),
                                      "", theme::style::Muted);
  item.m_runsText = theme::TextOn(theme::Place(row, "Runs", theme::Size{80, 64}, theme::At{175, 0}), "",
                                  theme::style::GoldHeading);
  row.SetActive(false);
  return item;
}

// A coin icon that spins once while its amount counts up beside it.
foundation::UiSpriteAnimation& CoinSpin(Image& icon) {
  // Nothing starts here. The component is only prepared, and the result panel's CoinsAnim starts
  // it once there are coins to count.
  auto& spin = icon.node().Add<foundation::UiSpriteAnimation>();
  // The frames run from Coin_01 to Coin_08. The zero is part of the fixed text, so a tenth frame
  // would ask for Coin_010.
  for (int frame = 1; frame <= 8; ++frame)
    spin.animationSprites.push_back(theme::Sprite(icon.node(), "UI/CoinSpin/Coin_0" + std::to_string(frame)));
  spin.animationRenderer = icon;
  spin.speed = 0.8f;
  spin.disableend = false;
  return spin;
}

}  // namespace

// Builds the break page and gives its script every node that it writes to. The page's content is
// laid out once here; only the ball rows are made later, through the factory stored in
// EachBallScore. Hide comes last, when the canvas group and the other references are in place.
InningsBreakScript& BuildInningsBreak(Node& root, Orvane::UI::HUDScript& hud) {
  Node& page = theme::Page(root, "InningsBreak", "UI/Backgrounds/StadiumQuiet");
  auto& group = page.Add<CanvasGroup>();
  auto& script = page.Add<InningsBreakScript>();
  script.canvasGroup = group;
  script.hudScript = hud;
  Text& caption =
      theme::TextOn(theme::Place(page, "InningsBreakText", theme::Size{936, 100}, theme::At{0, 820}),
                    "Innings break", theme::style::GoldTitle);
  script.InningsBreakText = caption.node();
  // Both players on a plate of their own, clear of the floodlights behind.
  Node& players = theme::PlacedPanel(page, "Players", theme::Size{1032, 200}, theme::At{0, 640},
                                     theme::anchor::Centre, theme::PanelShade::Inset);
  Image& you = theme::Avatar(players, "PlayerIcon", 140);
  // The avatar image sits inside a parent node of its own, so it is the parent that is moved.
  // Moving the image alone would pull it out of that parent.
  you.node().Parent()->anchoredPosition = {-440, 0};
  script.playerIcon = you;
  script.playerName =
      theme::TextOn(theme::Place(players, "PlayerName", theme::Size{320, 64}, theme::At{-180, 0}), "",
                    theme::style::Bold.Aligned(TextAnchor::MiddleLeft));
  Image& them = theme::Avatar(players, "OpponentIcon", 140);
  them.node().Parent()->anchoredPosition = {440, 0};
  script.opponentIcon = them;
  script.opponentName =
      theme::TextOn(theme::Place(players, "OpponentName", theme::Size{320, 64}, theme::At{180, 0}), "",
                    theme::style::Bold.Aligned(TextAnchor::MiddleRight));
  // The columns are 480 wide and centred at -258 and 258, so their inner edges lie at -18 and 18,
  // with a gap of 36 between them.
  script.firstBatInningsContainer =
      ScoreColumn(page, "FirstInnings", -258, script.firstBatInningsName, script.firstBatInningsTotalScore);
  script.secondBatInningsContainer =
      ScoreColumn(page, "SecondInnings", 258, script.secondBatInningsName, script.secondBatInningsTotalScore);
  // Row is local to this source file, so the script gets it as a callable and can add rows without
  // knowing how they are laid out. The lambda captures nothing and therefore depends on no
  // object's lifetime.
  script.EachBallScore = [](Node& parent) -> ScoreCardItem& { return Row(parent); };
  Button& close = theme::SecondaryButton(page, "CloseScoreCard", "Close");
  // Both anchors sit at the bottom centre, so the 130 below is measured up from the page's lower
  // edge, whatever the page's height.
  close.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  close.node().anchoredPosition = {0, 130};
  close.OnClick(script, &InningsBreakScript::Hide);
  // The button starts hidden, and the script keeps its node in CloseBtn so that it can show it
  // when closing by hand is wanted.
  close.node().SetActive(false);
  script.CloseBtn = close.node();
  script.Hide();
  return script;
}

namespace {

// One player's side of the result: avatar, name, outcome, runs, coins and the marks of a win or a walk-out.
void ResultSide(Node& page, GameOverResultPanelScript& script, int side) {
  // Side 0 is the left half and fills the PlayerOne fields, any other value the right half and the
  // PlayerTwo fields. The layout is the same for both, so a change here moves both players' cards
  // together. The result code normally puts the local player on side 0.
  float x = side == 0 ? -258.f : 258.f;
  Node& card = theme::PlacedPanel(page, side == 0 ? "PlayerOneSide" : "PlayerTwoSide", theme::Size{480, 640},
                                  theme::At{x, 300}, theme::anchor::Centre, theme::PanelShade::Inset);
  Node& glow = theme::Place(card, "WinnerGlow", theme::Size{320, 320}, theme::At{0, 20}, theme::anchor::Top);
  theme::Decoration(glow, "UI/Glow", color::Gold);
  // The glow, the cup and the "Left the match" line are built hidden; the panel's script shows
  // them for the side they apply to.
  glow.SetActive(false);
  Node& holder =
      theme::Place(card, "AvatarHolder", theme::Size{220, 220}, theme::At{0, -40}, theme::anchor::Top);
  Image& avatar = theme::Avatar(holder, "Avatar", 220);
  avatar.node().Parent()->Stretch();
  Text& name = theme::TextOn(theme::Place(card, "Name", theme::Size{440, 64}, theme::At{0, 22}), "",
                             theme::style::Heading);
  Text& result = theme::TextOn(theme::Place(card, "Result", theme::Size{440, 56}, theme::At{0, -32}), "",
                               theme::style::GoldHeading);
  theme::TextOn(theme::Place(card, "ScoreLabel", theme::Size{440, 40}, theme::At{0, -82}), "Runs",
                theme::style::Muted);
  Text& score = theme::TextOn(theme::Place(card, "Score", theme::Size{440, 110}, theme::At{0, -150}), "",
                              theme::style::Heading.Sized(104));
  Node& win =
      theme::Place(card, "WinBadge", theme::Size{110, 110}, theme::At{-16, -16}, theme::anchor::TopRight);
  win.Add<Image>(theme::Sprite(win, "Tutorial/Win-LossScreen/W_Cup")).preserveAspect = true;
  win.SetActive(false);
  Text& coins = theme::TextOn(theme::Place(card, "Coins", theme::Size{200, 64}, theme::At{40, -262}), "",
                              theme::style::GoldHeading.Aligned(TextAnchor::MiddleLeft));
  // The coin icon is a child of the coins text, so it moves and hides with it. Its centre lies 140
  // left of the text's centre: the icon ends at -108 and the text box begins at -100.
  auto& spin = CoinSpin(
      theme::Decoration(theme::Place(coins.node(), "CoinIcon", theme::Size{64, 64}, theme::At{-140, 0}),
                        "UI/Icons/Coin", Color::White(), true));
  Text& left = theme::TextOn(theme::Place(card, "LeftText", theme::Size{440, 56}, theme::At{0, 170}),
                             "Left the match", theme::style::Bold.Coloured(color::Danger));
  left.node().SetActive(false);
  if (side == 0) {
    script.PlayerOne = name;
    script.PlayerOneImage = avatar;
    script.PlayerOneResult = result;
    script.PlayerOneScore = score;
    script.PlayerOneWinnerGlow = glow;
    script.PlayerOneLeftTxt = left;
    // Go by the side here, not by the field's name: IsOpponentWin holds the left card's cup, and
    // ResultDisplay shows it when the local player on the left wins. IsPlayerWin is the right
    // card's cup. Exchanging the two in one place only would put the cup on the loser's card.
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

// The latest ball: both cards and what came of it.
void LastBall(Node& page, GameOverResultPanelScript& script) {
  // The panel is 300 high around -190, so it spans -340 to -40. The players' cards end at -20
  // above it and the rewards begin at -375 below, so there is little room to grow.
  Node& last = theme::PlacedPanel(page, "LastBall", theme::Size{1032, 300}, theme::At{0, -190},
                                  theme::anchor::Centre, theme::PanelShade::Inset);
  theme::TextOn(theme::Place(last, "Label", theme::Size{240, 48}, theme::At{0, 118}), "Last ball",
                theme::style::Muted);
  auto& left = CardView(last, "LeftCard", 150);
  left.node().anchoredPosition = {-300, -10};
  auto& right = CardView(last, "RightCard", 150);
  right.node().anchoredPosition = {300, -10};
  // DisplayBestOutcome fills the two cards and the outcome after a ball. In a walkover before the
  // first ball, the script hides the cards and uses the outcome text for a sentence instead.
  script.leftCard = left;
  script.rightCard = right;
  script.outcomeText = theme::TextOn(theme::Place(last, "Outcome", theme::Size{300, 140}), "",
                                     theme::style::Heading.Sized(120).Coloured(color::Gold));
}

// The coins and stars of a quick match.
void Rewards(Node& page, GameOverResultPanelScript& script) {
  Node& rewards = theme::PlacedPanel(page, "RewardsPanel", theme::Size{1032, 130}, theme::At{0, -440});
  theme::TextOn(theme::Place(rewards, "Label", theme::Size{220, 56}, theme::At{-380, 0}), "Rewards",
                theme::style::Body.Coloured(color::Muted));
  // The amount has to be stored before the coin icon is built, because the icon is placed under
  // script.coinsAmount's node. The same goes for the stars and their icon.
  script.coinsAmount =
      theme::TextOn(theme::Place(rewards, "CoinsAmount", theme::Size{220, 80}, theme::At{-40, 0}), "",
                    theme::style::GoldHeading.Aligned(TextAnchor::MiddleLeft));
  script.CoinDecrementAnim = CoinSpin(theme::Decoration(
      theme::Place(script.coinsAmount->node(), "CoinIcon", theme::Size{72, 72}, theme::At{-150, 0}),
      "UI/Icons/Coin", Color::White(), true));
  script.starsAmount =
      theme::TextOn(theme::Place(rewards, "StarsAmount", theme::Size{200, 80}, theme::At{340, 0}), "",
                    theme::style::GoldHeading.Aligned(TextAnchor::MiddleLeft));
  theme::Decoration(
      theme::Place(script.starsAmount->node(), "StarIcon", theme::Size{72, 72}, theme::At{-150, 0}),
      "UI/Icons/Star", Color::White(), true);
  // The panel stays hidden unless QuickMatchRewards finds a quick match, so other match types
  // never show it empty.
  rewards.SetActive(false);
  script.RewardsPanel = rewards;
}

// The way back to the hub, the scorecard and the friend request.
void ResultButtons(Node& page, GameOverResultPanelScript& script) {
  // Lays the buttons out from the bottom edge upwards: the way back on the lowest line, the
  // scorecard and the friend request above it. The script keeps the scorecard's node and the
  // friend button because it hides them in some matches.
  Node& buttons =
      theme::Place(page, "Buttons", theme::Size{936, 300}, theme::At{0, 96}, theme::anchor::Bottom);
  Button& leave = theme::PrimaryButton(buttons, "Play_Btn", "Back to the hub");
  leave.node().SetAnchors({0, 0}, {1, 0});
  leave.node().pivot = {0.5f, 0};
  leave.node().sizeDelta = {0, theme::size::Button};
  // The string is the event name that Play_Btn sends to the analytics, not the scene to load. The
  // lambda refers to the script, so the script has to live as long as the button can be pressed;
  // both belong to the same page.
  leave.OnClick(script, [&script] { script.Play_Btn("match_back_to_hub"); });
  // The scorecard and the friend request share a row; the scorecard takes it all while the other is hidden.
  Node& extras = theme::Row(buttons, "Extras", theme::size::Gap, theme::size::Button);
  extras.SetAnchors({0, 0}, {1, 0});
  extras.pivot = {0.5f, 0};
  extras.sizeDelta = {0, theme::size::Button};
  // The row and the button below it both grow upwards from their lower edge, so this 156 must stay
  // larger than theme::size::Button or they overlap.
  extras.anchoredPosition = {0, 156};
  // The layout is dereferenced without a test, which relies on theme::Row having added a
  // HorizontalLayout to the node.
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
  Text& sent = theme::TextOn(
      theme::Place(page, "FriendRequestSent", theme::Size{936, 44}, theme::At{0, -535}),
      "Friend request sent", theme::style::Small.Coloured(color::Turf).Face(FontFace::BodyBold));
  script.FriendRequestSentMessage = sent.node();
}

}  // namespace

// Builds the result page in its parked position and connects the script to the HUD, from which it
// later reads who is shown on each side. The page's parts come from the helpers above, each of
// which writes its own fields on the script. The loading page, the settings and the slide handler
// are added by the scene builder afterwards.
GameOverResultPanelScript& BuildResult(Node& root, Orvane::UI::HUDScript& hud) {
  Node& page = theme::Page(root, "GameOverResultPanel");
  // ResultRoutine brings only x back to 0, by a slide or directly, so y has to be right from the
  // start.
  page.anchoredPosition = {1200, 0};
  auto& script = page.Add<GameOverResultPanelScript>();
  script.thisTransform = page;
  script.hudScript = hud;
  theme::TextOn(theme::Place(page, "Heading", theme::Size{936, 112}, theme::At{0, 820}), "Full time",
                theme::style::GoldTitle);
  script.winlossText = theme::TextOn(
      theme::Place(page, "WinLossText", theme::Size{936, 64}, theme::At{0, 720}), "", theme::style::Heading);
  for (int side = 0; side < 2; ++side) ResultSide(page, script, side);
  // Between the two avatars, clear of the names.
  Node& tie = theme::Place(page, "TieImage", theme::Size{140, 140}, theme::At{0, 500});
  tie.Add<Image>(theme::Sprite(tie, "Tutorial/Win-LossScreen/Draw_Icon")).preserveAspect = true;
  tie.SetActive(false);
  script.TieImage = tie;
  script.TieText = theme::TextOn(theme::Place(page, "TieText", theme::Size{400, 100}, theme::At{0, 170}), "",
                                 theme::style::GoldTitle);
  LastBall(page, script);
  Rewards(page, script);
  ResultButtons(page, script);
  // Active but off screen: it hears the outcome sentence during the match and slides in at the end.
  return script;
}

// Builds the banner that announces the match's outcome. Both components sit on the holder, which
// stays active, and only the panel below it is switched off; a component on the panel itself would
// be switched off with it. The images get no sprite here, and the script receives them to dress
// for the outcome.
Orvane::UI::GameOverStatusPanel& BuildBanner(Node& root) {
  Node& holder = theme::Fill(root, "GameOverStatus");
  auto& banner = holder.Add<Orvane::UI::GameOverStatusPanel>();
  auto& slides = holder.Add<foundation::GameStartTweenHandler>();
  // The panel waits 1600 above the centre, the place that the slide handler brings it in from.
  Node& panel = theme::Place(holder, "MatchResultPanel", theme::Size{1080, 900}, theme::At{0, 1600});
  auto& background = theme::Decoration(panel, {}, Color::White(), true);
  Node& bannerNode = theme::Place(panel, "Banner", theme::Size{900, 260}, theme::At{0, -160});
  auto& bannerImage = theme::Decoration(bannerNode, {}, Color::White(), true);
  banner.MatchResultTitle =
      theme::TextOn(theme::Place(bannerNode, "Title", theme::Size{760, 150}, theme::At{0, 14}), "",
                    theme::style::Heading.Sized(128).Coloured(color::Ground));
  Node& icon = theme::Place(panel, "Icon", theme::Size{300, 300}, theme::At{0, 150});
  // The cup or the draw mark grows in as the banner arrives.
  auto& grow = icon.Add<foundation::GameOverAnimations>();
  // The animation scales the node that it sits on, from 0.3 to full size in 0.6 seconds. The third
  // component stays 1 because only the flat picture grows.
  grow.main = icon;
  grow.startScale = {0.3f, 0.3f, 1};
  grow.endScale = {1, 1, 1};
  grow.animationTime = 0.6f;
  auto& iconImage = theme::Decoration(icon, {}, Color::White(), true);
  banner.MatchResultBackground = background;
  banner.MatchResultBanner = bannerImage;
  banner.MatchResultIcon = iconImage;
  banner.MatchResultPanel = panel;
  banner.gameStartTweenHandler = slides;
  panel.SetActive(false);
  return banner;
}

// Builds the loading page, which the deck, the matchmaking panel and the result panel share. It is
// finished and filled before it is switched off at the end, so whoever needs it only has to
// activate it.
LoadingPanelUIManager& BuildLoading(Node& root) {
  Node& page = theme::Page(root, "LoadingPanel");
  auto& loading = page.Add<LoadingPanelUIManager>();
  theme::TextOn(theme::Place(page, "Heading", theme::Size{936, 160}, theme::At{0, 640}), "Pitchfall",
                theme::style::Heading.Sized(168).Coloured(color::Gold));
  auto& left = CardView(page, "LeftCard", 300);
  left.node().anchoredPosition = {-200, 160};
  auto& right = CardView(page, "RightCard", 300);
  right.node().anchoredPosition = {200, 160};
  loading.leftCard = left;
  loading.rightCard = right;
  Text& hint = theme::TextOn(theme::Place(page, "HintText", theme::Size{936, 160}, theme::At{0, -200}), "",
                             theme::style::Bold);
  // Hints may carry inline markup and be longer than a line, hence rich text and wrapping.
  hint.richText = true;
  hint.wrap = true;
  loading.hintText = hint;
  Node& bar =
      theme::Place(page, "LoadingBar", theme::Size{936, 48}, theme::At{0, 300}, theme::anchor::Bottom);
  auto& track = bar.Add<Image>(theme::Sprite(bar, "UI/Pill"));
  track.type = Image::Type::Sliced;
  Node& fill = theme::Fill(bar, "Fill");
  auto& fillImage = fill.Add<Image>();
  fillImage.color = color::Action;
  // The bar grows by its fill amount and not by its width: at 0.25, a quarter of the 936 is drawn,
  // which is 234. It starts at 0 so that no progress shows before loading begins.
  fillImage.type = Image::Type::Filled;
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  fillImage.fillAmount = 0;
  loading.loadingBar = fillImage;
  loading.loadingBarText =
      theme::TextOn(theme::Place(page, "LoadingBarText", theme::Size{600, 56}, theme::At{0, -540}), "",
                    theme::style::Body.Coloured(color::Muted));
  // Without an asset service the card list stays unset, and the page is still built.
  if (auto* assets = root.GetRuntime().Service<engine::Assets>())
    loading.cardItemslist = foundation::CardItemsSO::Load(*assets);
  page.SetActive(false);
  return loading;
}

}  // namespace Tessaro::Pitchfall::screen
