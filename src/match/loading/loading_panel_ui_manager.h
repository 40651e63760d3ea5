#pragma once
// The page shown while the match scene loads or unloads: a progress bar with a percentage and one random
// hint of two sample cards with a sentence between them. It follows a scene operation the caller started.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/settings/settings_assets.h"
#include "match/cards/card_item.h"

namespace Tessaro::Pitchfall {

class CardItemScript;

class LoadingPanelUIManager : public engine::Component {
 public:
  engine::Ref<CardItemScript> leftCard, rightCard;
  engine::Ref<engine::ui::Text> hintText;
  std::shared_ptr<foundation::CardItemsSO> cardItemslist;
  engine::Ref<engine::ui::Image> loadingBar;
  engine::Ref<engine::ui::Text> loadingBarText;

  void SetupCards();
  static CardItem SetupBattingCardItem(const std::string& card) { return CardItem{card, "", "", "", 1, 1}; }
  static CardItem SetupBowlingCardItem(const std::string& card) { return CardItem{card, "", "", "", 0, 1}; }
  void SetupText(const HintItem& hint);
  void SceneLoadingScreen(std::shared_ptr<engine::AsyncOperation> operation);

 protected:
  void OnStart() override { SetupCards(); }

 private:
  engine::Routine LoadingProgress(std::shared_ptr<engine::AsyncOperation> operation);
};

}  // namespace Tessaro::Pitchfall
