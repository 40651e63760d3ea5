#include "foundation/widgets/calendar_controller.h"

#include <string>
#include "foundation/theme/kit.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace foundation {

namespace ch = std::chrono;

namespace {

ch::year_month_day Today() { return ch::year_month_day{ch::floor<ch::days>(ch::system_clock::now())}; }

engine::ui::Text* ChildText(engine::Node& cell) { return cell.GetInChildren<engine::ui::Text>(true); }

// The week row of the i-th cell of the grid.
int Row(int i) { return i / 7; }

}  // namespace

void CalendarController::OnStart() {
  _calendarInstance = this;
  _dateItems.clear();
  if (_item) {
    engine::Vec3 p = _item->LocalPosition();
    _dateItems.emplace_back(*_item);
    engine::Node* parent = _item->Parent();
    for (int i = 1; i < _totalDateNum && parent && itemTemplate; ++i) {
      engine::Node& cell = itemTemplate(*parent);
      cell.name = "Item" + std::to_string(i + 1);
      cell.localScale = engine::Vec3::One();
      cell.localEuler = {};
      cell.SetLocalPosition(
          {p.x + cellStep.x * static_cast<float>(i % 7), p.y - cellStep.y * static_cast<float>(Row(i)), p.z});
      _dateItems.emplace_back(cell);
    }
  }
  if (!_dateTime.ok()) _dateTime = Today();
  CreateCalendar();
  theme::Hide(_calendarPanel);
}

void CalendarController::OnDestroy() {
  if (_calendarInstance.Get() == this) _calendarInstance.Reset();
}

void CalendarController::CreateCalendar() {
  ch::year_month first = _dateTime.year() / _dateTime.month();
  ch::year_month_day firstDay = first / ch::day{1};
  int offset = GetDays(ch::weekday{ch::sys_days{firstDay}});
  unsigned daysInMonth = static_cast<unsigned>((first / ch::last).day());
  unsigned n = 0;
  for (int i = 0; i < static_cast<int>(_dateItems.size()); ++i) {
    if (!_dateItems[i]) continue;
    engine::Node& cell = *_dateItems[i];
    cell.SetActive(false);
    if (i >= offset && n < daysInMonth) {
      cell.SetActive(true);
      ++n;
      if (auto* text = ChildText(cell)) text->text = std::to_string(n);
    }
  }
  theme::SetText(_yearNumText, std::to_string(static_cast<int>(_dateTime.year())));
  theme::SetText(_monthNumText, std::to_string(static_cast<unsigned>(_dateTime.month())));
}

void CalendarController::StepMonths(int months) {
  ch::year_month_day moved = _dateTime + ch::months{months};
  // The 31st of a shorter month becomes its last day.
  if (!moved.ok()) moved = moved.year() / moved.month() / ch::last;
  _dateTime = moved;
  CreateCalendar();
}

void CalendarController::ShowCalendar(engine::ui::Text& target) {
  theme::Show(_calendarPanel);
  _target = target;
}

void CalendarController::OnDateItemClick(std::string_view day) {
  if (_target && _monthNumText && _yearNumText)
    _target->text = std::string(day) + "-" + _monthNumText->text + "-" + _yearNumText->text;
  theme::Hide(_calendarPanel);
}

void CalendarDateItem::OnDateItemClick() {
  auto* calendar = CalendarController::Instance();
  auto* text = ChildText(node());
  if (calendar && text) calendar->OnDateItemClick(text->text);
}

}  // namespace foundation
