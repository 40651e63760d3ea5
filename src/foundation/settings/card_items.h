#pragma once
// The hint lines of the home menu: two card names and what links them ("Flick beats Bouncer").
#include <string>
#include <vector>

namespace foundation {

struct HintItem {
  std::string leftCard;
  std::string middleText;
  std::string rightCard;
};

struct CardItemsSO {
  std::vector<HintItem> hintItems;
};

}  // namespace foundation
