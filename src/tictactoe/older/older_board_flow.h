#pragma once
// The board as it was before the pooled board view: GridCreator built the cells and lines, and the X and O
// pieces were scene elements that the board controller moved into cells as the server reported pawn
// entities; a won game lifted the winning cells and drew a line through them. The live scene attaches none
// of it (OldStart is what would); a screen that contains these pieces can run it whole.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "tictactoe/tictactoe_records.h"

namespace TicTacToe {

class CellScript;
class ElementData;
class GridLineScript;

class GridCreator final : public engine::Component {
 public:
  static inline engine::Ref<GridCreator> Instance;
  static constexpr float kLineBuildDelay = 0.4f;

  int GridSize = 3;
  std::function<engine::Node&(engine::Node& parent)> Cell, Line;
  engine::Ref<engine::Node> LineHolder;
  engine::Ref<engine::ui::GridLayout> GridObj;
  engine::Ref<engine::Node> InsCell, InsLine;
  std::vector<engine::Ref<CellScript>> AllCells;
  std::vector<engine::Ref<GridLineScript>> AllLines;
  float CellSize = 200, Space = 60;
  engine::Ref<engine::ui::Image> Grid;
  std::vector<engine::SpritePtr> GridSkins;

  void Assign_GridDetails(int val);
  void CreateGrid();
  void CreateLines();
  void ResetGrid();
  void OnThemeChange();
  // The local position of a cell of the first row, as the layout places it.
  float CellX(int i) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int themeHandler_ = 0;
};

// The board controller's older half: its pieces, the variant step, restores and the win line.
class OlderBoardFlow final : public engine::Component {
 public:
  static inline engine::Ref<OlderBoardFlow> Instance;
  enum class GameState { GameStart = 0, GamePlay = 1, GameOver = 2 };

  engine::Ref<engine::Node> GamePanelTransform;
  // The cells the older builder made.
  std::vector<engine::Ref<CellScript>> AllCells;
  std::vector<int> WinLineValues;
  float AnimationTime = 0.2f;
  int GridSize = 3;
  std::vector<engine::Ref<ElementData>> X_Elements, O_Elements;
  int CurrentCell = -1;
  std::string CurrentRole, CurrentID;
  std::string Variant;
  bool IsVariantRecieved = false;
  int X_val = 0, O_val = 0;
  float CellSize = 200, Space = 60;
  engine::Ref<engine::ui::Image> WinLine;
  std::vector<engine::SpritePtr> WinlineSprites;
  std::vector<engine::Color> WinLineColors;
  engine::Ref<engine::ui::Image> BG, OX, Glow;
  std::vector<engine::Color> Theme_BGColors, Theme_OXColors, Theme_GlowColors;
  std::string WinPath;
  bool Is_HorizontalLine = false, Is_VerticalLine = false, Is_DiagonalLineL = false, Is_DiagonalLineR = false;
  engine::Vec2 pos{};
  float time = 0, length = 0;
  engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  void OldStart();
  void OldStop();
  void OldOnThemeChange();
  void OnSetVariantEntity(const VariantEntity& entity);
  void OnRestoreVariant(const VariantEntity& entity);
  void OnRestoreGamePhase();
  void OnGamePhase();
  void OnBetweenGame();
  void ResetGamePlay();
  void OnAddPlayerOneEntity(const PlayerOneEntity& entity);
  void OnAddPlayerTwoEntity(const PlayerTwoEntity& entity);
  // A pawn's cell that is off the board (or taken) leaves the pieces as they are.
  void OnSetPlayerOneEntity(const PlayerOneEntity& entity);
  void OnSetPlayerTwoEntity(const PlayerTwoEntity& entity);
  void UnChild_X();
  void UnChild_O();
  void OnRestoreP1Data(const PlayerOneEntity& entity);
  void OnRestoreP2Data(const PlayerTwoEntity& entity);
  void CreateGrid();
  void OnReceiveMarkMessage(const MarkMessage&) {}
  void OnReceiveGameWinMessage(const TicTacToeEvent& msg);
  static float HypotenuseLength(float a, float b);
  // The line's direction for the first two winning cells; none for a run that is no line.
  bool LineDrawn() const {
    return Is_HorizontalLine || Is_VerticalLine || Is_DiagonalLineL || Is_DiagonalLineR;
  }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine SetVariant(std::string variant, float delay);
  engine::Routine RestoreData(std::string id, std::string role, int cell, bool cross, float delay);
  engine::Routine ScaleWinTile(int winTilesCount);
  engine::Routine DrawWinLine(TicTacToeEvent msg, float delay);
  // Puts a piece into a cell at the board's size; its own rectangle too when asked.
  void Place(ElementData& element, CellScript& cell, bool resizeOwn);
  // A set-entity event for an X piece (`cross`) or an O piece.
  void SetEntity(const std::string& id, const std::string& role, int cellNumber, bool cross);
  void UnChild(bool cross);
  CellScript* CellAt(int cell) const;
  engine::Subscriptions listening_;
  bool attached_ = false;
};

// A stand-alone preview of a win line over some cells.
class WinLinePresentation final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> WinLine;
  std::vector<engine::Ref<engine::Node>> Objs;
  int Length = 3;
  int PlaceID = 0;
  int CellSize = 200;

 protected:
  void OnStart() override;
};

// A data asset of the older board: a template's name, a count and positions; nothing reads it.
struct TicTacToeData {
  std::string name;
  int count = 0;
  std::vector<engine::Vec2> positions;
};

}  // namespace TicTacToe
