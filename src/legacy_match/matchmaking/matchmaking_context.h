#pragma once
// The matchmaking side of the legacy stack: its signals, the request record two of them carry, the record of
// the current challenge and the context that registers the signals. No scene creates the context: its
// bootstrap does nothing.
#include <optional>
#include <string>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "foundation/context/base_context.h"

namespace com::tessarogames::matchmaking::v2 {

struct MatchMakingRequestObject {
  bool isNetPractice = false;
  bool isChallengeFriends = false;
  bool isCardsRestrict = false;
  std::string tournmentId;
  std::string campaignMatchId;
};

// Bound by the context.
class TossSelectionSignal : public engine::Signal<std::string> {};
class TossSelectionResponseSignal : public engine::Signal<std::string, std::optional<bool>, std::string> {};
class JobSelectionSignal : public engine::Signal<std::string> {};
class JobSelectionResponseSignal : public engine::Signal<std::string, std::string, std::string> {};
class GetHandCardsRequestSignal : public engine::Signal<> {};
class GetHandCardsResponseSignal : public engine::Signal<> {};
class EnableLookingForViewSignal : public engine::Signal<bool> {};
class EnableBatBowlSelectionViewSignal : public engine::Signal<bool> {};
class EnableTossSelectionViewSignal : public engine::Signal<bool> {};
class StartMultiplayerMatchMakingRequestSignal : public engine::Signal<MatchMakingRequestObject> {};
class LogoutSeccessSignal : public engine::Signal<bool> {};
class FallBackReadyToDispatchSignal : public engine::Signal<std::string> {};
// Declared, never bound.
class SetDeckRequestSignal : public engine::Signal<> {};
class GetJobRequestSignal : public engine::Signal<> {};
class GetJobResponseSignal : public engine::Signal<std::string> {};
class TriggerOpponentOptionSignal : public engine::Signal<> {};
class EnableTossViewSignal : public engine::Signal<bool> {};
class OnShowMatchMakingSignal : public engine::Signal<MatchMakingRequestObject> {};
class OnEnableMatchMakingSignal : public engine::Signal<bool> {};

// The current opponent and the match's turn time.
struct Challenge {
  std::string playerId;
  std::string opponentId;
  std::string challengeId;
  std::string playerName;
  std::string opponentName;
  std::string opponentEmailId;
  std::string opponentProfilePic;
  float timeInterval = 0;
  bool lookingForOpponent = false;
  bool matchInProgress = false;
  bool opponentDisconnected = false;

  // The player's name for the player's id, the opponent's for any other.
  const std::string& GetName(const std::string& id) const {
    return id == playerId ? playerName : opponentName;
  }
  // Empties the texts and the turn time; the three flags stay.
  void Clear();
};

class MatchMakingContext : public common::BaseContext {
 public:
  using BaseContext::BaseContext;

 protected:
  void MapBindings() override;
};

// The context view of the matchmaking screen; it creates no context.
class MatchMakingBootStrap : public engine::ContextView {};

}  // namespace com::tessarogames::matchmaking::v2
