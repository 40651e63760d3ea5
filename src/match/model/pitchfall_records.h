#pragma once
// What travels on the game channel of a cricket match: the entity data, the game events, a ball's result and
// the payloads the client sends. Keys are the field names exactly, mixed styles included.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "match/cards/card_item.h"
#include "match/model/innings_data.h"
#include "platform/realtime/game_state.h"
#include "platform/rest/records.h"

namespace Tessaro::Pitchfall {

// Entity data ("d-var", "d-ci", "d-toss", "i-…", "c-…", "h-…").

struct PitchfallVariant {
  std::string code;
  std::int32_t overs = 0;
};
PF_RECORD(PitchfallVariant, code, overs)

struct CurrentInnings {
  std::int32_t current = 0;  // 1 or 2
  std::string id;
};
PF_RECORD(CurrentInnings, current, id)

// Player ids, the choice ("bat_first" or "bowl_first") and the outcome as the server words it.
struct TossData {
  std::string choice, heads, tails, loser, toss, winner;
};
PF_RECORD(TossData, choice, heads, tails, loser, toss, winner)

// One played card.
struct CallData {
  std::string id;
  std::string code;
  std::int16_t level = 0;
  std::string name;
  std::string type;  // "bat" or "bowl"

  bool IsBattingCard() const { return type == "bat"; }
  bool IsBowlingCard() const { return type == "bowl"; }
};
PF_RECORD(CallData, id, code, level, name, type)

struct HandData {
  std::vector<std::string> cards;
};
PF_RECORD(HandData, cards)

struct CardListData {
  std::vector<std::string> cards;
};
PF_RECORD(CardListData, cards)

// An entity as an "entities" tick event carries it.
#define PF_PITCHFALL_ENTITY(Name, DataType) \
  struct Name {                             \
    std::string Id, Type, Parent;           \
    DataType Data;                          \
  };                                        \
  PF_RECORD(Name, Id, Type, Parent, Data)

PF_PITCHFALL_ENTITY(PitchfallVariantEntity, PitchfallVariant)
PF_PITCHFALL_ENTITY(CurrentInningsEntity, CurrentInnings)
PF_PITCHFALL_ENTITY(TossEntity, TossData)
PF_PITCHFALL_ENTITY(InningsEntity, InningsData)
PF_PITCHFALL_ENTITY(CallEntity, CallData)
PF_PITCHFALL_ENTITY(HandEntity, HandData)
PF_PITCHFALL_ENTITY(CardListEntity, CardListData)

#undef PF_PITCHFALL_ENTITY

// Game events.

struct PlayerData {
  std::string id;
  std::vector<CardItem> cards;  // best batting card, then best bowling card
  UserProperties properties;
};
PF_RECORD(PlayerData, id, cards, properties)

struct BestCardEventData {
  std::optional<std::vector<PlayerData>> players;  // absent and empty are told apart
};
PF_RECORD(BestCardEventData, players)

// A ball's result.

struct RoundResult {
  std::int32_t runs = 0;
  std::string result;  // "out" for a wicket
  std::int32_t wickets = 0;
};
PF_RECORD(RoundResult, runs, result, wickets)

struct ShowdownCard {
  std::string id;  // the player
  CallData card;
};
PF_RECORD(ShowdownCard, id, card)

struct Showdown {
  InningsData innings;  // after this ball
  RoundResult result;
  std::vector<ShowdownCard> cards;
};
PF_RECORD(Showdown, innings, result, cards)

// The platform's match result with the ball added.
struct ShowdownResult {
  std::int32_t Id = 0;
  Showdown Data;
  Orvane::Realtime::ResultRow Loser;
  std::vector<Orvane::Realtime::Bet> Paid;
  std::string PotId, Reason;
  std::vector<Orvane::Realtime::Reward> Rewards;
  std::string Status;
  std::vector<Orvane::Realtime::ResultRow> Tie;
  Orvane::Realtime::ResultRow Winner;
};
PF_RECORD(ShowdownResult, Id, Data, Loser, Paid, PotId, Reason, Rewards, Status, Tie, Winner)

// The "balls" game event: every ball played so far, which a player who rejoins gets with the open turn.
struct BallsEventData {
  std::vector<ShowdownResult> balls;
};
PF_RECORD(BallsEventData, balls)

// What the client sends.

struct GenericActionMessage {
  std::string action;  // "heads", "tails", "bat_first", "bowl_first"
};
PF_RECORD(GenericActionMessage, action)

struct CallActionMessage {
  std::string action;  // "bat" or "bowl"
  std::string card;    // the card's inventory id
};
PF_RECORD(CallActionMessage, action, card)

struct JoinMessage {
  CardListData data;  // the confirmed deck's inventory ids
  std::string pin;
};
PF_RECORD(JoinMessage, data, pin)

}  // namespace Tessaro::Pitchfall
