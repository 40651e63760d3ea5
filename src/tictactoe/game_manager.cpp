/*
 * Connects the game to the realtime server and applies what arrives to the game model and then to
 * the board. A full state replaces the pawns and lines the board up with them; single events add a
 * pawn, change the variant, move a pawn or announce a win. BoardInPlay ties states and phase
 * changes together: it tells whether the model's pawns belong to the running round or must be
 * cleared when the next one begins. Board updates are skipped while there is no Grid, but the
 * model is still kept up to date, so a board built later can be filled from it.
 */
#include "tictactoe/game_manager.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "platform/realtime/orvane_json_parser.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/older/ui_manager_script.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

using engine::json::FromJson;
using Orvane::Realtime::GameStateMessage;
using Orvane::Realtime::RawEntity;
using Orvane::Realtime::RawEvent;

namespace {

// With a start position of 0, rfind tests the prefix only: "p-3" is a pawn, "d-board" is not.
bool IsPawnId(const std::optional<std::string>& id) { return id && id->rfind("p-", 0) == 0; }

}  // namespace

std::unique_ptr<TicTacToeGame> GameManager::InitGame(const Orvane::Realtime::Config& config) {
  return TicTacToeGame::InitGame(config);
}

void GameManager::OnCreate() {
  OrvaneRealtimeManager::OnCreate();
  if (GameCode.empty()) GameCode = kGameCode;
  OnPhaseChange.Add(*this, [this](const Orvane::Realtime::PhaseEventBody& body) { OnPhaseTick(body); });
}

void GameManager::OnStart() {
  // Subscribed before connecting, so that a login request raised during the connection attempt
  // finds its handler.
  OnLoginRequired.Add(*this, &GameManager::HandleOnLoginRequired);
  ConnectToServer();
  if (CanConnect()) Client->ConnectAsync();
}

void GameManager::OnDestroy() {
  // Leaving the scene (or quitting) closes the connection; a failure to do so changes nothing for the player.
  try {
    if (Client && Client->Socket) Client->Socket->Disconnect();
  } catch (const std::exception& e) {
    engine::log::Warn("closing the realtime connection failed: {}", e.what());
  }
}

void GameManager::HandleOnLoginRequired() {
  GetRuntime().Scenes().LoadAsync(kLoginScene, engine::LoadMode::Single);
}

void GameManager::OnConnect() { OnConnectionState.Raise(true); }

void GameManager::OnDisconnect(std::int32_t) { OnConnectionState.Raise(false); }

void GameManager::ReplayInput(const std::string& payload) {
  auto input = FromJson<Orvane::Realtime::InputEvent>(payload);
  if (uiManager) uiManager->ReplayInput(input.Id, input.Text);
}

void GameManager::ReplayButton(const std::string& payload) {
  auto button = FromJson<Orvane::Realtime::ButtonEvent>(payload);
  if (uiManager) uiManager->ReplayButton(button.Id);
}

void GameManager::MarkActionMessage(const TicTacToe::MarkActionMessage& msg) {
  PlayerAction(engine::json::ToJson(msg));
}

// A game that is missing or has no size yet yields 0, which selects the fallback.
int GameManager::BoardSizeOr(int fallback) const {
  int size = Game() ? Game()->BoardSize() : 0;
  return size > 0 ? size : fallback;
}

void GameManager::BuildBoardForGame(int pickedSize, int theme) {
  if (!Grid) return;
  Grid->RefreshGrid(BoardSizeOr(pickedSize), theme);
  // Has to follow RefreshGrid, which leaves every cell empty.
  if (Game()) Grid->RestorePawns(Game()->PlayerPawns);
}

void GameManager::OnGameState(const std::string& text) {
  TicTacToeGame* game = Game();
  if (!game) {
    engine::log::Warn("a game state arrived before the game was joined; ignored");
    return;
  }
  auto message = FromJson<GameStateMessage>(text);
  // A state that the model refuses (another game's, or not newer) changes nothing here either.
  if (game->Id && (message.Id != *game->Id || message.Version < 1 || message.Version <= game->Version))
    return;
  game->SetState(message);
  auto rows = Orvane::Realtime::OrvaneJsonParser::RawEntitiesFromJson(text);
  if (!game->IsGamePhase()) {
    // Only the variant is taken outside play, so that the board is built at the room's size.
    for (const RawEntity& row : rows) {
      if (row.Id == "d-variant" && row.DataStr)
        game->SetVariantData(FromJson<TicTacToe::VariantData>(*row.DataStr).variant);
    }
    game->BoardInPlay = false;
  } else {
    // The state holds every pawn of the game in play: the board is brought back to exactly those.
    game->PlayerPawns.clear();
    ProcessEntities(rows);
    // Marks these pawns as the current round's, so that a "game" phase event arriving afterwards
    // does not clear them.
    game->BoardInPlay = true;
    if (Grid && Grid->Built()) {
      int size = BoardSizeOr(Grid->GridSize);
      // A new size needs a full rebuild. At the same size the cells are compared one by one, which
      // spares running draw-ins and pending local markers.
      if (size != Grid->GridSize) {
        Grid->RefreshGrid(size, Grid->Theme);
        Grid->RestorePawns(game->PlayerPawns);
      } else {
        Grid->SyncPawns(game->PlayerPawns);
      }
    }
    if (auto controller = GamePlayManager::Instance) controller->Set_HUDDetails();
  }
  if (!message.Turns.CurrentTurn.empty())
    if (auto controller = GamePlayManager::Instance) controller->OnCurrentTurn(message.Turns.CurrentTurn);
}

