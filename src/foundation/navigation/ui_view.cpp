/*
 * Connects views and mediators to the shared back history. A view's home click ends in
 * ApplicationHandler::GoBack, whose two signals carry node ids; each mediator compares them with
 * the id of its own view and calls its disable or enable hook on a match.
 */
#include "foundation/navigation/ui_view.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "foundation/navigation/application_handler.h"

namespace foundation {

engine::ui::CanvasGroup* UIView::canvas() {
  if (!m_canvas)
    if (engine::Node* parent = node().Parent()) m_canvas = parent->Get<engine::ui::CanvasGroup>();
  return m_canvas.Get();
}

void UIView::OnEnable() {
  if (m_homeButton) homeListener_ = m_homeButton->onClick.Add(*this, &UIView::onBackButtonClicked);
}

void UIView::OnDisable() {
  if (m_homeButton && homeListener_) m_homeButton->onClick.Remove(homeListener_);
  // Zero means not subscribed, so a second OnDisable removes nothing.
  homeListener_ = 0;
}

void UIView::onBackButtonClicked() {
  engine::Node* parent = node().Parent();
  if (parent && parent->name == "TournamentUICanvas" && parent->Get<engine::ui::CanvasGroup>()) {
    // Only a stored 1 moves on to 2, so later clicks leave the entry alone. This is done before
    // GoBack, which may hide the panel.
    if (auto* prefs = GetRuntime().Service<engine::Preferences>();
        prefs && prefs->GetInt("isTournamentTutorial") == 1)
      prefs->SetInt("isTournamentTutorial", 2);
  }
  ApplicationHandler::GoBack();
}

void UIView::OnShow(bool show) {
  if (m_mainPanel) m_mainPanel->SetActive(show);
}

// The listeners capture this, so they must be gone before the mediator is.
UIMediator::~UIMediator() { Unsubscribe(); }

void UIMediator::OnRegister() {
  // Drops earlier listeners first, so registering twice does not call the hooks twice per step.
  Unsubscribe();
  backListener_ = ApplicationHandler::onBackPressEvent.AddListener([this](int id) {
    if (id == instanceId()) onViewDisable();
  });
  selectListener_ = ApplicationHandler::onLastPanelSelectionEvent.AddListener([this](int id) {
    if (id == instanceId()) onViewEnable();
  });
}

void UIMediator::OnRemove() { Unsubscribe(); }

void UIMediator::Unsubscribe() {
  if (backListener_) ApplicationHandler::onBackPressEvent.RemoveListener(backListener_);
  if (selectListener_) ApplicationHandler::onLastPanelSelectionEvent.RemoveListener(selectListener_);
  backListener_ = selectListener_ = 0;
}

int UIMediator::instanceId() const { return GetView().node().InstanceId(); }

}  // namespace foundation
