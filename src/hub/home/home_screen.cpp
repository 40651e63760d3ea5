#include "engine/animation/tweens.h"
#include "engine/scene/runtime.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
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

struct GameEntry {
  const char* name;
  const char* title;
  const char* scene;
  const char* blurb;
  const char* clipA;
  const char* clipB;
};

const GameEntry kGames[] = {
    {"Pitchfall", "Cricket", "Pitchfall", "Pick a card each ball", "GameCards/Clip_Ball",
     "GameCards/Clip_Bat"},
    {"TicTacToe", "Tic-tac-toe", "TicTacToe", "Three in a row, four boards", "GameCards/Clip_O",
     "GameCards/Clip_X"},
};

Node& Anchored(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.SetAnchors(anchor, anchor);
  node.SetSize(size);
  node.anchoredPosition = position;
  return node;
}

ui::Text& FreeLabel(Node& parent, std::string name, std::string_view text, float fontSize, Color color,
                    ui::TextAnchor alignment = ui::TextAnchor::MiddleLeft) {
  Node& node = parent.AddChild(std::move(name));
  auto& t = node.Add<ui::Text>(std::string(text));
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  t.overflow = ui::TextOverflow::Ellipsis;
  t.wrap = false;
  t.raycastTarget = false;
  return t;
}

// The title clip of a game card: two layers of its art that move in a short loop, at the clip's own rate of
// kClipFps frames a second, so that the home menu redraws that often while it plays.
constexpr float kClipFps = 12;
Node& TitleClip(Node& card, const GameEntry& game) {
  Node& clip = card.AddChild("TitleClip");
  clip.Stretch();
  Node& a = clip.AddChild("ClipA");
  a.SetSize({120, 120});
  a.anchoredPosition = {-150, 80};
  auto& ai = a.Add<ui::Image>();
  ai.sprite = theme::Sprite(card, game.clipA);
  ai.preserveAspect = true;
  ai.raycastTarget = false;
  tween::AnchorPos(a, {150, 160}, 1.2f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetFrameRate(kClipFps);
  Node& b = clip.AddChild("ClipB");
  b.SetSize({90, 240});
  b.anchoredPosition = {150, 60};
  auto& bi = b.Add<ui::Image>();
  bi.sprite = theme::Sprite(card, game.clipB);
  bi.preserveAspect = true;
  bi.raycastTarget = false;
  tween::Rotate(b, {0, 0, 40}, 0.6f)
      .SetLoops(-1, LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetFrameRate(kClipFps);
  clip.SetActive(false);
  return clip;
}

// The carousel's card; the grid's is smaller.
constexpr Vec2 kCarouselCard{600, 760};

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
  std::string scene = game.scene;
  // Bound to the menu by OnClick(menu, ...): it runs only while the menu lives.
  auto launch = [&menu, matchTypes, scene] {
    // The cricket match asks how to play; other games go straight to their own lobby.
    if (scene == MenuManagerScript::kMatchScene && matchTypes) {
      matchTypes->SetActive(true);
    } else {
      menu.Play_Btn(scene);
    }
  };
  button.OnClick(menu, launch);
  if (carousel) carousel->RawImagesForVideo.emplace_back(TitleClip(card, game));
  // The art scales with the card, so the caption does too: on the grid's smaller card it stays below the
  // picture instead of running into it.
  const float k = size.y / kCarouselCard.y;
  Node& caption = card.AddChild("Caption");
  caption.SetAnchors({0, 0}, {1, 0});
  caption.pivot = {0.5f, 0};
  caption.sizeDelta = {-48, 184 * k};
  caption.anchoredPosition = {0, 64 * k};
  auto& title =
      FreeLabel(caption, "GameTitle", game.title, 72 * k, theme::color::Text, ui::TextAnchor::UpperCenter);
  title.face = FontFace::Display;
  title.node().Stretch();
  auto& blurb = FreeLabel(caption, "GameBlurb", game.blurb, theme::size::Small, theme::color::Muted,
                          ui::TextAnchor::LowerCenter);
  blurb.node().Stretch();
  blurb.node().sizeDelta = {0, -112 * k};
  blurb.node().anchoredPosition = {0, -56 * k};
  auto& play = theme::PrimaryButton(card, std::string("Play_") + game.name, "Play");
  play.node().SetAnchors({0.5f, 0}, {0.5f, 0});
  play.node().SetSize({360, theme::size::Button});
  play.node().anchoredPosition = {0, -40};
  play.OnClick(menu, launch);
  return card;
}

// A popup whose content is a column of buttons.
theme::PopupParts ChoicePopup(Node& parent, std::string name, std::string_view title) {
  auto parts = theme::Popup(parent, std::move(name), title);
  Ref<Node> root(*parts.root);
  parts.close->OnClick([root] {
    if (root) root->SetActive(false);
  });
  return parts;
}

}  // namespace

