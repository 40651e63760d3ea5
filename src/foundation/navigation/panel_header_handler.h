#pragma once
// A screen header with a title and a home button. The home button tells whoever listens and hides the
// header; any back step shows it again.
#include <string_view>

#include "engine/context/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace foundation {

class PanelHeaderHandler : public engine::Component {
 public:
  static inline engine::Signal<> onHomeClickEvent;
  static PanelHeaderHandler* getInstance() { return instance_.Get(); }

  engine::Ref<engine::ui::Text> m_headerTitleText;
  engine::Ref<engine::ui::Button> m_homeButton;
  engine::Ref<engine::Node> m_leaderboardHeader;
  engine::Ref<engine::Node> m_achievementHeader;
  engine::Ref<engine::Node> m_playerProfileHeader;
  engine::Ref<engine::Node> m_mainmenuHeader;

  void SetTitle(std::string_view title);
  void onBackButtonClicked();
  // Shows the home button and hides the four headers.
  void common();
  engine::ui::CanvasGroup* canvas();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleBackPress(int instanceId);
  void SetCanvas(bool enabled);
  static inline engine::Ref<PanelHeaderHandler> instance_;
  engine::Ref<engine::ui::CanvasGroup> m_canvas;
  int homeListener_ = 0;
};

}  // namespace foundation
