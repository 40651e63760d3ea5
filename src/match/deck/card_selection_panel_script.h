#pragma once
// The deck screen of the match: one tile per owned card in a batting and a bowling group, preselected from
// the stored active deck, counters with a selected or selecting look, and Next, enabled once both groups are
// full, which stores the deck on the platform and hands it to the lobby flow. The back key leaves the match.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/cards/card_item.h"

namespace foundation {
struct MatchMakingConfig;
}
namespace Orvane::UI {
class VariantSelectionPanelScript;
class GameConfigSelectionPanelScript;
}  // namespace Orvane::UI

namespace Tessaro::Pitchfall {

class CardItemScript;
class UIPanelManagerScript;
class LoadingPanelUIManager;

class CardSelectionPanelScript : public engine::Component {
 public:
  std::vector<engine::Ref<CardItemScript>> Cards;
  std::vector<std::string> SelectedCards;      // names
  std::vector<std::string> SelectedCardsbyID;  // inventory ids, in selection order
  int SelectCount = 0;
  int bowlingSelectCount = 0, battingSelectcount = 0;
  int maxBowlingSelectCount = 6, maxBattingSelectCount = 6;

  engine::Ref<Tessaro::Pitchfall::UIPanelManagerScript> UIPanelManager;
  std::function<CardItemScript&(engine::Node&)> TileTemplate;
  engine::Ref<engine::Node> ItemsRoot;   // bowling tiles
  engine::Ref<engine::Node> ItemsRoot2;  // batting tiles
  engine::Ref<engine::ui::Button> NextButton;
  std::vector<CardItem> CardItems;
  engine::Ref<engine::Node> SelectionText;
  engine::Ref<engine::ui::Text> bowlingCount, battingCount;
  engine::Ref<Orvane::UI::VariantSelectionPanelScript> VariantSelectionPanelScript;
  engine::Ref<Orvane::UI::GameConfigSelectionPanelScript> GameConfigSelectionPanelScript;
  std::shared_ptr<foundation::MatchMakingConfig> MatchMakingConfig;
  engine::Ref<engine::Node> TutorialPanel;
  // Shows the unloading of the match scene.
  engine::Ref<LoadingPanelUIManager> LoadingPanel;

  engine::Color SelectedColor{1, 1, 1, 1}, SelectionColor{1, 1, 1, 1};
  engine::SpritePtr SelectedSprite, SelectionSprite;
  engine::Ref<engine::ui::Image> BattingSelected, BowlingSelected;
  engine::FontFace Selected = engine::FontFace::BodyBold, Selecting = engine::FontFace::Body;

  void Setup(Tessaro::Pitchfall::UIPanelManagerScript& manager);
  void RefreshCards(const std::vector<CardItem>& cards);
  bool SelectCard(const CardItem& card);
  void UnSelectCard(const CardItem& card);
  void Next();
  void CloseTutorial();
  void onBackButtonPressed(int id);
  void Close();
  bool CanBattingSelect() const { return battingSelectcount < maxBattingSelectCount; }
  bool CanBowlingSelect() const { return bowlingSelectCount < maxBowlingSelectCount; }
  bool CanSelect() const { return SelectCount < 12; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SelectActiveDeck();
  void SetButtonInteraction();
  void SetLook(bool batting, bool complete);
  bool Taken(const std::string& name) const;

  int backHandler_ = 0;
  bool closing_ = false;
};

}  // namespace Tessaro::Pitchfall
