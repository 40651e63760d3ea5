/*
 * Resets a challenge record between opponents and registers twelve matchmaking signals in the
 * context's injector, each as a singleton.
 */
#include "legacy_match/matchmaking/matchmaking_context.h"

namespace com::tessarogames::matchmaking::v2 {

void Challenge::Clear() {
  playerId.clear();
  opponentId.clear();
  challengeId.clear();
  playerName.clear();
  opponentName.clear();
  opponentEmailId.clear();
  opponentProfilePic.clear();
  // The three flags are not reset here, so a caller that needs them false must set them itself.
  timeInterval = 0;
}

void MatchMakingContext::MapBindings() {
  // A signal class has to be listed below to be registered by this context.
  auto& in = GetInjector();
  in.BindSingleton<TossSelectionSignal>();
  in.BindSingleton<TossSelectionResponseSignal>();
  in.BindSingleton<JobSelectionSignal>();
  in.BindSingleton<JobSelectionResponseSignal>();
  in.BindSingleton<GetHandCardsRequestSignal>();
  in.BindSingleton<GetHandCardsResponseSignal>();
  in.BindSingleton<EnableLookingForViewSignal>();
  in.BindSingleton<EnableBatBowlSelectionViewSignal>();
  in.BindSingleton<EnableTossSelectionViewSignal>();
  in.BindSingleton<StartMultiplayerMatchMakingRequestSignal>();
  in.BindSingleton<LogoutSeccessSignal>();
  in.BindSingleton<FallBackReadyToDispatchSignal>();
}

}  // namespace com::tessarogames::matchmaking::v2
