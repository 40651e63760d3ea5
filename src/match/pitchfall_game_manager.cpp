/*
 * Runs the client side of a match: it connects when the scene starts, keeps the game model in step
 * with the server, tells the play screen what changed and sends the player's actions. Entities
 * come in by two paths, snapshots through OnGameState and single changes through
 * ProcessEntityEvent, and both end in Route, which picks the record type by id. Results arrive
 * through ProcessResult. Along the way playedCards_ gathers the cards played, which go to
 * ForgetMatch when the match result comes or, failing that, when the scene is left.
 */
#include "match/pitchfall_game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "foundation/events/game_events.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_selection_panel_script.h"
#include "match/gameplay/game_play_manager.h"
#include "match/lobby/lobby_events.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/result/game_over_result_panel_script.h"
#include "platform/realtime/orvane_json_parser.h"
#include "platform/rest/orvane_api_client.h"

namespace Tessaro::Pitchfall {

using engine::json::FromJson;
using engine::json::ToJson;
using Orvane::Realtime::RawEntity;
using Orvane::Realtime::RawEvent;

namespace {

// Searching backwards from position 0 can match only at the very start, so "i-7" has the prefix
// "i-" and "d-i-7" does not.
bool StartsWith(const std::string& id, const std::string& prefix) { return id.rfind(prefix, 0) == 0; }

// The data record of an entity: as its own text in a state row, or the "Data" of the wrapper in a tick.
template <class Entity>
auto ReadData(const std::string& text, bool wrapped) {
  // In a tick, a current innings of 2 sits under "Data" beside Id, Type and Parent; in a state row
  // the text is that inner record itself. The flag must match the source, or the wrong shape is
  // decoded.
  if (wrapped) return FromJson<Entity>(text).Data;
  return FromJson<decltype(Entity::Data)>(text);
}

}  // namespace

PitchfallGameManager::PitchfallGameManager()
    : D_VAR("d-var"), D_CI("d-ci"), D_TOSS("d-toss"), I_PREFIX("i-"), C_PREFIX("c-"), H_PREFIX("h-") {}

void PitchfallGameManager::OnStart() { StartRoutine(StartUp()); }

// Runs through without suspending. An exception skips the steps that remain and is only logged, so
// a failure before ConnectToServer leaves the match unconnected.
engine::Routine PitchfallGameManager::StartUp() {
  try {
    CardItems.clear();
    CardItems = ResourceProvide::GetInventoryCardItems();
    // Registered before connecting, so that a demand to log in raised on the way is already
    // handled.
    OnLoginRequired.Add(*this, &PitchfallGameManager::HandleOnLoginRequired);
    UIPanelManager->Setup(*this);
    if (UIPanelManager->CardSelectionPanelScript)
      UIPanelManager->CardSelectionPanelScript->RefreshCards(CardItems);
    // The panels and the play screen are set up before the connection starts, so the first
    // messages find them ready.
    GamePlayManager->Setup(*this);
    ConnectToServer();
    if (CanConnect()) Client->ConnectAsync();
  } catch (const std::exception& e) {
    engine::log::Error("the match could not start: {}", e.what());
  }
  co_return;
}

// Adds each card id once, because the "balls" event sends again balls that may have been noted
// when they were played. Empty ids are left out.
void PitchfallGameManager::NotePlayed(const ShowdownResult& ball) {
  for (const auto& card : ball.Data.cards)
    if (!card.card.id.empty() &&
        std::find(playedCards_.begin(), playedCards_.end(), card.card.id) == playedCards_.end())
      playedCards_.push_back(card.card.id);
}

void PitchfallGameManager::OnDestroy() {
  // A match left before its result may still be settled by the server.
  if (!resultSeen_) Orvane::Realtime::OrvaneApiClient::ForgetMatch(playedCards_);
  try {
    if (Client && Client->Socket) Client->Socket->Disconnect();
  } catch (...) {
    // Leaving the scene never fails on the way out.
  }
}

// Tells a rejoin from a new match by the channel topic. Joining topic A gives a fresh model,
// joining A again copies the old one with its innings and results and replaces just the Config,
// and joining B starts fresh again. An empty topic never counts as a rejoin.
std::unique_ptr<PitchfallGame> PitchfallGameManager::InitGame(const Orvane::Realtime::Config& config) {
  std::string topic = Client && Client->GameChannel ? Client->GameChannel->Topic() : std::string();
  PitchfallGame* old = Game();
  bool rejoin = old && !topic.empty() && topic == gameTopic_;
  // Stored only after the comparison above; set earlier, it would make each join with a topic and
  // an old model look like a rejoin.
  gameTopic_ = topic;
  if (!rejoin) return PitchfallGame::InitGame(config);
  auto game = std::make_unique<PitchfallGame>(*old);
  game->Config = config;
  return game;
}

void PitchfallGameManager::ReplayInput(const std::string& payload) {
  (void)FromJson<Orvane::Realtime::InputEvent>(payload);
}

void PitchfallGameManager::ReplayButton(const std::string& payload) {
  (void)FromJson<Orvane::Realtime::ButtonEvent>(payload);
}

void PitchfallGameManager::OnConnect() {
  if (UIPanelManager) UIPanelManager->SetConnectionState(true);
}

void PitchfallGameManager::OnDisconnect(std::int32_t) {
  if (UIPanelManager) UIPanelManager->SetConnectionState(false);
}

void PitchfallGameManager::OnGameState(const std::string& text) {
  engine::log::Debug("OnGameState - {}", text);
  if (!Game()) {
    engine::log::Warn("a game state arrived before the game was joined; ignored");
    return;
  }
  auto message = FromJson<Orvane::Realtime::GameStateMessage>(text);
  Game()->SetState(message);
  // Raised after SetState, so listeners that look at the model see the new state.
  if (message.Phase == "idle") {
    OnGetGameStateEvent e;
    e.gameStateMessage = message;
    foundation::EventManager::Instance().TriggerEvent(e);
  }
  // The model is asked for again because listeners of the event may have run since the first
  // check. IsGamePhase comes after SetState and so judges the phase just received.
  if (Game() && Game()->IsGamePhase())
    ProcessEntities(Orvane::Realtime::OrvaneJsonParser::RawEntitiesFromJson(text));
}

void PitchfallGameManager::ProcessEntities(const std::vector<RawEntity>& rows) {
  // A row without an id can't be routed and is skipped; one without data is read as an empty
  // object.
  for (const RawEntity& row : rows)
    if (row.Id) Route(*row.Id, row.DataStr.value_or("{}"), false);
}

void PitchfallGameManager::ProcessEntityEvent(const RawEvent& event) {
  std::string body = event.BodyStr.value_or("{}");
  // The body is decoded twice: first for its id alone, then by Route as the wrapper type that this
  // id calls for.
  auto id = FromJson<Orvane::Realtime::IdMessage>(body).Id;
  Route(id, body, true);
}

// Stores the record in the model before telling the play screen, so its handlers can read the new
// values there. Ids that match no branch are ignored. Innings and toss are announced for snapshots
// as well as events, so those handlers must cope with getting the same data more than once.
void PitchfallGameManager::Route(const std::string& id, const std::string& text, bool fromEvent) {
  PitchfallGame* game = Game();
  if (!game) return;
  if (id == D_VAR) {
    game->Variant = ReadData<PitchfallVariantEntity>(text, fromEvent);
  } else if (id == D_CI) {
    game->CurrentInnings = ReadData<CurrentInningsEntity>(text, fromEvent);
  } else if (StartsWith(id, I_PREFIX)) {
    auto data = ReadData<InningsEntity>(text, fromEvent);
    game->SetInningsData(id, data);
    if (GamePlayManager) GamePlayManager->OnInningsEvent(data);
  } else if (id == D_TOSS) {
    auto data = ReadData<TossEntity>(text, fromEvent);
    game->Toss = data;
    if (GamePlayManager) GamePlayManager->OnTossEvent(data);
  } else if (StartsWith(id, C_PREFIX)) {
    auto data = ReadData<CallEntity>(text, fromEvent);
    game->SetCallData(id, data);
    // Calls from a snapshot are stored without being announced, so a state that lists cards
    // already played doesn't present them as new plays.
    if (fromEvent && GamePlayManager) GamePlayManager->OnCallEvent(data);
  } else if (StartsWith(id, H_PREFIX)) {
    // The model has a single Hand, so each "h-" entity replaces the whole of it.
    game->Hand = ReadData<HandEntity>(text, fromEvent).cards;
  }
}

void PitchfallGameManager::ProcessGamePlayEvent(const RawEvent& event) {
  std::string body = event.BodyStr.value_or("{}");
  if (event.Name == "innings") {
    engine::log::Info("innings Event {}", body);
    // This event brings bare innings data with no entity id, so it goes to the play screen and the
    // model's Innings map is left alone.
    if (GamePlayManager) GamePlayManager->OnInningsEvent(FromJson<InningsData>(body));
  } else if (event.Name == "balls") {
    auto balls = FromJson<BallsEventData>(body).balls;
    // Covers cards played while this client was away, which no "showdown" result brought it.
    for (const auto& ball : balls) NotePlayed(ball);
    if (GamePlayManager) GamePlayManager->OnMissedBalls(balls);
  } else if (event.Name == "best_cards") {
    engine::log::Info("best_cards Event : {}", body);
    auto data = FromJson<BestCardEventData>(body);
    // Passed on as an optional, so the panel can still tell a missing player list from an empty
    // one.
    if (UIPanelManager) UIPanelManager->OnRecieveBestCardsEvent(data.players);
  }
}

void PitchfallGameManager::ProcessResult(const RawEvent& event) {
  std::string body = event.BodyStr.value_or("{}");
  engine::log::Info("GameManager - ProcessResult: {}", body);
  if (event.Type == "pvp_result") {
    auto result = FromJson<Orvane::Realtime::PVPResult>(body);
    // A result that doesn't name the end would show a draw and rewards the server never gave.
    if (!Orvane::Realtime::NamesItsOutcome(result)) {
      engine::log::Error("result without its outcome dropped: {}", body);
      // Leaves resultSeen_ false, so OnDestroy will still pass the played cards to ForgetMatch.
      return;
    }
    engine::log::Info("INSIDE RESULT SCREEN");
    // The match paid, and added to the player's statistics and those of the cards it played.
    resultSeen_ = true;
    Orvane::Realtime::OrvaneApiClient::ForgetMatch(playedCards_);
    OnResult.Raise(result);
    if (GamePlayManager && GamePlayManager->GameOverResultPanelScript)
      GamePlayManager->GameOverResultPanelScript->Results(result);
  } else if (event.Type == "showdown") {
    auto result = FromJson<ShowdownResult>(body);
    NotePlayed(result);
    // Filed before the play screen is told, so its handler finds this ball already in the innings
    // list.
    if (Game()) Game()->SetShowdownResult(result);
    if (GamePlayManager) GamePlayManager->OnShowdownResult(result);
  }
}

void PitchfallGameManager::SendAction(const std::string& action) {
  // "heads" is sent as an object whose one key, "action", holds that word.
  PlayerAction(ToJson(GenericActionMessage{action}));
}

void PitchfallGameManager::HeadsActionMessage() { SendAction("heads"); }
void PitchfallGameManager::TailsActionMessage() { SendAction("tails"); }
void PitchfallGameManager::BatFirstActionMessage() { SendAction("bat_first"); }
void PitchfallGameManager::BowlFirstActionMessage() { SendAction("bowl_first"); }

// The server gets the card's id while local listeners get its name. The event is raised right
// after sending, without waiting for the server to accept the play.
void PitchfallGameManager::BatActionMessage(const std::string& card, const std::string& cardName) {
  PlayerAction(ToJson(CallActionMessage{"bat", card}));
  foundation::CardPlayedEvent e;
  e.CardName = cardName;
  foundation::EventManager::Instance().TriggerEvent(e);
}

void PitchfallGameManager::BowlActionMessage(const std::string& card, const std::string& cardName) {
  PlayerAction(ToJson(CallActionMessage{"bowl", card}));
  foundation::CardPlayedEvent e;
  e.CardName = cardName;
  foundation::EventManager::Instance().TriggerEvent(e);
}

void PitchfallGameManager::SendCallActionMessage(const CardItem& item) {
  // Type 1 is a batting card and type 0 a bowling card; any other type sends nothing.
  if (item.type == 1) {
    BatActionMessage(item.id, item.name);
  } else if (item.type == 0) {
    BowlActionMessage(item.id, item.name);
  }
}

std::vector<CardItem> PitchfallGameManager::GetCardItems() {
  CardItems = ResourceProvide::GetInventoryCardItems();
  // The panel's selection is taken only while SelectedCards is empty, so once filled, later
  // changes on the panel don't reach it.
  if (SelectedCards.empty() && UIPanelManager && UIPanelManager->CardSelectionPanelScript)
    SelectedCards = UIPanelManager->CardSelectionPanelScript->SelectedCardsbyID;
  std::vector<CardItem> chosen;
  // The result follows inventory order: with cards a, b, c and a selection of c, a, it is a, c.
  // Selected ids that are not in the inventory drop out.
  for (const auto& card : CardItems) {
    if (std::find(SelectedCards.begin(), SelectedCards.end(), card.id) != SelectedCards.end())
      chosen.push_back(card);
  }
  return chosen;
}

void PitchfallGameManager::HandleOnLoginRequired() {
  GetRuntime().Scenes().LoadAsync("StartScene_Portrait", engine::LoadMode::Single);
}

}  // namespace Tessaro::Pitchfall
