#include "hub/rewards/rewards_screen.h"

#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/rewards/daily_reward_item_script.h"
#include "hub/rewards/daily_rewards_manager.h"

namespace hub {

using namespace engine;

namespace {

constexpr Vec2 kCell{228, 264};

ui::Text& CellText(Node& parent, std::string name, Vec2 at, float fontSize, Color color) {
  Node& node = parent.AddChild(std::move(name));
  node.SetAnchors({0, 1}, {1, 1});
  node.pivot = {0.5f, 1};
  node.sizeDelta = {-24, fontSize * 1.4f};
  node.anchoredPosition = at;
  auto& t = node.Add<ui::Text>("");
  t.fontSize = fontSize;
  t.face = FontFace::BodyBold;
  t.color = color;
  t.overflow = ui::TextOverflow::Shrink;
  t.wrap = false;
  t.raycastTarget = false;
  return t;
}

DailyRewardItemScript& DayCell(Node& parent, int day) {
  Node& cell = parent.AddChild("Day" + std::to_string(day));
  cell.SetSize(kCell);
  auto& script = cell.Add<DailyRewardItemScript>();
  script.serialNo = day;
  auto& bg = cell.Add<ui::Image>();
  theme::SetSprite(bg, "DailyRewards/Future");
  bg.raycastTarget = false;
  script.backGroundImage = Ref<ui::Image>(bg);
  script.background = Ref<ui::Image>(bg);
  script.header = Ref<ui::Text>(CellText(cell, "header", {0, -16}, theme::size::Small, theme::color::Text));
  Node& icon = cell.AddChild("rewardTypeImage");
  icon.SetSize({96, 96});
  icon.anchoredPosition = {0, 4};
  auto& iconImage = icon.Add<ui::Image>();
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  script.rewardTypeImage = Ref<ui::Image>(iconImage);
  script.chips = Ref<ui::Image>(iconImage);
  script.rewardAmount =
      Ref<ui::Text>(CellText(cell, "rewardAmount", {0, -196}, theme::size::Body, theme::color::Gold));
  Node& check = cell.AddChild("checkMark");
  check.SetAnchors({1, 1}, {1, 1});
  check.SetSize({64, 64});
  check.anchoredPosition = {-36, -36};
  auto& checkImage = check.Add<ui::Image>(theme::color::Turf);
  theme::SetSprite(checkImage, "UI/Icons/Check");
  checkImage.raycastTarget = false;
  check.SetActive(false);
  script.checkMark = Ref<Node>(check);
  Node& blocked = cell.AddChild("blockedImage");
  blocked.Stretch();
  blocked.sizeDelta = {-12, -12};
  blocked.anchoredPosition = {0, 2};
  blocked.Add<ui::Image>(Color{0, 0, 0, 0.35f}).raycastTarget = false;
  script.blockedImage = Ref<Node>(blocked);
  Node& current = cell.AddChild("CurrentGo");
  current.SetAnchors({0.5f, 0}, {0.5f, 0});
  current.SetSize({180, 44});
  current.anchoredPosition = {0, 40};
  auto& pill = current.Add<ui::Image>(theme::color::Ground);
  theme::SetSprite(pill, "UI/Pill");
  pill.type = ui::Image::Type::Sliced;
  pill.raycastTarget = false;
  auto& today = CellText(current, "Today", {0, -4}, theme::size::Small, theme::color::Gold);
  today.text = "TODAY";
  current.SetActive(false);
  script.CurrentGo = Ref<Node>(current);
  script.glow = Ref<Node>(current);
  return script;
}

}  // namespace

DailyRewardsManager& BuildDailyRewardsScreen(Node& parent, int days) {
  // The calendar's controller is always active: it hears the sign-in and the end of the data load.
  Node& holder = parent.AddChild("DailyRewards");
  holder.Stretch();
  Node& page = theme::Page(holder, "DailyRewardsScreen");
  auto& rewards = holder.Add<DailyRewardsManager>();
  rewards.panel = Ref<Node>(page);
  theme::PageHeader(page, "DAILY REWARDS", "CloseDailyRewards", rewards, &DailyRewardsManager::Close);

  // Today's reward and the claim.
  Node& today = theme::Panel(page, "RewardPanel", {984, 300});
  today.SetAnchors({0.5f, 1}, {0.5f, 1});
  today.pivot = {0.5f, 1};
  today.anchoredPosition = {0, -216};
  Node& icon = today.AddChild("rewardIcon");
  icon.SetAnchors({0, 0.5f}, {0, 0.5f});
  icon.SetSize({168, 168});
  icon.anchoredPosition = {140, 0};
  auto& iconImage = icon.Add<ui::Image>();
  theme::SetSprite(iconImage, "UI/Icons/Coin");
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  rewards.rewardIcon = Ref<ui::Image>(iconImage);
  Node& words = today.AddChild("Words");
  words.SetAnchors({0, 0.5f}, {0, 0.5f});
  words.pivot = {0, 0.5f};
  words.SetSize({340, 200});
  words.anchoredPosition = {250, 0};
  auto& amount = theme::Label(words, "rewardAmountText", "0", theme::size::Title, theme::color::Gold);
  amount.face = FontFace::Display;
  amount.alignment = ui::TextAnchor::MiddleLeft;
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
  claim.node().pivot = {1, 0.5f};
  claim.node().SetSize({320, theme::size::Button});
  claim.node().anchoredPosition = {-40, 0};
  claim.node().SetActive(false);
  rewards.ClaimBtn = Ref<ui::Button>(claim);
  Node& confetti = today.AddChild("ConfettiEffect");
  confetti.Stretch();
  auto& glow = confetti.Add<ui::Image>();
  theme::SetSprite(glow, "UI/Glow");
  glow.color = Color{1, 0.85f, 0.4f, 0.35f};
  glow.raycastTarget = false;
  confetti.SetAsFirstSibling();
  confetti.SetActive(false);
  rewards.ConfettiEffect = Ref<Node>(confetti);

  Node& area = page.AddChild("Calendar");
  area.Stretch();
  area.sizeDelta = {-96, -(216 + 300 + 24 + 48)};
  area.anchoredPosition = {0, -(216 + 300 + 24 - 48) / 2.f};
  Node& grid = theme::ScrollGrid(area, "Days", kCell, 4, 24);
  for (int day = 1; day <= days; ++day) rewards.DailyRewardItems.emplace_back(DayCell(grid, day));

  page.SetActive(false);
  return rewards;
}

}  // namespace hub
