/*
 * Builds the node trees of the match's cards in code and returns the component that drives each
 * one. CardView and HandCard both start from BuildCard, which lays out the shared images and texts
 * and hands back pointers to them. CardView stores those in a CardItemScript, HandCard in a
 * PlayerCardButtonScript behind a button. Nearly every measure is a fraction of the width passed
 * in, so a card keeps its proportions at any size. The title and type start as empty texts.
 */
#include "match/screen_parts.h"

#include "foundation/theme/kit.h"
#include "match/deck/card_item_script.h"
#include "match/gameplay/player_action_panel_script.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;

namespace {

// The parts both card views share; the band and gems are in the art, the texts sit over the band.
struct CardParts {
  // Borrowed pointers to components on the card's own nodes: they serve to fill a script's
  // references and must not outlive the node.
  Image *bg, *art, *top, *shot;
  Text *title, *type;
};

// Dividing a width by this gives the height: a card 180 wide is 250 high.
constexpr float kCardAspect = 0.72f;  // width for a height of 1
// White with zero alpha, so the top strip takes its place in the card but draws nothing until it
// gets another colour.
constexpr Color kClear{1, 1, 1, 0};

// A text across a band of the card, its middle `up` from the card's bottom edge.
Text& BandText(Node& card, std::string name, float up, Vec2 inset, const theme::TextStyle& style,
               float minFontSize) {
  Node& band = card.AddChild(std::move(name));
  band.SetAnchors({0, 0}, {1, 0});
  band.anchoredPosition = {0, up};
  // The anchors span the card's full width, so a negative x narrows the band: -32 on a card 200
  // wide leaves 168.
  band.sizeDelta = inset;
  Text& text = theme::TextOn(band, "", style);
  text.minFontSize = minFontSize;
  return text;
}

CardParts BuildCard(Node& node, float width) {
  float height = width / kCardAspect;
  node.SetSize({width, height});
  CardParts parts{};
  parts.bg = &theme::Decoration(theme::Fill(node, "Frame"));
  parts.art = &theme::Decoration(theme::Fill(node, "Art"), {}, Color::White(), true);
  Node& top = node.AddChild("Top");
  top.SetAnchors({0, 1}, {1, 1});
  top.pivot = {0.5f, 1};
  top.sizeDelta = {0, height * 0.16f};
  parts.top = &theme::Decoration(top, {}, kClear);
  Node& shot = theme::Place(node, "ShotType", theme::Size{width * 0.2f, width * 0.2f},
                            theme::At{width * 0.06f, -width * 0.06f}, theme::anchor::TopLeft);
  parts.shot = &theme::Decoration(shot, {}, Color::White(), true);
  // The name band's line lies 23.6% up the card, and both texts hang off it. At a height of 250
  // that is 59, which puts the title's middle at 64 and the type's at 44.
  float band = height * (1 - 0.764f);
  parts.title = &BandText(node, "Title", band + height * 0.02f, {-width * 0.16f, height * 0.1f},
                          theme::style::Bold.Sized(std::max(32.f, width * 0.15f)), 20);
  parts.type =
      &BandText(node, "Type", band - height * 0.06f, {-width * 0.2f, height * 0.07f},
                theme::style::Body.Sized(std::max(24.f, width * 0.1f)).Coloured(theme::color::Gold), 18);
  return parts;
}

// The marks of a deck tile: a tick in the corner and a strip along the bottom that reads whether the card
// is in the deck. Hidden until the tile is selected or offered.
void DeckTileMarks(Node& node, CardItemScript& view, float width) {
  // Has to be the width BuildCard got, since the height is derived from it again here.
  float height = width / kCardAspect;
  Node& header = theme::Fill(node, "Header");
  // Everything below hangs on this node, so switching it off hides the tick and both strips
  // whatever their own state.
  header.SetActive(false);
  view.Header = header;
  Node& icon = theme::Place(header, "SelectedIcon", theme::Size{width * 0.26f, width * 0.26f},
                            theme::At{-width * 0.04f, -width * 0.04f}, theme::anchor::TopRight);
  theme::Decoration(icon, "UI/Dot", theme::color::Turf);
  // Inset of the check inside its dot: at a width of 200 the dot is 52 and 8 off each side leaves
  // a check of 36.
  float tick = width * 0.04f;
  theme::Decoration(theme::Fill(icon, "Check", {.top = tick, .bottom = tick, .left = tick, .right = tick}),
                    "UI/Icons/Check");
  view.SelectedIcon = icon;
  // Both strips take the same rectangle, so only one of them should be active while the header
  // shows.
  for (bool selected : {true, false}) {
    Node& strip = header.AddChild(selected ? "SelectedText" : "UnselectedText");
    strip.SetAnchors({0, 0}, {1, 0});
    strip.pivot = {0.5f, 0};
    strip.anchoredPosition = {0, height * 0.02f};
    strip.sizeDelta = {-width * 0.1f, height * 0.09f};
    theme::Decoration(strip, "UI/Pill", selected ? theme::color::Turf : Color{0.04f, 0.09f, 0.19f, 0.85f});
    theme::TextOn(theme::Fill(strip, "Label"), selected ? "IN DECK" : "TAP TO ADD",
                  theme::style::Bold.Sized(std::max(22.f, width * 0.085f))
                      .Coloured(selected ? theme::color::Text : theme::color::Muted))
        .minFontSize = 18;
    (selected ? view.SelectedText : view.UnselectedText) = strip;
  }
}

}  // namespace

CardItemScript& CardView(Node& parent, std::string name, float width, bool deckTile) {
  Node& node = parent.AddChild(std::move(name));
  CardParts parts = BuildCard(node, width);
  auto& view = node.Add<CardItemScript>();
  view.m_cardBGImage = parts.bg;
  view.m_icon = parts.art;
  view.m_cardTypeImage = parts.top;
  view.m_shotTypeImage = parts.shot;
  view.Title = parts.title;
  view.Type = parts.type;
  // Without the marks, the view's Header, SelectedIcon and the two strip references stay as the
  // script created them.
  if (deckTile) DeckTileMarks(node, view, width);
  return view;
}

PlayerCardButtonScript& HandCard(Node& parent, std::string name, float width) {
  Node& node = parent.AddChild(std::move(name));
  CardParts parts = BuildCard(node, width);
  auto& hit = node.Add<HitArea>();
  auto& button = node.Add<Button>();
  button.targetGraphic = Ref<Graphic>(*parts.art);
  button.clickSound = "Dropping Player Card";
  (void)hit;
  auto& element = node.Add<LayoutElement>();
  // The preferred size repeats the card's aspect, so a layout that honours it keeps the card in
  // proportion.
  element.preferredWidth = width;
  element.preferredHeight = width / kCardAspect;
  auto& card = node.Add<PlayerCardButtonScript>();
  card.Button = button;
  card.m_cardBGImage = parts.bg;
  card.m_icon = parts.art;
  card.m_cardTypeImage = parts.top;
  card.m_shotTypeImage = parts.shot;
  card.Text = parts.title;
  card.Type = parts.type;
  // Wired last because the listener is the card script, which has to exist before a tap can be
  // bound to it.
  button.OnClick(card, &PlayerCardButtonScript::SendActionMessage);
  return card;
}

}  // namespace Tessaro::Pitchfall::screen
