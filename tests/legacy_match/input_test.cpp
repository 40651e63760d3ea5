// The legacy drag-and-drop kit on the real event system: click counting, the drop permission, automatic
// play, drops by the engine, the drag and click modules, and the hand card and its slots.
#include <gtest/gtest.h>

#include <map>

#include "foundation/foundation_fixture.h"
#include "foundation/theme/theme.h"
#include "legacy_match/hand/hand_card_screen.h"
#include "legacy_match/hand/slot_manager.h"
#include "legacy_match/input/drag_modules.h"
#include "legacy_match/input/drop_behaviour.h"
#include "services/analytics.h"

namespace pf::test {
namespace {

namespace v2 = com::tessarogames::game::v2;
namespace data = com::tessarogames::data;
using DragAndDropBehaviour::DropBehaviour;
using engine::Node;
using engine::Vec2;
using StandalonePointer::StandalonePointerInput;

// A listener on one of the kit's shared signals for as long as the test runs.
template <class S>
struct Scoped {
  template <class F>
  Scoped(S& signal, F listener) : signal(signal), id(signal.AddListener(std::move(listener))) {}
  // The kit's signals are static and outlive the test, while the listeners hold its local
  // variables by reference. Without the removal a later test would call into variables that are
  // gone.
  ~Scoped() { signal.RemoveListener(id); }
  S& signal;
  int id;
};
// Lets a test write Scoped without naming the signal's type; the listener's type plays no part in
// it.
template <class S, class F>
Scoped(S&, F) -> Scoped<S>;

struct RecordingAttribution : services::Attribution {
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    // One entry per value, written as name:key=value. An event without values leaves no trace
    // here.
    for (auto& [key, value] : values) events.push_back(std::string(name) + ":" + key + "=" + value);
  }
  std::vector<std::string> events;
};

// The pointer input's listener hears what the click and the drag modules' listeners hear.
struct Counts : StandalonePointer::IPointerListener {
  // Looking up a call that never came adds it with 0, so the tests can read any name without
  // checking first.
  std::map<std::string, int> calls;
  void OnPointerInitialize() override { ++calls["init"]; }
  void OnBeginDrag() override { ++calls["begin"]; }
  void OnDrag() override { ++calls["drag"]; }
  void OnEndDrag() override { ++calls["end"]; }
  void OnDropSuccess() override { ++calls["dropped"]; }
  void OnDropFailed() override { ++calls["failed"]; }
  void OnMousePress() override { ++calls["press"]; }
  void OnMouseLeave() override { ++calls["leave"]; }
  void OnMouseClick() override { ++calls["click"]; }
  void OnMouseDoubleClick() override { ++calls["double"]; }
};

// A slot for the drag modules: it settles whatever drag module is dropped on it.
struct ModuleSlot : engine::Component, engine::ui::IDrop {
  // The dropped node may carry either kind of drag component, or none. Each one found is told that
  // this slot's node is its new home, and an event without a dragged node is ignored.
  void OnDrop(engine::ui::PointerEventData& e) override {
    Node* dragged = e.pointerDrag.Get();
    if (!dragged) return;
    if (auto* module = dragged->Get<StandaloneDrag::StandaloneDragModule>()) module->OnDropRelease(node());
    if (auto* drag = dragged->Get<DragAndDropBehaviour::BaseDrag>()) drag->OnDropRelease(node());
  }
};

// Holds what the input tests share: a recorder for the analytics events, a counter for pointer
// calls, and helpers that build slots and aim taps through the event system.
struct InputFixture : FoundationFixture {
  RecordingAttribution attribution;
  Counts counts;
  engine::Ref<Node> table;
  InputFixture() {
    services::Attribution::Install(&attribution);
    // The permission is shared by all slots and survives a test, so each test begins with it open.
    DropBehaviour::SetAvailability(true);
  }
  // The installed pointer refers to a member of this fixture and has to be taken back before that
  // member is destroyed.
  ~InputFixture() override { services::Attribution::Install(nullptr); }

