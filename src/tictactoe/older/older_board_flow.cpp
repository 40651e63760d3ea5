/*
 * Runs a board whose cells are created on demand and whose X and O pieces are existing elements
 * moved into those cells. OldStart subscribes the flow to the game manager's events; a variant
 * event resets the board, sets its size and has the grid creator build cells, then the lines
 * between them. Add events give pieces their IDs, and set or restore events look a piece up by ID,
 * so the variant and the add must come first. A win message enlarges the winning cells and lays a
 * line along them. Both classes hold the cell size and gap, and the two copies must agree.
 */
#include "tictactoe/older/older_board_flow.h"

#include <cmath>
#include <numbers>

#include "engine/scene/runtime.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/older/themes_handler.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {

// Falls back to theme 0 when no picker exists, so the board can be skinned without one.
int OlderTheme() {
  auto picker = ThemesHandler::Instance;
  return picker ? picker->SelectedTheme : 0;
}

// Gives null for an index outside the list, so callers keep the current sprite or color when a
// theme has no entry. The pointer is into the list itself and holds only while the list is
// unchanged.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void Square(engine::Node& node, float edge) { node.SetSize({edge, edge}); }

}  // namespace

// --- GridCreator
// --------------------------------------------------------------------------------------------

void GridCreator::OnEnable() {
  // The first enabled creator stays the shared one; a later one doesn't replace it.
  if (!Instance) Instance = this;
  if (auto picker = ThemesHandler::Instance)
    themeHandler_ = picker->OnThemeChange.Add(*this, &GridCreator::OnThemeChange);
}

void GridCreator::OnDisable() {
  if (auto picker = ThemesHandler::Instance) picker->OnThemeChange.Remove(themeHandler_);
}

void GridCreator::OnThemeChange() {
  if (Grid)
    if (auto* skin = At(GridSkins, OlderTheme())) Grid->sprite = *skin;
}

// Sizes shrink as the board grows: 3 gives cells of 200 with gaps of 60, 6 gives 120 and 30. A
// value outside 3 to 6 keeps the sizes of the previous board. The grid is built in either case.
void GridCreator::Assign_GridDetails(int val) {
  static constexpr float kCells[] = {200, 160, 130, 120}, kSpaces[] = {60, 55, 35, 30};
  if (val >= 3 && val <= 6) {
    CellSize = kCells[val - 3];
    Space = kSpaces[val - 3];
  }
  // The flow sizes pieces and the win line from its own copies, so they are updated before any
  // cell exists.
  if (auto flow = OlderBoardFlow::Instance) {
    flow->CellSize = CellSize;
    flow->Space = Space;
  }
  if (GridObj) {
    GridObj->cellSize = {CellSize, CellSize};
    GridObj->spacing = {Space, Space};
  }
  CreateGrid();
}

// Columns are centered on zero. With 3 columns, cells of 200 and gaps of 60, indexes 0, 1 and 2
// give -260, 0 and 260; the remainder makes index 3 give -260 again. The flow's board size wins
// over the creator's own when there is a flow.
float GridCreator::CellX(int i) const {
  auto flow = OlderBoardFlow::Instance;
  int n = flow ? flow->GridSize : GridSize;
  return (static_cast<float>(i % n) - static_cast<float>(n - 1) / 2.f) * (CellSize + Space);
}

// Adds to whatever cells are already listed, so ResetGrid or ResetGamePlay has to run before a
// rebuild.
void GridCreator::CreateGrid() {
  auto flow = OlderBoardFlow::Instance;
  auto controller = GamePlayManager::Instance;
  int n = flow ? flow->GridSize : GridSize;
  if (!GridObj || !Cell) return;
  GridObj->constraint = engine::ui::GridLayout::Constraint::FixedColumnCount;
  GridObj->constraintCount = n;
  for (int i = 0; i < n * n; ++i) {
    engine::Node& node = Cell(GridObj->node());
    node.name = "Cell" + std::to_string(i);
    node.localScale = engine::Vec3::One();
    node.anchoredPosition = {};
    InsCell = node;
    auto* cell = node.Get<CellScript>();
    // CellAt uses the position in the flow's list as the cell number. A node without a CellScript
    // is skipped, which would shift the later cells down one place against their Id.
    if (!cell) continue;
    cell->Id = i;
    // A board built during the player's turn takes taps at once; without a controller the cells
    // take none.
    cell->SetAcceptsTaps(controller && controller->Is_MyTurn);
    if (flow) flow->AllCells.emplace_back(cell);
    AllCells.emplace_back(cell);
  }
  Invoke(kLineBuildDelay, [this] { CreateLines(); });
}

