/*
 * Builds the board from pooled cells and lines, places pawns on it and draws the line through a
 * won run. RefreshGrid empties the old board, picks the measures for the size and creates the
 * cells; the lines follow on a timer. Taps run from a cell to the game controller, while pawns
 * come in through Mark (animated) or through RestorePawns and SyncPawns (still) and reach their
 * picture by way of the cell. GridSize, CellSize and Space underlie every position, so they must
 * be set before anything is laid out.
 */
#include "tictactoe/board/grid_script.h"

#include <cmath>
#include <numbers>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/older/themes_handler.h"

namespace TicTacToe {

using engine::Vec2;

namespace {

// Null for an index out of range, so a theme without its own picture leaves the caller's current
// sprite in place.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void Square(engine::Node& node, float edge) { node.SetSize({edge, edge}); }

}  // namespace

// --- PawnScript
// ---------------------------------------------------------------------------------------------

void PawnScript::Refresh(const PawnEntity& pawn, int theme, float cellSize) {
  // Refresh promises a finished picture, so a draw-in still running is ended and the strokes are
  // filled first.
  StopAnimation();
  Pawn = pawn;
  Square(node(), cellSize - 20);
  if (IsRoleX()) {
    for (auto* stroke : {&XImageOne, &XImageTwo}) {
      if (!*stroke) continue;
      Square((*stroke)->node(), cellSize - 40);
      if (auto* skin = At(X_Skins, theme)) (*stroke)->sprite = *skin;
      (*stroke)->node().SetActive(true);
    }
    theme::Hide(OImage);
  } else if (IsRoleO()) {
    if (OImage) {
      Square(OImage->node(), cellSize - 40);
      if (auto* skin = At(O_Skins, theme)) OImage->sprite = *skin;
      OImage->node().SetActive(true);
    }
    for (auto* stroke : {&XImageOne, &XImageTwo})
      if (*stroke) (*stroke)->node().SetActive(false);
  }
  node().SetActive(true);
}

// Expects Refresh to have set the role and pictures. The X fills one stroke from 0 to 0.16 s and
// the other from 0.16 to 0.32 s; the O takes the same 0.32 s in one go.
void PawnScript::PlayAnimation() {
  engine::log::Info("Pawn Role {}", Pawn.Data.role);
  StopAnimation();
  animating_ = true;
  const float stroke = 0.16f;
  if (IsRoleX()) {
    theme::SetFill(XImageOne, 0);
    theme::SetFill(XImageTwo, 0);
    engine::tween::Value(*this, 0.f, 1.f, stroke, [this](float v) { theme::SetFill(XImageOne, v); });
    // This stroke ends last, so its completion alone clears the flag.
    engine::tween::Value(*this, 0.f, 1.f, stroke, [this](float v) { theme::SetFill(XImageTwo, v); })
        .SetDelay(stroke)
        .OnComplete([this] { animating_ = false; });
  } else if (IsRoleO()) {
    theme::SetFill(OImage, 0);
    engine::tween::Value(*this, 0.f, 1.f, 2 * stroke, [this](float v) {
      theme::SetFill(OImage, v);
    }).OnComplete([this] { animating_ = false; });
  } else {
    animating_ = false;
  }
}

// The tweens are bound to this component, so one Kill ends both strokes. Fill goes back to 1 so
// that an interrupted pawn is shown whole.
void PawnScript::StopAnimation() {
  engine::tween::Kill(*this);
  animating_ = false;
  for (auto* image : {&XImageOne, &XImageTwo, &OImage}) theme::SetFill(*image, 1);
}

void PawnScript::Hide() {
  StopAnimation();
  Pawn = {};
  node().SetActive(false);
}

// --- CellScript
// ---------------------------------------------------------------------------------------------

void CellScript::OnClick() {
  if (IsOccupied || !AcceptsTaps()) return;
  // Occupied before the controller hears of it, so a second tap on the cell is dropped by the
  // check above.
  IsOccupied = true;
  if (auto controller = GamePlayManager::Instance) controller->PlayerMark(*this);
}

void CellScript::Mark(const PawnEntity& pawn, int theme, float cellSize) {
  // Must come before the occupied check: the tap has already set IsOccupied, and the confirmed
  // pawn would otherwise be turned away from the cell that waits for it.
  if (HoldsMarker) {
    // The server confirmed the mark the player saw at once: the pawn takes the marker's place, already drawn.
    if (auto controller = GamePlayManager::Instance) controller->ReturnMarker(*this);
    HoldsMarker = false;
    if (Pawn) Pawn->Refresh(pawn, theme, cellSize);
    IsOccupied = true;
    return;
  }
  if (IsOccupied) return;
  if (Pawn) {
    Pawn->Refresh(pawn, theme, cellSize);
    Pawn->PlayAnimation();
  }
  IsOccupied = true;
}

void CellScript::Refresh(const PawnEntity& pawn, int theme, float cellSize) {
  if (HoldsMarker) {
    if (auto controller = GamePlayManager::Instance) controller->ReturnMarker(*this);
    HoldsMarker = false;
  }
  if (Pawn) Pawn->Refresh(pawn, theme, cellSize);
  IsOccupied = true;
}

void CellScript::Reset() {
  if (Pawn) Pawn->Hide();
  if (HoldsMarker) {
    if (auto controller = GamePlayManager::Instance) controller->ReturnMarker(*this);
    HoldsMarker = false;
  }
  // A win scales the cell to 1.15. The tween has to end before the scale is put back, or it would
  // go on changing a cell that may already be in the pool.
  engine::tween::Kill(node());
  node().localScale = engine::Vec3::One();
  IsOccupied = false;
}

// The gate is kept apart from IsOccupied, so opening it for a turn does not make taken cells
// tappable.
void CellScript::SetAcceptsTaps(bool accepts) {
  gateOpen_ = accepts;
  if (InputImg) InputImg->raycastTarget = accepts;
  if (Button) Button->interactable = accepts && !IsOccupied;
}

bool CellScript::AcceptsTaps() const { return gateOpen_ && (!InputImg || InputImg->raycastTarget); }

// OnClick, Mark, Refresh and Reset change IsOccupied without touching the button, so the two are
// brought in line here.
void CellScript::OnLateUpdate() {
  bool interactable = gateOpen_ && !IsOccupied;
  if (Button && Button->interactable != interactable) Button->interactable = interactable;
}

std::string CellScript::ShownPawnId() const {
  return Pawn && Pawn->node().ActiveSelf() ? Pawn->Pawn.Id : std::string();
}

// --- GridLineScript
// -----------------------------------------------------------------------------------------

void GridLineScript::Refresh(const engine::SpritePtr& sprite) {
  if (Line) Line->sprite = sprite;
}

void GridLineScript::OnThemeChange() {
  auto picker = ThemesHandler::Instance;
  int theme = picker ? picker->SelectedTheme : 0;
  if (Line && theme >= 0 && theme < static_cast<int>(ThemeLines.size()))
    Line->sprite = ThemeLines[static_cast<size_t>(theme)];
}

// --- GridScript
// ---------------------------------------------------------------------------------------------

void GridScript::RefreshGrid(int size, int theme) {
  // The old cells must be gone first, as CreateGrid only appends to Cells.
  ResetGrid();
  GridSize = size;
  Theme = theme >= 0 && theme < static_cast<int>(GridSkins.size()) ? theme : 0;
  struct Spacing {
    int n;
    float cell, space;
  };
  // Cell edge and gap by board size. They give a board edge of 720 for 3, 805 for 4, 790 for 5 and
  // 870 for 6. A size not listed keeps the last cell and gap.
  static constexpr Spacing kSpacing[] = {{3, 200, 60}, {4, 160, 55}, {5, 130, 35}, {6, 120, 30}};
  for (const auto& s : kSpacing) {
    if (s.n == size) {
      CellSize = s.cell;
      Space = s.space;
    }
  }
  if (GridLayout) {
    GridLayout->cellSize = {CellSize, CellSize};
    GridLayout->spacing = {Space, Space};
  }
  if (GridBackground) {
    if (auto* skin = At(GridSkins, Theme); skin && *skin) {
      GridBackground->sprite = *skin;
      GridBackground->color = engine::Color::White();
    }
  }
  CreateGrid();
}

void GridScript::CreateGrid() {
  if (!GridLayout || !CellObjectPool) return;
  GridLayout->constraint = engine::ui::GridLayout::Constraint::FixedColumnCount;
  GridLayout->constraintCount = GridSize;
  GridLayout->node().SetSize({BoardEdge(), BoardEdge()});
  auto controller = GamePlayManager::Instance;
  bool open = !controller || controller->InputOpen();
  for (int i = 0; i < GridSize * GridSize; ++i) {
    engine::Node& piece = CellObjectPool->GetObject(GridLayout->node());
    auto* cell = piece.Get<CellScript>();
    if (!cell) {
      engine::log::Error("the cell pool's template has no cell");
      continue;
    }
    cell->Id = i;
    piece.name = "Cell" + std::to_string(i);
    // Pooled pieces can arrive in any order; going last among the siblings makes the layout's
    // order match the Ids.
    piece.SetAsLastSibling();
    piece.localScale = engine::Vec3::One();
    piece.anchoredPosition = {};
    Square(piece, CellSize);
    cell->SetAcceptsTaps(open);
    cell->Reset();
    Cells.emplace_back(cell);
  }
  // The lines follow once the layout has placed the cells.
  Invoke(kLineBuildDelay, [this] { CreateLines(); });
  linesPending_ = true;
}

void GridScript::CreateLines() {
  linesPending_ = false;
  if (GridSize - 1 <= 0 || !LineObjectPool || !LineHolder) return;
  engine::SpritePtr sprite;
  if (auto* skin = At(LineSkins, Theme)) sprite = *skin;
  // The lines stop half a gap short of the board's edge, clear of the theme's frame.
  float length = BoardEdge() - Space;
  // On the 3×3 board each line is 720 − 60 = 660 long. The second pass turns the same upright
  // piece by 90 degrees, so its size needs no swapping.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= GridSize - 2; ++i) {
      // The middle of the gap after column i: at 3×3 the columns centre on −260, 0 and 260, so the
      // lines stand at −130 and 130. The values are symmetric about 0 and so serve as heights for
      // the horizontal lines too.
      float d = CellCentre(i).x + CellSize / 2 + Space / 2;
      engine::Node& piece = LineObjectPool->GetObject(*LineHolder);
      auto* line = piece.Get<GridLineScript>();
      if (!line) {
        engine::log::Error("the line pool's template has no line");
        continue;
      }
      piece.name = pass == 0 ? "VerticalLine" + std::to_string(i) : "HorizontalLine" + std::to_string(i);
      piece.localScale = engine::Vec3::One();
      piece.localEuler = {0, 0, pass == 0 ? 0.f : 90.f};
      piece.anchoredPosition = pass == 0 ? Vec2{d, 0} : Vec2{0, d};
      piece.SetSize({kLineThickness, length});
      line->Refresh(sprite);
      Lines.emplace_back(line);
    }
  }
}