  DropBehaviour& Slot(Node& parent, std::string name, Vec2 at, bool player) {
    Node& node = parent.AddChild(std::move(name));
    node.anchoredPosition = at;
    node.sizeDelta = {240, 336};
    // The image gives the slot something the pointer can hit; without a graphic a drop would pass
    // through it.
    node.Add<engine::ui::Image>(theme::color::Panel);
    auto& slot = node.Add<DropBehaviour>();
    slot.m_playerCotainer = player;
    return slot;
  }
  bool DoubleTap(Node& node) {
    Vec2 at;
    if (!events.IsTappable(node, &at)) return false;
    TapAt(at);
    // Both taps land on the same point with no wait between them, well within the half second for
    // a double.
    TapAt(at);
    return true;
  }
  Vec2 Centre(Node& node) {
    Vec2 at;
    events.IsTappable(node, &at);
    return at;
  }
};

data::Card MakeCard(std::string name, int level, std::string levelName,
                    com::tessarogames::common::CardType type = com::tessarogames::common::CardType::BATTING) {
  data::Card card;
  card.name = std::move(name);
  card.level = level;
  card.levelName = std::move(levelName);
  card.cardType = type;
  return card;
}

TEST_F(InputFixture, ClicksCountTowardsADoubleWithinHalfASecond) {
  v2::GamePlayCardView* card = nullptr;
  BuildScene([&](engine::Scene& s) { card = &v2::BuildHandCard(s.Root()); });
  card->Input().Listener = &counts;
  int doubles = 0, singles = 0;
  Scoped hearDoubles(StandalonePointerInput::onDoubleClickEvent, [&](auto&, Node&) { ++doubles; });
  Scoped hearClicks(StandalonePointerInput::onPointerClickEvent, [&](Node&) { ++singles; });
  Vec2 at = Centre(card->node());

  // With a gap of 0.3 s the second tap becomes the double and isn't reported as a click, hence 1
  // and 1. With 0.6 s it comes too late, and both count as single clicks.
  struct Case {
    float gap;
    int singles, doubles;
  };
  // Each case starts long after the last click.
  for (Case c : {Case{0.3f, 1, 1}, Case{0.6f, 2, 0}}) {
    Advance(1);
    singles = doubles = 0;
    TapAt(at);
    Advance(c.gap);
    TapAt(at);
    EXPECT_EQ(singles, c.singles) << c.gap;
    EXPECT_EQ(doubles, c.doubles) << c.gap;
  }
  // Right after a double, the count starts again.
  Advance(1);
  TapAt(at);
  TapAt(at);
  // Taps one and two make a double, and the third starts a new count. If the count ran on, it
  // would pair with the second and give 2.
  TapAt(at);
  EXPECT_EQ(doubles, 1);
  // One double from the 0.3 s case and one from the three taps.
  EXPECT_EQ(counts.calls["double"], 2);
  EXPECT_EQ(counts.calls["press"], counts.calls["leave"]);
}

TEST_F(InputFixture, DoubleClickOrAutoPlaySettlesIntoTheOpenPlayerSlotOnly) {
  v2::GamePlayCardView *first = nullptr, *second = nullptr;
  DropBehaviour *theirs = nullptr, *ours = nullptr;
  BuildScene([&](engine::Scene& s) {
    // The opponent's slot is made first, so a search that took the first slot it found would
    // choose the wrong one.
    theirs = &Slot(s.Root(), "OpponentSlot", {300, 400}, false);
    ours = &Slot(s.Root(), "PlayerSlot", {-300, 400}, true);
    first = &v2::BuildHandCard(s.Root());
    first->node().anchoredPosition = {-200, -400};
    second = &v2::BuildHandCard(s.Root());
    second->node().anchoredPosition = {200, -400};
  });
  std::vector<Node*> dropped;
  Scoped hearDrops(DropBehaviour::onItemDropEvent, [&](Node& n) { dropped.push_back(&n); });

  // With the permission closed the double tap is still recognised, but the card must neither be
  // announced as dropped nor leave its parent.
  DropBehaviour::SetAvailability(false);
  ASSERT_TRUE(DoubleTap(first->node()));
  Frames(20);
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(first->node().Parent(), &ours->node().GetScene()->Root());

  DropBehaviour::SetAvailability(true);
  // The drop event is sent inside this call, while the card still hangs under the root. It becomes
  // a child of the slot when its move is over, within 0.2 s.
  first->AutoPlay();
  EXPECT_TRUE(first->isAutoPlayedCard);
  EXPECT_EQ(dropped, std::vector<Node*>{&first->node()});  // at once, before the move
  EXPECT_EQ(first->node().Parent(), &ours->node().GetScene()->Root());
  Advance(0.2);
  EXPECT_EQ(first->node().Parent(), &ours->node());
  EXPECT_EQ(first->node().WorldPosition().XY(), ours->node().WorldPosition().XY());
  EXPECT_EQ(theirs->node().ChildCount(), 0);
  // Taking a card closes the permission, so the double tap on the second card below finds it shut.
  EXPECT_FALSE(ours->availability());

  // One card per opening of the permission.
  ASSERT_TRUE(DoubleTap(second->node()));
  Advance(0.2);
  EXPECT_EQ(dropped.size(), 1u);
  EXPECT_EQ(ours->node().ChildCount(), 1);
}

TEST_F(InputFixture, ADropOfSomethingThatIsNoHandCardClosesThePermissionAndIsReported) {
  DropBehaviour* slot = nullptr;
  StandaloneDrag::StandaloneDragModule* stranger = nullptr;
  BuildScene([&](engine::Scene& s) {
    slot = &Slot(s.Root(), "PlayerSlot", {0, 400}, true);
    // The node has a drag module but isn't a hand card, so the slot must turn it away.
    Node& thing = s.Root().AddChild("Thing");
    thing.anchoredPosition = {0, -400};
    thing.sizeDelta = {200, 200};
    thing.Add<engine::ui::Image>(theme::color::Gold);
    stranger = &thing.Add<StandaloneDrag::StandaloneDragModule>();
  });
  Drag(Centre(stranger->node()), Centre(slot->node()));
  Frames(1);
  // The permission closes even though nothing was accepted, so the slot won't take another drop
  // until it is opened again.
  EXPECT_FALSE(DropBehaviour::m_availability);
  EXPECT_EQ(attribution.events,
            std::vector<std::string>{"drop_behaviour:on_drop=drag_obj_doesnt_have_game+play_card_view"});
  EXPECT_EQ(slot->node().ChildCount(), 0);
  // Not settled, so the module put it back where it was.
  EXPECT_EQ(stranger->node().anchoredPosition, Vec2{});
}

TEST_F(InputFixture, DragModulesFollowThePointerAndSettleOrGoBack) {
  Node* slotNode = nullptr;
  StandaloneDrag::StandaloneDragModule *module = nullptr, *bare = nullptr;
  BuildScene([&](engine::Scene& s) {
    slotNode = &s.Root().AddChild("ModuleSlot");
    slotNode->anchoredPosition = {0, 500};
    slotNode->sizeDelta = {300, 300};
    slotNode->Add<engine::ui::Image>(theme::color::Panel);
    slotNode->Add<ModuleSlot>();
    for (auto* out : {&module, &bare}) {
      // Each module gets a parent of its own, off centre. Going back then shows as position zero
      // inside that parent, which can't be mistaken for the centre of the screen.
      Node& home = s.Root().AddChild(out == &module ? "HomeA" : "HomeB");
      home.anchoredPosition = {out == &module ? -250.f : 250.f, -500};
      Node& card = home.AddChild("Card");
      card.sizeDelta = {200, 280};
      card.Add<engine::ui::Image>(theme::color::Gold);
      *out = &card.Add<StandaloneDrag::StandaloneDragModule>();
    }
  });
  module->Listener = &counts;
  Node* home = module->node().Parent();

  // Over nothing: back to the centre of its own place, blocking hits again.
  Vec2 over = Centre(module->node()) + Vec2{0, 400};
  // The last argument keeps the pointer down, so the state in the middle of the drag can be looked
  // at before Release ends it. The card lets hits through meanwhile, so that a slot below it can
  // receive the drop.
  Drag(Centre(module->node()), over, 5, false);
  EXPECT_TRUE(module->selected());
  EXPECT_FALSE(module->Group().blocksRaycasts);
  EXPECT_EQ(module->node().WorldPosition().XY(), over);
  Release(over);
  Frames(1);
  EXPECT_EQ(module->node().Parent(), home);
  EXPECT_EQ(module->node().anchoredPosition, Vec2{});
  EXPECT_TRUE(module->Group().blocksRaycasts);
  EXPECT_EQ(counts.calls["failed"], 1);
  EXPECT_EQ(counts.calls["end"], 1);

  // Onto the slot: a child of it, centred, and no end of drag after the drop.
  Drag(Centre(module->node()), Centre(*slotNode));
  Frames(1);
  EXPECT_EQ(module->node().Parent(), slotNode);
  EXPECT_EQ(module->node().anchoredPosition, Vec2{});
  EXPECT_EQ(counts.calls["dropped"], 1);
  // Still 1 from the first drag: a card that has settled into a slot isn't told of the end of the
  // drag, which would otherwise send it home again.
  EXPECT_EQ(counts.calls["end"], 1);
  EXPECT_GT(counts.calls["drag"], 0);

  // Without a listener it moves the same way.
  Drag(Centre(bare->node()), Centre(bare->node()) + Vec2{0, 300});
  Frames(1);
  EXPECT_EQ(bare->node().anchoredPosition, Vec2{});
}

TEST_F(InputFixture, DoublePressesStopTheEndOfDragAndDropReleasesNeedADragModule) {
  DragAndDropBehaviour::ClickBehaviour* behaviour = nullptr;
  v2::CustomDragModule* custom = nullptr;
  StandaloneDrag::StandaloneClickModule* clicker = nullptr;
  Node* slot = nullptr;
  BuildScene([&](engine::Scene& s) {
    slot = &s.Root().AddChild("Slot");
    for (int i = 0; i < 3; ++i) {
      Node& card = s.Root().AddChild("Card" + std::to_string(i));
      card.anchoredPosition = {-300.f + 300.f * static_cast<float>(i), -300};
      card.sizeDelta = {200, 280};
      card.Add<engine::ui::Image>(theme::color::Gold);
      if (i == 0) behaviour = &card.Add<DragAndDropBehaviour::ClickBehaviour>();
      if (i == 1) custom = &card.Add<v2::CustomDragModule>();
      if (i == 2) clicker = &card.Add<StandaloneDrag::StandaloneClickModule>();
    }
  });
  int doubles = 0;
  Scoped hearDoubles(DragAndDropBehaviour::ClickBehaviour::onDoubleClickEvent,
                     [&](auto&, Node&) { ++doubles; });
  Vec2 at = Centre(behaviour->node());
  // This tap and the press that starts the drag come close together, so they count as a double,
  // and the drag then runs with the double already noted.
  TapAt(at);
  Drag(at, {0, 200});
  Frames(1);
  EXPECT_EQ(doubles, 1);
  EXPECT_TRUE(behaviour->isDoubleClick());
  // The end of that drag changed nothing: the card stays where the pointer left it.
  EXPECT_NE(behaviour->node().anchoredPosition, (Vec2{-300, -300}));

  // Set by hand, the flag makes the end of the drag do nothing. The module therefore stays
  // selected and keeps letting hits through, unlike after a normal drag.
  custom->doubleClick = true;
  Drag(Centre(custom->node()), {0, 600});
  Frames(1);
  EXPECT_TRUE(custom->selected());
  EXPECT_FALSE(custom->Group().blocksRaycasts);

  clicker->Listener = &counts;
  // The release needs both a listener and a drag module. Here the module is missing and in the
  // next call the listener is, so the slot stays empty until both are set.
  clicker->OnDropRelease(*slot);
  clicker->Drag = custom;
  clicker->Listener = nullptr;
  clicker->OnDropRelease(*slot);
  EXPECT_EQ(slot->ChildCount(), 0);
  clicker->Listener = &counts;
  clicker->OnDropRelease(*slot);
  EXPECT_EQ(custom->node().Parent(), slot);
}

TEST_F(InputFixture, HandCardsShowTheirLevelUnderTheRestriction) {
  v2::GamePlayCardView* view = nullptr;
  BuildScene([&](engine::Scene& s) { view = &v2::BuildHandCard(s.Root()); });
  struct Case {
    bool restrict;
    std::string given;
    int maxLevel, cardLevel;
    std::string shown;
  };
  // Without the restriction the card's own level is shown. With it, a given name wins. With no
  // name given, the levels decide: 3 is above the limit of 2 and shows the substitute UnCommon,
  // while 3 is within a limit of 3. A limit of 0 means none, so level 5 keeps Rare.
  for (const Case& c :
       {Case{false, "Epic", 2, 5, "Rare"}, Case{true, "Epic", 2, 5, "Epic"}, Case{true, "", 2, 3, "UnCommon"},
        Case{true, "", 3, 3, "Rare"}, Case{true, "", 0, 5, "Rare"}}) {
    view->InitializeCard(MakeCard("Flick", c.cardLevel, "Rare"), c.restrict, c.given, c.maxLevel, "UnCommon");
    EXPECT_EQ(view->LevelName, c.shown) << c.restrict << c.given << c.maxLevel << c.cardLevel;
    EXPECT_EQ(view->m_cardTypeText->text, c.shown);
  }
  EXPECT_EQ(view->m_cardNameText->text, "Flick");
  // Reset empties the name but leaves the level name as the last case set it, so a card taken from
  // the pool must be initialised before it is shown.
  view->Reset();
  EXPECT_EQ(view->cardName, "");
  EXPECT_EQ(view->LevelName, "Rare");
}

// A hand of four slots and five cards, so one card is left over to be dealt when a slot becomes
// free.
struct HandFixture : InputFixture {
  v2::SlotManager* hand = nullptr;
  std::vector<data::CardPtr> cards;
  HandFixture() {
    for (const char* name : {"A", "B", "C", "D", "E"})
      cards.push_back(std::make_shared<data::Card>(MakeCard(name, 1, "Common")));
    BuildScene([&](engine::Scene& s) {
      Node& holder = s.Root().AddChild("Hand");
      hand = &holder.Add<v2::SlotManager>();
      // The hand makes its cards through this function, so the tests work with the same cards that
      // BuildHandCard makes for the game.
      hand->cardTemplateView = v2::BuildHandCard;
      hand->m_upcomingCardsSlot = &holder.AddChild("Upcoming").Add<v2::CardSlotView>();
      for (int i = 0; i < 4; ++i) {
        Node& slot = holder.AddChild("Slot" + std::to_string(i));
        slot.anchoredPosition = {-360.f + 240.f * static_cast<float>(i), -600};
        hand->m_cardSlots.emplace_back(&slot.Add<v2::CardSlotView>());
      }
    });
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& card : hand->HandCards()) names.push_back(card->cardName);
    return names;
  }
};

