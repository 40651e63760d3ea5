/*
 * Builds the nodes, layouts and components of the shared controls and hands back the part a screen
 * goes on to fill or bind. Text is made by AddText, art comes through Sprite, which asks the
 * runtime's Assets service and fills in nine-slice borders, and Fixed records the sizes a parent
 * layout should respect. The functions keep no list of what they build: the node tree holds it,
 * and Ref members tie a control's parts together. Child names still matter after building, since
 * ButtonLabel looks up "Label" and Toast looks up "Toast".
 */
#include "foundation/theme/theme.h"

#include <map>

#include "engine/animation/tweens.h"
#include "engine/scene/runtime.h"

namespace theme {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;

namespace {

// Nine-slice borders of the shared art (left, bottom, right, top), matching the radii the generator draws.
// The pill is a full half-circle at each end: its top and bottom borders stop short of the middle, so that
// a pill taller than the art stretches rows of plain fill, never the seam between the two halves.
const std::map<std::string, std::array<float, 4>, std::less<>>& Borders() {
  // Built once, on the first call. The std::less<> comparator lets Sprite search with a
  // string_view without making a string first.
  static const std::map<std::string, std::array<float, 4>, std::less<>> borders = {
      {"UI/Panel", {44, 50, 44, 44}},         {"UI/PanelDark", {40, 40, 40, 40}},
      {"UI/Card", {34, 40, 34, 34}},          {"UI/Outline", {36, 36, 36, 36}},
      {"UI/ButtonPrimary", {54, 60, 54, 54}}, {"UI/ButtonSecondary", {54, 60, 54, 54}},
      {"UI/ButtonDanger", {54, 60, 54, 54}},  {"UI/ButtonGold", {54, 60, 54, 54}},
      {"UI/ButtonGhost", {54, 54, 54, 54}},   {"UI/Field", {36, 36, 36, 36}},
      {"UI/FieldFocus", {36, 36, 36, 36}},    {"UI/Pill", {36, 28, 36, 28}},
      {"UI/Tab", {34, 34, 34, 34}},           {"UI/TabActive", {34, 34, 34, 34}},
      {"UI/ToggleTrackOn", {32, 32, 32, 32}}, {"UI/ToggleTrackOff", {32, 32, 32, 32}},
  };
  return borders;
}

// Shows the knob of the switch's state: on the right over the green track, or on the left.
class SwitchKnobs final : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Node> onKnob, offKnob;

