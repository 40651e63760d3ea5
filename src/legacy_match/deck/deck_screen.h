#pragma once
// The legacy deck screen: a batting-deck and a bowling-deck button over a pool of card tiles, the tile (a
// card of the drag-and-drop kit) and a tab. Its bootstrap creates no context.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/context/context.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "foundation/context/base_context.h"
#include "foundation/pools/list_pool.h"
#include "legacy_match/input/standalone_pointer_input.h"
#include "legacy_match/records/player.h"

namespace engine::ui {
class Button;
}

namespace com::tessarogames::deck::v2 {

class DeckCardView : public StandalonePointer::StandalonePointerInput, public PoolSystem::IPoolItem {
 public:
  bool m_inDeck = false;

  void Init() {}
  // The base settling, then the tile counts as in the deck.
  void OnDropRelease(engine::Node& dropTransform) override;
  // Grows while the centre of the dragged rectangle is over this tile, and shrinks back when it leaves.
  void executeOnDragEvent(engine::Node& dragObj);
  // The rectangle in world space: centred on the world centre, world-sized, from its lower-left corner.
  static engine::Rect GetWorldSapceRect(const engine::Node& rt);

  bool IsActive() const override;
  void SetActive(bool enable) override;
  void SetParent(engine::Node& parent, bool isWorld) override;
};

class DeckCardMediator : public engine::Mediator {};

class DeckTypeComponent : public engine::Component {
 public:
  std::function<void(int)> m_onClick;
  int deckId = 0;
  void Initialize(std::function<void(int)> onClick, int id) {
    m_onClick = std::move(onClick);
    deckId = id;
  }
  void onClick() {
    if (m_onClick) m_onClick(deckId);
  }
};

class DeckView : public engine::View {
 public:
  engine::Ref<engine::ui::Button> m_battingDeckBtn, m_bowlingDeckBtn;
  PoolSystem::ListPool<DeckCardView>::Template tileTemplate;
  engine::Ref<engine::Node> m_poolContainer, m_availableCardsContainer, m_handCardsContainer,
      m_otherCardsContainer;
  std::vector<engine::Ref<DeckTypeComponent>> m_decks, m_cardTabs, m_cardTyoeTabs;
  std::shared_ptr<data::IPlayer> player;
  std::optional<PoolSystem::ListPool<DeckCardView>> m_pool;

  void Inject(engine::Injector& injector) override { player = injector.Get<data::IPlayer>(); }
  void Init();
  void EnableView(bool enable);
  void onBattingDeckClick();
  void onBowlingDeckClick();
  int ShownTiles();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void setDeckCards(const std::vector<data::CardPtr>& cards);
  int battingListener_ = 0, bowlingListener_ = 0;
};

class DeckMediator : public engine::Mediator {
 public:
  std::shared_ptr<data::IPlayer> player;
  DeckView& view() const { return ViewAs<DeckView>(); }
  void Inject(engine::Injector& injector) override { player = injector.Get<data::IPlayer>(); }
  void OnRegister() override { view().Init(); }
  void onEnableDeck(bool enable) { view().EnableView(enable); }
};

class DeckContext : public common::BaseContext {
 public:
  using BaseContext::BaseContext;

 protected:
  void MapBindings() override;
};

class DeckBootStrap : public engine::ContextView {};

// The deck screen with its two buttons and an empty tile pool.
DeckBootStrap& BuildDeckScreen(engine::Node& parent);

}  // namespace com::tessarogames::deck::v2