void GridScript::ResetGrid() {
  // A line build may still be waiting from a RefreshGrid less than 0.4 s ago; left alone, it would
  // give the new board its lines twice.
  CancelInvokes();
  linesPending_ = false;
  HideWinLine();
  for (auto& cell : Cells) {
    if (!cell) continue;
    cell->Reset();
    if (CellObjectPool) CellObjectPool->ReturnObject(cell->node());
  }
  for (auto& line : Lines)
    if (line && LineObjectPool) LineObjectPool->ReturnObject(line->node());
  Cells.clear();
  Lines.clear();
  if (auto controller = GamePlayManager::Instance) controller->OnBoardReset();
}

void GridScript::OnStart() {
  if (auto manager = GameManager::Instance) {
    winHandler_ = manager->OnGameWin.Add(*this, [this](const TicTacToeEvent& win) { ShowWinLine(win.path); });
  }
}

void GridScript::OnDestroy() {
  if (auto manager = GameManager::Instance) manager->OnGameWin.Remove(winHandler_);
}

// Searches by Id because the position in Cells can differ: CreateGrid leaves out pieces that have
// no cell.
CellScript* GridScript::CellAt(int id) const {
  for (const auto& cell : Cells)
    if (cell && cell->Id == id) return cell.Get();
  return nullptr;
}

