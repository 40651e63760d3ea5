#pragma once
// The daily-reward calendar's nodes: the day's reward with the claim button, and a cell for each day.
namespace engine {
class Node;
}

namespace hub {

class DailyRewardsManager;

// The page starts hidden; Open() shows it and asks for the status.
DailyRewardsManager& BuildDailyRewardsScreen(engine::Node& parent, int days = 28);

}  // namespace hub
