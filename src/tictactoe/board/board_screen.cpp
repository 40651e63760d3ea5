/*
 * Builds the node tree of the board and hands its parts to GridScript and GamePlayManager through
 * references. The skins are loaded once per theme and shared by the pooled cells and the two local
 * markers. Cells and lines aren't created here: the pools receive templates that make them on
 * demand. Strokes are filled images, so that changing fillAmount draws them in.
 */
#include "tictactoe/board/board_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"

namespace TicTacToe {

using engine::Node;
namespace ui = engine::ui;

// An index outside 0 to 2 falls back to the first folder, "Board".
std::string_view ThemeFolder(int theme) {
  static constexpr std::string_view kFolders[] = {"Board", "Paper", "HandMade"};
  return theme >= 0 && theme < kThemeCount ? kFolders[theme] : kFolders[0];
}

namespace {

constexpr float kCells = 720;  // the cells of any board size, inside its frame

// Theme 1 with piece "X" gives "TicTacToe/Paper/X".
std::string Skin(int theme, std::string_view piece) {
  return "TicTacToe/" + std::string(ThemeFolder(theme)) + "/" + std::string(piece);
}

// The position in the result is the theme index, which is how ElementData::ApplyTheme picks a
// sprite, so the order must follow ThemeFolder.
std::vector<engine::SpritePtr> Skins(const Node& node, std::string_view piece) {
  std::vector<engine::SpritePtr> out;
  out.reserve(kThemeCount);
  for (int t = 0; t < kThemeCount; ++t) out.push_back(theme::Sprite(node, Skin(t, piece)));
  return out;
}

// One stroke of a symbol. Its sprite is left empty here and set later from the skins. A radial
// fill starts at the top, a horizontal one at the left edge.
ui::Image& Stroke(Node& parent, std::string name, float rotation, ui::Image::FillMethod method) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize({160, 160});
  node.localEuler = {0, 0, rotation};
  auto& image = theme::Decoration(node, {}, engine::Color::White(), true);
  image.type = ui::Image::Type::Filled;
  image.fillMethod = method;
  image.fillOrigin = method == ui::Image::FillMethod::Radial360 ? static_cast<int>(ui::Image::RadialTop)
                                                                : static_cast<int>(ui::Image::Left);
  return image;
}

// The template of a pooled cell: the tile and button sit on the cell's own node, the pawn on a
// child, so the pawn can be hidden without closing the cell to taps.
Node& MakeCell(Node& parent, const std::vector<engine::SpritePtr>& xSkins,
               const std::vector<engine::SpritePtr>& oSkins) {
  Node& node = parent.AddChild("Cell");
  node.SetSize({200, 200});
  auto& cell = node.Add<CellScript>();
  // A faint tile that takes the taps.
  auto& tile = node.Add<ui::Image>(engine::Color{1, 1, 1, 0.04f});
  cell.InputImg = tile;
  auto& button = node.Add<ui::Button>();
  // A tap has no click sound of its own; GamePlayManager::PlayerMark plays "Draw" for a mark.
  button.clickSound.clear();
  button.targetGraphic = tile;
  button.OnClick(cell, &CellScript::OnClick);
  cell.Button = button;
  Node& pawnNode = node.AddChild("Pawn");
  pawnNode.SetSize({180, 180});
  auto& pawn = pawnNode.Add<PawnScript>();
  pawn.XImageOne = Stroke(pawnNode, "XImageOne", 0, ui::Image::FillMethod::Horizontal);
  // The same X skin turned by 90 degrees crosses the first stroke.
  pawn.XImageTwo = Stroke(pawnNode, "XImageTwo", 90, ui::Image::FillMethod::Horizontal);
  pawn.OImage = Stroke(pawnNode, "OImage", 0, ui::Image::FillMethod::Radial360);
  pawn.X_Skins = xSkins;
  pawn.O_Skins = oSkins;
  pawnNode.SetActive(false);
  cell.Pawn = pawn;
  return node;
}

// The node's shape tells ElementData which symbol it is: a cross has two child strokes, while a
// nought draws on its own node and has no children. Adding a child to the nought would make
// ApplyTheme give it the X skins.
ElementData& MakeMarker(Node& parent, std::string name, bool cross,
                        const std::vector<engine::SpritePtr>& xSkins,
                        const std::vector<engine::SpritePtr>& oSkins) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize({180, 180});
  if (cross) {
    Stroke(node, "StrokeOne", 0, ui::Image::FillMethod::Horizontal);
    Stroke(node, "StrokeTwo", 90, ui::Image::FillMethod::Horizontal);
  } else {
    auto& image = theme::Decoration(node, {}, engine::Color::White(), true);
    image.type = ui::Image::Type::Filled;
    image.fillMethod = ui::Image::FillMethod::Radial360;
    image.fillOrigin = ui::Image::RadialTop;
  }
  // Added after the pictures exist, because ElementData keeps the first non-empty set of images it
  // collects.
  auto& marker = node.Add<ElementData>();
  marker.X_Sprites = xSkins;
  marker.O_Sprites = oSkins;
  node.SetActive(false);
  return marker;
}

}  // namespace

