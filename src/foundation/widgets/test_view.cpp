/*
 * Feeds a grid a growing run of numbers, registering itself as listener before the first reload
 * and reporting zero items without a grid.
 */
#include "foundation/widgets/test_view.h"

namespace foundation {

void TestView::AddNumbers() {
  for (int i = 1; i <= 398; ++i) data.push_back(i);
}

void TestView::OnCreate() {
  AddNumbers();
  if (!custom) return;
  custom->SetListener(this);
  custom->Reload();
}

int TestView::GetDataCount() { return custom ? custom->GetDataCount(static_cast<int>(data.size())) : 0; }

void TestView::Reload() {
  AddNumbers();
  if (custom) custom->Reload();
}

}  // namespace foundation
