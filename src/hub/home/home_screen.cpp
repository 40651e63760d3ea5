/*
 * Builds the hub's home page as a tree of nodes and wires it to one MenuManagerScript.
 * BuildHomeScreen creates the menu first, then each builder adds a part of the page and stores the
 * texts, images and popups the menu works with in the menu's fields. Button handlers run later, so
 * they hold refs and copies instead of references to a builder's locals, and those that use the
 * menu are bound to its lifetime. Popups are filled while being built and then switched off, and
 * the finished page is returned inactive.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/runtime.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/home/carousel_view.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/settings_manager_script.h"
#include "hub/screens.h"

namespace hub {

using namespace engine;

namespace {

// One game as both layouts show it. `name` also forms node names, the path of the card's art and
// the carousel's title, so it has to match the art; `scene` is what the play handler compares and
// starts.
struct GameEntry {
  const char* name;
  const char* title;
  const char* scene;
  const char* blurb;
  const char* clipA;
  const char* clipB;
};

// The carousel and the grid are both built from this table in this order. The carousel remembers
// the last game by its position here, so reordering the rows makes a stored index open on another
// game.
const GameEntry kGames[] = {
    {"Pitchfall", "Cricket", "Pitchfall", "Pick a card each ball", "GameCards/Clip_Ball",
     "GameCards/Clip_Bat"},
    {"TicTacToe", "Tic-tac-toe", "TicTacToe", "Three in a row, four boards", "GameCards/Clip_O",
     "GameCards/Clip_X"},
};

// The home page's layout, on the canvas with its margins.
constexpr float kBarWidth = 1080 - 2 * theme::size::Margin;
// Seven buttons of 132 with six gaps of 8 take 972 units of the bar.
constexpr float kNavWidth = 132;
// The carousel's card; the grid's is smaller.
constexpr Vec2 kCarouselCard{600, 760};
// Two columns of 456 and a gap of 48 make 960, which fits the 1080 of the games area.
constexpr Vec2 kGridCard{456, 600};
// The popups' texts.
constexpr Vec2 kPopupText{760, 150};

// Two texts one over the other, each half of `parent`.
struct TwoLines {
  ui::Text* upper;
  ui::Text* lower;
};
TwoLines StackedTexts(Node& parent, std::string upperName, const theme::TextStyle& upperStyle,
                      std::string_view upperText, std::string lowerName, const theme::TextStyle& lowerStyle,
                      std::string_view lowerText) {
  Node& upper = theme::Fill(parent, std::move(upperName));
  // The anchors split the parent at half its height, so both lines follow its size without any
  // numbers of their own.
  upper.SetAnchors({0, 0.5f}, {1, 1});
  Node& lower = theme::Fill(parent, std::move(lowerName));
  lower.SetAnchors({0, 0}, {1, 0.5f});
  // The pointers are to components owned by the new nodes. Callers put them into the menu's fields
  // at once.
  return {&theme::TextOn(upper, upperText, upperStyle), &theme::TextOn(lower, lowerText, lowerStyle)};
}

// One line that ends in "..." when it runs out of room.
constexpr theme::TextStyle Line(theme::TextStyle style,
                                ui::TextAnchor alignment = ui::TextAnchor::MiddleLeft) {
  return style.Aligned(alignment).Overflowing(ui::TextOverflow::Ellipsis);
}

// The title clip of a game card: two layers of its art that move in a short loop, at the clip's own rate of
// kClipFps frames a second, so that the home menu redraws that often while it plays.
constexpr float kClipFps = 12;
Node& TitleClip(Node& card, const GameEntry& game) {
  Node& clip = theme::Fill(card, "TitleClip");
  Node& a = theme::Place(clip, "ClipA", theme::Size{120, 120}, theme::At{-150, 80});
  theme::Decoration(a, game.clipA, Color::White(), true);
  // A yoyo loop runs there and back, so this layer needs 2.4 s for a full cycle while the other
  // swings through in 1.2 s. The count of -1 repeats without end.
  tween::AnchorPos(a, {150, 160}, 1.2f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetFrameRate(kClipFps);
  Node& b = theme::Place(clip, "ClipB", theme::Size{90, 240}, theme::At{150, 60});
  theme::Decoration(b, game.clipB, Color::White(), true);
  tween::Rotate(b, {0, 0, 40}, 0.6f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetFrameRate(kClipFps);
  // The clip starts hidden. CarouselView shows it through RawImagesForVideo once its card has been
  // centred for a moment.
  clip.SetActive(false);
  return clip;
}

// A game card of the carousel or the grid: its art, name and a play button.
Node& GameCard(Node& parent, const GameEntry& game, MenuManagerScript& menu, Ref<Node> matchTypes, Vec2 size,
               CarouselView* carousel) {
  Node& card = parent.AddChild(std::string("Game_") + game.name);
  card.SetSize(size);
  auto& art = card.Add<ui::Image>();
  art.sprite = theme::Sprite(card, std::string("GameCards/") + game.name);
  art.type = ui::Image::Type::Simple;
  auto& button = card.Add<ui::Button>();
  button.targetGraphic = Ref<ui::Graphic>(art);
  // Copied into a string that the handler captures by value, since the handler outlives this call.
  std::string scene = game.scene;
  // Bound to the menu by OnClick(menu, ...): it runs only while the menu lives.
  auto launch = [&menu, matchTypes, scene] {
    // The cricket match asks how to play; other games go straight to their own lobby.
    if (scene == MenuManagerScript::kMatchScene && matchTypes) {
      // Only the popup opens here; the match itself starts from one of its buttons, through
      // MatchLauncher.
      matchTypes->SetActive(true);
    } else {
      menu.Play_Btn(scene);
    }
  };
  // The card and its Play button share one handler, so a tap on either does the same.
  button.OnClick(menu, launch);
  // Grid cards pass no carousel and get no clip. For the carousel the clip is added here and the
  // card by the caller, one of each per game, which keeps both lists in step.
  if (carousel) carousel->RawImagesForVideo.emplace_back(TitleClip(card, game));
  // The art scales with the card, so the caption does too: on the grid's smaller card it stays below the
  // picture instead of running into it.
  const float k = size.y / kCarouselCard.y;
  Node& caption = card.AddChild("Caption");
  caption.SetAnchors({0, 0}, {1, 0});
  caption.pivot = {0.5f, 0};
  // On the grid k is 600 / 760, about 0.79, so the caption is about 145 high instead of 184 and
  // the title's size drops from 72 to about 57. On the carousel k is 1.
  caption.sizeDelta = {-48, 184 * k};
  caption.anchoredPosition = {0, 64 * k};
  theme::TextOn(theme::Fill(caption, "GameTitle"), game.title,
                Line(theme::style::Title.Sized(72 * k), ui::TextAnchor::UpperCenter));
  // The blurb's text keeps its size; only the inset that holds it below the title scales.
  theme::TextOn(theme::Fill(caption, "GameBlurb", {.top = 112 * k}), game.blurb,
                Line(theme::style::Muted, ui::TextAnchor::LowerCenter));
  auto& play = theme::PrimaryButton(card, std::string("Play_") + game.name, "Play");
  play.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  play.node().SetSize({360, theme::size::Button});
  play.node().anchoredPosition = {0, -40};
  play.OnClick(menu, launch);
  return card;
}

// A popup whose content is a column of buttons.
theme::PopupParts ChoicePopup(Node& parent, std::string name, std::string_view title) {
  // The popup is not switched off here. Callers first fill `content` and then deactivate the root
  // themselves.
  auto parts = theme::Popup(parent, std::move(name), title);
  // A ref of its own, captured by value: `parts` is a local that is gone by the time the close
  // button is pressed.
  Ref<Node> root(*parts.root);
  parts.close->OnClick([root] { theme::Hide(root); });
  return parts;
}

// A popup's text of a few lines.
ui::Text& PopupText(Node& content, std::string name, std::string_view text) {
  auto& t = theme::Label(content, std::move(name), text, theme::size::Body);
  t.node().SetSize(kPopupText);
  return t;
}

// A round icon button at the right end of a bar, `fromRight` units from its right edge to its centre.
ui::Button& BarButton(Node& bar, std::string name, std::string_view icon, float fromRight) {
  auto& button = theme::IconButton(bar, std::move(name), icon, theme::size::Touch);
  // Anchored to the middle of the bar's right edge, so the distance is negated to go left. In the
  // rank bar 220 and 76 put the two button centres 144 units apart.
  button.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  button.node().anchoredPosition = {-fromRight, 0};
  return button;
}

// Header: avatar, name and handle, balances.
void BuildTopBar(Node& page, MenuManagerScript& menu) {
  Node& top =
      theme::Place(page, "TopBar", theme::Size{kBarWidth, 200}, theme::At{0, -40}, theme::anchor::Top);
  Node& profile = theme::Place(top, "OpenProfile", theme::Size{168, 168}, theme::At{}, theme::anchor::Left);
  menu.ProfileImage = theme::Avatar(profile, "ProfileImage", 168);
  // The image sits inside a parent node of its own, and it is that parent which has to be
  // stretched over the profile area.
  menu.ProfileImage->node().Parent()->Stretch();
  auto& profileHit = profile.Add<ui::HitArea>();
  auto& profileButton = profile.Add<ui::Button>();
  profileButton.targetGraphic = Ref<ui::Graphic>(profileHit);
  Node& names = theme::Place(top, "Names", theme::Size{420, 168}, theme::At{192, 0}, theme::anchor::Left);
  TwoLines lines = StackedTexts(names, "UserNameTxt", Line(theme::style::Bold.Sized(48)), "", "HandleText",
                                Line(theme::style::Muted), "");
  // Both lines are built empty, and these fields are how the menu reaches them to fill in the
  // player's name and handle.
  menu.UserNameTxt = *lines.upper;
  menu.HandleText = *lines.lower;
  Node& chips = theme::Place(top, "Balances", theme::Size{264, 192}, theme::At{}, theme::anchor::Right);
  auto& chipColumn = chips.Add<ui::VerticalLayout>();
  chipColumn.spacing = 16;
  chipColumn.childAlignment = ui::TextAnchor::MiddleRight;
  menu.CoinsText = theme::CurrencyChip(chips, "Coins", "Coin");
  // The balance with the star icon belongs to the field PitchfallText, while CoinsText takes the
  // coins.
  menu.PitchfallText = theme::CurrencyChip(chips, "Stars", "Star");
}

// Rank, layout switch and settings.
void BuildRankBar(Node& page, MenuManagerScript& menu) {
  Node& rank =
      theme::Place(page, "Rank", theme::Size{kBarWidth, 132}, theme::At{0, -264}, theme::anchor::Top);
  theme::Decoration(rank, "UI/PanelDark");
  Node& badge =
      theme::Place(rank, "rankingImage", theme::Size{112, 112}, theme::At{24, 0}, theme::anchor::Left);
  menu.rankingImage =
      theme::Decoration(badge, "Home Assets/Rank assets New/Rank_Gully", Color::White(), true);
  Node& texts =
      theme::Place(rank, "RankTexts", theme::Size{420, 112}, theme::At{152, 0}, theme::anchor::Left);
  // The starting rank text agrees with the Rank_Gully badge above, so the bar is consistent before
  // the menu changes either.
  TwoLines lines = StackedTexts(texts, "rankText", Line(theme::style::GoldHeading.Sized(44)), "Gully",
                                "levelText", Line(theme::style::Small), "Level: 0");
  menu.rankText = *lines.upper;
  menu.levelText = *lines.lower;
  auto& layoutButton = BarButton(rank, "ChangeLayoutStyle", "Grid", 220);
  layoutButton.OnClick(menu, &MenuManagerScript::ChangeLayoutStyle);
  // LayoutButton holds the icon's image, not the button. The lookup is dereferenced directly, so
  // the icon button must keep a child named "Icon" that carries an Image.
  menu.LayoutButton = *layoutButton.node().Find("Icon")->Get<ui::Image>();
  BarButton(rank, "OpenSettings", "Settings", 76);
}

// The popups that start a cricket match: its match types, the arena's tournaments and joining by code.
struct MatchPopups {
  Node* matchTypes;  // opened by the cricket card's play button
  Node* join;
};
MatchPopups BuildMatchPopups(Node& overlays, MenuManagerScript& menu);

// The games: a carousel, or a grid.
void BuildGames(Node& page, MenuManagerScript& menu, Node& matchTypes) {
  Node& games = theme::Place(page, "Games", theme::Size{1080, 860}, theme::At{0, 40});
  // The carousel and the grid fill the same area, so just one of them may be active at a time. The
  // grid is switched off at the end, which makes the carousel the starting layout.
  Node& carouselNode = theme::Fill(games, "ScrollLayoutPanel");
  // The drag handlers of CarouselView sit on this node, so it carries a hit area for the pointer.
  carouselNode.Add<ui::HitArea>();
  auto& carousel = carouselNode.Add<CarouselView>();
  Node& window = theme::Place(carouselNode, "view_window", theme::Size{kCarouselCard});
  // CarouselView::OnStart reads its card width from this node, so the window must be as wide as a
  // card: 600 plus the gap of 30 gives a pitch of 630.
  carousel.view_window = window;
  for (const GameEntry& game : kGames) {
    Node& card = GameCard(window, game, menu, Ref<Node>(matchTypes), kCarouselCard, &carousel);
    // images, TitleVideos and RawImagesForVideo are read with the same index, so each game must
    // add exactly one entry to each. GameCard has already added the clip.
    carousel.images.emplace_back(card);
    carousel.TitleVideos.emplace_back(std::string(game.name) + "Title");
  }
  menu.ScrollLayoutPanel = carouselNode;
  Node& gridNode = theme::Fill(games, "GridLayoutPanel");
  auto& grid = gridNode.Add<ui::GridLayout>();
  grid.cellSize = kGridCard;
  grid.spacing = {48, 48};
  grid.childAlignment = ui::TextAnchor::MiddleCenter;
  grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  for (const GameEntry& game : kGames)
    GameCard(gridNode, game, menu, Ref<Node>(matchTypes), kGridCard, nullptr);
  menu.GridLayoutPanel = gridNode;
  gridNode.SetActive(false);
}

// The hint line, the hint button and the hint's popup.
void BuildHints(Node& page, Node& overlays, MenuManagerScript& menu) {
  Node& hints =
      theme::Place(page, "Hints", theme::Size{kBarWidth, 132}, theme::At{0, 294}, theme::anchor::Bottom);
  theme::Decoration(hints, "UI/PanelDark");
  // The right inset of 170 keeps the text clear of the hint button, whose centre is 76 from the
  // bar's right edge.
  menu.hintText =
      theme::TextOn(theme::Fill(hints, "hintText", {.top = 8, .bottom = 8, .left = 30, .right = 170}), "",
                    theme::style::Small);
  // A long hint takes two lines and shrinks below the small size before it is cut.
  menu.hintText->wrap = true;
  menu.hintText->minFontSize = 24;
  menu.m_HintBtn = BarButton(hints, "HintButton", "Hint", 76);
  auto hintPopup = ChoicePopup(overlays, "HintPopup", "Tip");
  menu.HintPopup = *hintPopup.root;
  menu.m_hintText = PopupText(*hintPopup.content, "m_hintText", "");
  menu.m_goBtnInHints = theme::PrimaryButton(*hintPopup.content, "GoFromHint", "Go");
  hintPopup.root->SetActive(false);
}

// The screens of the bottom bar, with the social screens' popup.
void BuildNavBar(Node& page, Node& overlays, MenuManagerScript& menu) {
  Node& nav =
      theme::Place(page, "NavBar", theme::Size{kBarWidth, 168}, theme::At{0, 60}, theme::anchor::Bottom);
  auto& navRow = nav.Add<ui::HorizontalLayout>();
  navRow.spacing = 8;
  navRow.childAlignment = ui::TextAnchor::MiddleCenter;
  // The row shares out the width left over by the buttons, so adding or removing one respaces the
  // others.
  navRow.childForceExpandWidth = true;
  using M = MenuManagerScript;
  theme::NavButton(nav, "OnShopClick", "Store", "Store", kNavWidth).OnClick(menu, &M::OnShopClick);
  theme::NavButton(nav, "OnEquipmentClick", "Deck", "Deck", kNavWidth).OnClick(menu, &M::OnEquipmentClick);
  theme::NavButton(nav, "OnDailyBonusClicked", "Rewards", "Bonus", kNavWidth)
      .OnClick(menu, &M::OnDailyBonusClicked);
  theme::NavButton(nav, "OnFreeChipsClick", "Wheel", "Spin", kNavWidth).OnClick(menu, &M::OnFreeChipsClick);
  auto social = ChoicePopup(overlays, "FriendsOptionPanel", "Social");
  menu.FriendsOptionPanel = *social.root;
  theme::SecondaryButton(*social.content, "OnFriendsBtnClick", "Friends")
      .OnClick(menu, &M::OnFriendsBtnClick);
  theme::SecondaryButton(*social.content, "OnFriendsGroupsBtnClick", "Friend groups")
      .OnClick(menu, &M::OnFriendsGroupsBtnClick);
  theme::SecondaryButton(*social.content, "OnGroupsBtnClick", "Groups").OnClick(menu, &M::OnGroupsBtnClick);
  social.root->SetActive(false);
  // The panel is read from the menu at the time of the click. The reference to the menu is sound
  // there because the handler is bound to the menu's life.
  theme::NavButton(nav, "OpenSocial", "Friends", "Social", kNavWidth).OnClick(menu, [&menu] {
    theme::Show(menu.FriendsOptionPanel);
  });
  theme::NavButton(nav, "OnMarketClick", "Market", "Market", kNavWidth).OnClick(menu, &M::OnMarketClick);
  // Ranks goes through the event bus instead of a menu method, so the page needs no link to
  // whatever shows the board.
  theme::NavButton(nav, "OpenLeaderboard", "Leaderboard", "Ranks", kNavWidth).OnClick(menu, [] {
    foundation::EventManager::Instance().TriggerEvent(foundation::OpenLeaderboardSignalEvent{});
  });
}

// Room-join failures and the quit question.
void BuildRoomAndQuitPopups(Node& overlays, MenuManagerScript& menu) {
  auto failed = ChoicePopup(overlays, "RoomFailedPopup", "Couldn't join");
  menu.RoomFailedPopup = *failed.root;
  // Empty until a join fails; the field lets the reason be written before the popup is shown.
  menu.roomFailedReasonText = PopupText(*failed.content, "roomFailedReasonText", "");
  theme::PrimaryButton(*failed.content, "RoomFailedOk", "OK").OnClick(menu, [root = Ref<Node>(*failed.root)] {
    theme::Hide(root);
  });
  failed.root->SetActive(false);
  auto quit = ChoicePopup(overlays, "QuitPopup", "Leave the game?");
  menu.QuitPopup = *quit.root;
  theme::DangerButton(*quit.content, "QuitGame", "Quit").OnClick(menu, &MenuManagerScript::QuitGame);
  theme::SecondaryButton(*quit.content, "StayInGame", "Stay").OnClick(menu, [root = Ref<Node>(*quit.root)] {
    theme::Hide(root);
  });
  quit.root->SetActive(false);
}

// The first-run welcome.
void BuildWelcome(Node& overlays, MenuManagerScript& menu) {
  // The scrim is the parent of the welcome panel, so both must be active for the panel to be seen.
  // Both are switched off below.
  Node& blocker = theme::Fill(overlays, "screenBlocker");
  blocker.Add<ui::Image>(theme::color::Scrim);
  menu.screenBlocker = blocker;
  Node& welcome = theme::PlacedPanel(blocker, "tutorialPopUp", theme::Size{888, 520});
  menu.tutorialPopUp = welcome;
  theme::Icon(welcome, "Coach", "Coach", 120).node().anchoredPosition = {0, 150};
  menu.tutorialText = theme::TextOn(theme::Place(welcome, "tutorialText", theme::Size{780, 160}), "",
                                    theme::style::Body.Sized(theme::size::Heading));
  menu.tutorialText->wrap = true;
  menu.tutorialText->minFontSize = 24;
  auto& next = theme::PrimaryButton(welcome, "tutNextButton", "Next");
  next.node().anchoredPosition = {0, -170};
  next.OnClick(menu, &MenuManagerScript::OnNextClick);
  menu.tutNextButton = next.node();
  // This button lies exactly where Next does, so the two must not be shown together. It starts
  // hidden, and the menu can swap them through tutNextButton and handObject.
  auto& gotIt = theme::SecondaryButton(welcome, "handObject", "Let's play");
  gotIt.node().anchoredPosition = {0, -170};
  gotIt.OnClick(menu, &MenuManagerScript::ResetTutorial);
  menu.handObject = gotIt.node();
  gotIt.node().SetActive(false);
  blocker.SetActive(false);
  welcome.SetActive(false);
}

// The hub tutorial: one coach popup per return from a match.
MenuTutorialManager& BuildHubTutorial(Node& holder, Node& overlays, MenuManagerScript& menu) {
  // The tutorial component goes on the same node as the menu, not on the page, so it is not
  // switched off along with the page.
  auto& tutorial = holder.Add<MenuTutorialManager>();
  static const char* const steps[8] = {
      "Well played! Every match moves your rank and level.",
      "Win coins and stars in matches, then spend them in the Store.",
      "Upgrade your cards in the Deck to score more runs.",
      "Come back every day for the daily bonus.",
      "Spin the wheel for free coins.",
      "Invite a friend to a room and share its code.",
      "Tournaments in the Arena pay the most.",
      "You know the basics. See you at the crease!",
  };
  // The bound has to match the size of `steps`. Node names count from 1, so steps[0] becomes
  // HubTutorial_1, while tutorialPopups keeps the table's order and counts from 0.
  for (int i = 0; i < 8; ++i) {
    auto step = ChoicePopup(overlays, "HubTutorial_" + std::to_string(i + 1), "Coach");
    auto& text = PopupText(*step.content, "CoachText", steps[i]);
    // Only the first popup's text is handed out, so that it can be changed later; the others keep
    // the line from the table.
    if (i == 0) tutorial.firstStepText = text;
    theme::PrimaryButton(*step.content, "CoachOk", "Got it").OnClick(menu, [root = Ref<Node>(*step.root)] {
      theme::Hide(root);
    });
    step.root->SetActive(false);
    tutorial.tutorialPopups.emplace_back(*step.root);
  }
  menu.menuTutorialManager = tutorial;
  return tutorial;
}

// Starts a cricket match from the match types or the arena. Bound to the menu with OnClick(menu, ...): it
// runs only while the menu lives.
auto MatchLauncher(MenuManagerScript& menu, Ref<Node> matchTypes, std::string type, std::string catalog,
                   bool partner = false) {
  // The strings and refs are copied into the handler, and only the menu is held by reference. Both
  // popups are hidden because the launcher serves buttons in either. Type, partner flag and
  // catalog are set before Play_Btn starts the scene. The flag is set on every launch, so an
  // ordinary match after a partner's one turns it off again: Quick match sets "Quickmatch", false
  // and "quick".
  return [&menu, matchTypes, type, catalog, partner] {
    theme::Hide(matchTypes);
    theme::Hide(menu.ArenaPanel);
    menu.MatchType(type);
    menu.SetBriskoMatch(partner);
    menu.SetConfig(catalog);
    menu.Play_Btn(MenuManagerScript::kMatchScene);
  };
}

// The join form: a room code and its Join button. The form opens empty: a code typed for an earlier room (a
// wrong one, say) is not offered again.
struct JoinForm {
  Ref<ui::InputField> code;
  Ref<Node> codeMissing;
};
JoinForm FillJoinForm(const theme::PopupParts& join, MenuManagerScript& menu) {
  theme::MutedLabel(*join.content, "JoinHint", "Type the room code your friend shared");
  JoinForm form;
  form.code = theme::Input(*join.content, "RoomCode", "Room code");
  ui::Text& codeMissing = theme::ErrorLine(*join.content, "CodeMissing");
  codeMissing.text = "Type the room code first";
  // Shown only after an attempt to join without a code, and hidden again by the next attempt that
  // has one or when the form is reopened.
  codeMissing.node().SetActive(false);
  form.codeMissing = codeMissing.node();
  // The handler copies `form`, which holds only refs, so it does not depend on this function's
  // local.
  theme::PrimaryButton(*join.content, "JoinRoom", "Join")
      .OnClick(menu, [&menu, form, joinRoot = Ref<Node>(*join.root)] {
        if (!form.code) return;
        // Trimming turns " AB12 " into "AB12" and a code of blanks into nothing. In the second
        // case the error line appears and the popup stays open for another try.
        std::string typed = foundation::Utils::Trim(form.code->Value());
        if (typed.empty()) {
          theme::Show(form.codeMissing);
          return;
        }
        theme::Hide(form.codeMissing);
        form.code->SetValue("");
        theme::Hide(joinRoot);
        // As in MatchLauncher, everything about the match is set before Play_Btn. The partner flag
        // is cleared here too, and the typed code goes to the shared match-making config.
        menu.MatchType("Friends");
        menu.SetBriskoMatch(false);
        (*foundation::MatchMakingConfig::Shared()).JoinGame(typed, "");
        menu.Play_Btn(MenuManagerScript::kMatchScene);
      });
  return form;
}

// A ranked tournament match puts the player's score on the Ranks board; the partner's matches are played
// in the partner's rooms, by the code and pin the partner hands out, against players one may befriend.
void FillArena(Node& content, MenuManagerScript& menu, Ref<Node> matchTypes) {
  struct Tournament {
    const char* node;
    const char* label;
    const char* type;
    const char* catalog;
    bool partner;
  };
  // `partner` ends up in SetBriskoMatch: the last two rows turn it on and use the "esports"
  // catalog, the first three use "arena".
  for (const Tournament& t :
       {Tournament{"RankedTournament", "Ranked tournament", "E_Tournament", "arena", false},
        Tournament{"InstantTournament", "Instant tournament", "E_instant", "arena", false},
        Tournament{"KnockoutTournament", "Knockout tournament", "E_knockout", "arena", false},
        Tournament{"PartnerInstant", "Partner room", "G_instant", "esports", true},
        Tournament{"PartnerKnockout", "Partner knockout", "G_knockout", "esports", true}}) {
    auto& button = theme::SecondaryButton(content, t.node, t.label);
    // MatchLauncher takes its texts as std::string, so the handlers keep copies and not pointers
    // into this temporary table.
    button.OnClick(menu, MatchLauncher(menu, matchTypes, t.type, t.catalog, t.partner));
  }
}

MatchPopups BuildMatchPopups(Node& overlays, MenuManagerScript& menu) {
  // All three popups are created before any is filled, because their handlers refer to one
  // another: the match types open the join form, and the arena's buttons hide the match types.
  auto matchTypes = ChoicePopup(overlays, "MatchTypePanel", "Play cricket");
  auto arena = ChoicePopup(overlays, "ArenaPanel", "Arena");
  menu.ArenaPanel = *arena.root;
  auto join = ChoicePopup(overlays, "JoinPanel", "Join by code");
  Ref<Node> matchTypeRef(*matchTypes.root), joinRef(*join.root);
  JoinForm form = FillJoinForm(join, menu);

  Node& choices = *matchTypes.content;
  theme::PrimaryButton(choices, "QuickMatch", "Quick match")
      .OnClick(menu, MatchLauncher(menu, matchTypeRef, "Quickmatch", "quick"));
  theme::SecondaryButton(choices, "NetPractice", "Net practice")
      .OnClick(menu, MatchLauncher(menu, matchTypeRef, "Netpractice", "practice"));
  theme::SecondaryButton(choices, "FriendsRoom", "Friends' room")
      .OnClick(menu, MatchLauncher(menu, matchTypeRef, "Friends", "frnds"));
  // The input and the error line are reset before the form is shown, so text left by a form that
  // was closed without joining does not come back.
  theme::SecondaryButton(choices, "JoinByCode", "Join by code").OnClick(menu, [matchTypeRef, joinRef, form] {
    theme::Hide(matchTypeRef);
    theme::ClearInput(form.code);
    theme::Hide(form.codeMissing);
    theme::Show(joinRef);
  });
  // The match types are hidden first, so that the two popups do not lie over each other.
  theme::GoldButton(choices, "Arena", "Arena tournaments").OnClick(menu, [&menu, matchTypeRef] {
    theme::Hide(matchTypeRef);
    menu.OnArenaClick();
  });
  FillArena(*arena.content, menu, matchTypeRef);

  matchTypes.root->SetActive(false);
  arena.root->SetActive(false);
  join.root->SetActive(false);
  // The roots belong to the tree under `overlays`. BuildHomeScreen needs them for the game cards
  // and for the list of panels over the menu.
  return {matchTypes.root, join.root};
}

}  // namespace

// Adds the home screen under `parent` and returns its menu, with the page still inactive, so
// whoever calls it decides when the page appears. The returned reference is to a component on the
// "MenuManager" node and is valid only as long as that node exists.
MenuManagerScript& BuildHomeScreen(Node& parent) {
  Node& holder = theme::Fill(parent, "MenuManager");
  auto& menu = holder.Add<MenuManagerScript>();
  Node& page = theme::Page(holder, "MenuPanel");
  menu.panel = page;
  // Popups go here, drawn over the rest of the page.
  Node& overlays = theme::Fill(page, "Overlays");

  BuildTopBar(page, menu);
  BuildRankBar(page, menu);
  // Has to come before BuildGames, whose cricket cards open the match types popup.
  MatchPopups match = BuildMatchPopups(overlays, menu);
  BuildGames(page, menu, *match.matchTypes);
  BuildHints(page, overlays, menu);
  BuildNavBar(page, overlays, menu);
  Node& version =
      theme::Place(page, "Version", theme::Size{240, 48}, theme::At{-30, 16}, theme::anchor::BottomRight);
  menu.projectVersionText = theme::TextOn(theme::Fill(version, "projectVersionText"), "",
                                          Line(theme::style::Muted, ui::TextAnchor::MiddleRight));
  BuildRoomAndQuitPopups(overlays, menu);
  BuildWelcome(overlays, menu);
  MenuTutorialManager& tutorial = BuildHubTutorial(holder, overlays, menu);

  // Copies refs out of the menu's fields, so it must run after the builders that set them. With
  // the eight tutorial steps added below, the list has 14 entries.
  menu.PanelsOverMenu = {menu.HintPopup,  menu.RoomFailedPopup,   Ref<Node>(*match.matchTypes),
                         menu.ArenaPanel, Ref<Node>(*match.join), menu.FriendsOptionPanel};
  for (auto& step : tutorial.tutorialPopups) menu.PanelsOverMenu.push_back(step);

  if (auto* assets = page.GetRuntime().Service<Assets>())
    if (auto hints = foundation::CardItemsSO::Load(*assets)) menu.cardItemsSo = *hints;
  // Covers a missing asset service, a failed load and an empty list alike, so there are two hints
  // to show in any case.
  if (menu.cardItemsSo.hintItems.empty())
    menu.cardItemsSo.hintItems = {{"Flick", "beats a", "Bouncer"}, {"Yorker", "stumps a", "Pull Shot"}};
  // The overlay node was created before the bars, because the builders needed it. Moving it to the
  // end now makes the popups draw over everything added since.
  overlays.SetAsLastSibling();
  page.SetActive(false);
  return menu;
}

}  // namespace hub