MenuManagerScript& BuildHomeScreen(Node& parent) {
  Node& holder = parent.AddChild("MenuManager");
  holder.Stretch();
  auto& menu = holder.Add<MenuManagerScript>();
  Node& page = theme::Page(holder, "MenuPanel");
  menu.panel = page;
  // Popups go here, drawn over the rest of the page.
  Node& overlays = page.AddChild("Overlays");
  overlays.Stretch();

  // Header: avatar, name and handle, balances.
  Node& top = Anchored(page, "TopBar", {0.5f, 1}, {1080 - 2 * theme::size::Margin, 200}, {0, -140});
  Node& profile = Anchored(top, "OpenProfile", {0, 0.5f}, {168, 168}, {84, 0});
  menu.ProfileImage = theme::Avatar(profile, "ProfileImage", 168);
  menu.ProfileImage->node().Parent()->Stretch();
  auto& profileHit = profile.Add<ui::HitArea>();
  auto& profileButton = profile.Add<ui::Button>();
  profileButton.targetGraphic = Ref<ui::Graphic>(profileHit);
  Node& names = Anchored(top, "Names", {0, 0.5f}, {420, 168}, {192 + 210, 0});
  menu.UserNameTxt = FreeLabel(names, "UserNameTxt", "", 48, theme::color::Text);
  menu.UserNameTxt->face = FontFace::BodyBold;
  menu.UserNameTxt->node().SetAnchors({0, 0.5f}, {1, 1});
  menu.UserNameTxt->node().sizeDelta = {};
  menu.HandleText = FreeLabel(names, "HandleText", "", theme::size::Small, theme::color::Muted);
  menu.HandleText->node().SetAnchors({0, 0}, {1, 0.5f});
  menu.HandleText->node().sizeDelta = {};
  Node& chips = Anchored(top, "Balances", {1, 0.5f}, {264, 192}, {-132, 0});
  auto& chipColumn = chips.Add<ui::VerticalLayout>();
  chipColumn.spacing = 16;
  chipColumn.childAlignment = ui::TextAnchor::MiddleRight;
  menu.CoinsText = theme::CurrencyChip(chips, "Coins", "Coin");
  menu.PitchfallText = theme::CurrencyChip(chips, "Stars", "Star");

  // Rank, layout switch and settings.
  Node& rank = Anchored(page, "Rank", {0.5f, 1}, {1080 - 2 * theme::size::Margin, 132}, {0, -330});
  auto& rankBg = rank.Add<ui::Image>();
  rankBg.sprite = theme::Sprite(rank, "UI/PanelDark");
  rankBg.type = ui::Image::Type::Sliced;
  rankBg.raycastTarget = false;
  Node& badge = Anchored(rank, "rankingImage", {0, 0.5f}, {112, 112}, {80, 0});
  auto& badgeImage = badge.Add<ui::Image>();
  badgeImage.preserveAspect = true;
  badgeImage.raycastTarget = false;
  theme::SetSprite(badgeImage, "Home Assets/Rank assets New/Rank_Gully");
  menu.rankingImage = badgeImage;
  Node& rankTexts = Anchored(rank, "RankTexts", {0, 0.5f}, {420, 112}, {152 + 210, 0});
  menu.rankText = FreeLabel(rankTexts, "rankText", "Gully", 44, theme::color::Gold);
  menu.rankText->face = FontFace::Display;
  menu.rankText->node().SetAnchors({0, 0.5f}, {1, 1});
  menu.rankText->node().sizeDelta = {};
  menu.levelText = FreeLabel(rankTexts, "levelText", "Level: 0", theme::size::Small, theme::color::Text);
  menu.levelText->node().SetAnchors({0, 0}, {1, 0.5f});
  menu.levelText->node().sizeDelta = {};
  auto& layoutButton = theme::IconButton(rank, "ChangeLayoutStyle", "Grid", 120);
  layoutButton.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  layoutButton.node().anchoredPosition = {-220, 0};
  layoutButton.OnClick(menu, &MenuManagerScript::ChangeLayoutStyle);
  menu.LayoutButton = *layoutButton.node().Find("Icon")->Get<ui::Image>();
  auto& settings = theme::IconButton(rank, "OpenSettings", "Settings", 120);
  settings.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  settings.node().anchoredPosition = {-76, 0};

  // Match types of the cricket game (shown by its card's play button).
  auto matchTypes = ChoicePopup(overlays, "MatchTypePanel", "Play cricket");
  Node& matchTypeRoot = *matchTypes.root;
  auto arenaParts = ChoicePopup(overlays, "ArenaPanel", "Arena");
  Node& arena = *arenaParts.root;
  menu.ArenaPanel = arena;
  auto join = ChoicePopup(overlays, "JoinPanel", "Join by code");
  Node& joinRoot = *join.root;
  // Each is bound to the menu with OnClick(menu, ...): it runs only while the menu lives.
  auto launchMatch = [&menu, matchTypeRoot = Ref<Node>(matchTypeRoot)](std::string type, std::string catalog,
                                                                       bool partner = false) {
    return [&menu, matchTypeRoot, type, catalog, partner] {
      theme::SetShown(matchTypeRoot, false);
      if (menu.ArenaPanel) menu.ArenaPanel->SetActive(false);
      menu.MatchType(type);
      menu.SetBriskoMatch(partner);
      menu.SetConfig(catalog);
      menu.Play_Btn(MenuManagerScript::kMatchScene);
    };
  };
  theme::PrimaryButton(*matchTypes.content, "QuickMatch", "Quick match")
      .OnClick(menu, launchMatch("Quickmatch", "quick"));
  theme::SecondaryButton(*matchTypes.content, "NetPractice", "Net practice")
      .OnClick(menu, launchMatch("Netpractice", "practice"));
  theme::SecondaryButton(*matchTypes.content, "FriendsRoom", "Friends' room")
      .OnClick(menu, launchMatch("Friends", "frnds"));
  // The join form opens empty: a code typed for an earlier room (a wrong one, say) is not offered again.
  theme::MutedLabel(*join.content, "JoinHint", "Type the room code your friend shared");
  auto& code = theme::Input(*join.content, "RoomCode", "Room code");
  Ref<ui::InputField> codeRef(code);
  ui::Text& codeMissing = theme::ErrorLine(*join.content, "CodeMissing");
  codeMissing.text = "Type the room code first";
  codeMissing.node().SetActive(false);
  Ref<Node> codeMissingRef(codeMissing.node());
  theme::SecondaryButton(*matchTypes.content, "JoinByCode", "Join by code")
      .OnClick(menu, [matchTypeRoot = Ref<Node>(matchTypeRoot), joinRoot = Ref<Node>(joinRoot), codeRef,
                      codeMissingRef] {
        theme::SetShown(matchTypeRoot, false);
        if (codeRef) codeRef->SetValue("");
        if (codeMissingRef) codeMissingRef->SetActive(false);
        theme::SetShown(joinRoot, true);
      });
  theme::GoldButton(*matchTypes.content, "Arena", "Arena tournaments")
      .OnClick(menu, [&menu, matchTypeRoot = Ref<Node>(matchTypeRoot)] {
        theme::SetShown(matchTypeRoot, false);
        menu.OnArenaClick();
      });
  matchTypeRoot.SetActive(false);

  // A ranked tournament match puts the player's score on the Ranks board; the partner's matches are played
  // in the partner's rooms, by the code and pin the partner hands out, against players one may befriend.
  struct Tournament {
    const char* node;
    const char* label;
    const char* type;
    const char* catalog;
    bool partner;
  };
  for (const Tournament& t :
       {Tournament{"RankedTournament", "Ranked tournament", "E_Tournament", "arena", false},
        Tournament{"InstantTournament", "Instant tournament", "E_instant", "arena", false},
        Tournament{"KnockoutTournament", "Knockout tournament", "E_knockout", "arena", false},
        Tournament{"PartnerInstant", "Partner room", "G_instant", "esports", true},
        Tournament{"PartnerKnockout", "Partner knockout", "G_knockout", "esports", true}}) {
    auto& button = theme::SecondaryButton(*arenaParts.content, t.node, t.label);
    button.OnClick(menu, launchMatch(t.type, t.catalog, t.partner));
  }
  arena.SetActive(false);

  theme::PrimaryButton(*join.content, "JoinRoom", "Join")
      .OnClick(menu, [&menu, codeRef, codeMissingRef, joinRoot = Ref<Node>(joinRoot)] {
        if (!codeRef) return;
        std::string typed = foundation::Utils::Trim(codeRef->Value());
        if (typed.empty()) {
          if (codeMissingRef) codeMissingRef->SetActive(true);
          return;
        }
        if (codeMissingRef) codeMissingRef->SetActive(false);
        codeRef->SetValue("");
        theme::SetShown(joinRoot, false);
        menu.MatchType("Friends");
        menu.SetBriskoMatch(false);
        (*foundation::MatchMakingConfig::Shared()).JoinGame(typed, "");
        menu.Play_Btn(MenuManagerScript::kMatchScene);
      });
  joinRoot.SetActive(false);

  // The games: a carousel, or a grid.
  Node& games = Anchored(page, "Games", {0.5f, 0.5f}, {1080, 860}, {0, 40});
  Node& carouselNode = games.AddChild("ScrollLayoutPanel");
  carouselNode.Stretch();
  carouselNode.Add<ui::HitArea>();
  auto& carousel = carouselNode.Add<CarouselView>();
  Node& window = Anchored(carouselNode, "view_window", {0.5f, 0.5f}, kCarouselCard, {0, 0});
  carousel.view_window = window;
  for (const GameEntry& game : kGames) {
    Node& card = GameCard(window, game, menu, Ref<Node>(matchTypeRoot), kCarouselCard, &carousel);
    carousel.images.emplace_back(card);
    carousel.TitleVideos.emplace_back(std::string(game.name) + "Title");
  }
  menu.ScrollLayoutPanel = carouselNode;
  Node& gridNode = games.AddChild("GridLayoutPanel");
  gridNode.Stretch();
  auto& grid = gridNode.Add<ui::GridLayout>();
  grid.cellSize = {456, 600};
  grid.spacing = {48, 48};
  grid.childAlignment = ui::TextAnchor::MiddleCenter;
  grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
  grid.constraintCount = 2;
  for (const GameEntry& game : kGames)
    GameCard(gridNode, game, menu, Ref<Node>(matchTypeRoot), {456, 600}, nullptr);
  menu.GridLayoutPanel = gridNode;
  gridNode.SetActive(false);

  // The hint line and the hint button.
  Node& hints = Anchored(page, "Hints", {0.5f, 0}, {1080 - 2 * theme::size::Margin, 132}, {0, 360});
  auto& hintsBg = hints.Add<ui::Image>();
  hintsBg.sprite = theme::Sprite(hints, "UI/PanelDark");
  hintsBg.type = ui::Image::Type::Sliced;
  hintsBg.raycastTarget = false;
  menu.hintText =
      FreeLabel(hints, "hintText", "", theme::size::Small, theme::color::Text, ui::TextAnchor::MiddleCenter);
  menu.hintText->node().Stretch();
  menu.hintText->node().sizeDelta = {-200, -16};
  menu.hintText->node().anchoredPosition = {-70, 0};
  menu.hintText->overflow = ui::TextOverflow::Shrink;
  menu.hintText->wrap = true;
  auto& hintButton = theme::IconButton(hints, "HintButton", "Hint", 120);
  hintButton.node().SetAnchors({1, 0.5f}, {1, 0.5f});
  hintButton.node().anchoredPosition = {-76, 0};
  menu.m_HintBtn = hintButton;
  auto hintPopup = ChoicePopup(overlays, "HintPopup", "Tip");
  menu.HintPopup = *hintPopup.root;
  menu.m_hintText = theme::Label(*hintPopup.content, "m_hintText", "", theme::size::Body);
  menu.m_hintText->node().SetSize({760, 150});
  menu.m_goBtnInHints = theme::PrimaryButton(*hintPopup.content, "GoFromHint", "Go");
  hintPopup.root->SetActive(false);

  // The screens of the bottom bar.
  Node& nav = Anchored(page, "NavBar", {0.5f, 0}, {1080 - 2 * theme::size::Margin, 168}, {0, 144});
  auto& navRow = nav.Add<ui::HorizontalLayout>();
  navRow.spacing = 12;
  navRow.childAlignment = ui::TextAnchor::MiddleCenter;
  navRow.childForceExpandWidth = true;
  navRow.spacing = 8;
  theme::NavButton(nav, "OnShopClick", "Store", "Store", 132).OnClick(menu, &MenuManagerScript::OnShopClick);
  theme::NavButton(nav, "OnEquipmentClick", "Deck", "Deck", 132)
      .OnClick(menu, &MenuManagerScript::OnEquipmentClick);
  theme::NavButton(nav, "OnDailyBonusClicked", "Rewards", "Bonus", 132)
      .OnClick(menu, &MenuManagerScript::OnDailyBonusClicked);
  theme::NavButton(nav, "OnFreeChipsClick", "Wheel", "Spin", 132)
      .OnClick(menu, &MenuManagerScript::OnFreeChipsClick);
  auto social = ChoicePopup(overlays, "FriendsOptionPanel", "Social");
  menu.FriendsOptionPanel = *social.root;
  theme::SecondaryButton(*social.content, "OnFriendsBtnClick", "Friends")
      .OnClick(menu, &MenuManagerScript::OnFriendsBtnClick);
  theme::SecondaryButton(*social.content, "OnFriendsGroupsBtnClick", "Friend groups")
      .OnClick(menu, &MenuManagerScript::OnFriendsGroupsBtnClick);
  theme::SecondaryButton(*social.content, "OnGroupsBtnClick", "Groups")
      .OnClick(menu, &MenuManagerScript::OnGroupsBtnClick);
  social.root->SetActive(false);
  theme::NavButton(nav, "OpenSocial", "Friends", "Social", 132).OnClick(menu, [&menu] {
    theme::SetShown(menu.FriendsOptionPanel, true);
  });
  theme::NavButton(nav, "OnMarketClick", "Market", "Market", 132)
      .OnClick(menu, &MenuManagerScript::OnMarketClick);
  theme::NavButton(nav, "OpenLeaderboard", "Leaderboard", "Ranks", 132).OnClick(menu, [] {
    foundation::EventManager::Instance().TriggerEvent(foundation::OpenLeaderboardSignalEvent{});
  });

  Node& version = Anchored(page, "Version", {1, 0}, {240, 48}, {-150, 40});
  menu.projectVersionText = FreeLabel(version, "projectVersionText", "", theme::size::Small,
                                      theme::color::Muted, ui::TextAnchor::MiddleRight);
  menu.projectVersionText->node().Stretch();

  // Room-join failures and the quit question.
  auto failed = ChoicePopup(overlays, "RoomFailedPopup", "Couldn't join");
  menu.RoomFailedPopup = *failed.root;
  menu.roomFailedReasonText = theme::Label(*failed.content, "roomFailedReasonText", "", theme::size::Body);
  menu.roomFailedReasonText->node().SetSize({760, 150});
  theme::PrimaryButton(*failed.content, "RoomFailedOk", "OK").OnClick(menu, [root = Ref<Node>(*failed.root)] {
    theme::SetShown(root, false);
  });
  failed.root->SetActive(false);
  auto quit = ChoicePopup(overlays, "QuitPopup", "Leave the game?");
  menu.QuitPopup = *quit.root;
  theme::DangerButton(*quit.content, "QuitGame", "Quit").OnClick(menu, &MenuManagerScript::QuitGame);
  theme::SecondaryButton(*quit.content, "StayInGame", "Stay").OnClick(menu, [root = Ref<Node>(*quit.root)] {
    theme::SetShown(root, false);
  });
  quit.root->SetActive(false);

  // The first-run welcome.
  Node& blocker = overlays.AddChild("screenBlocker");
  blocker.Stretch();
  blocker.Add<ui::Image>(theme::color::Scrim);
  menu.screenBlocker = blocker;
  Node& welcome = Anchored(blocker, "tutorialPopUp", {0.5f, 0.5f}, {888, 520}, {0, 0});
  auto& welcomeBg = welcome.Add<ui::Image>();
  welcomeBg.sprite = theme::Sprite(welcome, "UI/Panel");
  welcomeBg.type = ui::Image::Type::Sliced;
  menu.tutorialPopUp = welcome;
  theme::Icon(welcome, "Coach", "Coach", 120).node().anchoredPosition = {0, 150};
  menu.tutorialText = FreeLabel(welcome, "tutorialText", "", theme::size::Heading, theme::color::Text,
                                ui::TextAnchor::MiddleCenter);
  menu.tutorialText->node().SetSize({780, 160});
  menu.tutorialText->wrap = true;
  menu.tutorialText->overflow = ui::TextOverflow::Shrink;
  auto& next = theme::PrimaryButton(welcome, "tutNextButton", "Next");
  next.node().anchoredPosition = {0, -170};
  next.OnClick(menu, &MenuManagerScript::OnNextClick);
  menu.tutNextButton = next.node();
  auto& gotIt = theme::SecondaryButton(welcome, "handObject", "Let's play");
  gotIt.node().anchoredPosition = {0, -170};
  gotIt.OnClick(menu, &MenuManagerScript::ResetTutorial);
  menu.handObject = gotIt.node();
  gotIt.node().SetActive(false);
  blocker.SetActive(false);
  welcome.SetActive(false);

  // The hub tutorial: one coach popup per return from a match.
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
  for (int i = 0; i < 8; ++i) {
    auto step = ChoicePopup(overlays, "HubTutorial_" + std::to_string(i + 1), "Coach");
    auto& text = theme::Label(*step.content, "CoachText", steps[i], theme::size::Body);
    text.node().SetSize({760, 150});
    if (i == 0) tutorial.firstStepText = text;
    theme::PrimaryButton(*step.content, "CoachOk", "Got it").OnClick(menu, [root = Ref<Node>(*step.root)] {
      theme::SetShown(root, false);
    });
    step.root->SetActive(false);
    tutorial.tutorialPopups.emplace_back(*step.root);
  }
  menu.menuTutorialManager = tutorial;

  menu.PanelsOverMenu = {menu.HintPopup,  menu.RoomFailedPopup, Ref<Node>(matchTypeRoot),
                         menu.ArenaPanel, Ref<Node>(joinRoot),  menu.FriendsOptionPanel};
  for (auto& step : tutorial.tutorialPopups) menu.PanelsOverMenu.push_back(step);

  if (auto* assets = page.GetRuntime().Service<Assets>())
    if (auto hints = foundation::CardItemsSO::Load(*assets)) menu.cardItemsSo = *hints;
  if (menu.cardItemsSo.hintItems.empty())
    menu.cardItemsSo.hintItems = {{"Flick", "beats a", "Bouncer"}, {"Yorker", "stumps a", "Pull Shot"}};
  overlays.SetAsLastSibling();
  page.SetActive(false);
  return menu;
}

}  // namespace hub