 protected:
  // Reads the toggle's state each late update instead of listening for taps, so a value set from
  // code moves the knob too.
  void OnLateUpdate() override {
    if (!toggle) return;
    bool on = toggle->IsOn();
    if (onKnob && onKnob->ActiveSelf() != on) onKnob->SetActive(on);
    // The off knob must be the opposite of the toggle, so being equal to it is the case that needs
    // a change; SetActive is called just when the state differs.
    if (offKnob && offKnob->ActiveSelf() == on) offKnob->SetActive(!on);
  }
};

// Gives nullptr when the runtime has no Assets service, which Sprite checks for.
Assets* AssetsOf(const Node& node) { return node.GetRuntime().Service<Assets>(); }

// Sets a node's size both for a parent layout (preferred size) and for a parent without one
// (SetSize). A negative value leaves that axis alone: (-1, 132) sets the height to 132 and keeps
// the present width. An existing LayoutElement is reused, so a later call replaces the earlier
// numbers, as TabButton relies on.
LayoutElement& Fixed(Node& node, float width, float height) {
  auto* e = node.Get<LayoutElement>();
  if (!e) e = &node.Add<LayoutElement>();
  if (width >= 0) e->preferredWidth = width;
  if (height >= 0) e->preferredHeight = height;
  node.SetSize({width >= 0 ? width : node.sizeDelta.x, height >= 0 ? height : node.sizeDelta.y});
  return *e;
}

// Adds the image even when the art is missing, in which case its sprite is null. The default white
// tint leaves the art's own colours as they are.
Image& SlicedImage(Node& node, std::string_view path, Color tint = Color::White()) {
  auto& image = node.Add<Image>();
  image.sprite = Sprite(node, path);
  image.type = Image::Type::Sliced;
  image.color = tint;
  return image;
}

Text& AddText(Node& node, std::string_view text, float fontSize, Color textColor, FontFace face) {
  auto& t = node.Add<Text>(std::string(text));
  t.fontSize = fontSize;
  // Sets the floor for texts that shrink to fit: a 56-unit heading can go down to 32, while a text
  // asked for at 20 keeps 20 as its floor.
  t.minFontSize = std::min(fontSize, size::Small);
  t.color = textColor;
  t.face = face;
  // Keeps the text from taking taps meant for the control it lies on.
  t.raycastTarget = false;
  return t;
}

// The common body of the filled buttons and of TabButton: sliced art on the node itself, which is
// also the graphic the button reacts with, and a stretched child for the text.
Button& MakeButton(Node& parent, std::string name, std::string_view label, std::string_view art,
                   Color textColor) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, -1, size::Button);
  // The width of 480 is a starting size for parents that don't lay out their children; Fixed left
  // the preferred width unset.
  node.SetSize({480, size::Button});
  Image& bg = SlicedImage(node, art);
  auto& button = node.Add<Button>();
  button.targetGraphic = Ref<Graphic>(bg);
  // ButtonLabel finds the text by this name, so renaming the node would make it return nullptr.
  Node& text = node.AddChild("Label");
  text.Stretch();
  // On a stretched node these are differences from the parent: the label is 48 narrower and 12
  // shorter than the button, and the next line lifts it by 4.
  text.sizeDelta = {-48, -12};
  text.anchoredPosition = {0, 4};
  Text& t = AddText(text, label, 44, textColor, FontFace::BodyBold);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return button;
}

}  // namespace

SpritePtr Sprite(const Node& anyNode, std::string_view path) {
  Assets* assets = AssetsOf(anyNode);
  if (!assets) return nullptr;
  SpritePtr sprite = assets->LoadSprite(path);
  if (sprite) {
    auto it = Borders().find(path);
    // A path outside the table, or a sprite that already has borders, is returned unchanged. The
    // table's order must match the sprite's border array, since the four values are copied index
    // by index.
    if (it != Borders().end() && !sprite->HasBorder())
      for (int i = 0; i < 4; ++i) sprite->border[i] = it->second[i];
  }
  return sprite;
}

void SetSprite(Image& image, std::string_view path) {
  // The null check is what keeps the present picture when the new art can't be loaded.
  if (SpritePtr s = Sprite(image.node(), path)) image.sprite = s;
}

SpritePtr AvatarSprite(const Node& anyNode, std::string_view avatar) {
  // Without this an empty name would ask for the bare folder path.
  if (avatar.empty()) return nullptr;
  // The order decides when a name exists in both folders: the store avatar wins.
  for (std::string_view folder : {"Avatars/", "ProfileIcons/"})
    if (SpritePtr s = Sprite(anyNode, std::string(folder) + std::string(avatar))) return s;
  return nullptr;
}

Node& Page(Node& parent, std::string name, std::string_view background) {
  Node& page = parent.AddChild(std::move(name));
  page.Stretch();
  Node& bg = page.AddChild("Background");
  bg.Stretch();
  // The plain ground colour is what shows when the caller passes an empty background.
  auto& image = bg.Add<Image>(color::Ground);
  if (!background.empty()) {
    image.sprite = Sprite(page, background);
    // The image colour tints the sprite, so it goes back to white or the art would be darkened by
    // the ground colour.
    image.color = Color::White();
  }
  return page;
}

