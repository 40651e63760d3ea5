// The board view, the board controller and the realtime manager together: the test plays the server.
#include <gtest/gtest.h>

#include "tictactoe/ttt_fixture.h"

namespace TicTacToe {
namespace {

class BoardTest : public pf::test::TicTacToeFixture {};

int ActiveChildren(engine::Node& node) {
  int n = 0;
  for (auto* c : node.Children()) n += c->ActiveSelf();
  return n;
}

TEST_F(BoardTest, RebuildsArePooledSizedByTheTableAndEndWithTheirOwnLines) {
  BuildTicTacToe();
  grid->RefreshGrid(3, 0);
  ASSERT_EQ(grid->Cells.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(grid->Cells[static_cast<size_t>(i)]->Id, i);
  EXPECT_EQ(grid->CellSize, 200);
  EXPECT_EQ(grid->Space, 60);
  EXPECT_TRUE(grid->Lines.empty());
  Advance(0.41);
  ASSERT_EQ(grid->Lines.size(), 4u);
  EXPECT_EQ(grid->Lines[0]->node().anchoredPosition.x, -130);
  EXPECT_EQ(grid->Lines[1]->node().anchoredPosition.x, 130);
  EXPECT_EQ(grid->Lines[2]->node().anchoredPosition.y, -130);
  EXPECT_EQ(grid->Lines[2]->node().localEuler.z, 90);

  // A 4x4 board after it reuses the nine cells and makes seven more, all free.
  Cell(4).Mark({"p-1-1", "", "pawn", {"x", 4}}, 0, 200);
  engine::Node& holder = grid->GridLayout->node();
  grid->RefreshGrid(4, 1);
  EXPECT_EQ(holder.ChildCount(), 16);
  EXPECT_EQ(grid->CellSize, 160);
  EXPECT_EQ(grid->Space, 55);
  EXPECT_EQ(grid->Theme, 1);
  EXPECT_EQ(Board(), "................");

  // A size outside the table keeps the spacing; a rebuild within the line delay cancels the pending lines.
  grid->RefreshGrid(7, 2);
  EXPECT_EQ(grid->Cells.size(), 49u);
  EXPECT_EQ(grid->CellSize, 160);
  Advance(0.2);
  grid->RefreshGrid(5, 0);
  Advance(0.3);
  EXPECT_TRUE(grid->Lines.empty());
  Advance(0.2);
  EXPECT_EQ(grid->Lines.size(), 8u);
  EXPECT_EQ(ActiveChildren(*grid->LineHolder), 8);
  EXPECT_EQ(ActiveChildren(holder), 25);
}

TEST_F(BoardTest, MarksShowOnceAndRestoredPawnsShowWithoutAnimation) {
  BuildTicTacToe();
  grid->RefreshGrid(3, 0);
  grid->Mark({"p-1-1", "", "pawn", {"x", 4}});
  EXPECT_EQ(Shows(4), "x");
  EXPECT_TRUE(Cell(4).Pawn->Animating());
  grid->Mark({"p-1-2", "", "pawn", {"o", 4}});
  EXPECT_EQ(Shows(4), "x");
  grid->Mark({"p-1-3", "", "pawn", {"o", -1}});
  grid->Mark({"p-1-4", "", "pawn", {"o", 9}});
  EXPECT_EQ(Board(), "....x....");

  grid->RestorePawns(
      {{"p-1-5", {"p-1-5", "", "pawn", {"o", 2}}}, {"p-1-6", {"p-1-6", "", "pawn", {"x", -1}}}});
  EXPECT_EQ(Board(), "..o.x....");
  EXPECT_FALSE(Cell(2).Pawn->Animating());
  // A restored cell counts as taken.
  EXPECT_TRUE(Cell(2).IsOccupied);

  // A role that is neither keeps the pictures the view held.
  auto* before = Cell(2).Pawn->OImage->sprite.get();
  Cell(2).Refresh({"p-1-7", "", "pawn", {"?", 2}}, 0, 200);
  EXPECT_EQ(Cell(2).Pawn->OImage->sprite.get(), before);
  EXPECT_EQ(Cell(2).Pawn->node().Size().x, 180);
}

TEST_F(BoardTest, TheModelMirrorsStatesAndEntityEvents) {
  BuildTicTacToe();
  JoinGame();
  auto* game = manager->Game();
  EXPECT_EQ(game->Config.Id, "ttt-classic-random");

  // Outside play a state's pawns are not read, only its variant.
  SendState(State("ready", {{"p-1-1", 'x', 0}}, "p1", "3in4"));
  EXPECT_EQ(game->Phase, "ready");
  EXPECT_TRUE(game->PlayerPawns.empty());
  EXPECT_EQ(game->VariantData.variant, "3in4");
  EXPECT_EQ(game->BoardSize(), 4);

  // In play: the rows (the later of two equal ids wins; a pawn off the board stays in the model).
  std::string state = State("game", {{"p-1-1", 'x', 0}, {"p-1-1", 'x', 3}, {"p-1-2", 'o', -1}}, "");
  SendState(state);
  ASSERT_EQ(game->PlayerPawns.size(), 2u);
  EXPECT_EQ(game->PlayerPawns["p-1-1"].Data.cell, 3);
  EXPECT_EQ(game->PlayerPawns["p-1-2"].Data.cell, -1);
  EXPECT_EQ(game->BoardData.data, "---------");
  EXPECT_EQ(game->VariantData.variant, "classic");

  // Board data comes only with states; unknown names and ids change nothing.
  Tick({R"("entities","board","set",{"Id":"d-board","Data":{"data":"x--------"}})",
        R"("entities","thing","set",{"Id":"q-1","Data":{}})", R"("game","event","bounce",{"cell":1})"});
  EXPECT_EQ(game->BoardData.data, "---------");
  EXPECT_EQ(game->PlayerPawns.size(), 2u);

  // A mark moves the stored pawn and keeps its stored role.
  Tick({R"("entities","pawn","set",{"Id":"p-1-3","Type":"pawn","Parent":"","Data":{"role":"o","cell":-1}})"});
  Tick({R"("game","event","mark",{"cell":5,"pawn_id":"p-1-3","role":"x"})"});
  EXPECT_EQ(game->PlayerPawns["p-1-3"].Data.cell, 5);
  EXPECT_EQ(game->PlayerPawns["p-1-3"].Data.role, "o");

  // Marks for an unknown pawn or a cell off the board are dropped whole.
  int draws = Effects("Draw");
  Tick({R"("game","event","mark",{"cell":1,"pawn_id":"p-9-9","role":"x"})",
        R"("game","event","mark",{"cell":9,"pawn_id":"p-1-3","role":"o"})",
        R"("game","event","mark",{"cell":-1,"pawn_id":"p-1-3","role":"o"})"});
  EXPECT_EQ(game->PlayerPawns.count("p-9-9"), 0u);
  EXPECT_EQ(game->PlayerPawns["p-1-3"].Data.cell, 5);
  EXPECT_EQ(Effects("Draw"), draws);

  // A win plays its sound with nobody listening.
  Tick({R"("game","event","tic_tac_toe",{"path":[0,4,8],"player_id":"p1"})"});
  EXPECT_EQ(Effects("Game Win"), 1);
}

TEST_F(BoardTest, ALocalMarkShowsAtOnceIsSentOnceAndGivesWayToTheConfirmedPawn) {
  BuildTicTacToe();
  JoinGame();
  StartGame("p2");
  ASSERT_EQ(grid->Cells.size(), 9u);
  EXPECT_FALSE(TapCell(4)) << "the opponent's turn";

  ServerMark({"p-1-1", 'o', 0});
  EXPECT_EQ(Board(), "o........");
  Tick({TurnEvent("p1")});
  SendState(State("game", {{"p-1-1", 'o', 0}}, "p1"));
  EXPECT_TRUE(controller->Is_MyTurn);
  Advance(0.5);
  EXPECT_EQ(Effects("Turn"), 1) << "one turn sound for the tick and the state naming the same turn";
  int draws = Effects("Draw");
  TapCell(0);
  Advance(0.1);
  EXPECT_EQ(Effects("Draw"), draws) << "a taken cell ignores the tap";
  EXPECT_TRUE(GamePushes("action").empty());

  ASSERT_TRUE(TapCell(4));
  EXPECT_EQ(Shows(4), "X");
  EXPECT_EQ(controller->Temp_X->node().Size().x, 180);
  EXPECT_EQ(controller->Temp_X->Images.back()->node().Size().x, 160);
  EXPECT_EQ(Effects("Draw"), draws + 1);
  EXPECT_FALSE(TapCell(5)) << "one mark a turn";
  EXPECT_TRUE(GamePushes("action").empty());
  Advance(0.06);
  EXPECT_EQ(GamePushes("action"), std::vector<std::string>{R"({"action":"mark","cell":4})"});

  // A state naming the local turn again before the answer keeps the board closed.
  SendState(State("game", {{"p-1-1", 'o', 0}}, "p1"));
  EXPECT_FALSE(TapCell(5));

  ServerMark({"p-1-2", 'x', 4});
  EXPECT_EQ(Board(), "o...x....");
  EXPECT_FALSE(Cell(4).HoldsMarker);
  EXPECT_FALSE(controller->Temp_X->node().ActiveSelf()) << "the marker is back off the board";
  Tick({TurnEvent("p2")});
  EXPECT_FALSE(controller->Is_MyTurn);
  EXPECT_FALSE(TapCell(5));
  EXPECT_EQ(GamePushes("action").size(), 1u);
}

TEST_F(BoardTest, ARefusedMarkTakesTheMarkerBackAndReopensTheTurn) {
  BuildTicTacToe();
  JoinGame();
  StartGame("p1");
  ASSERT_TRUE(TapCell(2));
  Advance(0.06);
  Push(fmt::format("gp:{}:p1", kGame), "error", R"({"Status":"error","Response":{"Code":"cell_taken"}})");
  EXPECT_EQ(Shows(2), "");
  EXPECT_FALSE(Cell(2).IsOccupied);
  ASSERT_TRUE(TapCell(2));
  Advance(0.06);
  EXPECT_EQ(GamePushes("action").size(), 2u);

  // The turn running out moves it on: the marker that can't land any more goes.
  Tick({TurnEvent("p2")});
  EXPECT_EQ(Shows(2), "");
  EXPECT_FALSE(Cell(2).IsOccupied);
}

TEST_F(BoardTest, TheSeatChoosesTheMarkerAndTheOwnCardIsAlwaysCardZero) {
  BuildTicTacToe();
  JoinGame(R"({"Id":"ttt-4x4-random"})");
  pickedSize = 3;
  StartGame("p1", "4x4", /*annSeat=*/1);
  EXPECT_EQ(controller->MyPosition, 1);
  EXPECT_EQ(hud->PlayerLeft_Pos, 1);
  EXPECT_EQ(hud->PlayerRight_Pos, 0);
  EXPECT_EQ(hud->Players[0]->Name->text, "Ann");
  EXPECT_EQ(hud->Players[1]->Name->text, "Bob");
  ASSERT_EQ(grid->GridSize, 4) << "the room's variant, not the picked size";

  ASSERT_TRUE(TapCell(6));
  EXPECT_EQ(Shows(6), "O");
  // The O marker is its own picture: it ends at the stroke size of a 4x4 cell.
  EXPECT_EQ(controller->Temp_O->node().Size().x, 120);
  Advance(0.06);
  EXPECT_EQ(GamePushes("action").back(), R"({"action":"mark","cell":6})");
}

TEST_F(BoardTest, TheRoomsVariantResizesABoardBuiltAtThePickedSize) {
  BuildTicTacToe();
  JoinGame();
  pickedSize = 3;
  // The phase tick comes before the variant in the same tick: the board first takes the picked size.
  Tick({PhaseEvent("ready", "game")});
  EXPECT_EQ(grid->GridSize, 3);
  Tick(
      {R"("entities","variant","set",{"Id":"d-variant","Type":"variant","Parent":"","Data":{"variant":"3in5"}})"});
  EXPECT_EQ(grid->GridSize, 5);
  EXPECT_EQ(grid->Cells.size(), 25u);
}

TEST_F(BoardTest, AStateInMidGameRebuildsTheBoardSeatsAndTurnAndANewGameStartsEmpty) {
  BuildTicTacToe();
  JoinGame();
  StartGame("p1");
  ServerMark({"p-1-1", 'x', 4});
  Tick({TurnEvent("p2")});

  // Coming back: the state (on the per-player channel) restores every pawn, then the phase tick repeats
  // the game phase without emptying the board.
  SendState(State("game", {{"p-1-1", 'x', 4}, {"p-1-2", 'o', 0}, {"p-1-3", 'x', 8}}, "p2", "classic"), true);
  EXPECT_EQ(Board(), "o...x...x");
  Tick({PhaseEvent("", "game"), TurnEvent("p2")});
  EXPECT_EQ(Board(), "o...x...x");
  EXPECT_TRUE(Cell(0).IsOccupied);
  EXPECT_FALSE(TapCell(1));

  // A state that drops a pawn frees its cell; one naming the local turn opens the board.
  SendState(State("game", {{"p-1-1", 'x', 4}, {"p-1-2", 'o', 0}}, "p1"));
  EXPECT_EQ(Board(), "o...x....");
  EXPECT_TRUE(TapCell(8));

  // The game ends; the next one starts on an empty board without the marker.
  Tick({PhaseEvent("game", "game_over")});
  Tick({PhaseEvent("game_over", "between_games")});
  EXPECT_EQ(Board(), "o...x...X");
  Tick({PhaseEvent("between_games", "game")});
  EXPECT_EQ(Board(), ".........");
  EXPECT_FALSE(controller->Temp_X->node().ActiveSelf());
  EXPECT_FALSE(controller->PendingCell());
}

TEST_F(BoardTest, AWinDrawsItsLineThroughTheRun) {
  BuildTicTacToe();
  grid->RefreshGrid(3, 0);
  struct Case {
    std::vector<int> path;
    float angle;
    float length;
  };
  float diagonal = 2 * 260 * std::sqrt(2.f) + 200 * std::sqrt(2.f);
  for (const Case& c : {Case{{0, 1, 2}, 0, 720}, Case{{0, 3, 6}, -90, 720}, Case{{0, 4, 8}, -45, diagonal},
                        Case{{2, 4, 6}, -135, diagonal}}) {
    grid->ShowWinLine(c.path);
    ASSERT_TRUE(grid->WinLine->node().ActiveSelf());
    EXPECT_NEAR(grid->WinLine->node().localEuler.z, c.angle, 0.01);
    EXPECT_NEAR(grid->WinLine->node().Size().x, c.length, 0.5);
    grid->HideWinLine();
  }
  grid->ShowWinLine({0, 5, 7});
  EXPECT_FALSE(grid->WinLine->node().ActiveSelf());
  Advance(1);
  EXPECT_GT(Cell(7).node().localScale.x, 1.1f) << "the run's cells are lifted even without a line";
}

}  // namespace
}  // namespace TicTacToe
