/*
 * Builds the hub's popups and its loading overlay in code. Each popup builder makes a themed
 * frame, adds the component that drives it to the frame's root, stores the new widgets in that
 * component's fields and wires the buttons, then leaves the root inactive until something shows
 * it. The menu and start scripts receive references to what they must reach later.
 * BuildUnlockPopup takes the panel that BuildCongratulationsPopup returns, so that one has to be
 * built first.
 */
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/settings_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/profile/my_profile_manager.h"
#include "hub/screens.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"

namespace hub {

using namespace engine;

namespace {

// Closing only hides the root, so the popup keeps its widgets and can be shown again. The handler
// holds a Ref instead of the Node reference because it runs long after this call has returned.
void CloseOnTap(ui::Button& button, Node& root) {
  Ref<Node> ref(root);
  button.OnClick([ref] { theme::SetShown(ref, false); });
}

// Returns the value label, not the row, so the caller can keep it and change the number. The value
// takes the given name and the row adds a suffix: "totalRunsValueText" sits in
// "totalRunsValueTextRow". The name is moved from only at its second use, after the row's name has
// been made from it.
ui::Text& StatRow(Node& parent, std::string name, std::string_view label) {
  Node& row = theme::Row(parent, name + "Row", theme::size::Gap, 64);
  auto& l = theme::Label(row, "Label", label, theme::size::Small, theme::color::Muted);
  l.alignment = ui::TextAnchor::MiddleLeft;
  auto& v = theme::Label(row, std::move(name), "0", theme::size::Body, theme::color::Text);
  v.alignment = ui::TextAnchor::MiddleRight;
  v.face = FontFace::BodyBold;
  return v;
}

}  // namespace

MyProfileManager& BuildProfilePopup(Node& parent, MenuManagerScript& menu) {
  auto parts = theme::Popup(parent, "ProfilePopup", "My profile", 936);
  CloseOnTap(*parts.close, *parts.root);
  auto& profile = parts.root->Add<MyProfileManager>();
  Node& who = theme::Row(*parts.content, "Who", theme::size::Gap, 176);
  // Children keep their own widths here; the names column alone asks for the spare width, through
  // flexibleWidth below, so the avatar isn't stretched.
  who.Get<ui::HorizontalLayout>()->childForceExpandWidth = false;
  profile.profileImage = theme::Avatar(who, "profileImage", 168);
  // A long name ends in an ellipsis rather than squeezing the avatar.
  profile.profileImage->node().Parent()->Get<ui::LayoutElement>()->minWidth = 168;
  Node& names = theme::Column(who, "Names", 4);
  auto& namesSize = names.Add<ui::LayoutElement>();
  namesSize.flexibleWidth = 1;
  namesSize.preferredWidth = 560;
  profile.userName = theme::Label(names, "userName", "", theme::size::Heading, theme::color::Text);
  // The ellipsis needs wrapping off as well, or a long name would run on to a second line instead
  // of being cut.
  profile.userName->overflow = ui::TextOverflow::Ellipsis;
  profile.userName->wrap = false;
  Node& handleRow = theme::Row(names, "HandleRow", 12, theme::size::Touch);
  profile.handleText = theme::Label(handleRow, "handleText", "", theme::size::Small, theme::color::Muted);
  profile.handleText->overflow = ui::TextOverflow::Ellipsis;
  profile.handleText->wrap = false;
  // Copying is handled by the profile component and sharing by the menu, so each button is bound
  // to the object whose method it calls.
  theme::IconButton(handleRow, "CopyHandleID", "Copy").OnClick(profile, &MyProfileManager::CopyHandleID);
  theme::IconButton(handleRow, "ShareHandleId", "Share").OnClick(menu, &MenuManagerScript::ShareHandleId);
  Node& rank = theme::Row(*parts.content, "RankRow", theme::size::Gap, 120);
  profile.rankingImage =
      theme::Picture(rank, "rankingImage", "Home Assets/Rank assets New/Rank_Gully", {112, 112});
  profile.rankText = theme::Label(rank, "rankText", "Gully", theme::size::Heading, theme::color::Gold);
  profile.rankText->face = FontFace::Display;
  profile.levelText = theme::Label(rank, "levelText", "Level: 0", theme::size::Body, theme::color::Text);
  Node& form = theme::Row(*parts.content, "Form", 12, 80);
  // Slot i holds the picture named with i + 1, so matchesHistory[0] is "Result1" and
  // matchesHistory[4] is "Result5". The text for a player without games shares this row.
  for (int i = 0; i < 5; ++i) {
    profile.matchesHistory.emplace_back(
        theme::Picture(form, "Result" + std::to_string(i + 1), "MatchMakingUI/Form_W", {72, 72}));
  }
  profile.noMatchesText = theme::MutedLabel(form, "noMatchesText", "Your last games show here.");
  Node& stats = theme::Column(*parts.content, "Stats", 0);
  profile.totalMatchesValueText = StatRow(stats, "totalMatchesValueText", "Matches");
  profile.totalGamesWonValueText = StatRow(stats, "totalGamesWonValueText", "Won");
  profile.totalGamesLostValueText = StatRow(stats, "totalGamesLostValueText", "Lost");
  profile.totalGamesTieValueText = StatRow(stats, "totalGamesTieValueText", "Tied");
  profile.totalRunsValueText = StatRow(stats, "totalRunsValueText", "Runs");
  profile.totalWicketsValueText = StatRow(stats, "totalWicketsValueText", "Wickets");
  profile.totalFoursValueText = StatRow(stats, "totalFoursValueText", "Fours");
  profile.totalSixValueText = StatRow(stats, "totalSixValueText", "Sixes");
  profile.ballsPlayedValueText = StatRow(stats, "ballsPlayedValueText", "Balls faced");
  profile.ballsBowledValueText = StatRow(stats, "ballsBowledValueText", "Balls bowled");
  // The handlers below outlive the local parts, so they copy this Ref to the root.
  Ref<Node> root(*parts.root);
  theme::SecondaryButton(*parts.content, "ChangeAvatar", "Change avatar").OnClick(profile, [root] {
    theme::SetShown(root, false);
    // The start scene's script is looked up at the tap, not when the popup is built. If it or its
    // avatar panel is absent, the tap just closes the profile.
    if (auto start = StartSceneUiManagerScript::Instance; start && start->AvatarPanel) {
      start->AvatarPanel->ShowPanel("");
    }
  });
  // Bound to the menu rather than the profile, because the handler calls through the captured menu
  // reference.
  theme::SecondaryButton(*parts.content, "OnUserTransactionClick", "Transactions")
      .OnClick(menu, [&menu, root] {
        theme::SetShown(root, false);
        menu.OnUserTransactionClick();
      });
  parts.root->SetActive(false);
  menu.profileManager = profile;
  // The menu and the profile component refer to the same picture, so a new avatar set through
  // either one shows in this popup.
  menu.ProfileImagePopup = profile.profileImage;
  return profile;
}

SettingsManagerScript& BuildSettingsPopup(Node& parent, MenuManagerScript& menu) {
  auto parts = theme::Popup(parent, "SettingsPopup", "Settings");
  CloseOnTap(*parts.close, *parts.root);
  auto& settings = parts.root->Add<SettingsManagerScript>();
  // Makes one switch and ties it to a settings method, returning a Ref to keep in the component's
  // field.
  auto toggle = [&](std::string name, std::string_view label, void (SettingsManagerScript::*op)()) {
    auto& t = theme::Switch(*parts.content, std::move(name), label);
    // The switch's new value is dropped because the methods take no argument, so each has to find
    // the state by itself. The method pointer is captured by copy, since the parameter is gone
    // once the helper returns.
    t.onValueChanged.Add(settings, [&settings, op](bool) { (settings.*op)(); });
    return Ref<ui::Toggle>(t);
  };
  settings.musicToggle = toggle("Music", "Music", &SettingsManagerScript::Music);
  settings.soundsToggle = toggle("Sounds", "Sound effects", &SettingsManagerScript::Sounds);
  settings.tutorialToggle = toggle("Tutorial", "Tutorials", &SettingsManagerScript::Tutorial);
  Ref<Node> root(*parts.root);
  // Bound to the menu: they run only while it lives.
  theme::SecondaryButton(*parts.content, "MoreGames", "More games").OnClick(menu, [&menu, root] {
    theme::SetShown(root, false);
    menu.MoreGames();
  });
  theme::DangerButton(*parts.content, "LogOut", "Log out").OnClick(menu, [&menu, root] {
    // Unlike its neighbours, this handler doesn't hide the popup itself: it hands the root to
    // LogOut, and does nothing if the root no longer exists.
    if (root) menu.LogOut(*root);
  });
  theme::SecondaryButton(*parts.content, "Quit", "Quit game").OnClick(menu, [&menu, root] {
    theme::SetShown(root, false);
    // QuitPopup is read from the menu at the tap, so it may be assigned after this popup is built.
    theme::SetShown(menu.QuitPopup, true);
  });
  parts.root->SetActive(false);
  menu.settingsManager = settings;
  return settings;
}

// The texts start empty, and whoever shows the panel fills them through the returned component.
// The frame's close button and "Great" do the same thing: they hide the root.
CongratulationsPanelScript& BuildCongratulationsPopup(Node& parent) {
  auto parts = theme::Popup(parent, "CongratulationsPanel", "Congratulations!");
  CloseOnTap(*parts.close, *parts.root);
  auto& panel = parts.root->Add<CongratulationsPanelScript>();
  Node& burst = parts.panel->AddChild("Confitee");
  burst.Stretch();
  // Behind the panel's contents.
  burst.SetAsFirstSibling();
  // Keeps the panel's layout from giving the confetti a slot of its own, which would undo the
  // stretch and push the contents aside.
  burst.Add<ui::LayoutElement>().ignoreLayout = true;
  auto& confetti = burst.Add<ui::ParticleSystem>();
  // With a rate of 0 there is no steady stream: 80 pieces come at once and each lives 1.6 seconds,
  // fading to full transparency.
  confetti.burst = 80;
  confetti.rate = 0;
  confetti.lifetime = 1.6f;
  confetti.emitFromRect = true;
  confetti.startColor = theme::color::Action;
  confetti.endColor = theme::color::Turf.WithAlpha(0);
  // The confetti covers the whole panel, so it must not catch taps.
  confetti.raycastTarget = false;
  panel.Confitee = confetti;
  panel.ItemImage = theme::Picture(*parts.content, "ItemImage", "UI/Icons/Rewards", {240, 240});
  panel.itemNameText =
      theme::Label(*parts.content, "itemNameText", "", theme::size::Heading, theme::color::Gold);
  panel.itemStatusText =
      theme::Label(*parts.content, "itemStatusText", "", theme::size::Small, theme::color::Text);
  panel.itemAmountText =
      theme::Label(*parts.content, "itemAmountText", "", theme::size::Body, theme::color::Text);
  CloseOnTap(theme::PrimaryButton(*parts.content, "CongratulationsOk", "Great"), *parts.root);
  parts.root->SetActive(false);
  return panel;
}

// Builds three popups: the unlock offer, an error message and a notice of too few coins. The last
// two are added to the parent after the offer, so as later siblings they draw over it. UnlockTheme
// holds Refs to both and to the congratulations panel, so it can show whichever fits the outcome.
UnlockTheme& BuildUnlockPopup(Node& parent, CongratulationsPanelScript& congratulations) {
  auto parts = theme::Popup(parent, "UnlockPopup", "Unlock");
  auto& popup = parts.root->Add<UnlockTheme>();
  // Closing goes through UnlockTheme instead of CloseOnTap, so the component takes part when its
  // popup is dismissed.
  parts.close->OnClick(popup, &UnlockTheme::closeButton);
  // This is the inner panel, not the root that is switched off at the end.
  popup.panel = *parts.panel;
  popup.ThemeImage = theme::Picture(*parts.content, "ThemeImage", "ProfileIcons/Profile1_SQ", {280, 280});
  popup.ThemeName = theme::Label(*parts.content, "ThemeName", "", theme::size::Heading, theme::color::Text);
  Node& price = theme::Row(*parts.content, "PriceRow", 12, 96);
  popup.PriceLogo = theme::Picture(price, "PriceLogo", "Catalogs/Chips01", {80, 80});
  popup.Price = theme::Label(price, "Price", "", theme::size::Heading, theme::color::Gold);
  auto& unlockButton = theme::PrimaryButton(*parts.content, "UnlockWithCoins", "Unlock");
  unlockButton.OnClick(popup, &UnlockTheme::UnlockWithCoins);
  // Keeps a quick double tap from asking for the same unlock twice.
  unlockButton.oneTapAtATime = true;
  // Usable while the stored coin total isn't negative.
  unlockButton.node().Add<CheckMinimumBet>();
  theme::SecondaryButton(*parts.content, "StoreButton", "Get more coins")
      .OnClick(popup, &UnlockTheme::StoreButton);
  popup.congratulationsPanel = congratulations;

  auto error = theme::Popup(parent, "UnlockErrorPanel", "Something went wrong");
  CloseOnTap(*error.close, *error.root);
  theme::Label(*error.content, "UnlockErrorText", "The item could not be unlocked. Please try again.",
               theme::size::Body)
      .node()
      .SetSize({760, 120});
  CloseOnTap(theme::PrimaryButton(*error.content, "UnlockErrorOk", "OK"), *error.root);
  error.root->SetActive(false);
  popup.ErrorPanel = *error.root;

  auto low = theme::Popup(parent, "InsufficientPanel", "Not enough coins");
  // The frame's close button hides the root directly, without passing through InsufficientCoins or
  // its CloseCallback.
  CloseOnTap(*low.close, *low.root);
  auto& insufficient = low.root->Add<InsufficientCoins>();
  theme::Label(*low.content, "InsufficientText", "Win matches or visit the Store to top up.",
               theme::size::Body)
      .node()
      .SetSize({760, 120});
  theme::PrimaryButton(*low.content, "BuyCoins", "Store").OnClick(insufficient, &InsufficientCoins::BuyCoins);
  theme::SecondaryButton(*low.content, "InsufficientClose", "Close")
      .OnClick(insufficient, &InsufficientCoins::Close);
  Ref<Node> lowRoot(*low.root);
  // Hiding and opening the shop hang on the component's callbacks, not on the buttons, so
  // InsufficientCoins needs to know neither this popup's root nor the menu.
  insufficient.CloseCallback.Add([lowRoot] { theme::SetShown(lowRoot, false); });
  insufficient.BuyCallback.Add([lowRoot] {
    theme::SetShown(lowRoot, false);
    // The menu is looked up when the callback runs, so none is captured here; without one, the
    // notice only closes.
    if (auto menu = MenuManagerScript::menuManagerScriptInstance) menu->OnShopClick();
  });
  low.root->SetActive(false);
  popup.InsufficeientPanel = *low.root;
  popup.StoreButtonCallback.Add([] {
    if (auto menu = MenuManagerScript::menuManagerScriptInstance) menu->OnShopClick();
  });
  parts.root->SetActive(false);
  return popup;
}

// The overlay page isn't switched off here, as it covers the hub while things load; only the
// failure popup starts hidden. The start script gets the bar, the percentage text and both roots,
// which is what it needs to show progress, remove the overlay or report a failure.
void BuildLoadingOverlay(Node& parent, StartSceneUiManagerScript& start) {
  Node& overlay = theme::Page(parent, "IntialPanel");
  theme::TextOn(theme::Place(overlay, "Logo", theme::Size{936, 200}, theme::At{0, 260}), "PITCHFALL",
                theme::style::GoldTitle.Sized(168).Overflowing(ui::TextOverflow::Wrap));
  Node& column = theme::Column(overlay, "Loading");
  column.SetSize({760, 200});
  column.anchoredPosition = {0, -40};
  theme::Label(column, "LoadingText", "Loading your kit", theme::size::Body, theme::color::Muted);
  start.LodingBar = theme::ProgressBar(column, "LodingBar", 720);
  start.loadingbarProgress = theme::Label(column, "loadingbarProgress", "0 %", theme::size::Body);
  start.IntialPanel = overlay;

  auto failed = theme::Popup(parent, "PreloadFailedPanel", "Couldn't load");
  CloseOnTap(*failed.close, *failed.root);
  theme::Label(*failed.content, "PreloadFailedText",
               "Your store and avatars didn't load. Check the connection.", theme::size::Body)
      .node()
      .SetSize({760, 150});
  // Bound to the start script, whose RetryPreload decides what happens to this popup. The frame's
  // close button hides it without trying again.
  theme::PrimaryButton(*failed.content, "RetryPreload", "Try again")
      .OnClick(start, &StartSceneUiManagerScript::RetryPreload);
  failed.root->SetActive(false);
  start.PreloadFailedPanel = *failed.root;
}

}  // namespace hub