// Each row carries its data as JSON text of its own. Rows without an id or data are skipped, and
// so are ids of other kinds.
void GameManager::ProcessEntities(const std::vector<RawEntity>& rows) {
  TicTacToeGame* game = Game();
  if (!game) return;
  for (const RawEntity& row : rows) {
    if (!row.Id || !row.DataStr) continue;
    if (*row.Id == "d-variant") {
      game->SetVariantData(FromJson<TicTacToe::VariantData>(*row.DataStr).variant);
    } else if (*row.Id == "d-board") {
      game->SetBoardData(FromJson<TicTacToe::BoardData>(*row.DataStr).data);
    } else if (IsPawnId(row.Id)) {
      PawnEntity pawn;
      pawn.Id = *row.Id;
      pawn.Parent = row.Parent.value_or("");
      pawn.Type = row.Type.value_or("");
      pawn.Data = FromJson<PawnData>(*row.DataStr);
      game->ProcessAddEntity(pawn);
    }
  }
}

void GameManager::ProcessEntityEvent(const RawEvent& event) {
  TicTacToeGame* game = Game();
  if (!game || !event.BodyStr) return;
  // The body is read twice: first for the id alone, then as the type that the id calls for. Unlike
  // a state row, it holds the whole entity and not just its data.
  auto id = FromJson<Orvane::Realtime::IdMessage>(*event.BodyStr).Id;
  if (id == "d-variant") {
    game->SetVariantData(FromJson<VariantEntity>(*event.BodyStr).Data.variant);
    SyncBoardSize();
  } else if (id.rfind("p-", 0) == 0) {
    // Only the model learns of the pawn here; a mark event or a later state brings it onto the
    // board.
    game->ProcessAddEntity(FromJson<PawnEntity>(*event.BodyStr));
  }
}

void GameManager::ProcessGamePlayEvent(const RawEvent& event) {
  if (event.Name == "mark") {
    ProcessMark(event.BodyStr.value_or("{}"));
  } else if (event.Name == "tic_tac_toe") {
    PlayEffect("Game Win");
    auto win = FromJson<TicTacToeEvent>(event.BodyStr.value_or("{}"));
    if (OnGameWin.HasSubscribers()) OnGameWin.Raise(win);
  }
}

void GameManager::ProcessMark(const std::string& body) {
  TicTacToeGame* game = Game();
  if (!game) return;
  auto mark = FromJson<MarkEvent>(body);
  auto it = game->PlayerPawns.find(mark.pawn_id);
  if (it == game->PlayerPawns.end()) {
    engine::log::Warn("a mark for the unknown pawn {} is ignored", mark.pawn_id);
    return;
  }
  int size = BoardSizeOr(Grid ? Grid->GridSize : 0);
  // On a 3×3 board cells 0 to 8 pass and 9 is refused. While the size is unknown (0), only
  // negative cells are.
  if (mark.cell < 0 || (size > 0 && mark.cell >= size * size)) {
    engine::log::Warn("a mark for cell {}, off the board, is ignored", mark.cell);
    return;
  }
  PlayEffect("Draw");
  PawnEntity& pawn = it->second;
  int before = pawn.Data.cell;
  // The model changes before the check for a board, so that a board built later restores the pawn
  // in its new place.
  pawn.Data.cell = mark.cell;
  if (!Grid) return;
  // A pawn that moves leaves its old cell free.
  if (before >= 0 && before != mark.cell) {
    // The old cell is freed only if it still shows this pawn; another may have taken it since.
    if (auto* old = Grid->CellAt(before); old && old->ShownPawnId() == pawn.Id) Grid->ClearCell(before);
  }
  Grid->Mark(pawn);
}

void GameManager::OnPhaseTick(const Orvane::Realtime::PhaseEventBody& body) {
  TicTacToeGame* game = Game();
  if (!game) return;
  if (body.To != "game") {
    // Makes the next "game" phase start with no pawns. If a state message has set the flag again
    // by then, its pawns stay.
    game->BoardInPlay = false;
    return;
  }
  // A game phase that follows another phase starts a new board; one that repeats what a state message
  // already said (a player coming back) keeps the pawns.
  if (!game->BoardInPlay) {
    game->PlayerPawns.clear();
    game->BoardInPlay = true;
  }
}

// Does nothing until a board is built and the game's size is known and differs from it. The
// rebuild drops all pawns, so they are put back from the model.
void GameManager::SyncBoardSize() {
  int size = Game() ? Game()->BoardSize() : 0;
  if (!Grid || !Grid->Built() || size <= 0 || size == Grid->GridSize) return;
  Grid->RefreshGrid(size, Grid->Theme);
  Grid->RestorePawns(Game()->PlayerPawns);
}

void GameManager::PlayEffect(const char* name) { TicTacToe::PlayEffect(*this, name); }

}  // namespace TicTacToe