// Rows count downwards while y grows upwards, hence the opposite signs. At 3×3 the pitch is 260:
// cell 0 lies at (−260, 260) and cell 5, in row 1 and column 2, at (260, 0).
Vec2 GridScript::CellCentre(int id) const {
  float pitch = CellSize + Space;
  float half = static_cast<float>(GridSize - 1) / 2.f;
  int row = GridSize > 0 ? id / GridSize : 0, column = GridSize > 0 ? id % GridSize : 0;
  return {(static_cast<float>(column) - half) * pitch, (half - static_cast<float>(row)) * pitch};
}

void GridScript::Mark(const PawnEntity& pawn) {
  if (auto* cell = CellAt(pawn.Data.cell)) cell->Mark(pawn, Theme, CellSize);
}

// Adds pawns but frees no cell, so it suits a board that RefreshGrid has just emptied; SyncPawns
// serves one in use.
void GridScript::RestorePawns(const std::map<std::string, PawnEntity>& pawns) {
  for (const auto& [id, pawn] : pawns) {
    if (pawn.Data.cell == -1) continue;
    for (auto& cell : Cells)
      if (cell && cell->Id == pawn.Data.cell) cell->Refresh(pawn, Theme, CellSize);
  }
}

void GridScript::SyncPawns(const std::map<std::string, PawnEntity>& pawns) {
  // The pawns by cell, as pointers into the caller's map. Should two claim one cell, the later id
  // wins.
  std::map<int, const PawnEntity*> wanted;
  for (const auto& [id, pawn] : pawns)
    if (pawn.OnBoard()) wanted[pawn.Data.cell] = &pawn;
  for (auto& cell : Cells) {
    if (!cell) continue;
    auto it = wanted.find(cell->Id);
    // The shown pawn decides, not IsOccupied: a cell that only holds a local marker shows no pawn
    // id and keeps waiting.
    std::string shown = cell->ShownPawnId();
    if (it != wanted.end()) {
      if (shown != it->second->Id || cell->HoldsMarker) cell->Refresh(*it->second, Theme, CellSize);
    } else if (!shown.empty()) {
      cell->Reset();
    }
  }
}