// The pools of cells and lines; they keep their idle pieces out of sight under themselves.
void Pools(Node& root, GridScript& grid, const std::vector<engine::SpritePtr>& xSkins,
           const std::vector<engine::SpritePtr>& oSkins) {
  Node& cellPool = root.AddChild("CellPool");
  auto& cellObjects = cellPool.Add<Orvane::Realtime::UI::SceneObjectPool>();
  cellObjects.PoolId = "cells";
  // Captures copies of the skins: the pool keeps this function and can call it after BuildBoard
  // and its local lists are gone.
  cellObjects.pieceTemplate = [xSkins, oSkins](Node& under) -> Node& {
    return MakeCell(under, xSkins, oSkins);
  };
  grid.CellObjectPool = cellObjects;
  Node& linePool = root.AddChild("LinePool");
  auto& lineObjects = linePool.Add<Orvane::Realtime::UI::SceneObjectPool>();
  lineObjects.PoolId = "lines";
  lineObjects.pieceTemplate = [](Node& under) -> Node& {
    Node& node = under.AddChild("Line");
    auto& line = node.Add<GridLineScript>();
    auto& image = theme::Decoration(node);
    line.Line = image;
    return node;
  };
  grid.LineObjectPool = lineObjects;
}

// The controller and the grid must outlive no local here: what they get are references to nodes
// and components in the tree under `parent`, and the returned pointers lead into the same tree.
BoardParts BuildBoard(Node& parent, GamePlayManager& controller) {
  Node& root = theme::Place(parent, "Board", theme::Size{900, 900});
  auto xSkins = Skins(root, "X"), oSkins = Skins(root, "O");

  auto& backgroundImage = theme::Decoration(theme::Fill(root, "GridBackground"), {}, theme::color::Panel);

  Node& gridNode = theme::Fill(root, "Grid");
  auto& grid = gridNode.Add<GridScript>();
  grid.GridBackground = backgroundImage;
  grid.GridSkins = Skins(root, "Grid");
  grid.LineSkins = Skins(root, "Line");
  grid.WinLineSkins = Skins(root, "WinLine");

  Node& lines = theme::Place(gridNode, "LineHolder", theme::Size{0, 0});
  grid.LineHolder = lines;

  // 720 of the board's 900 units, which leaves 90 on each side for the frame.
  Node& cells = theme::Place(gridNode, "Cells", theme::Size{kCells, kCells});
  auto& layout = cells.Add<ui::GridLayout>();
  layout.childAlignment = ui::TextAnchor::UpperLeft;
  grid.GridLayout = layout;

  Node& winLine = theme::Place(gridNode, "WinLine", theme::Size{kCells, 28});
  auto& winImage = theme::Decoration(winLine);
  // Filled from one end, so the line can be drawn across the cells; it stays hidden until there is
  // a win to show.
  winImage.type = ui::Image::Type::Filled;
  winImage.fillMethod = ui::Image::FillMethod::Horizontal;
  winLine.SetActive(false);
  grid.WinLine = winImage;

  Pools(root, grid, xSkins, oSkins);

  // The markers' resting place. GamePlayManager::ParkMarker moves them back under this node
  // whenever they leave a cell.
  Node& markers = theme::Place(root, "Markers", theme::Size{0, 0});
  controller.Gamepanel = markers;
  controller.Temp_X = MakeMarker(markers, "Temp_X", true, xSkins, oSkins);
  controller.Temp_O = MakeMarker(markers, "Temp_O", false, xSkins, oSkins);
  // Until this is set, the controller's turn gate has no cells to open or close.
  controller.Grid = grid;
  return {&grid, &root};
}

}  // namespace TicTacToe