// A board of n columns has n - 1 gaps each way, so a size of 1 or less draws nothing. The first
// pass lays the lines between columns, the second turns them by 90 degrees for the rows.
void GridCreator::CreateLines() {
  auto flow = OlderBoardFlow::Instance;
  int n = flow ? flow->GridSize : GridSize;
  if (n - 1 <= 0 || !Line || !LineHolder) return;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= n - 2; ++i) {
      // The middle of the gap after column i. For 3 columns of 200 with gaps of 60 this is -260 +
      // 100 + 30 = -130, then 130. The offsets are symmetric around zero, so the row pass can use
      // them as y unchanged.
      float d = CellX(i) + CellSize / 2 + Space / 2;
      engine::Node& node = Line(*LineHolder);
      node.localScale = engine::Vec3::One();
      node.localEuler = {0, 0, pass == 0 ? 0.f : 90.f};
      node.anchoredPosition = pass == 0 ? engine::Vec2{d, 0} : engine::Vec2{0, d};
      InsLine = node;
      if (auto* line = node.Get<GridLineScript>()) {
        line->OnThemeChange();
        AllLines.emplace_back(line);
      }
    }
  }
}

void GridCreator::ResetGrid() {
  // The lines are built 0.4 s after the cells. Without this cancel, a reset within that time would
  // be followed by lines for the cleared board.
  CancelInvokes();
  for (auto& cell : AllCells)
    if (cell) cell->node().Destroy();
  for (auto& line : AllLines)
    if (line) line->node().Destroy();
  AllCells.clear();
  AllLines.clear();
}

// --- OlderBoardFlow
// -----------------------------------------------------------------------------------------

void OlderBoardFlow::OnEnable() {
  if (!Instance) Instance = this;
}

void OlderBoardFlow::OnDestroy() {
  OldStop();
  if (Instance.Get() == this) Instance.Reset();
}

void OlderBoardFlow::OldStart() {
  auto manager = GameManager::Instance;
  // A second call while attached does nothing, so no event is handled twice. If there is no game
  // manager yet, attached_ stays false and a later call can still succeed.
  if (!manager || attached_) return;
  attached_ = true;
  // Until OldStop: the flow listens only while the older board is in play.
  auto on = [this](auto& event, auto method) {
    listening_ += event.Subscribe(engine::BindToOwner(*this, method));
  };
  auto controller = GamePlayManager::Instance;
  on(manager->OnSetVariantEntity, &OlderBoardFlow::OnSetVariantEntity);
  on(manager->OnAddPlayerOneEntity, &OlderBoardFlow::OnAddPlayerOneEntity);
  on(manager->OnAddPlayerTwoEntity, &OlderBoardFlow::OnAddPlayerTwoEntity);
  on(manager->OnSetPlayerOneEntity, &OlderBoardFlow::OnSetPlayerOneEntity);
  on(manager->OnSetPlayerTwoEntity, &OlderBoardFlow::OnSetPlayerTwoEntity);
  // This handler belongs to the controller, but its subscription is kept with the flow's, so
  // OldStop ends it too.
  if (controller)
    listening_ +=
        manager->OnCurrentTurn.Subscribe(engine::BindToOwner(*controller, &GamePlayManager::OnCurrentTurn));
  on(manager->OnMark, &OlderBoardFlow::OnReceiveMarkMessage);
  on(manager->OnGameWin, &OlderBoardFlow::OnReceiveGameWinMessage);
  on(manager->OnBetweenGamePhase, &OlderBoardFlow::OnBetweenGame);
  on(manager->OnGamePhase, &OlderBoardFlow::OnGamePhase);
  on(manager->OnRestoreVariant, &OlderBoardFlow::OnRestoreVariant);
  on(manager->OnRestoreP1Entity, &OlderBoardFlow::OnRestoreP1Data);
  on(manager->OnRestoreP2Entity, &OlderBoardFlow::OnRestoreP2Data);

  if (controller) {
    controller->OpponentPlayerLeft = false;
    controller->RoomCodeText.clear();
  }
}

