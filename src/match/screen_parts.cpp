#include "match/screen_parts.h"

#include "match/deck/card_item_script.h"
#include "match/gameplay/player_action_panel_script.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;

Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetAnchors(anchor, anchor);
  node.pivot = anchor;
  node.anchoredPosition = position;
  node.SetSize(size);
  return node;
}

Node& Fill(Node& parent, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  node.Stretch();
  return node;
}

Text& Line(Node& parent, std::string name, std::string_view text, Vec2 position, Vec2 size, float fontSize,
           Color color, FontFace face, TextAnchor alignment) {
  Node& node = parent.AddChild(std::move(name));
  node.anchoredPosition = position;
  node.SetSize(size);
  auto& t = node.Add<Text>(std::string(text));
  t.fontSize = fontSize;
  t.minFontSize = std::min(fontSize, theme::size::Small);
  t.color = color;
  t.face = face;
  t.alignment = alignment;
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  t.raycastTarget = false;
  return t;
}

Node& Card(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, bool dark) {
  Node& node = Place(parent, std::move(name), anchor, position, size);
  auto& image = node.Add<Image>();
  image.sprite = theme::Sprite(node, dark ? "UI/PanelDark" : "UI/Panel");
  image.type = Image::Type::Sliced;
  return node;
}

Image& Art(Node& parent, std::string name, std::string_view path, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.anchoredPosition = position;
  node.SetSize(size);
  auto& image = node.Add<Image>();
  image.sprite = theme::Sprite(node, path);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

namespace {

// The parts both card views share; the band and gems are in the art, the texts sit over the band.
struct CardParts {
  Image *bg, *art, *top, *shot;
  Text *title, *type;
};

CardParts BuildCard(Node& node, float width) {
  float height = width / 0.72f;
  node.SetSize({width, height});
  CardParts parts{};
  Node& bg = Fill(node, "Frame");
  parts.bg = &bg.Add<Image>();
  parts.bg->raycastTarget = false;
  Node& art = Fill(node, "Art");
  parts.art = &art.Add<Image>();
  parts.art->preserveAspect = true;
  parts.art->raycastTarget = false;
  Node& top = node.AddChild("Top");
  top.SetAnchors({0, 1}, {1, 1});
  top.pivot = {0.5f, 1};
  top.sizeDelta = {0, height * 0.16f};
  parts.top = &top.Add<Image>();
  parts.top->color = Color{1, 1, 1, 0.0f};
  parts.top->raycastTarget = false;
  Node& shot = node.AddChild("ShotType");
  shot.SetAnchors({0, 1}, {0, 1});
  shot.pivot = {0, 1};
  shot.anchoredPosition = {width * 0.06f, -width * 0.06f};
  shot.SetSize({width * 0.2f, width * 0.2f});
  parts.shot = &shot.Add<Image>();
  parts.shot->preserveAspect = true;
  parts.shot->raycastTarget = false;
  float band = height * (1 - 0.764f);
  Node& titleNode = node.AddChild("Title");
  titleNode.SetAnchors({0, 0}, {1, 0});
  titleNode.pivot = {0.5f, 0.5f};
  titleNode.anchoredPosition = {0, band + height * 0.02f};
  titleNode.sizeDelta = {-width * 0.16f, height * 0.1f};
  parts.title = &titleNode.Add<Text>();
  parts.title->fontSize = std::max(32.f, width * 0.15f);
  parts.title->minFontSize = 20;
  parts.title->face = FontFace::BodyBold;
  parts.title->overflow = TextOverflow::Shrink;
  parts.title->wrap = false;
  parts.title->raycastTarget = false;
  Node& typeNode = node.AddChild("Type");
  typeNode.SetAnchors({0, 0}, {1, 0});
  typeNode.anchoredPosition = {0, band - height * 0.06f};
  typeNode.sizeDelta = {-width * 0.2f, height * 0.07f};
  parts.type = &typeNode.Add<Text>();
  parts.type->fontSize = std::max(24.f, width * 0.1f);
  parts.type->minFontSize = 18;
  parts.type->color = theme::color::Gold;
  parts.type->overflow = TextOverflow::Shrink;
  parts.type->wrap = false;
  parts.type->raycastTarget = false;
  return parts;
}

}  // namespace

CardItemScript& CardView(Node& parent, std::string name, float width, bool deckTile) {
  Node& node = parent.AddChild(std::move(name));
  CardParts parts = BuildCard(node, width);
  float height = width / 0.72f;
  auto& view = node.Add<CardItemScript>();
  view.m_cardBGImage = parts.bg;
  view.m_icon = parts.art;
  view.m_cardTypeImage = parts.top;
  view.m_shotTypeImage = parts.shot;
  view.Title = parts.title;
  view.Type = parts.type;
  if (!deckTile) return view;
  Node& header = Fill(node, "Header");
  header.SetActive(false);
  view.Header = header;
  Node& icon = header.AddChild("SelectedIcon");
  icon.SetAnchors({1, 1}, {1, 1});
  icon.pivot = {1, 1};
  icon.anchoredPosition = {-width * 0.04f, -width * 0.04f};
  icon.SetSize({width * 0.26f, width * 0.26f});
  auto& dot = icon.Add<Image>(theme::Sprite(icon, "UI/Dot"));
  dot.color = theme::color::Turf;
  dot.raycastTarget = false;
  Node& check = Fill(icon, "Check");
  check.sizeDelta = {-width * 0.08f, -width * 0.08f};
  auto& mark = check.Add<Image>(theme::Sprite(check, "UI/Icons/Check"));
  mark.raycastTarget = false;
  view.SelectedIcon = icon;
  for (bool selected : {true, false}) {
    Node& strip = header.AddChild(selected ? "SelectedText" : "UnselectedText");
    strip.SetAnchors({0, 0}, {1, 0});
    strip.pivot = {0.5f, 0};
    strip.anchoredPosition = {0, height * 0.02f};
    strip.sizeDelta = {-width * 0.1f, height * 0.09f};
    auto& pill = strip.Add<Image>(theme::Sprite(strip, "UI/Pill"));
    pill.type = Image::Type::Sliced;
    pill.color = selected ? theme::color::Turf : Color{0.04f, 0.09f, 0.19f, 0.85f};
    pill.raycastTarget = false;
    Node& label = Fill(strip, "Label");
    auto& text = label.Add<Text>(selected ? "IN DECK" : "TAP TO ADD");
    text.fontSize = std::max(22.f, width * 0.085f);
    text.minFontSize = 18;
    text.face = FontFace::BodyBold;
    text.color = selected ? theme::color::Text : theme::color::Muted;
    text.overflow = TextOverflow::Shrink;
    text.wrap = false;
    text.raycastTarget = false;
    (selected ? view.SelectedText : view.UnselectedText) = strip;
  }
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
  element.preferredWidth = width;
  element.preferredHeight = width / 0.72f;
  auto& card = node.Add<PlayerCardButtonScript>();
  card.Button = button;
  card.m_cardBGImage = parts.bg;
  card.m_icon = parts.art;
  card.m_cardTypeImage = parts.top;
  card.m_shotTypeImage = parts.shot;
  card.Text = parts.title;
  card.Type = parts.type;
  button.OnClick(card, &PlayerCardButtonScript::SendActionMessage);
  return card;
}

}  // namespace Tessaro::Pitchfall::screen
