#pragma once
// A month calendar date picker: 42 day cells in six rows of seven, Sunday first, with year and month steps.
// Picking a day writes "day-month-year" (no leading zeros) into the target text and hides the picker.
#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

namespace foundation {

class CalendarController : public engine::Component {
 public:
  static constexpr int _totalDateNum = 42;

  engine::Ref<engine::Node> _calendarPanel;
  engine::Ref<engine::ui::Text> _yearNumText;
  engine::Ref<engine::ui::Text> _monthNumText;
  // The first day cell, already built; the other 41 are made by `itemTemplate` under the same parent.
  engine::Ref<engine::Node> _item;
  std::function<engine::Node&(engine::Node& parent)> itemTemplate;
  // From one cell to the next in a row, and from one row down to the next.
  engine::Vec2 cellStep{31, 25};
  std::vector<engine::Ref<engine::Node>> _dateItems;
  // The month shown.
  std::chrono::year_month_day _dateTime{};

  static CalendarController* Instance() { return _calendarInstance.Get(); }

  void ShowCalendar(engine::ui::Text& target);
  void YearPrev() { StepMonths(-12); }
  void YearNext() { StepMonths(12); }
  void MonthPrev() { StepMonths(-1); }
  void MonthNext() { StepMonths(1); }
  // Sunday 0 to Saturday 6.
  static int GetDays(std::chrono::weekday day) { return static_cast<int>(day.c_encoding()); }
  void OnDateItemClick(std::string_view day);
  // Lays the month of `_dateTime` out over the cells.
  void CreateCalendar();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void StepMonths(int months);
  static inline engine::Ref<CalendarController> _calendarInstance;
  engine::Ref<engine::ui::Text> _target;
};

// One day cell; its tap picks the day its child text shows.
class CalendarDateItem : public engine::Component {
 public:
  void OnDateItemClick();
};

}  // namespace foundation