// Clearing attached_ lets OldStart subscribe again afterwards. Pieces and cells stay as they are.
void OlderBoardFlow::OldStop() {
  attached_ = false;
  listening_.Clear();
}

void OlderBoardFlow::OldOnThemeChange() {
  int theme = OlderTheme();
  auto tint = [theme](const engine::Ref<engine::ui::Image>& image, const std::vector<engine::Color>& colors) {
    if (image)
      if (auto* c = At(colors, theme)) image->color = *c;
  };
  tint(BG, Theme_BGColors);
  tint(OX, Theme_OXColors);
  tint(Glow, Theme_GlowColors);
  if (WinLine) {
    if (auto* sprite = At(WinlineSprites, theme)) WinLine->sprite = *sprite;
    tint(WinLine, WinLineColors);
  }
}

void OlderBoardFlow::OnSetVariantEntity(const VariantEntity& entity) {
  // Only the first variant entity of a game builds the board; repeats would wipe the pieces
  // already placed. The flag is cleared between games, after a win and on a restore.
  if (IsVariantRecieved) return;
  IsVariantRecieved = true;
  Variant = entity.Data.variant;
  StartRoutine(SetVariant(Variant, 0));
}

// A restore rebuilds whatever the flag says. The grid comes after 0.35 s, while restored pieces
// wait 0.5 s from their own events, so cells are there when both kinds of event arrive together.
void OlderBoardFlow::OnRestoreVariant(const VariantEntity& entity) {
  IsVariantRecieved = false;
  Variant = entity.Data.variant;
  StartRoutine(SetVariant(Variant, 0.35f));
  if (auto controller = GamePlayManager::Instance) controller->Set_HUDDetails();
}

// Takes the variant by value because the routine can outlive the event that carried it.
engine::Routine OlderBoardFlow::SetVariant(std::string variant, float delay) {
  ResetGamePlay();
  if (delay > 0) co_await engine::Seconds{delay};
  // A variant without a positive board size leaves the previous GridSize in force, and the grid is
  // built at that size.
  if (int size = BoardSizeOf(variant); size > 0) GridSize = size;
  if (auto creator = GridCreator::Instance) creator->Assign_GridDetails(GridSize);
}

void OlderBoardFlow::OnRestoreGamePhase() {
  if (auto controller = GamePlayManager::Instance) controller->Set_HUDDetails();
}

void OlderBoardFlow::OnGamePhase() {
  if (auto controller = GamePlayManager::Instance) {
    controller->OpponentPlayerLeft = false;
    controller->Set_HUDDetails();
  }
}

void OlderBoardFlow::OnBetweenGame() {
  // Lets the next game's variant entity through; OnSetVariantEntity would otherwise ignore it.
  IsVariantRecieved = false;
  ResetGamePlay();
}

// Brings pieces, markers, win line and cells back to the state before a game. Pieces and local
// markers are moved out to the panel first: they are children of the cells by then and would be
// destroyed with them. The piece IDs are not touched.
void OlderBoardFlow::ResetGamePlay() {
  auto park = [this](ElementData& element, bool ownPicture) {
    if (GamePanelTransform) element.node().SetParent(*GamePanelTransform);
    element.EnsureImages();
    element.node().SetSize({100, 100});
    for (auto& image : element.Images) {
      if (image) {
        image->fillAmount = 0;
        if (!ownPicture) image->node().SetSize({80, 80});
      }
    }
  };
  for (auto& x : X_Elements)
    if (x) park(*x, false);
  for (auto& o : O_Elements)
    if (o) park(*o, true);
  if (auto controller = GamePlayManager::Instance) {
    for (auto* marker : {&controller->Temp_X, &controller->Temp_O}) {
      if (*marker) {
        if (controller->Gamepanel) (*marker)->node().SetParent(*controller->Gamepanel);
        (*marker)->FilltoZero();
      }
    }
    controller->Is_Marked_X = controller->Is_Marked_O = false;
  }
  if (WinLine) {
    // Only the line's length goes to zero; its width is kept because DrawWinLine reads it back.
    WinLine->node().SetSize({WinLine->node().Size().x, 0});
    WinLine->fillAmount = 0;
  }
  for (auto& cell : AllCells)
    if (cell) cell->node().Destroy();
  Is_HorizontalLine = Is_VerticalLine = Is_DiagonalLineL = Is_DiagonalLineR = false;
  AllCells.clear();
  WinLineValues.clear();
  // The creator has its own list of the same cells, and also the lines and a possibly pending line
  // build, which the loop above doesn't cover.
  if (auto creator = GridCreator::Instance) creator->ResetGrid();
  O_val = X_val = 0;
}