Node& Header(Node& page, std::string_view title, Button** back, std::string backName) {
  Node& bar = page.AddChild("Header");
  bar.SetAnchors({0, 1}, {1, 1});
  bar.pivot = {0.5f, 1};
  bar.sizeDelta = {0, 168};
  // The bar ends 24 + 168 = 192 units below the page's top, which leaves 24 units before a row of
  // tabs placed at size::FirstTabs (216). Changing either number here means checking that
  // constant.
  bar.anchoredPosition = {0, -24};
  Button& b = IconButton(bar, std::move(backName), "Back");
  b.node().SetAnchors({0, 0.5f}, {0, 0.5f});
  // The button is placed by its centre: 48 + 60 = 108 puts its left edge on the 48-unit margin.
  b.node().anchoredPosition = {size::Margin + size::Touch / 2, 0};
  // The button is made in any case; a caller that passes no pointer can still reach it through the
  // bar.
  if (back) *back = &b;
  Node& t = bar.AddChild("Title");
  t.Stretch();
  // Room for the button is kept on both sides, though it stands just on the left, so that the
  // title stays centred on the page. On a 1080-unit page this leaves 1080 - 384 = 696 units.
  t.sizeDelta = {-2 * (size::Margin + size::Touch + size::Gap), 0};
  Text& text = AddText(t, title, size::Heading, color::Text, FontFace::Display);
  text.overflow = TextOverflow::Shrink;
  text.wrap = false;
  return bar;
}

Node& Panel(Node& parent, std::string name, Vec2 sizeUnits, bool dark) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize(sizeUnits);
  Fixed(node, sizeUnits.x, sizeUnits.y);
  SlicedImage(node, dark ? "UI/PanelDark" : "UI/Panel");
  return node;
}

Node& Form(Node& parent, std::string_view title, std::string name, float width) {
  Node& form = parent.AddChild(std::move(name));
  // The 600 is a starting height; the fitter below replaces it with the height the column prefers.
  form.SetSize({width, 600});
  SlicedImage(form, "UI/Panel");
  auto& layout = form.Add<VerticalLayout>();
  layout.padding = {48, 48, 56, 64};
  layout.spacing = size::Gap;
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.controlChildWidth = true;
  layout.controlChildHeight = true;
  layout.childForceExpandWidth = true;
  auto& fit = form.Add<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  // Added before anything the caller adds, so it heads the column. An empty title makes no node,
  // and so leaves no gap.
  if (!title.empty()) Title(form, title);
  return form;
}

// Nests a column inside the panel's own column: the panel stacks the title over "Content", and the
// caller's nodes belong in the latter. Both fit their height to what they hold, so the panel grows
// with the content. In the result, title is nullptr for an empty title and close is nullptr
// without a close button; root, panel and content are always set.
PopupParts Popup(Node& parent, std::string name, std::string_view title, float width, bool withClose) {
  PopupParts parts;
  Node& scrim = parent.AddChild(std::move(name));
  scrim.Stretch();
  scrim.Add<Image>(color::Scrim);
  parts.root = &scrim;
  Node& panel = scrim.AddChild("Panel");
  panel.SetSize({width, 600});
  SlicedImage(panel, "UI/Panel");
  auto& layout = panel.Add<VerticalLayout>();
  layout.padding = {48, 48, 56, 64};
  layout.spacing = size::Gap;
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.childForceExpandWidth = true;
  auto& fit = panel.Add<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  parts.panel = &panel;
  if (!title.empty()) parts.title = &Title(panel, title);
  parts.content = &Column(panel, "Content");
  if (withClose) {
    Button& close = IconButton(panel, "Close", "Close", 104);
    // Takes the button out of the panel's column, which would otherwise stack it under the content
    // and override the corner position. The LayoutElement is there because IconButton calls Fixed
    // on its node.
    close.node().Get<LayoutElement>()->ignoreLayout = true;
    close.node().SetAnchors({1, 1}, {1, 1});
    // The centre sits 40 units in from the corner and half the button is 52, so it overhangs the
    // panel by 12 units on both sides.
    close.node().anchoredPosition = {-40, -40};
    parts.close = &close;
  }
  return parts;
}

Node& Column(Node& parent, std::string name, float spacing) {
  Node& node = parent.AddChild(std::move(name));
  auto& layout = node.Add<VerticalLayout>();
  layout.spacing = spacing;
  layout.childAlignment = TextAnchor::UpperCenter;
  layout.childForceExpandWidth = true;
  auto& fit = node.Add<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  return node;
}

