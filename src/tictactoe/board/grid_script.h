#pragma once
// The live board: an n×n grid of pooled cells with the grid lines between them, each cell able to show one
// pawn in the skin of the chosen board theme, and a line through a winning run. Cells are numbered 0 to
// n·n−1 in row order from the top-left. A tap on a free cell goes to the board controller.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "platform/realtime/scene_object_pool.h"
#include "tictactoe/tictactoe_records.h"

namespace TicTacToe {

class PawnScript final : public engine::Component {
 public:
  PawnEntity Pawn;
  engine::Ref<engine::ui::Image> XImageOne, XImageTwo, OImage;
  std::vector<engine::SpritePtr> X_Skins, O_Skins;

  // Shows the pawn at the size of a cell of `cellSize` in the theme's skin; no animation.
  void Refresh(const PawnEntity& pawn, int theme, float cellSize);
  // Draws the strokes in.
  void PlayAnimation();
  void StopAnimation();
  void Hide();
  bool IsRoleX() const { return Pawn.Data.role == "x"; }
  bool IsRoleO() const { return Pawn.Data.role == "o"; }
  bool Animating() const { return animating_; }

 private:
  bool animating_ = false;
};

class CellScript final : public engine::Component {
 public:
  int Id = 0;
  // Set by a tap (the local marker) or a shown pawn; only Reset frees the cell.
  bool IsOccupied = false;
  // The local player's marker sits in this cell, waiting for the server.
  bool HoldsMarker = false;
  engine::Ref<engine::ui::Image> InputImg;
  engine::Ref<engine::ui::Button> Button;
  engine::Ref<PawnScript> Pawn;

  // The tap: ignored on an occupied cell; otherwise occupies it and hands it to the board controller.
  void OnClick();
  // Shows a confirmed pawn with its animation, unless the cell shows a pawn already. A pending local marker
  // gives way to it.
  void Mark(const PawnEntity& pawn, int theme, float cellSize);
  // Shows a pawn without animation and occupies the cell.
  void Refresh(const PawnEntity& pawn, int theme, float cellSize);
  // Hides the pawn, takes back a local marker and frees the cell.
  void Reset();
  void SetAcceptsTaps(bool accepts);
  bool AcceptsTaps() const;
  // The id of the confirmed pawn shown, empty when none.
  std::string ShownPawnId() const;

 protected:
  // A taken cell does not look or act tappable, whatever the turn.
  void OnLateUpdate() override;

 private:
  bool gateOpen_ = true;
};

class GridLineScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Line;
  // Pictures by the older theme picker's theme.
  std::vector<engine::SpritePtr> ThemeLines;

  void Refresh(const engine::SpritePtr& sprite);
  void OnThemeChange();
};

class GridScript final : public engine::Component {
 public:
  static constexpr float kLineBuildDelay = 0.4f;
  static constexpr float kLineThickness = 14;

  engine::Ref<engine::Node> LineHolder;
  engine::Ref<engine::ui::GridLayout> GridLayout;
  std::vector<engine::Ref<CellScript>> Cells;
  std::vector<engine::Ref<GridLineScript>> Lines;
  float CellSize = 200;
  float Space = 60;
  int GridSize = 3;
  int Theme = 0;
  engine::Ref<engine::ui::Image> GridBackground;
  std::vector<engine::SpritePtr> GridSkins, LineSkins, WinLineSkins;
  engine::Ref<Orvane::Realtime::UI::SceneObjectPool> LineObjectPool, CellObjectPool;
  // The line drawn through a won run; hidden until a win.
  engine::Ref<engine::ui::Image> WinLine;

  // Rebuilds the board for an n×n game in a theme: every cell free, the lines 0.4 s later.
  void RefreshGrid(int size, int theme);
  // Hands every cell and line back to its pool; a pending line build is cancelled.
  void ResetGrid();
  // Shows a pawn that the server placed; a cell number that no cell carries is ignored.
  void Mark(const PawnEntity& pawn);
  // Shows every pawn of the map that is on the board, without animation.
  void RestorePawns(const std::map<std::string, PawnEntity>& pawns);
  // Brings the board in line with the pawns: cells whose confirmed pawn is gone are freed, missing pawns are
  // shown without animation, the rest is left alone.
  void SyncPawns(const std::map<std::string, PawnEntity>& pawns);
  // Frees one cell (a pawn that moved away from it).
  void ClearCell(int cell);
  // Draws the win line through the run and lifts its cells; a run that is no row, column or diagonal is
  // only lifted.
  void ShowWinLine(const std::vector<int>& path);
  void HideWinLine();

  CellScript* CellAt(int id) const;
  bool Built() const { return !Cells.empty(); }
  bool LinesPending() const { return linesPending_; }
  // The centre of a cell relative to the board's centre.
  engine::Vec2 CellCentre(int id) const;
  float BoardEdge() const {
    auto n = static_cast<float>(GridSize);
    return n * CellSize + (n - 1) * Space;
  }

 protected:
  // A won game draws its line on this board.
  void OnStart() override;
  void OnDestroy() override;

 private:
  int winHandler_ = 0;
  void CreateGrid();
  void CreateLines();
  bool linesPending_ = false;
};

}  // namespace TicTacToe