void OlderBoardFlow::OnAddPlayerOneEntity(const PlayerOneEntity& entity) {
  if (auto controller = GamePlayManager::Instance) controller->OpponentPlayerLeft = false;
  // The first piece without an ID takes this entity, one piece per event. With every piece taken,
  // the entity is dropped and later set events for it find nothing to move.
  for (auto& x : X_Elements) {
    if (x && x->ID.empty()) {
      x->ID = entity.Id;
      x->Role = entity.Data.role;
      x->Parent = entity.Parent;
      x->Type = entity.Type;
      return;
    }
  }
}

void OlderBoardFlow::OnAddPlayerTwoEntity(const PlayerTwoEntity& entity) {
  if (auto controller = GamePlayManager::Instance) controller->OpponentPlayerLeft = false;
  for (auto& o : O_Elements) {
    if (o && o->ID.empty()) {
      o->ID = entity.Id;
      o->Role = entity.Data.role;
      o->Parent = entity.Parent;
      o->Type = entity.Type;
      return;
    }
  }
}

CellScript* OlderBoardFlow::CellAt(int cell) const {
  return cell >= 0 && cell < static_cast<int>(AllCells.size()) ? AllCells[static_cast<size_t>(cell)].Get()
                                                               : nullptr;
}

// Fits the pictures 40 units inside the cell: 160 in a cell of 200, 80 in one of 120. An X also
// has its own rectangle set, 20 units smaller than the cell; an O keeps the one it has.
void OlderBoardFlow::Place(ElementData& element, CellScript& cell, bool resizeOwn) {
  element.node().SetParent(cell.node());
  element.node().anchoredPosition = {};
  element.node().localScale = engine::Vec3::One();
  element.EnsureImages();
  if (resizeOwn) Square(element.node(), CellSize - 20);
  for (auto& image : element.Images)
    if (image) Square(image->node(), CellSize - 40);
}

void OlderBoardFlow::OnSetPlayerOneEntity(const PlayerOneEntity& entity) {
  SetEntity(entity.Id, entity.Data.role, entity.Data.cell, true);
}

void OlderBoardFlow::OnSetPlayerTwoEntity(const PlayerTwoEntity& entity) {
  SetEntity(entity.Id, entity.Data.role, entity.Data.cell, false);
}

// Moves the piece with this ID into the cell the server named. A cell number off the board changes
// nothing. If no piece has the ID, the cell still counts as occupied but nothing is drawn.
void OlderBoardFlow::SetEntity(const std::string& id, const std::string& role, int cellNumber, bool cross) {
  CellScript* cell = CellAt(cellNumber);
  if (!cell) return;
  CurrentCell = cellNumber;
  CurrentRole = role;
  CurrentID = id;
  cell->IsOccupied = true;
  auto controller = GamePlayManager::Instance;
  // The local marker that stood for this piece goes back after its strokes: 0.7 s for an X, 0.5 s for an O;
  // the piece is drawn in just before.
  const float unchild = cross ? 0.7f : 0.5f;
  for (auto& element : cross ? X_Elements : O_Elements) {
    if (!element || element->ID != CurrentID) continue;
    PlayEffect(*this, "Draw");
    // Set when the player's own marker already stands in for this piece. The piece then skips its
    // drawing animation, which would repeat the strokes, and appears filled 0.02 s before the
    // marker goes: at 0.68 s for an X and 0.48 s for an O.
    bool marked = controller && (cross ? controller->Is_Marked_X : controller->Is_Marked_O);
    if (marked) Invoke(unchild, [this, cross] { UnChild(cross); });
    Place(*element, *cell, cross);
    if (marked) {
      // Holds a Ref and checks it, since the element may be gone by the time the delay is over.
      Invoke(unchild - 0.02f, [ref = engine::Ref<ElementData>(element)] {
        if (ref) ref->FilltoOne();
      });
    } else {
      element->PlayAnimation();
    }
    // The marker stands for one move only, so the next piece of this kind is animated unless the
    // flag is set again.
    if (controller) (cross ? controller->Is_Marked_X : controller->Is_Marked_O) = false;
  }
}

