#pragma once
// A test bench for the recycling list: a grid list over 398 numbers, which grows by 398 on every reload.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "foundation/layout/recycling_layout.h"

namespace foundation {

class TestView : public engine::Component, public CustomLayout::IScrollerDelegate {
 public:
  engine::Ref<CustomLayout::CustomGridLayout> custom;
  std::vector<int> data;

  int GetDataCount() override;
  void SetCellContent(CustomLayout::BaseLayoutCell& cell, int index) override {}
  void Reload();

 protected:
  void OnCreate() override;

 private:
  void AddNumbers();
};

}  // namespace foundation
