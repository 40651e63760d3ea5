/*
 * The nodes of the daily-reward page are built here and handed to the scripts that drive them.
 * BuildDailyRewardsScreen puts DailyRewardsManager on an outer holder and the visible page beneath
 * it, then adds today's panel and a grid of day cells. DayCell and BuildToday store each widget in
 * the script fields, which are how the scripts reach them later. Parts that depend on the claim
 * status start hidden until a reply shows them.
 */
#include "hub/rewards/rewards_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/rewards/daily_reward_item_script.h"
#include "hub/rewards/daily_rewards_manager.h"

namespace hub {

using namespace engine;

namespace {

// Four cells of 228 with three gaps of 24 make 984, the width of today's panel, so the grid and
// the panel line up. Change one and the other has to follow.
constexpr Vec2 kCell{228, 264};
// Today's reward, under the page's header, and the calendar below it.
constexpr float kTodayTop = 216;
constexpr Vec2 kToday{984, 300};

// A line of a day's cell, hanging `at` from the top of `parent`.
ui::Text& CellText(Node& parent, std::string name, Vec2 at, float fontSize, Color color) {
  Node& node = parent.AddChild(std::move(name));
  // The anchors span the parent's top edge, so the width follows the parent and only the height is
  // fixed.
  node.SetAnchors({0, 1}, {1, 1});
  node.pivot = {0.5f, 1};
  // The width is relative to the parent: in a cell 228 wide the line is 204, leaving 12 at each
  // side. The height is 1.4 times the font size, so size 30 gives 42.
  node.sizeDelta = {-24, fontSize * 1.4f};
  // The pivot is at the top and y points up, so {0, -184} puts the line's top edge 184 below the
  // parent's.
  node.anchoredPosition = at;
  return theme::TextOn(node, "", theme::style::Bold.Sized(fontSize).Coloured(color));
}

DailyRewardItemScript& DayCell(Node& parent, int day) {
  Node& cell = parent.AddChild("Day" + std::to_string(day));
  cell.SetSize(kCell);
  auto& script = cell.Add<DailyRewardItemScript>();
  // The number links the cell to its reward and to the day in the platform's replies.
  script.serialNo = day;
  auto& bg = theme::Decoration(cell, "DailyRewards/Future");
  // One image serves both fields: SetupUI swaps its picture through backGroundImage, and Claimed
  // tints it through background.
  script.backGroundImage = Ref<ui::Image>(bg);
  script.background = Ref<ui::Image>(bg);
  script.header = Ref<ui::Text>(CellText(cell, "header", {0, -16}, theme::size::Small, theme::color::Text));
  auto& icon = theme::Decoration(theme::Place(cell, "rewardTypeImage", theme::Size{96, 96}, theme::At{0, 4}),
                                 {}, Color::White(), true);
  script.rewardTypeImage = Ref<ui::Image>(icon);
  // The reward icon is also the image that Claimed greys out as chips.
  script.chips = Ref<ui::Image>(icon);
  script.rewardAmount =
      Ref<ui::Text>(CellText(cell, "rewardAmount", {0, -184}, theme::size::Body, theme::color::Gold));
  Node& check =
      theme::Place(cell, "checkMark", theme::Size{64, 64}, theme::At{-4, -4}, theme::anchor::TopRight);
  theme::Decoration(check, "UI/Icons/Check", theme::color::Turf);
  check.SetActive(false);
  script.checkMark = Ref<Node>(check);
  // The veil of a day not yet open takes the tile's own rounded shape.
  Node& blocked = theme::Fill(cell, "blockedImage");
  theme::Decoration(blocked, "DailyRewards/Future", Color{0, 0, 0, 0.35f});
  // The veil is left active, unlike the tick and the badge, so a cell looks locked until a status
  // reply calls SetupUI.
  script.blockedImage = Ref<Node>(blocked);
  // Today's badge sits on the tile's lower edge, clear of the amount.
  Node& current =
      theme::Place(cell, "CurrentGo", theme::Size{180, 44}, theme::At{0, -14}, theme::anchor::Bottom);
  theme::Decoration(current, "UI/Pill", theme::color::Ground);
  // "Today" is the node's name; the visible word is set separately, because CellText creates the
  // text empty.
  CellText(current, "Today", {0, -4}, theme::size::Small, theme::color::Gold).text = "TODAY";
  current.SetActive(false);
  script.CurrentGo = Ref<Node>(current);
  // The badge doubles as the glow, so Claimed hides it when it hides the glow.
  script.glow = Ref<Node>(current);
  return script;
}

// Today's reward and the claim.
void BuildToday(Node& page, DailyRewardsManager& rewards) {
  Node& today = theme::PlacedPanel(page, "RewardPanel", theme::Size{kToday}, theme::At{0, -kTodayTop},
                                   theme::anchor::Top);
  Node& icon =
      theme::Place(today, "rewardIcon", theme::Size{168, 168}, theme::At{56, 0}, theme::anchor::Left);
  rewards.rewardIcon = theme::Decoration(icon, "UI/Icons/Coin", Color::White(), true);
  Node& words = theme::Place(today, "Words", theme::Size{340, 200}, theme::At{250, 0}, theme::anchor::Left);
  auto& amount = theme::Label(words, "rewardAmountText", "0", theme::size::Title, theme::color::Gold);
  amount.face = FontFace::Display;
  amount.alignment = ui::TextAnchor::MiddleLeft;
  // The amount takes the upper half of the words box and the type below takes the lower half. A
  // zero sizeDelta makes each fill its half exactly, 100 of the 200 height.
  amount.node().SetAnchors({0, 0.5f}, {1, 1});
  amount.node().sizeDelta = {0, 0};
  rewards.rewardAmountText = Ref<ui::Text>(amount);
  auto& type = theme::Label(words, "rewardTypeText", "Coins", theme::size::Body, theme::color::Muted);
  type.alignment = ui::TextAnchor::MiddleLeft;
  type.node().SetAnchors({0, 0}, {1, 0.5f});
  type.node().sizeDelta = {0, 0};
  rewards.rewardTypeText = Ref<ui::Text>(type);
  auto& claim = theme::PrimaryButton(today, "ClaimDailyReward", "Claim");
  claim.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  // Pivot and anchor are both at the middle of the right edge, so the -40 below leaves a margin of
  // 40 on the right whatever the button's width.
  claim.node().pivot = {1, 0.5f};
  claim.node().SetSize({320, theme::size::Button});
  claim.node().anchoredPosition = {-40, 0};
  // The button stays hidden until the status reply reports a reward, so an early tap cannot send a
  // claim.
  claim.node().SetActive(false);
  rewards.ClaimBtn = Ref<ui::Button>(claim);
  Node& confetti = theme::Fill(today, "ConfettiEffect");
  theme::Decoration(confetti, "UI/Glow", Color{1, 0.85f, 0.4f, 0.35f});
  // Later siblings draw on top, and the glow is added last; moving it to the front of the list
  // puts it behind the icon, the words and the button.
  confetti.SetAsFirstSibling();
  confetti.SetActive(false);
  rewards.ConfettiEffect = Ref<Node>(confetti);
}

}  // namespace

DailyRewardsManager& BuildDailyRewardsScreen(Node& parent, int days) {
  // The calendar's controller is always active: it hears the sign-in and the end of the data load.
  Node& holder = theme::Fill(parent, "DailyRewards");
  Node& page = theme::Page(holder, "DailyRewardsScreen");
  // The manager sits on the holder, not the page, so hiding the page in Close leaves it enabled
  // with its listeners in place.
  auto& rewards = holder.Add<DailyRewardsManager>();
  rewards.panel = Ref<Node>(page);
  theme::PageHeader(page, "DAILY REWARDS", "CloseDailyRewards", rewards, &DailyRewardsManager::Close);
  BuildToday(page, rewards);

  // The calendar starts below today's panel: 216 + 300 = 516 from the top, plus the gap.
  Node& area = theme::Fill(page, "Calendar", theme::PageInsets(kTodayTop + kToday.y + theme::size::Gap));
  Node& grid = theme::ScrollGrid(area, "Days", kCell, 4, 24);
  // Days count from 1 to match serial_no; the default 28 days fill seven rows of four.
  for (int day = 1; day <= days; ++day) rewards.DailyRewardItems.emplace_back(DayCell(grid, day));

  // Only the page is hidden, after all its parts are built; Open shows it again through
  // rewards.panel.
  page.SetActive(false);
  return rewards;
}

}  // namespace hub