void OlderBoardFlow::UnChild_X() { UnChild(true); }

void OlderBoardFlow::UnChild_O() { UnChild(false); }

void OlderBoardFlow::UnChild(bool cross) {
  auto controller = GamePlayManager::Instance;
  if (!controller) return;
  auto& marker = cross ? controller->Temp_X : controller->Temp_O;
  if (!marker) return;
  if (controller->Gamepanel) marker->node().SetParent(*controller->Gamepanel);
  marker->FilltoZero();
}

void OlderBoardFlow::OnRestoreP1Data(const PlayerOneEntity& entity) {
  StartRoutine(RestoreData(entity.Id, entity.Data.role, entity.Data.cell, true, 0.5f));
}

void OlderBoardFlow::OnRestoreP2Data(const PlayerTwoEntity& entity) {
  StartRoutine(RestoreData(entity.Id, entity.Data.role, entity.Data.cell, false, 0.5f));
}

// The strings are copies because the entity's reference can't be relied on after the wait.
engine::Routine OlderBoardFlow::RestoreData(std::string id, std::string role, int cell, bool cross,
                                            float delay) {
  co_await engine::Seconds{delay};
  CurrentCell = cell;
  CurrentRole = role;
  CurrentID = id;
  CellScript* target = CellAt(cell);
  // Checked after the wait, when the grid should exist. An occupied cell ends the routine, so a
  // repeated restore neither counts the piece twice nor draws it again.
  if (!target || target->IsOccupied) co_return;
  target->IsOccupied = true;
  (cross ? X_val : O_val) += 1;
  for (auto& element : cross ? X_Elements : O_Elements) {
    if (element && element->ID == id && !element->Animating()) {
      Place(*element, *target, cross);
      element->PlayAnimation();
    }
  }
}

// Fills only the flow's list, so ResetGamePlay clears these cells and the creator's ResetGrid
// doesn't. No lines are built. Boards of 5 to 7 get cells of 100; other sizes keep the layout's
// current cell size.
void OlderBoardFlow::CreateGrid() {
  auto creator = GridCreator::Instance;
  if (!creator || !creator->GridObj || !creator->Cell) return;
  if (GridSize >= 5 && GridSize <= 7) creator->GridObj->cellSize = {100, 100};
  creator->GridObj->constraintCount = GridSize;
  for (int i = 0; i < GridSize * GridSize; ++i) {
    engine::Node& node = creator->Cell(creator->GridObj->node());
    if (auto* cell = node.Get<CellScript>()) {
      cell->Id = i;
      AllCells.emplace_back(cell);
    }
  }
}

float OlderBoardFlow::HypotenuseLength(float a, float b) { return std::sqrt(a * a + b * b); }

void OlderBoardFlow::OnReceiveGameWinMessage(const TicTacToeEvent& msg) {
  // The cells are appended, and ResetGamePlay is what empties WinLineValues.
  for (int number : msg.path) {
    WinPath += std::to_string(number);
    WinLineValues.push_back(number);
  }
  StartRoutine(ScaleWinTile(static_cast<int>(WinLineValues.size())));
  // Starts while the cells are still being enlarged: three cells need a little over 0.6 s, one
  // after another.
  StartRoutine(DrawWinLine(msg, 0.5f));
}

