/*
 * Builds the avatar picker page, wires it to its scripts and leaves it hidden. The page has a
 * header, the current picture, a scrolling grid and a Done button, and both the header's button
 * and Done close it through the manager. The grid starts empty: its script takes cells from a
 * pool, and the pool makes them with AvatarCell.
 */
#include "foundation/theme/kit.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/screens.h"

namespace hub {

using namespace engine;

namespace {

constexpr Vec2 kCell{216, 216};
// The picture inside its cell's frame.
constexpr theme::Insets kPictureInsets = theme::Insets::All(14);

// One avatar cell: the picture, the selection ring, and the lock over a dimmed copy.
Node& AvatarCell(Node& parent) {
  Node& cell = parent.AddChild("AvatarItem");
  cell.SetSize(kCell);
  auto& hit = cell.Add<ui::Image>();
  hit.sprite = theme::Sprite(cell, "UI/Card");
  hit.type = ui::Image::Type::Sliced;
  auto& item = cell.Add<AvatarItemScript>();
  item.AvatarItem = cell;
  auto& button = cell.Add<ui::Button>();
  button.targetGraphic = Ref<ui::Graphic>(hit);
  button.OnClick(item, &AvatarItemScript::HandleClick);
  // The selection: a gold frame around the picture and a check badge in its corner.
  Node& selected = theme::Fill(cell, "Selected", theme::Insets::All(-6));
  // The negative inset puts the ring 6 units outside the cell on each side. With 24 between cells,
  // the rings of two neighbours would still be 12 apart.
  theme::Decoration(selected, "UI/Outline", theme::color::Gold);
  selected.SetActive(false);
  item.Selected = selected;
  item.DP = theme::Decoration(theme::Fill(cell, "DP", kPictureInsets), {}, Color::White(), true);
  Node& lock = theme::Fill(cell, "LockPanel");
  theme::Decoration(lock, {}, Color{0.02f, 0.05f, 0.12f, 0.62f});
  // Setup gives this image the same sprite as DP; at a quarter opacity over the dark layer it
  // reads as a dimmed copy.
  item.LockDP =
      theme::Decoration(theme::Fill(lock, "LockDP", kPictureInsets), {}, Color{1, 1, 1, 0.25f}, true);
  theme::Decoration(theme::Place(lock, "Lock", theme::Size{88, 88}), "UI/Icons/Lock", Color::White(), true);
  // Starts hidden to agree with isLocked, which starts false.
  lock.SetActive(false);
  item.LockPanel = lock;
  Node& badge =
      theme::Place(selected, "Check", theme::Size{64, 64}, theme::At{12, 12}, theme::anchor::TopRight);
  theme::Decoration(badge, "UI/Dot", theme::color::Turf);
  theme::Decoration(theme::Fill(badge, "Tick", theme::Insets::All(10)), "UI/Icons/Check", Color::White(),
                    true);
  // Drawn over the picture.
  selected.SetAsLastSibling();
  return cell;
}

}  // namespace

AvatarManagerScript& BuildAvatarScreen(Node& parent) {
  Node& page = theme::Page(parent, "AvatarPanel");
  auto& picker = page.Add<AvatarManagerScript>();
  theme::PageHeader(page, "Choose your avatar", "ClosePanel", picker, &AvatarManagerScript::ClosePanel);

  Node& current =
      theme::Place(page, "Current", theme::Size{260, 260}, theme::At{0, -220}, theme::anchor::Top);
  picker.SelectedImg = theme::Avatar(current, "SelectedImg", 240);
  picker.SelectedImg->node().Parent()->Stretch();

  // Leaves the top 500 units to the header and current picture, and the bottom 280 to the Done
  // button.
  Node& area = theme::Fill(page, "AvatarList", theme::PageInsets(500, 280));
  Node& list = theme::Fill(area, "Avatars");
  list.Add<ui::HitArea>();
  // Clips the rows that scroll out of the area.
  list.Add<ui::RectMask>();
  Node& content = list.AddChild("Content");
  // Anchored across the top with the pivot on the top edge, so the content grows downwards as rows
  // are added and the first row stays in place.
  content.SetAnchors({0, 1}, {1, 1});
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 0};
  auto& grid = content.Add<ui::GridLayout>();
  grid.cellSize = kCell;
  grid.spacing = {24, 24};
  grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
  // Four columns take 4 * 216 + 3 * 24 = 936 units, so larger cells or gaps need a check against
  // the page width.
  grid.constraintCount = 4;
  grid.childAlignment = ui::TextAnchor::UpperCenter;
  // The 12 units above the first row keep its selection ring, which stands out by 6, inside the
  // mask.
  grid.padding = {0, 0, 12, 48};
  auto& fit = content.Add<ui::ContentSizeFitter>();
  // The height follows the number of rows, which gives the scroll its range.
  fit.verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  auto& scroll = list.Add<ui::ScrollRect>();
  scroll.content = Ref<Node>(content);
  scroll.movementType = ui::ScrollRect::Movement::Clamped;
  auto& avatars = content.Add<AvatarScrollScript>();
  // Makes "Profile1_SQ" to "Profile12_SQ"; the first is also the manager's default avatar.
  for (int i = 1; i <= 12; ++i) avatars.ProfileImageList.push_back("Profile" + std::to_string(i) + "_SQ");
  Node& poolNode = page.AddChild("AvatarPool");
  // Inactive, so that cells kept under it are not drawn.
  poolNode.SetActive(false);
  auto& pool = poolNode.Add<AvatarSimpleObjectPool>();
  pool.rowTemplate = [](Node& under) -> Node& { return AvatarCell(under); };
  avatars.pool = pool;
  picker.AvatarScroll = avatars;

  Node& footer = theme::Place(page, "Footer", theme::Size{600, theme::size::Button}, theme::At{0, 54},
                              theme::anchor::Bottom);
  auto& done = theme::PrimaryButton(footer, "Done", "Done");
  done.node().Stretch();
  done.OnClick(picker, &AvatarManagerScript::ClosePanel);
  // Hidden only once everything is wired; ShowPanel makes it active.
  page.SetActive(false);
  return picker;
}

}  // namespace hub
