/*
 * Pairs the screen's views with their mediators and registers its signal types as singletons, so
 * the mediator that raises a signal and the one that hears it share one object.
 */
#include "legacy_match/context/game_play_context.h"

#include "legacy_match/context/game_signals.h"
#include "legacy_match/emoji/emoji_chat.h"
#include "legacy_match/hand/game_play_card_view.h"
#include "legacy_match/hud/game_play_ui_mediator.h"
#include "legacy_match/scorecard/score_board_view.h"
#include "legacy_match/turn_flow/game_play_mediator.h"

namespace com::tessarogames::game::v2 {

void GamePlayContext::MapBindings() {
  BindMediator<emojichat::EmojiChatView, emojichat::EmojiChatMediator>();
  BindMediator<GamePlayView, GamePlayMediator>();
  BindMediator<GamePlayUIView, GamePlayUIMediator>();
  // Never paired: the card view is a plain component that doesn't announce itself.
  BindMediator<GamePlayCardView, GamePlayCardMediator>();
  BindMediator<ScoreBoardView, ScoreBoardMediator>();

  // Held by reference, so the bindings land in the context's own injector.
  auto& in = GetInjector();
  in.BindSingleton<DeployCardSignal>();
  in.BindSingleton<DeployOpponentCardSignal>();
  in.BindSingleton<SetTurnSignal>();
  in.BindSingleton<UpdateMatchDataSignal>();
  in.BindSingleton<UpdateMatchCardsSignal>();
  in.BindSingleton<DeployCurrentTurnSignal>();
  in.BindSingleton<InitHandCardsSignal>();
  in.BindSingleton<InningsDoneSignal>();
  in.BindSingleton<NextInningStartSignal>();
  in.BindSingleton<PlayRandomCardSignal>();
  in.BindSingleton<TurnCompleteSignal>();
  in.BindSingleton<MatchCompletedSignal>();
  in.BindSingleton<GetReadyForGameSignal>();
  in.BindSingleton<GetLostTurnDataRequestSignal>();
  // Signals are told apart by type, not payload: the three emoji signals each carry a single
  // string, yet each is a channel of its own. A new signal type therefore needs its own line here,
  // or its users have no shared instance from this context to meet on.
  in.BindSingleton<SendEmojiSignal>();
  in.BindSingleton<GetEmojiSignal>();
  in.BindSingleton<GetOpponentEmojiSignal>();
  in.BindSingleton<ChallengeCompletedSignal>();
  in.BindSingleton<MatchSummaryFriendRequestSignal>();
  in.BindSingleton<MatchSummaryFriendResponseSignal>();
  in.BindSingleton<SendFriendRequestmatchsummaryBtnEnableButtonSignal>();
  in.BindSingleton<SendCharacterIDSignal>();
  in.BindSingleton<SendSignalOnCutsceneEnd>();
}

}  // namespace com::tessarogames::game::v2
