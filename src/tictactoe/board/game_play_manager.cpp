/*
 * Runs the local player's side of a turn. A tap puts the local marker in the cell, closes the
 * board and sends the mark after a short delay; pendingCell_ remembers the cell until the mark is
 * settled. Turn messages open or close the board, and a refusal or a lost turn takes the marker
 * back. The two markers are reused: they move between cells and Gamepanel instead of being created
 * for each mark.
 */
#include "tictactoe/board/game_play_manager.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/hud/hud_script.h"
#include "tictactoe/older/themes_handler.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {

// Null for a theme without a sprite, in which case ApplyTheme leaves the current picture alone.
const engine::SpritePtr* SkinAt(const std::vector<engine::SpritePtr>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// --- ElementData
// --------------------------------------------------------------------------------------------

void ElementData::OnEnable() { EnsureImages(); }

void ElementData::EnsureImages() {
  // A non-empty list is kept for good, so children added later aren't picked up; an empty one is
  // tried again on the next call.
  if (!Images.empty()) return;
  if (node().ChildCount() == 0) {
    if (auto* own = node().Get<engine::ui::Image>()) Images.emplace_back(own);
    return;
  }
  for (engine::Node* child : node().Children())
    if (auto* image = child->Get<engine::ui::Image>()) Images.emplace_back(image);
}

void ElementData::FilltoZero() {
  EnsureImages();
  // Stopped first, or a tween still running would write its own fill over the zero.
  engine::tween::Kill(*this);
  animating_ = false;
  for (auto& image : Images)
    if (image) image->fillAmount = 0;
}

void ElementData::FilltoOne() {
  for (auto& image : Images)
    if (image) image->fillAmount = 1;
}

void ElementData::PlayAnimation() {
  FilltoZero();
  animating_ = true;
  // Both symbols take 0.32 seconds: a cross draws two strokes of 0.16, a nought one of 0.32.
  const float stroke = Images.size() > 1 ? 0.16f : 0.32f;
  for (size_t i = 0; i < Images.size(); ++i) {
    // The tween holds its own reference and tests it at each step, since the picture may be gone
    // before the tween ends.
    engine::Ref<engine::ui::Image> image = Images[i];
    auto& tween = engine::tween::Value(*this, 0.f, 1.f, stroke, [image](float v) {
      if (image) image->fillAmount = v;
    });
    // The strokes follow one another: the second starts at 0.16, just as the first is complete.
    tween.SetDelay(stroke * static_cast<float>(i));
    if (i + 1 == Images.size()) tween.OnComplete([this] { animating_ = false; });
  }
}

void ElementData::ApplyTheme(int theme) {
  EnsureImages();
  // No children means a nought drawn on its own node; child strokes mean a cross.
  if (node().ChildCount() == 0) {
    if (auto* skin = SkinAt(O_Sprites, theme)) {
      for (auto& image : Images)
        if (image) image->sprite = *skin;
    }
    return;
  }
  if (auto* skin = SkinAt(X_Sprites, theme)) {
    for (auto& image : Images)
      if (image) image->sprite = *skin;
  }
}

// --- GamePlayManager
// ----------------------------------------------------------------------------------------

void GamePlayManager::OnEnable() {
  // The first enabled controller stays the shared one, and OnDestroy clears the reference only if
  // it is its own.
  if (!Instance) Instance = this;
}

void GamePlayManager::OnStart() {
  // Done before the manager is looked up, so the markers start hidden even without a game manager.
  for (auto* marker : {&Temp_X, &Temp_O})
    if (*marker) ParkMarker(**marker);
  auto manager = GameManager::Instance;
  if (!manager) return;
  turnHandler_ = manager->OnCurrentTurn.Add(*this, [this](const std::string& id) { OnCurrentTurn(id); });
  refusedHandler_ =
      manager->OnPlayerActionError.Add(*this, [this](const std::string& code) { OnMarkRefused(code); });
  phaseHandler_ = manager->OnGamePhase.Add(*this, [this] { Set_HUDDetails(); });
}

void GamePlayManager::OnDestroy() {
  if (auto manager = GameManager::Instance) {
    manager->OnCurrentTurn.Remove(turnHandler_);
    manager->OnPlayerActionError.Remove(refusedHandler_);
    manager->OnGamePhase.Remove(phaseHandler_);
  }
  if (Instance.Get() == this) Instance.Reset();
}

// Seat 0 draws X and any other seat draws O.
ElementData* GamePlayManager::Marker() const { return MyPosition != 0 ? Temp_O.Get() : Temp_X.Get(); }

void GamePlayManager::PlayerMark(CellScript& cell) {
  ElementData* marker = Marker();
  float cellSize = Grid ? Grid->CellSize : CellSize;
  if (pendingCell_) {
    // One mark a turn: a second one can't be sent while the first waits for the server.
    cell.IsOccupied = false;
    return;
  }
  if (marker) {
    marker->EnsureImages();
    engine::Node& node = marker->node();
    // The marker becomes a child of the cell, which is also how ReturnMarker finds it again.
    // Position and scale are reset because they are relative to the new parent.
    node.SetParent(cell.node());
    node.anchoredPosition = {};
    node.localScale = engine::Vec3::One();
    // A cell of 200 gets a marker of 180 with strokes of 160.
    node.SetSize({cellSize - 20, cellSize - 20});
    for (auto& image : marker->Images)
      if (image) image->node().SetSize({cellSize - 40, cellSize - 40});
    if (Grid) marker->ApplyTheme(Grid->Theme);
    node.SetActive(true);
    marker->PlayAnimation();
    (marker == Temp_O.Get() ? Is_Marked_O : Is_Marked_X) = true;
    cell.HoldsMarker = true;
  }
  pendingCell_ = cell.Id;
  // Closed at once, not when the message leaves, so no other cell takes a tap during the send
  // delay.
  CheckInputAvailability(false);
  PlayEffect(*this, "Draw");
  CellNum = cell.Id;
  StartRoutine(SendMarkActionMessage(cell.Id));
}

engine::Routine GamePlayManager::SendMarkActionMessage(int cell) {
  co_await engine::Seconds{kSendDelay};
  // Looked up after the wait, because the manager may have gone in the meantime.
  if (auto manager = GameManager::Instance) manager->MarkActionMessage({"mark", cell});
  co_await engine::NextFrame{};
}

void GamePlayManager::OnCurrentTurn(const std::string& id) {
  auto manager = GameManager::Instance;
  if (!manager || !manager->Game() || !manager->Game()->IsGamePhase() || id.empty()) return;
  bool mine = manager->IsLocalPlayer(id);
  if (mine) {
    // The same turn can be announced many times, by state messages and ticks; only the change to
    // the local turn plays the sound.
    bool opened = !Is_MyTurn;
    Is_MyTurn = true;
    // A mark on its way keeps the board closed until the server answers it.
    if (!pendingCell_) CheckInputAvailability(true);
    if (opened) Invoke(kTurnSoundDelay, [this] { TurnSound(); });
    return;
  }
  Is_MyTurn = false;
  CheckInputAvailability(false);
  // The turn moved on without confirming the marker: the mark can't land any more.
  if (pendingCell_ && Grid) {
    if (auto* cell = Grid->CellAt(*pendingCell_); cell && cell->HoldsMarker) {
      // This also clears pendingCell_, so the cell had to be looked up before. The cell then
      // counts as occupied only if it shows a pawn.
      ReturnMarker(*cell);
      cell->IsOccupied = !cell->ShownPawnId().empty();
    }
  }
}

void GamePlayManager::TurnSound() { PlayEffect(*this, "Turn"); }

void GamePlayManager::CheckInputAvailability(bool status) {
  // Recorded even when there is no board to apply it to, so InputOpen() reports the last decision.
  inputOpen_ = status;
  if (!Grid) return;
  for (auto& cell : Grid->Cells)
    if (cell) cell->SetAcceptsTaps(status);
}

void GamePlayManager::Set_HUDDetails() {
  auto manager = GameManager::Instance;
  const Orvane::Realtime::Player* player = manager ? manager->LocalPlayer() : nullptr;
  if (!player || !manager->Game()) return;
  const auto& seating = manager->Game()->Seating;
  auto it = seating.find(player->Id);
  if (it == seating.end()) {
    engine::log::Warn("the game began without a seat for the local player; the seats stay as they were");
    return;
  }
  MyPosition = it->second;
  if (auto hud = HUDScript::Instance) {
    // The local player is shown on the left: seat 0 gives left 0 and right 1, any other seat gives
    // left 1 and right 0.
    hud->PlayerLeft_Pos = MyPosition != 0 ? 1 : 0;
    hud->PlayerRight_Pos = MyPosition == 0 ? 1 : 0;
    hud->SetPlayerInfo();
  }
}

void GamePlayManager::OnMarkRefused(const std::string& code) {
  // A refusal that comes after the mark was already taken back, for example because the turn moved
  // on, has nothing to undo.
  if (!pendingCell_) return;
  engine::log::Info("the server refused the mark in cell {}: {}", *pendingCell_, code);
  if (Grid) {
    if (auto* cell = Grid->CellAt(*pendingCell_)) {
      ReturnMarker(*cell);
      cell->IsOccupied = !cell->ShownPawnId().empty();
    }
  }
  // Still needed after ReturnMarker, for when there is no grid or the cell isn't found; otherwise
  // the next tap would be turned away.
  pendingCell_.reset();
  // The turn may have passed to the opponent meanwhile, and then the board stays closed.
  if (Is_MyTurn) CheckInputAvailability(true);
}

void GamePlayManager::ReturnMarker(CellScript& cell) {
  cell.HoldsMarker = false;
  // A mark waiting in a different cell is left pending.
  if (pendingCell_ == cell.Id) pendingCell_.reset();
  // Matches by parent instead of by seat, so the right marker comes back even if MyPosition has
  // changed since it was placed.
  for (auto* marker : {&Temp_X, &Temp_O})
    if (*marker && (*marker)->node().Parent() == &cell.node()) ParkMarker(**marker);
}

void GamePlayManager::ParkMarker(ElementData& marker) {
  if (Gamepanel) marker.node().SetParent(*Gamepanel);
  // Ends the drawing animation and empties the strokes, so the marker's next use starts undrawn.
  marker.FilltoZero();
  marker.node().SetActive(false);
  (&marker == Temp_O.Get() ? Is_Marked_O : Is_Marked_X) = false;
}

void GamePlayManager::OnBoardReset() {
  pendingCell_.reset();
  // Markers already resting under Gamepanel are skipped. Without a Gamepanel there is no resting
  // place to compare with, so both are parked, which then only empties and hides them.
  for (auto* marker : {&Temp_X, &Temp_O})
    if (*marker && (!Gamepanel || (*marker)->node().Parent() != Gamepanel.Get())) ParkMarker(**marker);
}

}  // namespace TicTacToe
