#pragma once
// The board controller: shows the local player's mark at once and sends it, opens the board's cells to taps
// only in the local player's turn (once per turn), plays the turn sound, works out the local seat for itself
// and the HUD, and keeps the room state the lobby widgets share. The server confirms or refuses every mark;
// nothing here checks the rules.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace TicTacToe {

class CellScript;
class GridScript;

// One drawn symbol off the board: the local markers (and the older flow's pieces).
class ElementData final : public engine::Component {
 public:
  std::string ID, Parent, Role, Type;
  // Its stroke pictures: its own picture when it has no children, else every child's in child order.
  std::vector<engine::Ref<engine::ui::Image>> Images;
  std::vector<engine::SpritePtr> X_Sprites, O_Sprites;

  // Collects Images on first use.
  void EnsureImages();
  // Every stroke undrawn, animation off.
  void FilltoZero();
  void FilltoOne();
  // Draws the strokes in.
  void PlayAnimation();
  bool Animating() const { return animating_; }
  void ApplyTheme(int theme);
  // The older flow: takes the older picker's theme.
  void OnThemeChange();

 protected:
  void OnEnable() override;

 private:
  bool animating_ = false;
};

class GamePlayManager final : public engine::Component {
 public:
  static inline engine::Ref<GamePlayManager> Instance;
  static constexpr float kSendDelay = 0.05f;
  static constexpr float kTurnSoundDelay = 0.5f;

  engine::Ref<ElementData> Temp_X, Temp_O;
  // Where the markers wait while off the board.
  engine::Ref<engine::Node> Gamepanel;
  // The live board whose cells the turn gate opens and closes.
  engine::Ref<GridScript> Grid;
  int MyPosition = 0;
  int CellNum = 0;
  float CellSize = 200;
  bool Is_Marked_X = false, Is_Marked_O = false;
  bool Is_MyTurn = false;
  // Room state the widgets share.
  std::string RoomCodeText;
  std::string RoomAccess;
  bool OpponentPlayerLeft = false;
  // The older flow's winning cells and tile time.
  std::vector<int> WinLineValues;
  float AnimationTime = 0.2f;

  // A tap on a free cell, which has made itself occupied.
  void PlayerMark(CellScript& cell);
  // The turn gate, for a current-turn id of a state message or a tick.
  void OnCurrentTurn(const std::string& id);
  void TurnSound();
  // Every cell of the board takes taps, or none.
  void CheckInputAvailability(bool status);
  bool InputOpen() const { return inputOpen_; }
  // The local seat for this controller and the HUD; nothing changes while the local player has no seat.
  void Set_HUDDetails();
  // The server refused the last mark: the marker goes back, its cell is free and the turn's input reopens.
  void OnMarkRefused(const std::string& code);
  // Takes the local marker back out of a cell.
  void ReturnMarker(CellScript& cell);
  // The cell holding the local marker, while a mark waits for the server.
  std::optional<int> PendingCell() const { return pendingCell_; }
  // A new board: no marker, no pending mark.
  void OnBoardReset();
  // The marker that the local seat draws.
  ElementData* Marker() const;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine SendMarkActionMessage(int cell);
  void ParkMarker(ElementData& marker);
  std::optional<int> pendingCell_;
  bool inputOpen_ = false;
  int turnHandler_ = 0, refusedHandler_ = 0, phaseHandler_ = 0;
};

}  // namespace TicTacToe
