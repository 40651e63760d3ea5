/*
 * Builds the node tree of a card picture and fills it from a card record. BuildCardFace makes the
 * widgets and stores references to them in the CardFace component, but puts no card in them: the
 * caller has to call Setup on the face it gets back. Setup resolves the level name once and uses
 * it for the background, the top and the art. It tests each widget reference, so a face with fewer
 * widgets still works; those built here have no LevelName.
 */
#include "hub/deck/card_face.h"

#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "match/cards/extension_methods.h"
#include "match/cards/resource_provide.h"

namespace hub {

using namespace engine;

void SetCardArt(ui::Image& image, const std::string& levelName, const std::string& cardName) {
  SpritePtr before = image.sprite;
  // Cleared so that the tests below can tell whether a lookup found a sprite; the old one would
  // pass for a success and the second name would never be tried.
  image.sprite = nullptr;
  ExtensionMethods::SetSpriteWithLevel(image, levelName, foundation::Utils::ToTitleCaseNoSpace(cardName),
                                       ResourceProvide::defaultPath);
  if (!image.sprite)
    ExtensionMethods::SetSpriteWithLevel(image, levelName, cardName, ResourceProvide::defaultPath);
  // When neither name gives a sprite, the previous picture comes back. A caller that wants no art
  // in that case must clear the sprite first, as DeckCardItem::AttachView does.
  if (!image.sprite) image.sprite = before;
}

void CardFace::Setup(const Tessaro::Pitchfall::CardItem& item) {
  Item = item;
  // The name has to be complete before the art is set, because the art is looked up by Item.name.
  if (Item.name.empty() && !Item.code.empty()) Item.name = ResourceProvide::GetCardNameFromCode(Item.code);
  Code = Item.code;
  std::string level = ResourceProvide::GetCardFromLevel(Item.level);
  // A level without frame art leaves the sprite that is already there.
  if (Background)
    if (auto s = ResourceProvide::GetCardTypeBG(level)) Background->sprite = s;
  if (Top)
    if (auto s = ResourceProvide::GetCardTypeTop(level)) Top->sprite = s;
  if (Art) SetCardArt(*Art, level, Item.name);
  if (Title) Title->text = Item.name;
  if (LevelName) LevelName->text = ResourceProvide::DisplayLevel(Item.level);
  // Type 1 gets the bat; any other value gets the ball.
  if (ShotType) theme::SetSprite(*ShotType, Item.type == 1 ? "UI/Icons/Bat" : "UI/Icons/Ball");
}

CardFace& BuildCardFace(Node& parent, std::string name, Vec2 sizeUnits) {
  // A holder takes whatever width a layout gives; the card keeps its own size in the middle of it.
  Node& holder = parent.AddChild(std::move(name));
  holder.SetSize(sizeUnits);
  auto& fixed = holder.Add<ui::LayoutElement>();
  fixed.preferredWidth = sizeUnits.x;
  fixed.preferredHeight = sizeUnits.y;
  Node& card = holder.AddChild("Card");
  card.SetSize(sizeUnits);
  auto& face = card.Add<CardFace>();
  auto& bg = card.Add<ui::Image>();
  bg.raycastTarget = false;
  face.Background = Ref<ui::Image>(bg);
  Node& art = card.AddChild("Art");
  art.Stretch();
  // On stretched anchors the size is relative to the card: at 200 by 300 this is -20 and -30, so
  // the art is 180 by 270.
  art.sizeDelta = {-sizeUnits.x * 0.1f, -sizeUnits.y * 0.1f};
  auto& artImage = art.Add<ui::Image>();
  artImage.preserveAspect = true;
  artImage.raycastTarget = false;
  face.Art = Ref<ui::Image>(artImage);
  Node& top = card.AddChild("Top");
  top.Stretch();
  auto& topImage = top.Add<ui::Image>();
  topImage.raycastTarget = false;
  face.Top = Ref<ui::Image>(topImage);
  Node& title = card.AddChild("Title");
  title.SetAnchors({0, 0}, {1, 0});
  title.pivot = {0.5f, 0};
  // Hangs from the bottom edge: a 200 by 300 card gives a title 176 wide and 42 high, 15 above the
  // edge.
  title.sizeDelta = {-sizeUnits.x * 0.12f, sizeUnits.y * 0.14f};
  title.anchoredPosition = {0, sizeUnits.y * 0.05f};
  auto& t = title.Add<ui::Text>("");
  t.fontSize = std::max(theme::size::Small, sizeUnits.y * 0.07f);
  t.face = FontFace::BodyBold;
  t.overflow = ui::TextOverflow::Shrink;
  t.wrap = false;
  t.raycastTarget = false;
  face.Title = Ref<ui::Text>(t);
  Node& mark = card.AddChild("ShotType");
  mark.SetAnchors({1, 1}, {1, 1});
  // Both sides and both offsets come from the width, which keeps the mark square: 40 by 40 on a
  // card 200 wide.
  mark.SetSize({sizeUnits.x * 0.2f, sizeUnits.x * 0.2f});
  mark.anchoredPosition = {-sizeUnits.x * 0.14f, -sizeUnits.x * 0.14f};
  auto& markImage = mark.Add<ui::Image>();
  markImage.preserveAspect = true;
  markImage.raycastTarget = false;
  face.ShotType = Ref<ui::Image>(markImage);
  return face;
}

}  // namespace hub
