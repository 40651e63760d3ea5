/*
 * Registers scenes under "Preview/" names, each showing one widget or page by itself with fixed
 * sample content. Each builder puts its nodes under the root of the scene it is given, most of
 * them on a common backdrop page. Widgets that need an awake scene finish their setup in a delayed
 * call, and those that depend on a service show only the backdrop when it is not there.
 */
#include "previews.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "foundation/layout/recycling_layout.h"
#include "foundation/localization/localization_handler.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/shell/shell_pages.h"
#include "foundation/theme/theme.h"
#include "foundation/wheel/fortune_wheel_manager.h"
#include "foundation/widgets/calendar_controller.h"
#include "foundation/widgets/copy_to_clipboard.h"
#include "foundation/widgets/local_services_ui.h"
#include "foundation/widgets/test_view.h"
#include "foundation/widgets/widget_screens.h"
#include "services/google_sign_in.h"
#include "services/wallet_pairing.h"

namespace drive {

using engine::Node;
using engine::Scene;

namespace {

// Returns the page rather than the scene root, so a preview can place its content on it; overlays
// such as the exit panel go on the root instead.
Node& Backdrop(Scene& s, std::string_view title) {
  Node& page = theme::Page(s.Root(), "Preview");
  theme::Header(page, title);
  return page;
}

// A numbered row of the recycling list.
struct NumberRows final : CustomLayout::IScrollerDelegate {
  int GetDataCount() override { return 200; }
  void SetCellContent(CustomLayout::BaseLayoutCell& cell, int index) override {
    // The index counts from 0 and the label from 1, so index 0 reads "Row 1" and index 199 "Row
    // 200". Cells are reused, so the text must be set on each call.
    if (auto* text = cell.node().GetInChildren<engine::ui::Text>(true))
      text->text = "Row " + std::to_string(index + 1);
  }
};

}  // namespace

void RegisterPreviews(engine::SceneManager& scenes) {
  scenes.Register("Preview/Wheel", [](Scene& s) {
    // Changes the session's own chip count: 40 becomes 1200, while 100 or more is left alone.
    if (Orvane::SessionPreferences::Chips() < 100) Orvane::SessionPreferences::SetChips(1200);
    foundation::BuildPrizeWheel(s.Root(), {100, 250, 50, 500, 150, 1000, 75, 300},
                                {20, 15, 25, 5, 15, 2, 15, 3});
  });
  scenes.Register("Preview/Loading", [](Scene& s) {
    auto& page = foundation::BuildLoadingPage(s.Root());
    page.MainObj->SetActive(true);
    // The bar and the text are set separately and must be changed together.
    page.LoadingBar->fillAmount = 0.62f;
    page.LoadingTxt->text = "Loading 62%";
    // Its creation hides the page; show it again once the scene is awake.
    page.Invoke(0, [ref = engine::Ref<foundation::LoadingPageHandler>(page)] {
      // The Ref tests false once the page is gone, which covers a preview closed before the
      // delayed call runs.
      if (ref) ref->MainObj->SetActive(true);
    });
  });
  scenes.Register("Preview/Confirm", [](Scene& s) {
    Backdrop(s, "Match");
    auto& panel = foundation::BuildExitPanel(s.Root(), "LeavePanel", "Leave the match?",
                                             "Leaving now counts as a loss.", "Leave", "Stay");
    panel.node().SetActive(true);
  });
  scenes.Register("Preview/Calendar", [](Scene& s) {
    Node& page = Backdrop(s, "Profile");
    Node& form = theme::Form(page, "Birthday", "Form");
    auto& target = theme::Label(form, "Date", "No date picked yet");
    auto& calendar = foundation::BuildCalendarPicker(s.Root());
    // A fixed start date keeps the preview the same from day to day.
    calendar._dateTime = std::chrono::year{2024} / 3 / 1;
    // The captured references name the picker and the label themselves, both owned by this scene,
    // so they stay valid after the builder returns.
    theme::PrimaryButton(form, "ShowCalendar", "Pick a date").OnClick(calendar, [&calendar, &target] {
      calendar.ShowCalendar(target);
    });
  });
  scenes.Register("Preview/Copy", [](Scene& s) {
    Node& page = Backdrop(s, "Profile");
    Node& form = theme::Form(page, "Your handle", "Form");
    theme::MutedLabel(form, "Hint", "Tap to copy it for a friend.");
    foundation::BuildCopyableText(form, "Handle", "ann#1234");
  });
  scenes.Register("Preview/List", [](Scene& s) {
    Node& page = Backdrop(s, "Rows");
    Node& view = page.AddChild("List");
    view.Stretch();
    view.sizeDelta = {-96, -480};
    view.anchoredPosition = {0, -96};
    view.Add<engine::ui::HitArea>();
    view.Add<engine::ui::RectMask>();
    Node& content = view.AddChild("Content");
    view.Add<engine::ui::ScrollRect>().content = content;
    auto& list = view.Add<CustomLayout::CustomVerticalLayout>();
    // Must match the row panel's height below. With the spacing, rows start 168 apart, so index 3
    // begins at 504.
    list.defaultCellSize = 144;
    list.spacing = 24;
    list.cellObject = [](Node& parent) -> CustomLayout::BaseLayoutCell& {
      Node& row = theme::Panel(parent, "Row", {984, 144});
      theme::Label(row, "Text", "").node().Stretch();
      return row.Add<CustomLayout::BaseLayoutCell>();
    };
    // The list is given a bare pointer, so the rows must outlive this builder. They hold no state,
    // so sharing them between openings is harmless.
    static NumberRows rows;
    list.SetListener(&rows);
    list.Invoke(0, [ref = engine::Ref<CustomLayout::CustomVerticalLayout>(list)] {
      if (ref) ref->Reload();
    });
  });
  scenes.Register("Preview/AccountPicker", [](Scene& s) {
    Backdrop(s, "Sign in");
    // SignIn runs only when a service is current.
    if (auto* signIn = services::GoogleSignIn::Current()) signIn->SignIn(nullptr);
  });
  scenes.Register("Preview/WalletPairing", [](Scene& s) {
    Node& page = Backdrop(s, "Market");
    // The cast gives null both when no pairing is current and when it is of another type.
    if (auto* pairing = dynamic_cast<services::LocalWalletPairing*>(services::WalletPairing::Current()))
      foundation::ShowLocalWalletPairing(page, *pairing, {"Pitchfall", "", ""});
  });
}

}  // namespace drive