// Unlike Column, a row has a set height and no fitter, so taller children don't make it grow. The
// width is left to the parent.
Node& Row(Node& parent, std::string name, float spacing, float height) {
  Node& node = parent.AddChild(std::move(name));
  auto& layout = node.Add<HorizontalLayout>();
  layout.spacing = spacing;
  layout.childAlignment = TextAnchor::MiddleCenter;
  layout.childForceExpandWidth = true;
  Fixed(node, -1, height);
  return node;
}

namespace {

// A clipped viewport filling `parent` with a content node pinned to its top; `layOut` arranges the content,
// which then grows with what it holds and scrolls inside the viewport.
template <class LayOut>
Node& ScrollView(Node& parent, std::string name, LayOut&& layOut) {
  Node& view = parent.AddChild(std::move(name));
  view.Stretch();
  view.Add<HitArea>();
  view.Add<RectMask>();
  Node& content = view.AddChild("Content");
  content.SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge the content grows downwards as rows are added, and its start
  // stays in place.
  content.pivot = {0.5f, 1};
  content.sizeDelta = {0, 0};
  // The callback must add a layout group, since the fitter below takes the content's height from
  // it.
  layOut(content);
  auto& fit = content.Add<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = Ref<Node>(content);
  scroll.movementType = ScrollRect::Movement::Clamped;
  // Returns the content, not the viewport; to hide or move the whole list, use its parent node.
  return content;
}

}  // namespace

Node& ScrollList(Node& parent, std::string name, float spacing) {
  return ScrollView(parent, std::move(name), [spacing](Node& content) {
    auto& layout = content.Add<VerticalLayout>();
    layout.spacing = spacing;
    layout.padding = {0, 0, 8, 48};
    layout.childAlignment = TextAnchor::UpperCenter;
    layout.childForceExpandWidth = true;
  });
}

// Cells keep cellSize whatever the area's width, so the caller must choose numbers that fit: 3
// columns of 300 with gaps of 24 take 948 units. The lambda may capture by reference because
// ScrollView runs it before returning.
Node& ScrollGrid(Node& parent, std::string name, Vec2 cellSize, int columns, float spacing) {
  return ScrollView(parent, std::move(name), [&](Node& content) {
    auto& grid = content.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.padding = {0, 0, 8, 48};
    grid.childAlignment = TextAnchor::UpperCenter;
  });
}

Node& Spacer(Node& parent, float height) {
  Node& node = parent.AddChild("Spacer");
  Fixed(node, -1, height);
  return node;
}

Text& Title(Node& parent, std::string_view text, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, -1, 112);
  Text& t = AddText(node, text, size::Title, color::Text, FontFace::Display);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return t;
}

Text& Heading(Node& parent, std::string_view text, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, -1, 72);
  Text& t = AddText(node, text, size::Heading, color::Gold, FontFace::Display);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return t;
}

// Wraps by default and adds no LayoutElement, so a caller that needs a set width in a row, such as
// RowText, adds its own. The starting height is one and a half times the font size, 60 units for
// body text.
Text& Label(Node& parent, std::string name, std::string_view text, float fontSize, Color textColor) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize({600, fontSize * 1.5f});
  Text& t = AddText(node, text, fontSize, textColor, FontFace::Body);
  t.overflow = TextOverflow::Wrap;
  return t;
}

Text& MutedLabel(Node& parent, std::string name, std::string_view text) {
  return Label(parent, std::move(name), text, size::Small, color::Muted);
}

Text& ErrorLine(Node& parent, std::string name) {
  Text& t = Label(parent, std::move(name), "", size::Small, color::Danger);
  t.face = FontFace::BodyBold;
  return t;
}

