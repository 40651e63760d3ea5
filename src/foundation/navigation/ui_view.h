#pragma once
// The view and mediator bases of the screens built on the context framework, wired to the back history: a
// view's home button steps back; a mediator hears the back steps for its view's node and shows or hides it.
#include "engine/context/context.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace foundation {

class UIView : public engine::View {
 public:
  engine::Ref<engine::ui::Button> m_homeButton;  // optional
  engine::Ref<engine::Node> m_mainPanel;
  engine::Ref<engine::ui::CanvasGroup> m_canvas;

  // The canvas set in the scene, else the one on the parent node (remembered).
  engine::ui::CanvasGroup* canvas();
  // The home button: finishes the tournament tutorial's first step when shown under its canvas, then steps
  // back.
  virtual void onBackButtonClicked();
  virtual void OnShow(bool show);
  virtual void Initialize() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int homeListener_ = 0;
};

class UIMediator : public engine::Mediator {
 public:
  ~UIMediator() override;
  void OnRegister() override;
  void OnRemove() override;
  // Called when a back step names this mediator's view as selected again, and when it closes it.
  virtual void onViewEnable() {}
  virtual void onViewDisable() {}
  // The instance id of the view's node: what the back history knows the panel by.
  int instanceId() const;

 private:
  void Unsubscribe();
  int backListener_ = 0;
  int selectListener_ = 0;
};

}  // namespace foundation
