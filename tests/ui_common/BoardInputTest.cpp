// The board's input as every front end sends it: presses and keys reach the one game, and the
// cursor is shown on the view as its rules say.
#include "morlune/BoardInput.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardSketch.h"
#include "PixelModelView.h"
#include "ScriptedClock.h"
#include "morlune/BoardCode.h"
#include "morlune/MenuTexts.h"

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

TEST_F(BoardInputTest, UndoAndRedoKeepTheCursorWhereItIs) {
  StartGame();
  input_.Key(Down);  // shown on the centre
  input_.Key(Down);
  input_.Key(Activate);  // walls 72; the cat steps away
  ASSERT_EQ(game_.PlayerStepCount(), 1);
  const Board afterTurn = game_.Cells();

  input_.Undo();
  EXPECT_EQ(game_.PlayerStepCount(), 0);
  EXPECT_EQ(view_.CursorCell(), 72);
  EXPECT_EQ(input_.Cursor().Cell(), 72);
  input_.Redo();
  EXPECT_EQ(game_.Cells(), afterTurn);
  EXPECT_EQ(view_.CursorCell(), 72);

  // A hidden cursor stays hidden, on its cell.
  const PixelPoint center = CenterOf(111);
  input_.Press(center.x, center.y);
  input_.Undo();
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(input_.Cursor().Cell(), 72);

  // With nothing left to play again, or to take back, nothing is drawn.
  input_.Redo();
  view_.ForgetCalls();
  input_.Redo();
  EXPECT_TRUE(view_.Calls().empty());
  input_.Undo();
  input_.Undo();
  view_.ForgetCalls();
  input_.Undo();
  EXPECT_TRUE(view_.Calls().empty());
}

TEST_F(BoardInputTest, RestartPlaysTheSameBoardAgainWithTheCursorBackOnTheCentre) {
  input_.Restart();  // nothing to restart yet
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(game_.State(), GameState::Idle);

  StartGame();
  const Board dealt = game_.Cells();
  input_.Key(Left);  // shows the cursor
  input_.Key(Left);
  input_.Key(Activate);
  ASSERT_EQ(game_.PlayerStepCount(), 1);
  input_.Restart();
  EXPECT_EQ(game_.Cells(), dealt);
  EXPECT_EQ(game_.CatCell(), StartCell);
  EXPECT_FALSE(game_.CanUndo());
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(input_.Cursor().Cell(), StartCell);
}

TEST_F(BoardInputTest, ABoardCodePlaysItsBoardAndABadOneChangesNothing) {
  EXPECT_EQ(input_.BoardCode(), "");
  StartGame();
  const std::string code = input_.BoardCode();
  ASSERT_EQ(code.size(), static_cast<std::size_t>(BoardCodeLength));
  const Board dealt = game_.Cells();
  input_.Key(Up);  // shows the cursor
  input_.Key(Up);
  input_.Key(Activate);

  // Each fault, on a board in play that must stay as it is.
  const Board played = game_.Cells();
  std::string swapped = code;
  std::swap(swapped[0], swapped[1]);
  const struct {
    std::string code;
    BoardCodeFault fault;
  } bad[] = {
      {"", BoardCodeFault::WrongLength},
      {code + "2", BoardCodeFault::WrongLength},
      {"O" + code.substr(1), BoardCodeFault::UnknownCharacter},
      {swapped == code ? "2222222223" : swapped, BoardCodeFault::FailedCheck},
  };
  view_.ForgetCalls();
  for (const auto& c : bad) {
    EXPECT_EQ(input_.PlayBoardCode(c.code), c.fault) << c.code;
  }
  EXPECT_TRUE(view_.Calls().empty());
  EXPECT_EQ(game_.Cells(), played);
  EXPECT_EQ(view_.CursorCell(), 50);

  // Its own code, typed in lower case, plays the same board from its start.
  std::string lower = code;
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(input_.PlayBoardCode(lower), std::nullopt);
  EXPECT_EQ(game_.Cells(), dealt);
  EXPECT_EQ(game_.PlayerStepCount(), 0);
  EXPECT_EQ(view_.CursorCell(), NoCell);
  EXPECT_EQ(input_.BoardCode(), code);
}

// Undo and redo are offered only when there is a turn to take back or play again, restart
// and the fewest walls once there is a board, a hint while a game is in play; the rest always.
TEST_F(BoardInputTest, MenuItemsAreEnabledWhenTheyCanDoSomething) {
  const auto enabled = [this] {
    std::vector<MenuCommand> on;
    for (const Menu& menu : MenuBar)
      for (const MenuItem& item : menu.items)
        if (MenuItemEnabled(item.command, game_)) on.push_back(item.command);
    return on;
  };
  using enum MenuCommand;
  EXPECT_EQ(enabled(), (std::vector{StartGame, BoardCode, About, HowToPlay}));
  this->StartGame();  // the fixture's: a dealt game
  EXPECT_EQ(enabled(),
            (std::vector{StartGame, Restart, BoardCode, Hint, FewestWalls, About, HowToPlay}));
  input_.Key(Up);  // shows the cursor
  input_.Key(Up);
  input_.Key(Activate);
  EXPECT_EQ(enabled(), (std::vector{StartGame, Undo, Restart, BoardCode, Hint, FewestWalls, About,
                                    HowToPlay}));
  input_.Undo();
  EXPECT_EQ(enabled(), (std::vector{StartGame, Redo, Restart, BoardCode, Hint, FewestWalls, About,
                                    HowToPlay}));
  input_.Restart();
  EXPECT_EQ(enabled(),
            (std::vector{StartGame, Restart, BoardCode, Hint, FewestWalls, About, HowToPlay}));
  // Over: nothing left to hint at.
  while (game_.State() == GameState::Playing) {
    const PixelPoint far = CenterOf(testing::FarthestOpenCell(game_));
    input_.Press(far.x, far.y);
  }
  EXPECT_EQ(enabled(),
            (std::vector{StartGame, Undo, Restart, BoardCode, FewestWalls, About, HowToPlay}));
}

}  // namespace
}  // namespace morlune