TEST_F(HandFixture, DealsOnePerSlotOneAfterAnother) {
  int done = 0;
  hand->Initialize(cards, {}, [&] { ++done; });
  // The cards come one after another: at 0.5 s the deal is still going on, and by 0.7 s it has
  // ended with a single call.
  Advance(0.5);
  EXPECT_EQ(done, 0);
  Advance(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_FALSE(hand->m_cardSlots[3]->IsFree());

  // The four slots are taken, so the fifth card isn't dealt. A null card is ignored in the same
  // way below.
  hand->GetHandCard(cards[4], {});
  Advance(0.2);
  EXPECT_EQ(Names().size(), 4u);
  hand->GetHandCard(nullptr, {});

  v2::GamePlayCardView* played = hand->SetToPlayed("B");
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(hand->SetToPlayed("Z"), nullptr);
  EXPECT_EQ(hand->GetHintUsedCard("C")->cardName, "C");
  // Moving the played card out of its slot is what frees the slot. The same request that was
  // turned down above now brings E into the hand.
  played->node().SetParent(*hand->m_upcomingCardsSlot->node().Parent(), false);
  hand->GetHandCard(cards[4], {});
  Advance(0.2);
  EXPECT_EQ(Names().back(), "E");

  hand->OnTurnCompleted(*played);
  EXPECT_EQ(hand->PoolSize(), 1);
  // A finished card goes to the pool and is the next one handed out, with its name already wiped.
  EXPECT_EQ(&hand->GetCardView(), played);
  EXPECT_EQ(played->cardName, "");
  hand->Clear();
  EXPECT_TRUE(hand->HandCards().empty());
  // The played card was taken out of the pool again just above, so the four here are A, C, D and E
  // from the hand.
  EXPECT_EQ(hand->PoolSize(), 4);
}

TEST_F(HandFixture, AShortHandEndsTheDealAtItsLastCard) {
  int done = 0;
  // Two cards for four slots: the empty slots must neither hold up the callback nor cause a second
  // one.
  hand->Initialize({cards[0], cards[1]}, {}, [&] { ++done; });
  Advance(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(HandFixture, TouchRulesFollowTheDropPermission) {
  hand->Initialize(cards, {}, nullptr);
  Advance(1);
  hand->EnableRayCast(true);
  // Gives the change some frames to take hold before the cards are used.
  Frames(12);
  EXPECT_EQ(hand->GetRandomCard() != nullptr, true);

  // The opponent's turn: pressing a card leaves every card untouchable.
  DropBehaviour::SetAvailability(false);
  Node& pressed = hand->HandCards()[1]->node();
  Press(Centre(pressed));
  Release(Centre(pressed));
  Frames(1);
  for (auto& card : hand->HandCards()) EXPECT_FALSE(card->Input().Group().blocksRaycasts);

  // The player's turn: the other cards come back on release.
  DropBehaviour::SetAvailability(true);
  // The step before left this card untouchable as well, so it has to be opened by hand or the
  // press would miss it.
  hand->HandCards()[1]->EnableRayCast(true);
  Press(Centre(pressed));
  Release(Centre(pressed));
  Frames(1);
  EXPECT_TRUE(hand->HandCards()[0]->Input().Group().blocksRaycasts);
  EXPECT_TRUE(hand->HandCards()[3]->Input().Group().blocksRaycasts);

  // A drop closes the whole hand at once, the dropped card included, while the dimming to 0.85
  // takes some frames more.
  hand->onItemDrop(pressed);
  for (auto& card : hand->HandCards()) EXPECT_FALSE(card->Input().Group().blocksRaycasts);
  Frames(12);
  EXPECT_FLOAT_EQ(hand->HandCards()[0]->Input().Group().alpha, 0.85f);
}

}  // namespace
}  // namespace pf::test
