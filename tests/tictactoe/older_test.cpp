// The older board flow, its theme picker and the older lobby screen's reachable steps: the exit path, the
// replay entry points and the direct button steps.
#include <gtest/gtest.h>

#include "foundation/shell/shell_pages.h"
#include "hub/popups/unlock_theme.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "tictactoe/older/older_board_flow.h"
#include "tictactoe/older/themes_handler.h"
#include "tictactoe/older/ui_manager_script.h"
#include "tictactoe/ttt_fixture.h"

namespace TicTacToe {
namespace {

using engine::Node;
namespace ui = engine::ui;

// Both pointers stay null until BuildOlder has run, so a test that uses flow or creator calls it
// first. They point at components that belong to the scene tree and are not deleted here.
class OlderTest : public pf::test::TicTacToeFixture {
 protected:
  // The older board: its builder, the flow, three X and three O pieces, a win line.
  void BuildOlder() {
    BuildTicTacToe([this](Node& root) {
      Node& board = root.AddChild("OlderBoard");
      flow = &board.Add<OlderBoardFlow>();
      flow->GamePanelTransform = board;
      creator = &board.AddChild("GridCreator").Add<GridCreator>();
      creator->GridObj = board.AddChild("GridObj").Add<ui::GridLayout>();
      creator->LineHolder = board.AddChild("LineHolder");
      // The cell's script and its image sit on the same node, and the factory returns that node
      // after adding it below the parent it is given.
      creator->Cell = [](Node& parent) -> Node& {
        Node& n = parent.AddChild("Cell");
        auto& cell = n.Add<CellScript>();
        cell.InputImg = n.Add<ui::Image>();
        return n;
      };
      creator->Line = [](Node& parent) -> Node& {
        Node& n = parent.AddChild("Line");
        n.Add<GridLineScript>().Line = n.Add<ui::Image>();
        return n;
      };
      // An X piece is two images on child nodes, while an O is one image on the piece's own node.
      // The pieces start directly below the board node, which also holds the flow, so a piece
      // whose parent is still flow->node() has not been placed.
      for (int i = 0; i < 3; ++i) {
        Node& x = board.AddChild("X" + std::to_string(i));
        x.AddChild("A").Add<ui::Image>();
        x.AddChild("B").Add<ui::Image>();
        flow->X_Elements.emplace_back(x.Add<ElementData>());
        Node& o = board.AddChild("O" + std::to_string(i));
        o.Add<ui::Image>();
        flow->O_Elements.emplace_back(o.Add<ElementData>());
      }
      flow->WinLine = board.AddChild("WinLine").Add<ui::Image>();
    });
  }
  OlderBoardFlow* flow = nullptr;
  GridCreator* creator = nullptr;
};

TEST_F(OlderTest, TheVariantBuildsTheBoardOncePerGame) {
  BuildOlder();
  flow->OnSetVariantEntity({"d-variant", "", "variant", {"3in4"}});
  Frames(2);
  EXPECT_EQ(flow->GridSize, 4);
  EXPECT_EQ(creator->CellSize, 160);
  EXPECT_EQ(creator->Space, 55);
  EXPECT_EQ(flow->AllCells.size(), 16u);
  // The lines come after a delay, not with the cells. A board of size n has n - 1 lines each way,
  // so size 4 gives 2 * 3 = 6 lines beside its 4 * 4 = 16 cells.
  Advance(0.41);
  EXPECT_EQ(creator->AllLines.size(), 6u);
  // A second variant in the same game changes nothing; between games it may.
  flow->OnSetVariantEntity({"d-variant", "", "variant", {"classic"}});
  Frames(2);
  EXPECT_EQ(flow->GridSize, 4);
  // Ending the game empties the cells but leaves GridSize at 4, which is the size the unknown code
  // below then keeps.
  flow->OnBetweenGame();
  Frames(2);
  EXPECT_TRUE(flow->AllCells.empty());
  flow->OnSetVariantEntity({"d-variant", "", "variant", {"square"}});
  Frames(2);
  EXPECT_EQ(flow->GridSize, 4) << "an unknown code keeps the size";
}

TEST_F(OlderTest, PiecesMoveIntoTheirCellsAndMarksOffTheBoardAreIgnored) {
  BuildOlder();
  flow->OnSetVariantEntity({"d-variant", "", "variant", {"classic"}});
  Frames(2);
  // A cell of -1 means the pawn is not on the board yet: adding it only ties its id to the first
  // piece of its side. These entities put the cell before the role and the type last, unlike the
  // pawns in the board tests.
  flow->OnAddPlayerOneEntity({"p-1-1", "", {-1, "x"}, "pawn"});
  flow->OnAddPlayerTwoEntity({"p-1-2", "", {-1, "o"}, "pawn"});
  EXPECT_EQ(flow->X_Elements[0]->ID, "p-1-1");
  EXPECT_EQ(flow->O_Elements[0]->ID, "p-1-2");
  // The piece is found by the id it was given above, then moved under its cell's node and sized to
  // 180 inside the 200 cell.
  flow->OnSetPlayerOneEntity({"p-1-1", "", {4, "x"}, "pawn"});
  EXPECT_EQ(flow->X_Elements[0]->node().Parent(), &flow->AllCells[4]->node());
  EXPECT_TRUE(flow->AllCells[4]->IsOccupied);
  EXPECT_EQ(flow->X_Elements[0]->node().Size().x, 180);
  // The nine cells have indices 0 to 8, so -1 is just below the range, 9 just past it and 42 far
  // outside. None of them may index AllCells or move the piece.
  for (int cell : {-1, 9, 42}) flow->OnSetPlayerTwoEntity({"p-1-2", "", {cell, "o"}, "pawn"});
  EXPECT_EQ(flow->O_Elements[0]->node().Parent(), &flow->node());
  // A restore places a piece after its delay, into a free cell only.
  flow->OnRestoreP2Data({"p-1-2", "", {4, "o"}, "pawn"});
  // The first O was sent to cell 4, which the X already holds, so it stays with the board. This
  // second O aims at the empty cell 0 and lands there once the delay has passed.
  flow->OnAddPlayerTwoEntity({"p-1-3", "", {-1, "o"}, "pawn"});
  flow->OnRestoreP2Data({"p-1-3", "", {0, "o"}, "pawn"});
  Advance(0.6);
  EXPECT_EQ(flow->O_Elements[0]->node().Parent(), &flow->node());
  EXPECT_EQ(flow->O_Elements[1]->node().Parent(), &flow->AllCells[0]->node());
  EXPECT_EQ(flow->O_val, 1);
}

TEST_F(OlderTest, TheWinLineStartsAtTheRunsOuterEdge) {
  BuildOlder();
  flow->OnSetVariantEntity({"d-variant", "", "variant", {"classic"}});
  Frames(2);
  struct Case {
    std::vector<int> path;
    engine::Vec2 at;
    float rotation;
    float length;
  };
  // Three 200 cells and two 60 gaps make 720. Cell centres lie 200 + 60 = 260 apart, at -260, 0
  // and 260, so the outer edges are at 260 + 100 = 360 either side of the middle.
  float row = 3 * 200 + 2 * 60;
  // The line's length is its height, so a column needs no rotation and a row needs 90. The top row
  // starts at its left edge, (-360, 260); the diagonals start in a top corner and are 720 * 1.414,
  // about 1018, long.
  for (const Case& c :
       {Case{{0, 1, 2}, {-360, 260}, 90, row}, Case{{2, 4, 6}, {360, 360}, -45, row * std::sqrt(2.f)},
        Case{{0, 4, 8}, {-360, 360}, 45, row * std::sqrt(2.f)}, Case{{0, 3, 6}, {-260, 360}, 0, row}}) {
    flow->WinLineValues.clear();
    flow->OnReceiveGameWinMessage({c.path, "p1"});
    Advance(0.6);
    auto& line = flow->WinLine->node();
    EXPECT_NEAR(line.anchoredPosition.x, c.at.x, 0.01);
    EXPECT_NEAR(line.anchoredPosition.y, c.at.y, 0.01);
    EXPECT_EQ(line.localEuler.z, c.rotation);
    EXPECT_NEAR(line.Size().y, c.length, 0.5);
    EXPECT_TRUE(flow->LineDrawn());
    // The same flow serves every case, so the direction flags are reset by hand. Otherwise a line
    // found earlier would still count when the last run below expects LineDrawn to be false.
    flow->Is_HorizontalLine = flow->Is_VerticalLine = flow->Is_DiagonalLineL = flow->Is_DiagonalLineR = false;
  }
  // A run that is no line lifts its cells and draws nothing.
  flow->WinLineValues.clear();
  flow->OnReceiveGameWinMessage({{0, 5, 7}, "p1"});
  Advance(1);
  EXPECT_FALSE(flow->LineDrawn());
  EXPECT_NEAR(flow->AllCells[0]->node().localScale.x, 1.25f, 0.01);
}

// Plain pointers into the scene tree, filled in by BuildOlderLobby and valid only while that scene
// lives.
struct Lobby {
  UIManagerScript* screen = nullptr;
  foundation::ExitPanel* exit = nullptr;
  ThemesHandler* themes = nullptr;
  hub::UnlockTheme* popup = nullptr;
};

// Called from inside the scene builder, where the fixture's manager must already exist because it
// is dereferenced there. The manager and the screen are linked to each other's parts here, so the
// steps under test can reach them.
Lobby BuildOlderLobby(Node& root, TicTacToe::GameManager& manager) {
  Lobby l;
  l.screen = &root.AddChild("UIManager").Add<UIManagerScript>();
  manager.uiManager = *l.screen;
  l.screen->GameInput = root.AddChild("GameInput").Add<ui::InputField>();
  l.screen->gamejoinErrorText = root.AddChild("Error").Add<ui::Text>();
  l.screen->Themes = root.AddChild("Themes");
  l.exit = &foundation::BuildExitPanel(root, "ExitPanel", "Leave?", "", "Leave", "Stay");
  l.screen->exitPanel = *l.exit;
  Node& popupNode = root.AddChild("UnlockTheme");
  l.popup = &popupNode.Add<hub::UnlockTheme>();
  l.popup->ThemeName = popupNode.AddChild("Name").Add<ui::Text>();
  l.popup->ThemeImage = popupNode.AddChild("Image").Add<ui::Image>();
  // The popup starts hidden, so finding it active later shows that selecting a locked theme opened
  // it.
  popupNode.SetActive(false);
  l.screen->unlockThemePanel = *l.popup;
  Node& themes = root.AddChild("ThemesHandler");
  l.themes = &themes.Add<ThemesHandler>();
  for (int k = 0; k < 3; ++k) {
    Node& b = themes.AddChild("Theme" + std::to_string(k));
    b.Add<ui::Image>();
    // The order of these children matters: the theme test reads the lock as Child(3).
    for (const char* child : {"Picture", "Selected", "Label", "Lock"}) b.AddChild(child).Add<ui::Image>();
    l.themes->Btn_Variants.emplace_back(b);
  }
  return l;
}

TEST_F(OlderTest, TheExitAsksOnceAndLeavesOnce) {
  Lobby lobby;
  BuildTicTacToe([&](Node& root) { lobby = BuildOlderLobby(root, *manager); });
  JoinGame();
  // Repeated requests must leave a single handler on the yes button. If each call added one, a
  // single confirmation would run the leave step three times.
  lobby.screen->Home();
  lobby.screen->Home();
  lobby.screen->Home();
  EXPECT_TRUE(lobby.exit->node().ActiveSelf());
  EXPECT_EQ(lobby.exit->YesButtonClickCallback.Count(), 1);
  lobby.exit->YesButtonClick();
  Frames(2);
  EXPECT_TRUE(lobby.screen->Leaving());
  // The three channels left, once.
  int leaves = 0;
  for (const auto& frame : server->Sent()) leaves += frame.find("\"phx_leave\"") != std::string::npos;
  EXPECT_EQ(leaves, 2) << "game and game-player (no lobby joined)";
  // The recount covers every frame sent since the start, so an equal total means the second Leave
  // sent no further leave message.
  lobby.screen->Leave();
  Frames(2);
  int again = 0;
  for (const auto& frame : server->Sent()) again += frame.find("\"phx_leave\"") != std::string::npos;
  EXPECT_EQ(again, leaves);

  // On the themes step the way out closes the themes instead.
  lobby.screen->ActivateTheme();
  lobby.screen->Home();
  EXPECT_FALSE(lobby.screen->Themes->ActiveSelf());
  EXPECT_EQ(lobby.screen->CurrentPanel, UIManagerScript::UIPanels::LobbyConnectpanel);
}

TEST_F(OlderTest, TypedGameIdsVariantsAndReplayedSteps) {
  Lobby lobby;
  BuildTicTacToe([&](Node& root) { lobby = BuildOlderLobby(root, *manager); });
  for (const char* bad : {"ti", "abc-123"}) {
    lobby.screen->GameInput->SetValue(bad);
    lobby.screen->ConnectGame();
    EXPECT_EQ(lobby.screen->gamejoinErrorText->text, "Error: Invalid Game Id") << bad;
  }
  // This test never calls JoinGame, so a join found here could only come from one of the refused
  // ids.
  EXPECT_TRUE(GamePushes("phx_join").empty());
  lobby.screen->ReplayInput("game-id", "tic-XYZ123");
  EXPECT_EQ(lobby.screen->GameInput->Value(), "tic-XYZ123");
  lobby.screen->ReplayButton("game-connect");
  Frames(2);
  EXPECT_FALSE(RefOf("\"game:tic-XYZ123\",\"phx_join\"").empty());
  EXPECT_EQ(controller->RoomAccess, "private");
  EXPECT_EQ(lobby.screen->gamejoinErrorText->text, "");
  size_t sent = server->Sent().size();
  lobby.screen->ReplayButton("quit-action");
  EXPECT_EQ(server->Sent().size(), sent);

  struct Case {
    int id;
    const char* variant;
  };
  // Ids 0 to 3 each have their own variant; 9 lies past them and ends at "3in5", as 3 does.
  for (const Case& c :
       {Case{0, "classic"}, Case{1, "4x4"}, Case{2, "3in4"}, Case{3, "3in5"}, Case{9, "3in5"}}) {
    lobby.screen->SelectVariant(c.id);
    EXPECT_EQ(lobby.screen->SelectedVariant, c.variant);
  }
}

TEST_F(OlderTest, LockedThemesOpenTheUnlockPopupUntilTheirItemIsHeld) {
  Lobby lobby;
  Orvane::Realtime::OrvaneIngameApiManager* cache = nullptr;
  BuildTicTacToe([&](Node& root) {
    cache = &root.AddChild("Cache").Add<Orvane::Realtime::OrvaneIngameApiManager>();
    lobby = BuildOlderLobby(root, *manager);
  });
  int changes = 0;
  lobby.themes->OnThemeChange.Add([&] { ++changes; });
  lobby.themes->node().SetActive(true);
  Frames(2);
  EXPECT_FALSE(lobby.themes->Btn_Variants[0]->Child(3).ActiveSelf());
  EXPECT_TRUE(lobby.themes->Btn_Variants[2]->Child(3).ActiveSelf());

  // Theme 2 is locked, so choosing it fills and opens the popup while the selection stays at 0 and
  // no change is announced. Item codes count from one: index 2 asks for TTT3, index 1 for TTT2.
  lobby.themes->SelectTheme(2);
  EXPECT_TRUE(lobby.popup->node().ActiveSelf());
  EXPECT_EQ(lobby.popup->ThemeName->text, "HandMade");
  EXPECT_EQ(lobby.popup->purchaseCode, "TTT3");
  EXPECT_EQ(lobby.popup->AdReedemCode, "TTT3");
  EXPECT_EQ(lobby.themes->SelectedTheme, 0);
  EXPECT_EQ(changes, 0);

  // The first call points the popup at theme 1, so the reward goes to that theme, hides its lock
  // and puts TTT2 in the inventory. The second call then finds it unlocked, and the whole sequence
  // announces one change.
  lobby.themes->SelectTheme(1);
  lobby.popup->UserEarnedRewardCallback.Invoke();
  EXPECT_FALSE(lobby.themes->Btn_Variants[1]->Child(3).ActiveSelf());
  lobby.themes->SelectTheme(1);
  EXPECT_EQ(lobby.themes->SelectedTheme, 1);
  EXPECT_EQ(lobby.screen->SelectedThemeName, "Paper");
  EXPECT_EQ(changes, 1);
  ASSERT_NE(cache->InventoryItem("TTT2"), nullptr);

  lobby.themes->SelectTheme(0);
  EXPECT_EQ(lobby.screen->SelectedThemeName, "Board");
  EXPECT_EQ(lobby.screen->CurrentPanel, UIManagerScript::UIPanels::LobbyPanel);
}

}  // namespace
}  // namespace TicTacToe
