/*
 * Plain data structs whose members start out empty, zero or false, each paired with a PF_RECORD
 * line that lists those members. Because the member names are the JSON keys, renaming one or
 * changing its case changes the message format. Game configuration and tick bodies use capitalised
 * keys, while the lobby's requests, replies and economy records are mostly lower case with
 * underscores. The tick bodies are what IGame's Process methods take as arguments.
 */
#pragma once
// The realtime server's records besides the state message: a game's configuration, the bodies of tick events,
// the lobby's requests and replies, and the game channels' messages. Each is read and written by field name,
// keys exactly as the field names.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "platform/realtime/game_state.h"

namespace Orvane::Realtime {

// A game's configuration, from the game join reply.

struct Blind {
  // Shared by ChipConfig and EconomyConfig, so these two keys stay capitalised even inside the
  // otherwise lower-case economy record.
  std::string Role;
  std::int32_t Amount = 0;
};
PF_RECORD(Blind, Role, Amount)

struct PlayerConfig {
  std::string Access;
  bool InviteOnly = false;
  bool AllowViewers = false;
  // Max is declared before Min, and MaxBuyIn before MinBuyIn in ChipConfig; an initialiser that
  // relies on position must keep that order.
  std::int32_t Max = 0;
  std::int32_t Min = 0;
  bool PinRequired = false;
  std::vector<std::string> Roles;
  // The match is exact and case-sensitive. With Access empty, as in a default record, both
  // IsPublic and IsPrivate are false, so one is not the negation of the other.
  bool IsPublic() const { return Access == "public"; }
  bool IsPrivate() const { return Access == "private"; }
};
PF_RECORD(PlayerConfig, Access, InviteOnly, AllowViewers, Max, Min, PinRequired, Roles)

struct ChipConfig {
  std::string Item;
  std::int32_t JoinFee = 0;
  bool BuyInRequired = false;
  std::int32_t MaxBuyIn = 0, MinBuyIn = 0, Ante = 0;
  std::vector<Blind> Blinds;
};
PF_RECORD(ChipConfig, Item, JoinFee, BuyInRequired, MaxBuyIn, MinBuyIn, Ante, Blinds)

struct Config {
  std::string Id, Name;
  PlayerConfig Players;
  ChipConfig Chips;
};
PF_RECORD(Config, Id, Name, Players, Chips)

struct Pot {
  std::int32_t Amount = 0;
  std::map<std::string, std::int32_t> Paid;
};
PF_RECORD(Pot, Amount, Paid)

// Tick bodies.

struct PlayerJoinBody {
  // Absent when the body carries no player record.
  std::optional<Orvane::Realtime::Player> Player;
  // OrvaneGame stores this as the player's seat, but only when the body has a player; without one
  // the whole event is ignored.
  std::int16_t Position = 0;
};
PF_RECORD(PlayerJoinBody, Player, Position)

struct RoleSetEventBody {
  // OrvaneGame files the role under Name with Id as the value, and does not use Position.
  std::string Id, Name;
  std::int16_t Position = 0;
};
PF_RECORD(RoleSetEventBody, Id, Name, Position)

struct ScoresBody {
  std::vector<ScoreItem> Scores;
};
PF_RECORD(ScoresBody, Scores)

struct CurrentTurnEventBody {
  // OrvaneGame's CurrentTurn takes Id, not PlayerId.
  std::string Id, PlayerId;
};
PF_RECORD(CurrentTurnEventBody, Id, PlayerId)

struct TurnStateEventBody {
  std::string State;
};
PF_RECORD(TurnStateEventBody, State)

struct TurnPlayersEventBody {
  // The complete list, not an addition: OrvaneGame replaces its own with it, so an empty Ids
  // clears the turn's players.
  std::vector<std::string> Ids;
};
PF_RECORD(TurnPlayersEventBody, Ids)

struct TurnActionsEventBody {
  std::vector<std::string> Actions;
  std::string Id;
};
PF_RECORD(TurnActionsEventBody, Actions, Id)

struct PhaseEventBody {
  // Serves both phase changes and game phase changes; the body does not say which, so the caller
  // picks ProcessPhaseChange or ProcessGamePhaseChange.
  std::string From, To;
  // Looks at the phase being entered: From "ready" To "game" gives true, From "game" To
  // "game_over" gives false.
  bool IsGamePhase() const { return To == "game"; }
};
PF_RECORD(PhaseEventBody, From, To)

struct PlayerPresenceBody {
  std::string Id;
  std::int16_t Position = 0;
};
PF_RECORD(PlayerPresenceBody, Id, Position)

struct TimerSetEventBody {
  std::string Id;
  // Sixteen bits wide here and in TimerDecrEventBody, so the largest value either can hold is
  // 32767.
  std::int16_t Timer = 0;
};
PF_RECORD(TimerSetEventBody, Id, Timer)

struct TimerDecrEventBody {
  std::string Id;
  std::int16_t Timer = 0;
  std::int16_t Value = 0;
};
PF_RECORD(TimerDecrEventBody, Id, Timer, Value)

struct TimerEventBody {
  std::string Id;
};
PF_RECORD(TimerEventBody, Id)

struct ScoreChangeBody {
  std::string Id, PlayerId;
  // A number here, whereas ScoreItem holds its Score as a string; the two cannot be assigned to
  // each other directly.
  std::int32_t Score = 0;
  std::int32_t Value = 0;
};
PF_RECORD(ScoreChangeBody, Id, PlayerId, Score, Value)

struct BetEventBody {
  std::string PlayerId;
  std::int32_t Amount = 0;
};
PF_RECORD(BetEventBody, PlayerId, Amount)

// The lobby.

enum class MatchMakingType : int { Invite = 0, Random = 1 };

struct MatchMakingReply {
  std::string id, game_id;
};
PF_RECORD(MatchMakingReply, id, game_id)

struct RealtimeError {
  // Declared reason first, while OnGameJoinFailedMessage has code first. Reading by name is
  // unaffected, but positional initialisers for one would swap the values in the other.
  std::string reason, code;
};
PF_RECORD(RealtimeError, reason, code)

struct GameRequestMessage {
  std::string access, variant;
};
PF_RECORD(GameRequestMessage, access, variant)

struct VariantData {
  std::string code, desc, id, game_id, name;
};
PF_RECORD(VariantData, code, desc, id, game_id, name)

struct VariantList {
  std::vector<VariantData> variants;
};
PF_RECORD(VariantList, variants)

struct EconomyConfig {
  std::int32_t ante = 0;
  bool ante_required = false;
  std::int16_t ante_type = 0;
  std::vector<Blind> blinds;
  bool blinds_required = false, buy_in_required = false, extra_buy_in_allowed = false;
  std::vector<std::string> extra_buy_in_phases;
  std::string id, item_code;
  std::int16_t item_type = 0;
  std::int32_t join_fee = 0;
  std::string join_fee_item_code;
  std::int16_t join_fee_item_type = 0;
  bool join_fee_required = false;
  std::int32_t max_ante = 0, max_buy_in = 0, min_ante = 0, min_buy_in = 0;
};
PF_RECORD(EconomyConfig, ante, ante_required, ante_type, blinds, blinds_required, buy_in_required,
          extra_buy_in_allowed, extra_buy_in_phases, id, item_code, item_type, join_fee, join_fee_item_code,
          join_fee_item_type, join_fee_required, max_ante, max_buy_in, min_ante, min_buy_in)

struct GameConfig {
  std::string game_id, id, match_making_type;
  // A separate key from match_making_type above, which is a string. The type is written with its
  // namespace because the member has the same name and hides it inside the struct.
  Orvane::Realtime::MatchMakingType MatchMakingType = Orvane::Realtime::MatchMakingType::Invite;
  std::int16_t order = 0;
  std::string variant_id;
  EconomyConfig economy;
};
PF_RECORD(GameConfig, game_id, id, match_making_type, MatchMakingType, order, variant_id, economy)

struct GameCompleteConfig {
  std::vector<GameConfig> configs;
  std::vector<std::string> match_making;
  std::vector<VariantData> variants;
};
PF_RECORD(GameCompleteConfig, configs, match_making, variants)

struct ButtonEvent {
  std::string Id;
};
PF_RECORD(ButtonEvent, Id)

struct InputEvent {
  std::string Id, Text;
};
PF_RECORD(InputEvent, Id, Text)

struct SliderEvent {
  std::string Id;
  std::int32_t Value = 0;
};
PF_RECORD(SliderEvent, Id, Value)

// The game channels.

struct ConnectGameReply {
  std::string Status;
  std::vector<std::string> Roles;
  Orvane::Realtime::Config Config;
  // Has the type that IGame::SetState takes. Left at its default it has Version 0, which an
  // OrvaneGame with its Id set ignores.
  GameStateMessage State;
};
PF_RECORD(ConnectGameReply, Status, Roles, Config, State)

struct OnGameJoinFailedMessage {
  std::string code, reason;
};
PF_RECORD(OnGameJoinFailedMessage, code, reason)

struct JoinGameMessage {
  std::int32_t amount = 0;
};
PF_RECORD(JoinGameMessage, amount)

struct JoinGameMessageWithData {
  std::int32_t amount = 0;
  // The only difference from JoinGameMessage; the text is held as one string, whatever its
  // content.
  std::string data;
};
PF_RECORD(JoinGameMessageWithData, amount, data)

struct SendChatMessage {
  std::string to, msg;
};
PF_RECORD(SendChatMessage, to, msg)

struct ChatMessage {
  std::string from, to, msg;
};
PF_RECORD(ChatMessage, from, to, msg)

struct SendGiftMessage {
  std::string to, item;
};
PF_RECORD(SendGiftMessage, to, item)

struct GiftMessage {
  std::string to, item, from;
};
PF_RECORD(GiftMessage, to, item, from)

struct OrvaneAsyncEventReply {
  std::string Status, Code, Data;
};
PF_RECORD(OrvaneAsyncEventReply, Status, Code, Data)

struct ErrorResponse {
  // Capitalised, unlike the code key of RealtimeError, so the two error shapes cannot be read
  // through each other's record.
  std::string Code;
};
PF_RECORD(ErrorResponse, Code)

struct OrvaneActionError {
  std::string Status;
  ErrorResponse Response;
};
PF_RECORD(OrvaneActionError, Status, Response)

struct IdMessage {
  std::string Id;
};
PF_RECORD(IdMessage, Id)

struct ChatItem {
  std::string ItemId, Name, Desc, CurrencyCode;
  std::int32_t Amount = 0;
};
PF_RECORD(ChatItem, ItemId, Name, Desc, CurrencyCode, Amount)

struct GiftItem {
  // Amount is text here but an integer in ChatItem, and the item's key is Item rather than ItemId.
  std::string Item, Name, Desc, CurrencyCode, Amount;
};
PF_RECORD(GiftItem, Item, Name, Desc, CurrencyCode, Amount)

}  // namespace Orvane::Realtime