Button& PrimaryButton(Node& parent, std::string name, std::string_view label) {
  return MakeButton(parent, std::move(name), label, "UI/ButtonPrimary", color::Text);
}
Button& SecondaryButton(Node& parent, std::string name, std::string_view label) {
  return MakeButton(parent, std::move(name), label, "UI/ButtonSecondary", color::Text);
}
Button& DangerButton(Node& parent, std::string name, std::string_view label) {
  return MakeButton(parent, std::move(name), label, "UI/ButtonDanger", color::Text);
}
Button& GoldButton(Node& parent, std::string name, std::string_view label) {
  // The gold art is light, so this label takes the dark ground colour where the other three use
  // white.
  return MakeButton(parent, std::move(name), label, "UI/ButtonGold", color::Ground);
}

Button& TabButton(Node& parent, std::string name, std::string_view label) {
  Button& tab = MakeButton(parent, std::move(name), label, "UI/Tab", color::Text);
  tab.node().SetSize({240, size::Touch});
  // Replaces the 132-unit height MakeButton recorded with 120, to match the height of a tab row.
  Fixed(tab.node(), -1, size::Touch);
  // The label drops from 44 to 36 units; its floor stays at the 32 that AddText set, so it can
  // still shrink a little.
  if (Text* t = ButtonLabel(tab)) t->fontSize = size::Small + 4;
  return tab;
}

// Changes just the tab it is given. On a switch the screen must call it with false for the tab
// that was showing and with true for the new one, or two tabs would look selected. A tab fresh
// from TabButton has a white label, so unselected tabs need a first call to get the muted colour.
void SetTabSelected(Button& tab, bool selected) {
  tab.interactable = !selected;
  if (auto* image = tab.node().Get<Image>()) {
    if (SpritePtr s = Sprite(tab.node(), selected ? "UI/TabActive" : "UI/Tab")) image->sprite = s;
  }
  // A selected tab must not look disabled.
  tab.disabledColor = Color::White();
  if (Text* t = ButtonLabel(tab)) t->color = selected ? color::Text : color::Muted;
}

Toggle& TabToggle(Node& parent, std::string name, std::string_view label, ToggleGroup* group) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize({240, size::Touch});
  Fixed(node, -1, size::Touch);
  Image& off = SlicedImage(node, "UI/Tab");
  auto& toggle = node.Add<Toggle>();
  toggle.targetGraphic = Ref<Graphic>(off);
  Node& on = node.AddChild("On");
  on.Stretch();
  Image& onImage = SlicedImage(on, "UI/TabActive");
  // Taps have to reach the toggle's own image underneath, which is its target graphic.
  onImage.raycastTarget = false;
  // The toggle shows this layer while it is on, covering the plain tab art. The label is a
  // separate child added after it, so it isn't hidden with it.
  toggle.checkmark = Ref<Graphic>(onImage);
  Node& text = node.AddChild("Label");
  text.Stretch();
  text.sizeDelta = {-24, -12};
  Text& t = AddText(text, label, size::Small + 4, color::Text, FontFace::BodyBold);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  // Without a group the toggle works on its own, with nothing to turn it off when another is
  // chosen.
  if (group) toggle.SetGroup(group);
  return toggle;
}

Button& LinkButton(Node& parent, std::string name, std::string_view label) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, -1, size::Touch);
  // A link has no art, so the hit area stands in as the target graphic and the full 120-unit
  // height takes taps, not just the 40-unit text.
  auto& hit = node.Add<HitArea>();
  auto& button = node.Add<Button>();
  button.targetGraphic = Ref<Graphic>(hit);
  Node& text = node.AddChild("Label");
  text.Stretch();
  Text& t = AddText(text, label, size::Body, color::Gold, FontFace::BodyBold);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return button;
}

Button& IconButton(Node& parent, std::string name, std::string_view icon, float sizeUnits) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, sizeUnits, sizeUnits);
  auto& bg = node.Add<Image>();
  bg.sprite = Sprite(node, "UI/Dot");
  bg.color = Color{1, 1, 1, 0.12f};
  auto& button = node.Add<Button>();
  button.targetGraphic = Ref<Graphic>(bg);
  Node& glyph = node.AddChild("Icon");
  glyph.Stretch();
  // The glyph takes 60 percent of the button: 72 units in one of 120, and 62.4 in the popup's
  // close button of 104.
  glyph.sizeDelta = {-sizeUnits * 0.4f, -sizeUnits * 0.4f};
  auto& image = glyph.Add<Image>();
  image.sprite = Sprite(node, std::string("UI/Icons/") + std::string(icon));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return button;
}

