/*
 * Runs the connection popup as a chain of delayed steps that share the injected challenge and
 * match info. A disconnect raises a flag on the challenge and, a second later, starts a countdown.
 * If the flag is still raised when that ends, a last check three seconds later dispatches
 * "finishMatch". A reconnect stops the countdown and lowers the flag. Steps already queued with
 * Invoke aren't cancelled here, so the later ones read the flag again before they act.
 */
#include "legacy_match/turn_flow/game_play_view.h"

#include <charconv>
#include "foundation/theme/kit.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/timers/function_timer.h"

namespace com::tessarogames::game::v2 {

void GamePlayView::Inject(engine::Injector& in) {
  challenge = in.Get<matchmaking::v2::Challenge>();
  matchInfo = in.Get<MatchInfo>();
  fallBackReadyToDispatch = in.Get<FallBackReadyToDispatchSignal>();
}

void GamePlayView::OnDestroy() {
  Utitlity::FunctionTimer::Stop(timer);
  timer = nullptr;
  engine::View::OnDestroy();
}

void GamePlayView::connectionStatus(bool disconnected, const std::string& description) {
  theme::Show(m_networkStatusPopup);
  theme::SetText(m_networkStatusText, description);
  if (disconnected) {
    challenge->opponentDisconnected = true;
    Invoke(1, [this] { WaitForOpponent(); });
  } else {
    CloseAfterReturn();
  }
}

void GamePlayView::WaitForOpponent() {
  std::string shown = m_oppoentTimer ? m_oppoentTimer->text : std::string();
  float seconds = 0;
  // The whole text must be a number: "12" waits 12 seconds, while "12s" stops parsing before its
  // end and counts as zero.
  auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), seconds);
  if (error != std::errc() || end != shown.data() + shown.size()) {
    // Without the opponent's remaining time the wait is as good as over.
    engine::log::Warn("the opponent's timer shows \"{}\", not a number of seconds; the wait ends at once",
                      shown);
    seconds = 0;
  }
  Utitlity::FunctionTimer::Stop(timer);
  timer = Utitlity::FunctionTimer::Create(
      seconds, nullptr, [](int) {}, engine::WhileAlive(*this, [this] {
        // This countdown has ended, so its pointer is dropped before a later Stop could be handed
        // it.
        timer = nullptr;
        if (!challenge->opponentDisconnected) {
          theme::Hide(m_networkStatusPopup);
          return;
        }
        challenge->opponentDisconnected = true;
        matchInfo->isChallengeDone = true;
        OpponentLeftCheck();
      }));
}

void GamePlayView::OpponentLeftCheck() {
  Invoke(3, [this] {
    // The opponent may have returned during the three seconds, and isOpponentLeft keeps a second
    // pass from dispatching again.
    if (!challenge->opponentDisconnected || matchInfo->isOpponentLeft) return;
    engine::log::Info("OpponentLeft From Gameplay");
    matchInfo->isOpponentLeft = true;
    fallBackReadyToDispatch->Dispatch("finishMatch");
  });
}

void GamePlayView::CloseAfterReturn() {
  Utitlity::FunctionTimer::Stop(timer);
  timer = nullptr;
  challenge->opponentDisconnected = false;
  Invoke(1, [this] { theme::Hide(m_networkStatusPopup); });
}

}  // namespace com::tessarogames::game::v2
