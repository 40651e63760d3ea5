/*
 * Fills card rows, and on each fixed step finds the strip's card nearest the centre and eases the
 * content towards it once scrolling has slowed.
 */
#include "legacy_match/deck/card_list.h"

#include <algorithm>
#include <cmath>
#include "foundation/theme/kit.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace com::tessarogames::gamemodels {

void CardItemView::Initialize(const gamemodels::Card& shown) { theme::SetText(Name, shown.name); }

void CardItemView::DisplayAllCards(const std::vector<gamemodels::Card>& list) {
  if (!cardItemView) return;
  for (const gamemodels::Card& each : list) cardItemView(node()).Initialize(each);
}

void SnapScrollView::OnEnable() {
  // The cards are gathered on enabling, so children added later join at the next enable.
  if (parentTransform)
    for (engine::Node* child : parentTransform->Children()) cards.emplace_back(child);
}

void SnapScrollView::OnDisable() { cards.clear(); }

void SnapScrollView::Scrolling(bool scroll) {
  isScrolling = scroll;
  if (scroll && scrollRect) scrollRect->inertia = true;
}

void SnapScrollView::OnValueChanged() {
  if (selectedGoID < static_cast<int>(cards.size()))
    foundation::EventManager::Instance().TriggerEvent(SendCardInfo{});
}

void SnapScrollView::OnFixedUpdate() {
  // Destroyed cards go first, since front, back and the indexes below rely on live ones.
  std::erase_if(cards, [](const engine::Ref<engine::Node>& c) { return !c; });
  if (cards.empty() || !contentRect || !scrollRect) return;
  float x = contentRect->anchoredPosition.x;
  if (!isScrolling && (x >= cards.front()->WorldPosition().x || x <= cards.back()->WorldPosition().x))
    scrollRect->inertia = false;

  // A card is centred when the content's x is minus the card's local x. With cards at 0, 300 and
  // 600 and x at -280, the distances are 280, 20 and 320, so index 1 wins; a tie keeps the earlier
  // card.
  float nearest = std::abs(x + cards.front()->LocalPosition().x);
  int selected = 0;
  for (int i = 1; i < static_cast<int>(cards.size()); ++i) {
    float distance = std::abs(x + cards[static_cast<std::size_t>(i)]->LocalPosition().x);
    if (distance < nearest) {
      nearest = distance;
      selected = i;
    }
  }
  selectedGoID = selected;
  if (selectedGoID != previousSelectedGoID) {
    previousSelectedGoID = selectedGoID;
    OnValueChanged();
  }

  float speed = std::abs(scrollRect->Velocity().x);
  if (speed < 400) {
    if (isScrolling) return;
    scrollRect->inertia = false;
  }
  if (speed > 400 || isScrolling) return;

  float t = std::clamp(snapSpeed * static_cast<float>(GetRuntime().fixedDeltaTime), 0.f, 1.f);
  float s = 3 * t * t - 2 * t * t * t;
  float target = cards[static_cast<std::size_t>(selectedGoID)]->LocalPosition().x;
  // The smoothstep s is the share of the remaining way covered in this step: at snapSpeed 5 and a
  // step of 0.02, t is 0.1 and s is 0.028, so x moves from -280 to -280.56 for a card at 300.
  contentVector.x = x * (1 - s) - target * s;
  contentRect->anchoredPosition = {contentVector.x, contentVector.y};
}

}  // namespace com::tessarogames::gamemodels