engine::Routine OlderBoardFlow::ScaleWinTile(int winTilesCount) {
  // Works on a copy, because ResetGamePlay can clear WinLineValues between two frames. For the
  // same reason the cell is looked up anew in each frame.
  std::vector<int> tiles(WinLineValues.begin(),
                         WinLineValues.begin() + static_cast<std::ptrdiff_t>(
                                                     std::min<size_t>(winTilesCount, WinLineValues.size())));
  for (int number : tiles) {
    time = 0;
    while (time < AnimationTime) {
      time += DeltaTime();
      length = time / AnimationTime;
      // The last frame usually overshoots, for example 0.21 / 0.2 = 1.05, so the value is held at
      // 1. Each cell ends at 1.25 times its size and stays there.
      float scale = 1 + 0.25f * Curve.Evaluate(std::min(length, 1.f));
      if (auto* cell = CellAt(number)) cell->node().localScale = {scale, scale, 1};
      co_await engine::NextFrame{};
    }
    co_await engine::Seconds{0.005f};
  }
}

engine::Routine OlderBoardFlow::DrawWinLine(TicTacToeEvent msg, float delay) {
  co_await engine::Seconds{delay};
  // Done ahead of the early exits, so the next variant is accepted even when no line can be drawn.
  IsVariantRecieved = false;
  WinPath.clear();
  if (WinLine)
    if (auto* c = At(WinLineColors, OlderTheme())) WinLine->color = *c;
  PlayEffect(*this, "Draw");
  if (msg.path.size() < 2) co_return;
  // The step between the first two cell numbers gives the direction: on a 3 by 3 board 1 is a row,
  // 3 a column, 4 the diagonal down to the right and 2 the one down to the left. The path has to
  // start at its lowest cell; a negative step matches none of these.
  int a = msg.path[0], b = msg.path[1], d = b - a, n = static_cast<int>(msg.path.size());
  auto creator = GridCreator::Instance;
  float pitch = CellSize + Space, half = static_cast<float>(GridSize - 1) / 2.f;
  int row = a / GridSize, column = a % GridSize;
  // Center of the first winning cell, with y growing upwards. Cell 0 of a 3 by 3 board with cells
  // of 200 and gaps of 60 is at (-260, 260).
  engine::Vec2 p0{(static_cast<float>(column) - half) * pitch, (half - static_cast<float>(row)) * pitch};
  float C = CellSize, rotation = 0, step = C;
  if (d == 1) {
    pos = {p0.x - C / 2, p0.y};
    rotation = 90;
    Is_HorizontalLine = true;
  } else if (d == GridSize) {
    pos = {p0.x, p0.y + C / 2};
    Is_VerticalLine = true;
  } else if (d == GridSize + 1) {
    pos = {p0.x - C / 2, p0.y + C / 2};
    rotation = 45;
    Is_DiagonalLineL = true;
    step = HypotenuseLength(C, C);
  } else if (d == GridSize - 1) {
    pos = {p0.x + C / 2, p0.y + C / 2};
    rotation = -45;
    Is_DiagonalLineR = true;
    step = HypotenuseLength(C, C);
  } else {
    co_return;
  }
  (void)creator;
  if (!WinLine) co_return;
  // From the outer edge of the first winning cell to the outer edge of the last.
  auto count = static_cast<float>(n);
  // A row of three gives 3 * 200 + 2 * 60 = 720. On a diagonal both the cells and the gaps are
  // longer by the square root of 2, which makes about 1018.
  float run = count * step + (count - 1) * Space * (step > C ? std::numbers::sqrt2_v<float> : 1);
  engine::Node& line = WinLine->node();
  line.anchoredPosition = pos;
  line.localEuler = {0, 0, rotation};
  line.SetSize({line.Size().x, run});
  line.SetActive(true);
}

// --- WinLinePresentation
// ------------------------------------------------------------------------------------

void WinLinePresentation::OnStart() {
  // A place without an object leaves the line as the scene has it.
  if (!WinLine || PlaceID < 0 || PlaceID >= static_cast<int>(Objs.size()) ||
      !Objs[static_cast<size_t>(PlaceID)])
    return;
  engine::Node& target = *Objs[static_cast<size_t>(PlaceID)];
  int halfCell = CellSize / 2;  // halved as a whole number
  WinLine->node().anchoredPosition = {target.anchoredPosition.x,
                                      target.anchoredPosition.y + static_cast<float>(halfCell)};
  // Three cells of 200 give a length of 700, the extra 100 included.
  WinLine->node().SetSize({WinLine->node().Size().x, static_cast<float>(Length * CellSize + 100)});
}

}  // namespace TicTacToe
