#pragma once
// The card view: a deck tile, a played call in a slot or on the result screen, or a catalogue card on the
// loading page, the best-cards display and the hub. It shows the card's art in its level's frame, its name
// and its type.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/cards/card_item.h"
#include "match/model/pitchfall_records.h"

namespace Tessaro::Pitchfall {

class CardSelectionPanelScript;

// The view's own numbering, unlike CardItem.type.
enum class CardType { BATTING = 0, BOWLING = 1, ALLROUNDER = 2 };

class CardItemScript : public engine::Component {
 public:
  CardItem Item;
  engine::Ref<CardSelectionPanelScript> Script;
  engine::Ref<engine::ui::Text> Code;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<engine::ui::Text> Type;
  bool Selected = false;
  engine::Ref<engine::Node> Header, SelectedIcon, SelectedText, UnselectedText;
  int slotpos = 0;
  CardType type = CardType::BATTING;
  engine::Ref<engine::ui::Image> m_icon, m_cardTypeImage, m_cardBGImage, m_shotTypeImage;
  std::string cardName;
  std::string LevelName = "Common";

  // A deck tile.
  void Setup(CardSelectionPanelScript& script, const CardItem& item, bool selected);
  // A played call.
  void Setup(const CallData& call);
  // A card of the inventory or the catalogue. A card without a code keeps the type it was given.
  void Setup(const CardItem& item);

  void SelectCard();
  void AutoSelectCard();
  void RefreshHeader();
  void SetActive(bool flag) { node().SetActive(flag); }

  // What the view shows as its title.
  std::string ShownTitle() const { return Title ? Title->text : std::string(); }

 private:
  // The card's title, level, type and pictures.
  void ShowCard(const CardItem& card);
  void ApplyLook(bool bowling);
};

}  // namespace Tessaro::Pitchfall
