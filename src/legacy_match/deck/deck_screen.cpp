/*
 * Shows the active deck as pooled tiles, with one button for the batting cards and one for the
 * bowling cards. Both buttons lead to setDeckCards, which refills the pool that Init creates, so
 * Init has to succeed before any tile can show. Separately, each tile reacts to a card dragged
 * over it by growing.
 */
#include "legacy_match/deck/deck_screen.h"

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace com::tessarogames::deck::v2 {

void DeckCardView::OnDropRelease(engine::Node& dropTransform) {
  StandalonePointerInput::OnDropRelease(dropTransform);
  m_inDeck = true;
}

bool DeckCardView::IsActive() const { return node().ActiveSelf(); }
void DeckCardView::SetActive(bool enable) { node().SetActive(enable); }
void DeckCardView::SetParent(engine::Node& parent, bool isWorld) { node().SetParent(parent, isWorld); }

engine::Rect DeckCardView::GetWorldSapceRect(const engine::Node& rt) {
  engine::Vec2 corners[4];
  rt.WorldCorners(corners);
  // Corners 0 and 2 are opposite: (100, 50) and (316, 362) give a rectangle at (100, 50), 216 wide
  // and 312 high.
  engine::Vec2 lowerLeft = corners[0];
  engine::Vec2 size{(corners[2] - corners[0]).x, (corners[2] - corners[0]).y};
  return {lowerLeft.x, lowerLeft.y, size.x, size.y};
}

void DeckCardView::executeOnDragEvent(engine::Node& dragObj) {
  // A dragged tile skips itself, as its own centre would count as a hit.
  if (&dragObj == &node()) return;
  engine::Rect mine = GetWorldSapceRect(node());
  engine::Rect dragged = GetWorldSapceRect(dragObj);
  // The dragged card's centre decides, not mere overlap, and world space lets tiles under
  // different parents be compared. Once the centre leaves, the tile is scaled back to 1.
  engine::Vec2 centre{dragged.x + dragged.w / 2, dragged.y + dragged.h / 2};
  engine::tween::Scale(node(), mine.Contains(centre) ? 1.5f : 1.0f, 0.45f);
}

void DeckView::Init() {
  // Without a container or template the pool stays unset; setDeckCards then does nothing and
  // ShownTiles gives 0.
  if (!m_poolContainer || !tileTemplate) return;
  m_pool.emplace(tileTemplate, *m_poolContainer);
}

void DeckView::OnEnable() {
  // The listener handles are kept so that OnDisable removes exactly these two; otherwise each new
  // enabling would add another and one click would refill the tiles several times.
  if (m_battingDeckBtn)
    battingListener_ = m_battingDeckBtn->onClick.Add(*this, &DeckView::onBattingDeckClick);
  if (m_bowlingDeckBtn)
    bowlingListener_ = m_bowlingDeckBtn->onClick.Add(*this, &DeckView::onBowlingDeckClick);
}

void DeckView::OnDisable() {
  if (m_battingDeckBtn) m_battingDeckBtn->onClick.Remove(battingListener_);
  if (m_bowlingDeckBtn) m_bowlingDeckBtn->onClick.Remove(bowlingListener_);
}

void DeckView::EnableView(bool enable) {
  node().SetActive(enable);
  // Showing the view resets it to the batting cards, so player must be set before this call.
  if (enable) onBattingDeckClick();
}

void DeckView::onBattingDeckClick() { setDeckCards(player->GetActiveDeckBatCards()); }

void DeckView::onBowlingDeckClick() { setDeckCards(player->GetActiveDeckBowlCards()); }

void DeckView::setDeckCards(const std::vector<data::CardPtr>& cards) {
  if (!m_pool) return;
  // Returning the old tiles first keeps the counts from adding up: going from six cards to four
  // leaves four tiles, not ten.
  m_pool->ReturnAllToPool();
  // The tiles show no card of their own: the screen shows as many as the list has cards.
  for (std::size_t i = 0; i < cards.size(); ++i) m_pool->Get(true).Init();
}

int DeckView::ShownTiles() { return m_pool ? static_cast<int>(m_pool->GetAllActive().size()) : 0; }

void DeckContext::MapBindings() {
  BindMediator<DeckView, DeckMediator>();
  BindMediator<DeckCardView, DeckCardMediator>();
}

DeckBootStrap& BuildDeckScreen(engine::Node& parent) {
  engine::Node& screen = theme::Fill(parent, "DeckBootStrap");
  auto& bootstrap = screen.Add<DeckBootStrap>();
  engine::Node& holder = theme::Fill(screen, "DeckView");
  auto& view = holder.Add<DeckView>();
  view.m_battingDeckBtn =
      &theme::PlacedButton(holder, "BattingDeck", "Batting", theme::Size{408, 144}, theme::At{-240, 780});
  view.m_bowlingDeckBtn =
      &theme::PlacedButton(holder, "BowlingDeck", "Bowling", theme::Size{408, 144}, theme::At{240, 780});
  view.m_poolContainer = &theme::Place(holder, "Tiles", theme::Size{1032, 1200});
  // Captures nothing, so the view can keep it after this function returns. Init needs both this
  // and the container set above, so it belongs after the build.
  view.tileTemplate = [](engine::Node& parent) -> DeckCardView& {
    engine::Node& tile = theme::Place(parent, "DeckCardView", theme::Size{216, 312})
                             .Add<engine::ui::Image>(theme::color::Panel)
                             .node();
    return tile.Add<DeckCardView>();
  };
  return bootstrap;
}

}  // namespace com::tessarogames::deck::v2