void GridScript::ClearCell(int id) {
  if (auto* cell = CellAt(id)) cell->Reset();
}

void GridScript::ShowWinLine(const std::vector<int>& path) {
  for (size_t k = 0; k < path.size(); ++k) {
    if (auto* cell = CellAt(path[k])) {
      // The cells rise in turn, 0.2 s apart: a run of three is done at 0.6 s, while the line draws
      // from 0.5 to 0.85 s.
      engine::tween::Scale(cell->node(), 1.15f, 0.2f)
          .SetDelay(0.2f * static_cast<float>(k))
          .SetEase(engine::Ease::OutBack);
    }
  }
  if (path.size() < 2 || !WinLine) return;
  int a = path.front(), b = path[1], d = b - a;
  // The step between the first two cells gives the direction. At 3×3, 1 is a row, 3 a column, 4
  // the diagonal 0-4-8 and 2 the diagonal 2-4-6. The path has to run in rising order, as a
  // negative step matches none of these.
  bool diagonal = d == GridSize + 1 || d == GridSize - 1;
  if (d != 1 && d != GridSize && !diagonal) return;
  Vec2 from = CellCentre(a), to = CellCentre(path.back());
  Vec2 run = to - from;
  float span = std::sqrt(run.x * run.x + run.y * run.y);
  // From the outer edge of the first winning cell to the outer edge of the last.
  float length = span + (diagonal ? CellSize * std::numbers::sqrt2_v<float> : CellSize);
  // The path 0-4-8 runs from (−260, 260) to (260, −260), so the line sits at the centre, turned by
  // −45 degrees, about 735 + 283 = 1018 long. A row gives 520 + 200 = 720, the whole board edge.
  engine::Node& line = WinLine->node();
  line.anchoredPosition = (from + to) * 0.5f;
  line.localEuler = {0, 0, std::atan2(run.y, run.x) * 180 / std::numbers::pi_v<float>};
  line.SetSize({length, 28});
  if (auto* skin = At(WinLineSkins, Theme)) WinLine->sprite = *skin;
  WinLine->fillAmount = 0;
  line.SetActive(true);
  engine::tween::Value(*WinLine, 0.f, 1.f, 0.35f, [image = engine::Ref<engine::ui::Image>(WinLine)](float v) {
    if (image) image->fillAmount = v;
  }).SetDelay(0.5f);
}

void GridScript::HideWinLine() {
  if (!WinLine) return;
  engine::tween::Kill(*WinLine);
  WinLine->node().SetActive(false);
}

}  // namespace TicTacToe
