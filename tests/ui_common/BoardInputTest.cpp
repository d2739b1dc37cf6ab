// The board's input as every front end sends it: presses and keys reach the one game, and the
// cursor is shown on the view as its rules say.
#include "morlune/BoardInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"

namespace morlune {
namespace {

using enum BoardKey;
using testing::CenterOf;
using testing::DrawCall;
using testing::PixelModelView;
using testing::ScriptedClock;

const std::vector<CellIndex> FarCrosses = {112, 113, 114, 115, 116, 117, 118, 119, 120};

class BoardInputTest : public ::testing::Test {
 protected:
  void StartGame() {
    clock_.ScriptRolls(FarCrosses);
    input_.StartNewGame();
  }

  ScriptedClock clock_;
  GameController game_{clock_};
  PixelModelView view_;
  BoardInput input_{game_, view_};
};

TEST_F(BoardInputTest, KeysDoNothingBeforeTheFirstGame) {
  for (const BoardKey key : {Left, Right, Up, Down, Activate, Activate})
    input_.Key(key);
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(game_.State(), GameState::Idle);
}

TEST_F(BoardInputTest, AGameIsPlayedFromTheKeyboardAndTheCursorIsShownWhereItIs) {
  StartGame();
  EXPECT_EQ(view_.CursorCell(), NoCell);
  input_.Key(Down);  // shows it on the centre
  EXPECT_EQ(view_.CursorCell(), StartCell);
  input_.Key(Activate);  // the cat's cell: refused
  EXPECT_EQ(game_.PlayerStepCount(), 0);

  view_.ForgetCalls();
  for (int row = RowOf(StartCell); row < BoardSide - 1; ++row)
    input_.Key(Down);
  for (int column = ColumnOf(StartCell); column > 0; --column)
    input_.Key(Left);
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(view_.CursorCell(), 111);
  input_.Key(Activate);
  EXPECT_EQ(view_.Draws(),
            (std::vector<DrawCall>{
                {FenceImage, 111, false}, {EmptyCellImage, 61, true}, {CatImage, 50, true}}));
  // The cursor stays where it was, over the new fence.
  EXPECT_EQ(view_.CursorCell(), 111);
}

TEST_F(BoardInputTest, APressHidesTheCursorAndThenPlaysExactlyAsAPress) {
  StartGame();
  input_.Key(Up);
  input_.Key(Up);
  ASSERT_EQ(view_.CursorCell(), 50);

  view_.ForgetCalls();
  const PixelPoint center = CenterOf(111);
  input_.Press(center.x, center.y);
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(input_.Cursor().Cell(), 50);
  EXPECT_EQ(view_.Draws(),
            (std::vector<DrawCall>{
                {FenceImage, 111, false}, {EmptyCellImage, 61, true}, {CatImage, 50, true}}));

  // A new game takes the cursor back to the centre, hidden.
  input_.Key(Left);
  ASSERT_EQ(view_.CursorCell(), 50);
  StartGame();
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(input_.Cursor().Cell(), StartCell);
}

TEST_F(BoardInputTest, AfterTheGameTheCursorStillMovesButWallsNothing) {
  clock_.ScriptRolls({50, 51, 60, 62, 72, 73, 1, 2, 3});
  input_.StartNewGame();
  input_.Key(Right);
  input_.Key(Right);
  input_.Key(Activate);  // cell 62 holds a cross: refused
  input_.Key(Down);
  input_.Key(Activate);  // 73, a cross too
  input_.Key(Right);
  input_.Key(Activate);  // 74: the cat is boxed in from the start, so this wins
  ASSERT_EQ(game_.State(), GameState::Over);
  ASSERT_EQ(view_.Messages().size(), 1u);

  const Board board = game_.Cells();
  view_.ForgetCalls();
  input_.Key(Right);
  input_.Key(Activate);
  EXPECT_EQ(view_.CursorCell(), 75);
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(game_.Cells(), board);
}

}  // namespace
}  // namespace morlune
