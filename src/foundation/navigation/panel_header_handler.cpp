/*
 * Keeps one header's visibility in step with navigation through its canvas group, so the node
 * stays active and goes on listening while hidden. A home click hides the header, and the back
 * signal of ApplicationHandler shows it again.
 */
#include "foundation/navigation/panel_header_handler.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/navigation/canvas.h"

namespace foundation {

void PanelHeaderHandler::OnCreate() {
  instance_ = this;
  ApplicationHandler::onBackPressEvent.AddListener(*this, &PanelHeaderHandler::HandleBackPress);
  if (m_homeButton)
    homeListener_ = m_homeButton->onClick.Add(*this, &PanelHeaderHandler::onBackButtonClicked);
}

// Undoes OnCreate. The back signal is static and outlives this header, so the listener has to be
// taken off here.
void PanelHeaderHandler::OnDestroy() {
  ApplicationHandler::onBackPressEvent.RemoveListener(*this, &PanelHeaderHandler::HandleBackPress);
  if (m_homeButton && homeListener_) m_homeButton->onClick.Remove(homeListener_);
  if (instance_.Get() == this) instance_.Reset();
}

// Looked up on the own node at first use and kept; null when the node has no canvas group, in
// which case SetCanvas does nothing.
engine::ui::CanvasGroup* PanelHeaderHandler::canvas() {
  if (!m_canvas) m_canvas = node().Get<engine::ui::CanvasGroup>();
  return m_canvas.Get();
}

void PanelHeaderHandler::SetCanvas(bool enabled) {
  if (auto* c = canvas()) SetCanvasEnabled(*c, enabled);
}

// Every back step shows the header again, whichever panel it closes.
void PanelHeaderHandler::HandleBackPress(int) { SetCanvas(true); }

void PanelHeaderHandler::SetTitle(std::string_view title) {
  if (m_headerTitleText) m_headerTitleText->text = std::string(title);
}

// Hiding comes after the dispatch, so a back step made by a listener during it does not leave the
// header showing.
void PanelHeaderHandler::onBackButtonClicked() {
  onHomeClickEvent.Dispatch();
  SetCanvas(false);
}

void PanelHeaderHandler::common() {
  if (m_homeButton) m_homeButton->node().SetActive(true);
  for (auto* header : {&m_leaderboardHeader, &m_achievementHeader, &m_playerProfileHeader, &m_mainmenuHeader})
    if (*header) (*header)->SetActive(false);
}

}  // namespace foundation
