#pragma once
// The game events of a ball's cut-scene. The showdown panel starts a ball's cut-scene with
// SetCutsceneCardsEvent; the cut-scene answers with OnCutsceneEndEvent when its timeline is over.
#include <string>
#include <utility>

#include "foundation/events/event_manager.h"

namespace foundation {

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
  std::string BattingCardName;  // title-cased card names
  std::string BowlingCardName;
  std::string Outcome;       // the innings total after the ball, or "Out"
  std::string RoundOutcome;  // the ball's runs, or "Out"
  bool IsActive = false;
};

// A ball's cut-scene has finished.
struct OnCutsceneEndEvent : GameEvent {
  PF_GAME_EVENT(OnCutsceneEndEvent)
};

// Slides the score card into view.
struct ScoreCardSlideEvent : GameEvent {
  PF_GAME_EVENT(ScoreCardSlideEvent)
};

// The batsman's score starts again from Score (the second innings).
struct SendScoreDataEvent : GameEvent {
  PF_GAME_EVENT(SendScoreDataEvent)
  int Score = 0;
};

// Moves the hand of cards out of view.
struct HideUIEvent : GameEvent {
  PF_GAME_EVENT(HideUIEvent)
};

}  // namespace foundation
