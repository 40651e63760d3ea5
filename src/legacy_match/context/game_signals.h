#pragma once
// The signals of the legacy match screen. The context shares one instance of each bound type between its
// mediators; a signal that no mediator hears does nothing when raised.
#include <string>

#include "engine/context/signal.h"
#include "legacy_match/match_state/turn_records.h"

namespace com::tessarogames::game::v2 {

class DeployCardSignal : public engine::Signal<std::string> {};
class DeployOpponentCardSignal : public engine::Signal<std::string> {};
// Whether it is the local player's turn.
class SetTurnSignal : public engine::Signal<bool> {};
class UpdateMatchDataSignal : public engine::Signal<ChallengeTurnTakenData> {};
class UpdateMatchCardsSignal : public engine::Signal<ChallengeTurnTakenData> {};
class DeployCurrentTurnSignal : public engine::Signal<TurnTakenShortInfo> {};
class InitHandCardsSignal : public engine::Signal<> {};
// The innings number and the summary.
class InningsDoneSignal : public engine::Signal<int, MatchSummaryData> {};
class NextInningStartSignal : public engine::Signal<> {};
class PlayRandomCardSignal : public engine::Signal<> {};
class TurnCompleteSignal : public engine::Signal<ChallengeTurnTakenData> {};
class OnReplayGameSignal : public engine::Signal<> {};
class MatchCompletedSignal : public engine::Signal<MatchSummaryData> {};
class GetReadyForGameSignal : public engine::Signal<> {};
class GetLostTurnDataRequestSignal : public engine::Signal<> {};
// The emoji's name.
class SendEmojiSignal : public engine::Signal<std::string> {};
class GetEmojiSignal : public engine::Signal<std::string> {};
class GetOpponentEmojiSignal : public engine::Signal<std::string> {};
class ChallengeCompletedSignal : public engine::Signal<std::string, bool, bool> {};
// The fallback's name ("finishMatch"); not the matchmaking namesake.
class FallBackReadyToDispatchSignal : public engine::Signal<std::string> {};
// The opponent's e-mail id.
class MatchSummaryFriendRequestSignal : public engine::Signal<std::string> {};
// The message and the response.
class MatchSummaryFriendResponseSignal : public engine::Signal<std::string, std::string> {};
class SendFriendRequestmatchsummaryBtnEnableButtonSignal : public engine::Signal<> {};
class SendCharacterIDSignal : public engine::Signal<std::string, std::string> {};
class SendSignalOnCutsceneEnd : public engine::Signal<> {};

}  // namespace com::tessarogames::game::v2
