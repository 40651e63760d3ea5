/*
 * Builds two ready-wired widgets out of theme pieces and hands back the component that drives
 * each. The calendar popup gets a month and year row, the weekday letters and one day cell; its
 * controller is given that cell, the step between cells and a template for making more, as the
 * grid has no layout component of its own. The copy pill passes its button's click to the copy
 * component, which is given the label to work with.
 */
#include "foundation/widgets/widget_screens.h"

#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/calendar_controller.h"
#include "foundation/widgets/copy_to_clipboard.h"

namespace foundation {

using engine::Node;
namespace ui = engine::ui;

namespace {

// Four units less than the step both ways, which is the gap between neighbouring days.
constexpr engine::Vec2 kCell{120, 116};
constexpr engine::Vec2 kStep{124, 120};
constexpr float kWidth = 984;  // the screen less a margin each side: seven touch-sized days fit

// A one-line text filling its node.
ui::Text& CentredText(Node& node, std::string_view text, float size, engine::Color colour,
                      engine::FontFace face = engine::FontFace::BodyBold) {
  return theme::TextOn(node, text, theme::style::Body.Sized(size).Coloured(colour).Face(face));
}

// One day: a round button with its number.
Node& DayCell(Node& parent) {
  Node& item = parent.AddChild("Item");
  // Anchored to the parent's top-left corner, so x counts from the left edge and y is negative
  // going down.
  item.SetAnchors({0, 1}, {0, 1});
  item.SetSize(kCell);
  auto& dot = item.Add<ui::Image>();
  theme::SetSprite(dot, "UI/Dot");
  dot.color = engine::Color{1, 1, 1, 0.08f};
  dot.preserveAspect = true;
  auto& button = item.Add<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(dot);
  auto& day = item.Add<CalendarDateItem>();
  button.OnClick(day, &CalendarDateItem::OnDateItemClick);
  Node& label = item.AddChild("Day");
  label.Stretch();
  CentredText(label, "", theme::size::Body, theme::color::Text);
  return item;
}

}  // namespace

CalendarController& BuildCalendarPicker(Node& parent) {
  theme::PopupParts popup = theme::Popup(parent, "CalendarPanel", "Pick a date", kWidth);
  auto& calendar = popup.root->Add<CalendarController>();
  calendar._calendarPanel = *popup.root;
  // The grid below is sized from the same step, so the two must change together.
  calendar.cellStep = kStep;

  Node& months = theme::Row(*popup.content, "MonthRow");
  theme::IconButton(months, "MonthPrev", "Back").OnClick(calendar, &CalendarController::MonthPrev);
  Node& month = months.AddChild("Month");
  month.Add<ui::LayoutElement>().preferredWidth = 240;
  calendar._monthNumText =
      CentredText(month, "", theme::size::Heading, theme::color::Gold, engine::FontFace::Display);
  Node& year = months.AddChild("Year");
  year.Add<ui::LayoutElement>().preferredWidth = 240;
  calendar._yearNumText =
      CentredText(year, "", theme::size::Heading, theme::color::Text, engine::FontFace::Display);
  auto& next = theme::IconButton(months, "MonthNext", "Back");
  next.node().localScale = {-1, 1, 1};  // the back arrow, pointing forward
  next.OnClick(calendar, &CalendarController::MonthNext);

  Node& weekdays = theme::Row(*popup.content, "Weekdays", 0, 56);
  for (const char* d : {"S", "M", "T", "W", "T", "F", "S"}) {
    Node& w = weekdays.AddChild(d);
    CentredText(w, d, theme::size::Small, theme::color::Muted);
  }

  Node& grid = popup.content->AddChild("Grid");
  // Six rows, because a 31-day month that starts in the last weekday column needs 6 + 31 = 37
  // places and five rows hold only 35.
  grid.Add<ui::LayoutElement>().preferredHeight = kStep.y * 6;
  grid.SetSize({kStep.x * 7, kStep.y * 6});
  Node& first = DayCell(grid);
  // The first cell sits at the grid's top-left corner; the controller lays the others out from it.
  float inset = (kWidth - 96 - kStep.x * 7) / 2;
  // The inset is (984 - 96 - 868) / 2 = 10, so the cell goes to x = 10 + 62 = 72 and y = -60. A
  // step wider than 126 would make the inset negative.
  first.anchoredPosition = {inset + kStep.x / 2, -kStep.y / 2};
  first.name = "Item1";
  calendar._item = first;
  // The same builder as the first cell's, so cells made later match it, click handler included.
  calendar.itemTemplate = [](Node& p) -> Node& { return DayCell(p); };
  // Closing hides the panel and doesn't destroy it, so the returned controller can be shown again.
  popup.close->OnClick(*popup.root, [panel = engine::Ref<Node>(*popup.root)] { theme::Hide(panel); });
  return calendar;
}

CopyToClipboard& BuildCopyableText(Node& parent, std::string name, std::string_view text) {
  Node& pill = parent.AddChild(std::move(name));
  pill.Add<ui::LayoutElement>().preferredHeight = theme::size::Touch;
  pill.SetSize({600, theme::size::Touch});
  auto& bg = pill.Add<ui::Image>();
  theme::SetSprite(bg, "UI/Pill");
  bg.type = ui::Image::Type::Sliced;
  // The button takes the tap (with its sound and pressed look) and hands it to the copy.
  auto& button = pill.Add<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(bg);
  auto& copy = pill.Add<CopyToClipboard>();
  button.OnClick(copy, &CopyToClipboard::Copy);
  Node& label = pill.AddChild("Text");
  label.Stretch();
  // The label is 160 narrower than the pill and moved 40 to the left: 40 units stay free on the
  // left and 120 on the right, where the icon covers 32 to 96 from the edge.
  label.sizeDelta = {-160, 0};
  label.anchoredPosition = {-40, 0};
  auto& t = CentredText(label, text, theme::size::Body, theme::color::Text);
  t.alignment = ui::TextAnchor::MiddleLeft;
  t.overflow = ui::TextOverflow::Ellipsis;
  copy.text = t;
  auto& icon = theme::Icon(pill, "CopyIcon", "Copy", 64);
  icon.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  icon.node().anchoredPosition = {-64, 0};
  return copy;
}

}  // namespace foundation