// Returns nullptr for a button without a "Label" child, such as one from IconButton, so callers
// must check the result.
Text* ButtonLabel(Button& button) {
  Node* label = button.node().Find("Label");
  return label ? label->Get<Text>() : nullptr;
}

namespace {
// Builds the field as three layers: the art, a masked text area inside it, and in that area the
// hint and the typed value as two stretched texts over each other.
InputField& MakeInput(Node& parent, std::string name, std::string_view placeholder, bool secret) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, -1, size::Field);
  node.SetSize({600, size::Field});
  Image& bg = SlicedImage(node, "UI/Field");
  auto& field = node.Add<InputField>();
  field.targetGraphic = Ref<Graphic>(bg);
  field.caretColor = color::Action;
  Node& area = node.AddChild("Text Area");
  area.Stretch();
  area.sizeDelta = {-64, -24};
  // Clips a value longer than the field. The hint cuts itself off with an ellipsis, but the value
  // sets no overflow.
  area.Add<RectMask>();
  Node& hint = area.AddChild("Placeholder");
  hint.Stretch();
  Text& ph = AddText(hint, placeholder, size::Body, color::Muted, FontFace::Body);
  ph.alignment = TextAnchor::MiddleLeft;
  ph.wrap = false;
  ph.overflow = TextOverflow::Ellipsis;
  Node& value = area.AddChild("Text");
  value.Stretch();
  Text& tv = AddText(value, "", size::Body, color::Text, FontFace::Body);
  tv.alignment = TextAnchor::MiddleLeft;
  tv.wrap = false;
  // The field works through these two references, so both texts must exist before they are bound.
  field.textComponent = Ref<Text>(tv);
  field.placeholder = Ref<Text>(ph);
  if (secret) field.contentType = InputField::ContentType::Password;
  return field;
}
}  // namespace

InputField& Input(Node& parent, std::string name, std::string_view placeholder) {
  return MakeInput(parent, std::move(name), placeholder, false);
}
InputField& SecretInput(Node& parent, std::string name, std::string_view placeholder) {
  return MakeInput(parent, std::move(name), placeholder, true);
}

Toggle& Switch(Node& parent, std::string name, std::string_view label) {
  Node& row = parent.AddChild(std::move(name));
  Fixed(row, -1, size::Touch);
  row.SetSize({600, size::Touch});
  // Covers the whole row, so a tap on the label flips the switch as well as one on the track.
  auto& hit = row.Add<HitArea>();
  auto& toggle = row.Add<Toggle>();
  toggle.targetGraphic = Ref<Graphic>(hit);
  Node& text = row.AddChild("Label");
  text.Stretch();
  text.sizeDelta = {-200, 0};
  // Width and shift go together: in a 600-unit row the label is 400 wide and moves 100 to the
  // left, so it spans 0 to 400. The track takes 456 to 600, which leaves a gap of 56.
  text.anchoredPosition = {-100, 0};
  Text& t = AddText(text, label, size::Body, color::Text, FontFace::Body);
  t.alignment = TextAnchor::MiddleLeft;
  t.overflow = TextOverflow::Ellipsis;
  t.wrap = false;
  Node& track = row.AddChild("Track");
  track.SetAnchors({1, 0.5f}, {1, 0.5f});
  track.pivot = {1, 0.5f};
  track.SetSize({144, 76});
  auto& off = track.Add<Image>();
  off.sprite = Sprite(row, "UI/ToggleTrackOff");
  off.type = Image::Type::Sliced;
  off.raycastTarget = false;
  Node& on = track.AddChild("On");
  on.Stretch();
  auto& onImage = on.Add<Image>();
  onImage.sprite = Sprite(row, "UI/ToggleTrackOn");
  onImage.type = Image::Type::Sliced;
  onImage.raycastTarget = false;
  Node& knob = on.AddChild("Knob");
  knob.SetAnchors({1, 0.5f}, {1, 0.5f});
  knob.SetSize({64, 64});
  // The knob's centre is 38 from the track's end and its radius is 32, so 6 units of track show
  // beside it, the same as above and below it (76 - 64 = 12, halved). The off knob mirrors this.
  knob.anchoredPosition = {-38, 0};
  auto& k = knob.Add<Image>();
  k.sprite = Sprite(row, "UI/ToggleKnob");
  k.raycastTarget = false;
  // The toggle itself is given just the green track; the knobs are switched by SwitchKnobs below.
  toggle.checkmark = Ref<Graphic>(onImage);
  Node& offKnob = track.AddChild("OffKnob");
  offKnob.SetAnchors({0, 0.5f}, {0, 0.5f});
  offKnob.SetSize({64, 64});
  offKnob.anchoredPosition = {38, 0};
  auto& ok = offKnob.Add<Image>();
  ok.sprite = Sprite(row, "UI/ToggleKnob");
  ok.color = Color{1, 1, 1, 0.7f};
  ok.raycastTarget = false;
  auto& knobs = row.Add<SwitchKnobs>();
  knobs.toggle = toggle;
  knobs.onKnob = knob;
  knobs.offKnob = offKnob;
  return toggle;
}

