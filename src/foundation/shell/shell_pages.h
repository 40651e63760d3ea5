#pragma once
// The app's frame: the loading page that brings the player back to the hub with a progress bar, a generic
// yes/no panel, and small markers of the back handling. Each page component is reachable from other scenes
// through its static Instance.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/signal.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace foundation {

inline constexpr std::string_view kHubSceneName = "StartScene_Portrait_Main";

class LoadingPageHandler : public engine::Component {
 public:
  static LoadingPageHandler* Instance() { return instance_.Get(); }

  engine::Ref<engine::Node> MainObj;
  engine::Ref<engine::ui::Text> LoadingTxt;
  engine::Ref<engine::ui::Image> LoadingBar;  // its fill shows the progress
  bool LoadingActivated = false;

  // Shows the page and loads the hub scene in place of every scene; the name given is not used, the hub is
  // always where this page leads.
  void LoadScene(std::string_view SceneName);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine Loading();
  static inline engine::Ref<LoadingPageHandler> instance_;
};

// A yes/no panel: each button runs its listeners, then hides the panel.
class ExitPanel : public engine::Component {
 public:
  engine::ui::Signal<> YesButtonClickCallback;
  engine::ui::Signal<> NoButtonClickCallback;

  void YesButtonClick();
  void NoButtonClick();
};

// The in-game screen's back hook; screens add their handler when they start and remove it when they go.
class BackHandler_InGame : public engine::Component {
 public:
  static BackHandler_InGame* Instance() { return instance_.Get(); }
  engine::ui::Signal<> OnBackClick;

 protected:
  void OnCreate() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Ref<BackHandler_InGame> instance_;
};

// Marks the menu's back handling; the menu's panels take the back key themselves.
class BackHandler_Menu : public engine::Component {};

// Keeps its object across scene loads from its start on.
class DontDestroy : public engine::Component {
 protected:
  void OnStart() override;
};

class UIState : public engine::Component {
 public:
  engine::Ref<engine::Node> logScroller;
};

// --- The pages' layouts ------------------------------------------------------------------------------------

LoadingPageHandler& BuildLoadingPage(engine::Node& parent);
// A confirmation with a yes and a no button; starts hidden.
ExitPanel& BuildExitPanel(engine::Node& parent, std::string name, std::string_view title,
                          std::string_view message, std::string_view yes = "Yes", std::string_view no = "No");

}  // namespace foundation
