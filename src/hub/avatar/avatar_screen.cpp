#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/screens.h"

namespace hub {

using namespace engine;

namespace {

// One avatar cell: the picture, the selection ring, and the lock over a dimmed copy.
Node& AvatarCell(Node& parent) {
  Node& cell = parent.AddChild("AvatarItem");
  cell.SetSize({216, 216});
  auto& hit = cell.Add<ui::Image>();
  hit.sprite = theme::Sprite(cell, "UI/Card");
  hit.type = ui::Image::Type::Sliced;
  auto& item = cell.Add<AvatarItemScript>();
  item.AvatarItem = cell;
  auto& button = cell.Add<ui::Button>();
  button.targetGraphic = Ref<ui::Graphic>(hit);
  button.OnClick(item, &AvatarItemScript::HandleClick);
  // The selection: a gold frame around the picture and a check badge in its corner.
  Node& selected = cell.AddChild("Selected");
  selected.Stretch();
  selected.sizeDelta = {12, 12};
  auto& ring = selected.Add<ui::Image>(theme::color::Gold);
  ring.sprite = theme::Sprite(cell, "UI/Outline");
  ring.type = ui::Image::Type::Sliced;
  ring.raycastTarget = false;
  selected.SetActive(false);
  item.Selected = selected;
  Node& picture = cell.AddChild("DP");
  picture.Stretch();
  picture.sizeDelta = {-28, -28};
  auto& dp = picture.Add<ui::Image>();
  dp.preserveAspect = true;
  dp.raycastTarget = false;
  item.DP = dp;
  Node& lock = cell.AddChild("LockPanel");
  lock.Stretch();
  auto& dim = lock.Add<ui::Image>(Color{0.02f, 0.05f, 0.12f, 0.62f});
  dim.raycastTarget = false;
  Node& lockPicture = lock.AddChild("LockDP");
  lockPicture.Stretch();
  lockPicture.sizeDelta = {-28, -28};
  auto& lockDp = lockPicture.Add<ui::Image>(Color{1, 1, 1, 0.25f});
  lockDp.preserveAspect = true;
  lockDp.raycastTarget = false;
  item.LockDP = lockDp;
  Node& lockIcon = lock.AddChild("Lock");
  lockIcon.SetSize({88, 88});
  auto& glyph = lockIcon.Add<ui::Image>();
  glyph.sprite = theme::Sprite(cell, "UI/Icons/Lock");
  glyph.preserveAspect = true;
  glyph.raycastTarget = false;
  lock.SetActive(false);
  item.LockPanel = lock;
  Node& badge = selected.AddChild("Check");
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetSize({64, 64});
  badge.anchoredPosition = {-20, -20};
  auto& badgeBg = badge.Add<ui::Image>(theme::color::Turf);
  badgeBg.sprite = theme::Sprite(cell, "UI/Dot");
  badgeBg.raycastTarget = false;
  Node& tick = badge.AddChild("Tick");
  tick.Stretch();
  tick.sizeDelta = {-20, -20};
  auto& tickImage = tick.Add<ui::Image>();
  tickImage.sprite = theme::Sprite(cell, "UI/Icons/Check");
  tickImage.preserveAspect = true;
  tickImage.raycastTarget = false;
  // Drawn over the picture.
  selected.SetAsLastSibling();
  return cell;
}

}  // namespace

AvatarManagerScript& BuildAvatarScreen(Node& parent) {
  Node& page = theme::Page(parent, "AvatarPanel");
  auto& picker = page.Add<AvatarManagerScript>();
  theme::PageHeader(page, "Choose your avatar", "ClosePanel", picker, &AvatarManagerScript::ClosePanel);

  Node& current = page.AddChild("Current");
  current.SetAnchors({0.5f, 1}, {0.5f, 1});
  current.SetSize({260, 260});
  current.anchoredPosition = {0, -350};
  picker.SelectedImg = theme::Avatar(current, "SelectedImg", 240);
  picker.SelectedImg->node().Parent()->Stretch();

  Node& area = page.AddChild("AvatarList");
  area.SetAnchors({0, 0}, {1, 1});
  area.sizeDelta = {-2 * theme::size::Margin, -(500 + 280)};
  area.anchoredPosition = {0, -110};
  Node& list = area.AddChild("Avatars");
  list.Stretch();
  list.Add<ui::HitArea>();
  list.Add<ui::RectMask>();
  Node& content = list.AddChild("Content");
  content.SetAnchors({0, 1}, {1, 1});
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 0};
  auto& grid = content.Add<ui::GridLayout>();
  grid.cellSize = {216, 216};
  grid.spacing = {24, 24};
  grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid.constraintCount = 4;
  grid.childAlignment = ui::TextAnchor::UpperCenter;
  grid.padding = {0, 0, 12, 48};
  auto& fit = content.Add<ui::ContentSizeFitter>();
  fit.verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  auto& scroll = list.Add<ui::ScrollRect>();
  scroll.content = Ref<Node>(content);
  scroll.movementType = ui::ScrollRect::Movement::Clamped;
  auto& avatars = content.Add<AvatarScrollScript>();
  for (int i = 1; i <= 12; ++i) avatars.ProfileImageList.push_back("Profile" + std::to_string(i) + "_SQ");
  Node& poolNode = page.AddChild("AvatarPool");
  poolNode.SetActive(false);
  auto& pool = poolNode.Add<AvatarSimpleObjectPool>();
  pool.rowTemplate = [](Node& under) -> Node& { return AvatarCell(under); };
  avatars.pool = pool;
  picker.AvatarScroll = avatars;

  Node& footer = page.AddChild("Footer");
  footer.SetAnchors({0.5f, 0}, {0.5f, 0});
  footer.SetSize({600, theme::size::Button});
  footer.anchoredPosition = {0, 120};
  auto& done = theme::PrimaryButton(footer, "Done", "Done");
  done.node().Stretch();
  done.OnClick(picker, &AvatarManagerScript::ClosePanel);
  page.SetActive(false);
  return picker;
}

}  // namespace hub
