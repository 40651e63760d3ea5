#pragma once
// One player card of the matchmaking screen: name, avatar, status line, statistics, the form of the last
// matches, the best cards, and the searching animation while no opponent is known.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/cards/card_item.h"
#include "platform/realtime/game_state.h"
#include "platform/rest/records.h"

namespace Tessaro::Pitchfall {
class CardItemScript;
}

namespace Orvane::UI {

class MatchMakingPlayerScript : public engine::Component {
 public:
  bool isOpponent = false;
  Orvane::Realtime::Player Player;
  engine::Ref<engine::ui::Text> Name, Amount, Status;
  engine::Ref<engine::ui::Image> Image, CurrencyImage;
  engine::Ref<engine::Node> PlayerProfileAnim, SearchingForOpponentPanel, BetsRootGO;
  engine::Ref<engine::ui::Text> matchesWonAmount, totalMatchesAmount, totalRunsAmount, totalWicketsAmount;
  Tessaro::Pitchfall::UserProperties playerData;
  engine::Ref<Tessaro::Pitchfall::CardItemScript> bestBattingCard, bestBowlingCard;
  std::vector<engine::Ref<engine::ui::Image>> Last3matches;
  // Stands in for the form icons of a player without a finished match; may be empty.
  engine::Ref<engine::Node> NoFormText;

  void Refresh(const Orvane::Realtime::Player& player);
  // Fetches the signed-in user's statistics (a blocking request).
  void SetupPlayerData();
  void SetupPlayerData(const Tessaro::Pitchfall::UserProperties& properties);
  void SetupLastThreeMatches(const std::vector<int>& gh_last);
  void SetBestCards(const Tessaro::Pitchfall::CardItem& battingCard,
                    const Tessaro::Pitchfall::CardItem& bowlingCard);
  void SetPlayerStatus(const std::string& text);
  void StartProfileAnimation();
  void StopProfileAnimation();
  void ShowBets();
  void HideBets();
  // The highest-level owned card of the type, the last of those in inventory order; empty with none.
  static Tessaro::Pitchfall::CardItem GetBestBattingCard();
  static Tessaro::Pitchfall::CardItem GetBestBowlingCard();

 protected:
  void OnStart() override { HideBets(); }
};

}  // namespace Orvane::UI
