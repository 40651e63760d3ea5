// The deck screen: both groups of owned cards as tiles, their counters, the hint, Next, and the first-visit
// tutorial popup.
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/deck/card_item_script.h"
#include "match/deck/card_selection_panel_script.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/scene_parts.h"
#include "match/screen_parts.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;

namespace {

// The width of a tile. Four tiles and three gaps of 24 make 4 x 228 + 3 x 24 = 984, the width of
// the heading row.
constexpr float kTile = 228;

// A group's heading row: the type's icon and name on the left, its counter on the right.
Text& GroupHeading(Node& parent, std::string name, std::string_view title, std::string_view icon,
                   Ref<Image>& headerImage) {
  Node& row = parent.AddChild(std::move(name));
  row.Add<LayoutElement>().preferredHeight = 96;
  row.SetSize({984, 96});
  // Handed back through the reference so that the panel's SetLook can change its sprite as the
  // group fills up.
  headerImage = theme::Decoration(row, "UI/Pill");
  theme::Decoration(theme::Place(row, "Icon", theme::Size{64, 64}, theme::At{-430, 0}),
                    std::string("UI/Icons/") + std::string(icon), Color::White(), true);
  theme::TextOn(theme::Place(row, "Title", theme::Size{360, 72}, theme::At{-190, 0}), title,
                theme::style::Heading.Aligned(TextAnchor::MiddleLeft));
  // The starting text has the same form that SelectCard and UnSelectCard write later.
  return theme::TextOn(theme::Place(row, "Count", theme::Size{340, 64}, theme::At{300, 0}), "0/6 selected",
                       theme::style::Bold.Aligned(TextAnchor::MiddleRight));
}

Node& Grid(Node& parent, std::string name) {
  Node& grid = parent.AddChild(std::move(name));
  auto& layout = grid.Add<GridLayout>();
  // The height follows from the width: 228 / 0.72 is about 317.
  layout.cellSize = {kTile, kTile / 0.72f};
  layout.spacing = {24, 24};
  layout.constraint = GridLayout::Constraint::FixedColumnCount;
  layout.constraintCount = 4;
  layout.childAlignment = TextAnchor::UpperCenter;
  // The grid grows with its rows, which keeps the next heading below the last tile. Ten cards take
  // three rows, and with two gaps of 24 that comes to about 998.
  grid.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  return grid;
}

// The first visit's popup that explains the deck.
void Tutorial(Node& page, CardSelectionPanelScript& deck) {
  auto tutorial = theme::Popup(page, "TutorialPanel", "Your deck", 888, false);
  theme::Label(
      *tutorial.content, "Explain",
      "Six batting cards for your innings, six bowling cards for theirs. One card a ball: pick wisely.")
      .node()
      .Add<LayoutElement>()
      .preferredHeight = 180;
  theme::PrimaryButton(*tutorial.content, "CloseTutorial", "Got it")
      .OnClick(deck, &CardSelectionPanelScript::CloseTutorial);
  // Starts hidden; the panel's Setup shows it as long as the tutorial has not been marked as seen.
  tutorial.root->SetActive(false);
  deck.TutorialPanel = *tutorial.root;
}

}  // namespace

// Builds the page hidden and wires it to the panel component, which is added first because the
// buttons bind to its methods. The tiles are not made here: the panel gets a template and calls it
// for each card in RefreshCards.
CardSelectionPanelScript& BuildDeck(Node& root, UIPanelManagerScript& lobby) {
  Node& page = theme::Page(root, "CardSelectionPanel", "UI/Backgrounds/StadiumQuiet");
  auto& deck = page.Add<CardSelectionPanelScript>();
  // Header fills this in through its address, and the click handler is attached to the result.
  Button* back = nullptr;
  theme::Header(page, "Pick your deck", &back, "Close");
  back->OnClick(deck, &CardSelectionPanelScript::Close);

  // Between the header and the footer.
  Node& area = theme::Fill(page, "Cards", {.top = 300, .bottom = 192, .left = 24, .right = 24});
  Node& content = theme::ScrollList(area, "CardList", 24);
  deck.battingCount = GroupHeading(content, "BattingHeader", "Batting", "Bat", deck.BattingSelected);
  // ItemsRoot2 has to be the batting grid and ItemsRoot the bowling one, because RefreshCards puts
  // cards of type 0 under ItemsRoot. Swapped, the tiles would stand under the wrong headings.
  deck.ItemsRoot2 = Grid(content, "BattingCards");
  deck.bowlingCount = GroupHeading(content, "BowlingHeader", "Bowling", "Ball", deck.BowlingSelected);
  deck.ItemsRoot = Grid(content, "BowlingCards");

  Node& footer = theme::Place(page, "Footer", theme::Size{936, 252}, theme::At{0, 48}, theme::anchor::Bottom);
  Text& hint = theme::TextOn(theme::Place(footer, "SelectionText", theme::Size{936, 56}, theme::At{0, 92}),
                             "Pick six batting and six bowling cards", theme::style::Muted);
  // The panel hides this node once both groups are full and shows it again when one falls short.
  deck.SelectionText = hint.node();
  Button& next = theme::PrimaryButton(footer, "Next", "Play");
  next.node().SetAnchors({0, 0}, {1, 0});
  next.node().pivot = {0.5f, 0};
  next.node().sizeDelta = {0, theme::size::Button};
  next.OnClick(deck, &CardSelectionPanelScript::Next);
  deck.NextButton = next;

  // The Selected values dress a full group and the Selection values one still being filled, so a
  // counter is gold until its group is complete.
  deck.SelectedColor = color::Text;
  deck.SelectionColor = color::Gold;
  deck.SelectedSprite = theme::Sprite(page, "UI/TabActive");
  deck.SelectionSprite = theme::Sprite(page, "UI/Pill");
  deck.Selected = FontFace::BodyBold;
  deck.Selecting = FontFace::Body;
  deck.UIPanelManager = lobby;
  // Captures nothing, so the panel can keep it and call it long after this function has returned.
  // The tile comes back without a card; RefreshCards calls its Setup next.
  deck.TileTemplate = [](Node& parent) -> CardItemScript& {
    CardItemScript& tile = CardView(parent, "Tile", kTile, true);
    tile.node().Add<HitArea>();
    auto& button = tile.node().Add<Button>();
    button.clickSound = "Dropping Player Card";
    // One handler serves both ways: SelectCard releases the card if the tile is selected and tries
    // to take it if not.
    button.OnClick(tile, &CardItemScript::SelectCard);
    return tile;
  };

  Tutorial(page, deck);

  page.SetActive(false);
  // The lobby needs both references, the node to show the page and the component to reach the
  // deck.
  lobby.CardSelectionPanel = page;
  lobby.CardSelectionPanelScript = deck;
  return deck;
}

}  // namespace Tessaro::Pitchfall::screen
