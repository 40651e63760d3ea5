/*
 * Runs the loading page and the yes/no panel, and builds the node trees of both. The build
 * functions create the nodes first, then store references to them in the component or connect the
 * buttons to its methods. LoadScene shows the page and starts the Loading routine, which copies
 * the load's progress to the text and bar once a frame.
 */
#include "foundation/shell/shell_pages.h"

#include <cmath>
#include "foundation/theme/kit.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/keep_across_loads.h"

namespace foundation {

using engine::Node;

// --- LoadingPageHandler ------------------------------------------------------------------------------------

void LoadingPageHandler::OnCreate() {
  instance_ = this;
  theme::Hide(MainObj);
}

void LoadingPageHandler::OnDestroy() {
  // Clears the reference only while it still points here: if a second page was created before this
  // one goes, the newer page stays reachable.
  if (instance_.Get() == this) instance_.Reset();
}

void LoadingPageHandler::LoadScene(std::string_view) {
  LoadingActivated = true;
  theme::Show(MainObj);
  theme::SetFill(LoadingBar, 0);
  StartRoutine(Loading());
}

engine::Routine LoadingPageHandler::Loading() {
  engine::log::Info("---- StartSceneLoading");
  // Lets a frame pass between showing the page and starting the load.
  co_await engine::NextFrame{};
  auto op = GetRuntime().Scenes().LoadAsync(std::string(kHubSceneName), engine::LoadMode::Single);
  engine::log::Info("Pro :{}", op->Progress());
  while (!op->Done()) {
    float progress = op->Progress();
    // The cast drops the fraction, so a progress of 0.456 reads "Loading 45%".
    theme::SetText(LoadingTxt, "Loading " + std::to_string(static_cast<int>(progress * 100)) + "%");
    theme::SetFill(LoadingBar, progress);
    // From 0.9 on the page shows a full bar, replacing the values just written: 0.85 reads 85%,
    // 0.9 reads 100%. LoadingActivated therefore turns false while the operation may still be
    // running.
    if (progress >= 0.9f) {
      theme::SetText(LoadingTxt, "Loading 100%");
      theme::SetFill(LoadingBar, 1);
      engine::log::Info("-- Loaded 100%");
      LoadingActivated = false;
    }
    co_await engine::NextFrame{};
  }
}

// --- ExitPanel ---------------------------------------------------------------------------------------------

void ExitPanel::YesButtonClick() {
  // The listeners run before the panel hides, so a listener that shows this same panel again is
  // overruled by the next line.
  YesButtonClickCallback.Invoke();
  node().SetActive(false);
}

void ExitPanel::NoButtonClick() {
  NoButtonClickCallback.Invoke();
  node().SetActive(false);
}

void DontDestroy::OnStart() { KeepAcrossLoads(*this); }

// --- Layouts -----------------------------------------------------------------------------------------------

LoadingPageHandler& BuildLoadingPage(Node& parent) {
  Node& holder = parent.AddChild("LoadingPageHandler");
  holder.Stretch();
  auto& handler = holder.Add<LoadingPageHandler>();
  Node& page = theme::Page(holder, "LoadingPage");
  page.Add<engine::ui::HitArea>();
  // The page is a child of the handler's node, so hiding it leaves that node switched on.
  handler.MainObj = page;

  theme::TextOn(theme::Place(page, "Logo", theme::Size{936, 200}, theme::At{0, 240}), "PITCHFALL",
                theme::style::GoldTitle.Sized(168).Overflowing(engine::ui::TextOverflow::Wrap));

  Node& bar = theme::Panel(page, "LoadingBarFrame", {744, 72}, true);
  bar.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  bar.anchoredPosition = {0, -24};
  constexpr float kInset = 12;
  // The inset of 12 on each side leaves a bar of 720 by 48 inside the 744 by 72 frame.
  auto& image = theme::Decoration(
      theme::Fill(bar, "LoadingBar", {.top = kInset, .bottom = kInset, .left = kInset, .right = kInset}),
      "UI/White", theme::color::Turf);
  // Set after Decoration, which may have picked the sliced type. SetFill changes only fillAmount,
  // so the filled type and direction must be in place here.
  image.type = engine::ui::Image::Type::Filled;
  image.fillMethod = engine::ui::Image::FillMethod::Horizontal;
  image.fillAmount = 0;
  handler.LoadingBar = image;

  handler.LoadingTxt = theme::TextOn(
      theme::Place(page, "LoadingTxt", theme::Size{744, 72}, theme::At{0, -120}), "Loading 0%",
      theme::style::Body.Coloured(theme::color::Muted).Overflowing(engine::ui::TextOverflow::Wrap));
  return handler;
}

ExitPanel& BuildExitPanel(Node& parent, std::string name, std::string_view title, std::string_view message,
                          std::string_view yes, std::string_view no) {
  theme::PopupParts popup = theme::Popup(parent, std::move(name), title, 888, false);
  // The component sits on the popup's root, so the node it switches off after a click is the whole
  // popup.
  auto& panel = popup.root->Add<ExitPanel>();
  theme::MutedLabel(*popup.content, "Message", message);
  Node& row = theme::Row(*popup.content, "Buttons");
  theme::SecondaryButton(row, "NoButtonClick", no).OnClick(panel, &ExitPanel::NoButtonClick);
  theme::PrimaryButton(row, "YesButtonClick", yes).OnClick(panel, &ExitPanel::YesButtonClick);
  popup.root->SetActive(false);
  return panel;
}

}  // namespace foundation