Image& Icon(Node& parent, std::string name, std::string_view icon, float sizeUnits) {
  return Picture(parent, std::move(name), std::string("UI/Icons/") + std::string(icon),
                 {sizeUnits, sizeUnits});
}

Image& Picture(Node& parent, std::string name, std::string_view path, Vec2 sizeUnits) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, sizeUnits.x, sizeUnits.y);
  auto& image = node.Add<Image>();
  image.sprite = Sprite(node, path);
  // The art keeps its proportions inside the box, so a box of another shape leaves empty space and
  // doesn't distort it.
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

Image& Avatar(Node& parent, std::string name, float sizeUnits) {
  Node& frame = parent.AddChild(std::move(name));
  Fixed(frame, sizeUnits, sizeUnits);
  auto& ring = frame.Add<Image>();
  ring.sprite = Sprite(frame, "UI/Dot");
  ring.color = color::Gold;
  ring.raycastTarget = false;
  Node& pic = frame.AddChild("Picture");
  pic.Stretch();
  // The gold disc behind shows as a ring 6 units wide: in a frame of 160 the picture is 148.
  pic.sizeDelta = {-12, -12};
  auto& image = pic.Add<Image>();
  // A starting picture, which stays if a later SetSprite finds no art.
  image.sprite = Sprite(frame, "ProfileIcons/Profile1_SQ");
  image.preserveAspect = true;
  image.raycastTarget = false;
  // The inner picture is returned, so a new sprite leaves the ring alone.
  return image;
}

Text& CurrencyChip(Node& parent, std::string name, std::string_view icon) {
  Node& chip = parent.AddChild(std::move(name));
  Fixed(chip, 264, 88);
  auto& bg = chip.Add<Image>();
  bg.sprite = Sprite(chip, "UI/Pill");
  bg.type = Image::Type::Sliced;
  bg.raycastTarget = false;
  Node& glyph = chip.AddChild("Icon");
  glyph.SetAnchors({0, 0.5f}, {0, 0.5f});
  glyph.SetSize({72, 72});
  glyph.anchoredPosition = {44, 0};
  auto& image = glyph.Add<Image>();
  image.sprite = Sprite(chip, std::string("UI/Icons/") + std::string(icon));
  image.preserveAspect = true;
  image.raycastTarget = false;
  Node& value = chip.AddChild("Value");
  value.Stretch();
  value.sizeDelta = {-112, 0};
  // In the 264-unit chip the icon spans 8 to 80. The value is 264 - 112 = 152 wide and shifted by
  // 40, so it spans 96 to 248, with 16 units free on either side.
  value.anchoredPosition = {40, 0};
  Text& t = AddText(value, "0", 40, color::Text, FontFace::BodyBold);
  t.alignment = TextAnchor::MiddleLeft;
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return t;
}

