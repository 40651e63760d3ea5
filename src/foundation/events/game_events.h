#pragma once
// The game events of the match, the tutorial, the hub and analytics whose payloads are plain values. Events
// that carry a record of a higher layer are declared beside that record; the sign-in events are in
// session_events.h.
#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "foundation/events/event_manager.h"

namespace foundation {

// --- Match ---------------------------------------------------------------------------------------------

// Sets up and plays the ball cut-scene for the two cards of a showdown.
struct SetCutsceneCardsEvent : GameEvent {
  PF_GAME_EVENT(SetCutsceneCardsEvent)
  SetCutsceneCardsEvent() = default;
  SetCutsceneCardsEvent(std::string battingCardName, std::string bowlingCardName, std::string outcome,
                        std::string roundOutcome, bool isActive)
      : BattingCardName(std::move(battingCardName)),
        BowlingCardName(std::move(bowlingCardName)),
        Outcome(std::move(outcome)),
        RoundOutcome(std::move(roundOutcome)),
        IsActive(isActive) {}
  std::string BattingCardName;
  std::string BowlingCardName;
  std::string Outcome;
  std::string RoundOutcome;
  bool IsActive = false;
};

struct OnCutsceneEndEvent : GameEvent {
  PF_GAME_EVENT(OnCutsceneEndEvent)
};

struct ScoreCardSlideEvent : GameEvent {
  PF_GAME_EVENT(ScoreCardSlideEvent)
};

struct SendScoreDataEvent : GameEvent {
  PF_GAME_EVENT(SendScoreDataEvent)
  int Score = 0;
};

struct HideUIEvent : GameEvent {
  PF_GAME_EVENT(HideUIEvent)
};

struct ScoreBoardCardSlideEvent : GameEvent {
  PF_GAME_EVENT(ScoreBoardCardSlideEvent)
};

// The result line once the chase is decided.
struct SendRemainingScoreEvent : GameEvent {
  PF_GAME_EVENT(SendRemainingScoreEvent)
  std::string Outcome;
};

struct CardPlayedEvent : GameEvent {
  PF_GAME_EVENT(CardPlayedEvent)
  std::string CardName;
};

// The server played the local player's card for them.
struct AutoPlayedCardEvent : GameEvent {
  PF_GAME_EVENT(AutoPlayedCardEvent)
  explicit AutoPlayedCardEvent(std::string cardName) : CardName(std::move(cardName)) {}
  std::string CardName;
};

struct PlayedCardEvent : GameEvent {
  PF_GAME_EVENT(PlayedCardEvent)
};

// A match was played to its result: "won", "lost" or "tie" for the local player.
struct MatchPlayedEvent : GameEvent {
  PF_GAME_EVENT(MatchPlayedEvent)
  explicit MatchPlayedEvent(std::string outcome) : Outcome(std::move(outcome)) {}
  std::string Outcome;
};

// "room_full", "opp_not_found" or "not_found".
struct OnRoomFailedToJoin : GameEvent {
  PF_GAME_EVENT(OnRoomFailedToJoin)
  std::string responseCode;
};

struct PostScoreOnLeaderboardEvent : GameEvent {
  PF_GAME_EVENT(PostScoreOnLeaderboardEvent)
  explicit PostScoreOnLeaderboardEvent(int score) : score(score) {}
  int score = 0;
};

// --- Tutorial ------------------------------------------------------------------------------------------

struct PlayCardTutorialEvent : GameEvent {
  PF_GAME_EVENT(PlayCardTutorialEvent)
};
struct TimerTutorialEvent : GameEvent {
  PF_GAME_EVENT(TimerTutorialEvent)
};
struct ScoreboardTutorialEvent : GameEvent {
  PF_GAME_EVENT(ScoreboardTutorialEvent)
};
struct TutorialSecondInningsEvent : GameEvent {
  PF_GAME_EVENT(TutorialSecondInningsEvent)
};
struct SkipTutorialEvent : GameEvent {
  PF_GAME_EVENT(SkipTutorialEvent)
};

// --- Hub -----------------------------------------------------------------------------------------------

// Nothing listens: each raise logs the bus's no-listeners line.
struct OnClaimedDailyReward : GameEvent {
  PF_GAME_EVENT(OnClaimedDailyReward)
  int currentDay = 0;
};

// --- Analytics -----------------------------------------------------------------------------------------

// Asks the home menu to send a usage event to the attribution and analytics services.
struct SendFireBaseEventsEvent : GameEvent {
  PF_GAME_EVENT(SendFireBaseEventsEvent)
  explicit SendFireBaseEventsEvent(std::string eventName) : eventName(std::move(eventName)) {}
  std::string eventName;
};

// --- The older match stack ------------------------------------------------------------------------------

struct SendTurnDataEvent : GameEvent {
  PF_GAME_EVENT(SendTurnDataEvent)
};

struct SendTimerDataEvent : GameEvent {
  PF_GAME_EVENT(SendTimerDataEvent)
  int Value = 0;
};

struct OpenLeaderboardSignalEvent : GameEvent {
  PF_GAME_EVENT(OpenLeaderboardSignalEvent)
};

struct SecondInningsStarted : GameEvent {
  PF_GAME_EVENT(SecondInningsStarted)
  int Target = 0;
};

struct CardObjectEvent : GameEvent {
  PF_GAME_EVENT(CardObjectEvent)
  engine::Ref<engine::Node> Card;
};

}  // namespace foundation