Image& ProgressBar(Node& parent, std::string name, float width, float height) {
  Node& track = parent.AddChild(std::move(name));
  Fixed(track, width, height);
  auto& bg = track.Add<Image>();
  bg.sprite = Sprite(track, "UI/Pill");
  bg.type = Image::Type::Sliced;
  bg.raycastTarget = false;
  Node& fill = track.AddChild("Fill");
  fill.Stretch();
  fill.sizeDelta = {-12, -12};
  auto& bar = fill.Add<Image>(color::Action);
  bar.sprite = Sprite(track, "UI/White");
  bar.type = Image::Type::Filled;
  // The node keeps its full size and fillAmount cuts the part that is drawn: at the default width
  // the fill is 708 units, and 0.5 shows 354 of them.
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillAmount = 0;
  bar.raycastTarget = false;
  return bar;
}

Button& NavButton(Node& parent, std::string name, std::string_view icon, std::string_view label,
                  float width) {
  Node& node = parent.AddChild(std::move(name));
  Fixed(node, width, 168);
  auto& bg = node.Add<Image>();
  bg.sprite = Sprite(node, "UI/ButtonGhost");
  bg.type = Image::Type::Sliced;
  auto& button = node.Add<Button>();
  button.targetGraphic = Ref<Graphic>(bg);
  Node& glyph = node.AddChild("Icon");
  glyph.SetAnchors({0.5f, 1}, {0.5f, 1});
  glyph.SetSize({72, 72});
  // The icon covers 20 to 92 units from the top. The label, 48 high and 16 above the bottom edge,
  // covers 104 to 152, so the two stay 12 apart.
  glyph.anchoredPosition = {0, -56};
  auto& image = glyph.Add<Image>();
  image.sprite = Sprite(node, std::string("UI/Icons/") + std::string(icon));
  image.preserveAspect = true;
  image.raycastTarget = false;
  Node& text = node.AddChild("Label");
  text.SetAnchors({0, 0}, {1, 0});
  text.pivot = {0.5f, 0};
  text.sizeDelta = {-16, 48};
  text.anchoredPosition = {0, 16};
  Text& t = AddText(text, label, size::Small, color::Text, FontFace::BodyBold);
  t.overflow = TextOverflow::Shrink;
  t.wrap = false;
  return button;
}

void Toast(Node& anyNode, std::string_view message, float seconds) {
  Runtime& runtime = anyNode.GetRuntime();
  // The toast hangs under the persistent scene's root and not under anyNode, which just leads to
  // the runtime, so hiding the calling screen doesn't hide the message.
  Node& root = runtime.Scenes().Persistent().Root();
  Node* old = root.Find("Toast");
  // A new message replaces the one still showing, so toasts don't pile up in the same place.
  if (old) old->Destroy();
  Node& toast = root.AddChild("Toast");
  toast.SetAnchors({0.5f, 0}, {0.5f, 0});
  toast.SetSize({840, 128});
  // Above the bars of screens that pages keep at their bottom.
  toast.anchoredPosition = {0, 340};
  auto& bg = toast.Add<Image>();
  bg.sprite = Sprite(toast, "UI/PanelDark");
  bg.type = Image::Type::Sliced;
  bg.raycastTarget = false;
  auto& group = toast.Add<CanvasGroup>();
  // The toast lets taps through to the controls it covers.
  group.blocksRaycasts = false;
  Node& text = toast.AddChild("Message");
  text.Stretch();
  text.sizeDelta = {-64, 0};
  Text& t = AddText(text, message, size::Small, color::Text, FontFace::BodyBold);
  t.overflow = TextOverflow::Shrink;
  // A newer toast may destroy this one before its time is up. The Ref is then empty and the
  // callback does nothing; as it refers to this node and not to the name, it can't remove the
  // newer toast.
  Ref<Node> ref(toast);
  tween::Delay(toast, seconds, [ref] {
    if (ref) ref->Destroy();
  });
}

}  // namespace theme
