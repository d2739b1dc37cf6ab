// The board's keys in the real main window: which key messages move, show or wall with the
// cursor, which mean nothing, and how a press, a new game and the end of a game leave it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameWindowFixture.h"
#include "ModalBoxWatcher.h"
#include "WideText.h"
#include "morlune/GameTexts.h"

namespace morlune::testing {
namespace {

class BoardKeysTest : public GameWindowFixture {
 protected:
  // A key pressed while the main window has the keyboard, as the system delivers it.
  void Key(UINT key) { SendMessageW(Main(), WM_KEYDOWN, key, 1); }

  // The same with a modifier held as the thread sees it.
  void KeyWithModifier(UINT key, int modifier) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    Key(key);
    keys[modifier] = 0;
    SetKeyboardState(keys);
  }

  // Takes the shown cursor to a cell with the arrows, a row at a time, then a column.
  void MoveCursorTo(CellIndex cell) {
    for (int guard = 0; guard < 2 * BoardSide && Canvas().CursorCell() != cell; ++guard) {
      const CellIndex at = Canvas().CursorCell();
      if (RowOf(at) != RowOf(cell)) {
        Key(RowOf(at) < RowOf(cell) ? VK_DOWN : VK_UP);
      } else {
        Key(ColumnOf(at) < ColumnOf(cell) ? VK_RIGHT : VK_LEFT);
      }
    }
    ASSERT_EQ(Canvas().CursorCell(), cell);
  }

  int WallCount() const {
    return static_cast<int>(std::count_if(controller_.Cells().begin() + 1,
                                          controller_.Cells().end(),
                                          [](int code) { return code != OpenCell; }));
  }
};

TEST_F(BoardKeysTest, BeforeTheFirstGameKeysShowNothingAndChangeNothing) {
  for (const UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE}) {
    Key(key);
    EXPECT_EQ(Canvas().CursorCell(), NoCell) << key;
  }
  EXPECT_EQ(controller_.State(), GameState::Idle);
  EXPECT_EQ(Canvas().ColorAt(284, 220), BackgroundGray);
}

// One game's keys in order: the first only shows the cursor at the centre; the arrows move it a
// row or a column; Enter and Space wall its cell, or are refused on the cat and on a wall.
TEST_F(BoardKeysTest, EachKeyShowsMovesOrWallsWithTheCursor) {
  StartGameWithWalls(DistantWalls);
  ASSERT_EQ(controller_.CatCell(), StartCell);
  struct Step {
    UINT key;
    CellIndex cursor;
    int playerSteps;
  };
  const Step steps[] = {
      {VK_RETURN, 61, 0},  // hidden: only shown, on the cat
      {VK_RETURN, 61, 0},  // shown on the cat: refused
      {VK_LEFT, 60, 0},   {VK_RIGHT, 61, 0},  {VK_UP, 50, 0},    {VK_DOWN, 61, 0},
      {VK_RIGHT, 62, 0},  {VK_RETURN, 62, 1}, {VK_UP, 51, 1},    {VK_UP, 40, 1},
      {VK_SPACE, 40, 2},  {VK_SPACE, 40, 2},                      // walled already: refused
      {VK_UP, 29, 2},     {VK_LEFT, 28, 2},   {VK_SPACE, 28, 2},  // a preset wall: refused
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "key " << step.key << " to " << step.cursor);
    Key(step.key);
    EXPECT_EQ(Canvas().CursorCell(), step.cursor);
    EXPECT_EQ(controller_.PlayerStepCount(), step.playerSteps);
  }
  EXPECT_EQ(controller_.Cells()[62], PlayerWall);
  EXPECT_EQ(controller_.Cells()[40], PlayerWall);
  EXPECT_EQ(controller_.Cells()[28], PresetWall);
  EXPECT_EQ(WallCount(), PresetWallCount + 2);
  EXPECT_NE(controller_.CatCell(), StartCell) << "the cat steps after each walled cell";
}

// Ctrl or Shift with a board key, a key's release, its character and every other key mean
// nothing on the board.
TEST_F(BoardKeysTest, KeysWithAModifierAndOtherKeysDoNothing) {
  StartGameWithWalls(DistantWalls);
  Key(VK_RIGHT);
  MoveCursorTo(62);
  for (const int modifier : {VK_CONTROL, VK_SHIFT}) {
    for (const UINT key : {VK_LEFT, VK_UP, VK_RETURN, VK_SPACE}) {
      KeyWithModifier(key, modifier);
      EXPECT_EQ(Canvas().CursorCell(), 62) << modifier << " with " << key;
    }
  }
  for (const UINT key :
       {static_cast<UINT>('A'), static_cast<UINT>(VK_TAB), static_cast<UINT>(VK_HOME),
        static_cast<UINT>(VK_F2), static_cast<UINT>(VK_NUMPAD5), static_cast<UINT>(VK_BACK)}) {
    Key(key);
    EXPECT_EQ(Canvas().CursorCell(), 62) << key;
  }
  SendMessageW(Main(), WM_KEYUP, VK_RETURN, 0xC0000001);
  SendMessageW(Main(), WM_CHAR, L'\r', 1);
  SendMessageW(Main(), WM_CHAR, L' ', 1);
  EXPECT_EQ(Canvas().CursorCell(), 62);
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  EXPECT_EQ(controller_.Cells()[62], OpenCell);
}

TEST_F(BoardKeysTest, APressHidesTheCursorWhichKeepsItsCell) {
  StartGameWithWalls(DistantWalls);
  Key(VK_DOWN);
  MoveCursorTo(84);
  PressCell(111);
  EXPECT_EQ(Canvas().CursorCell(), NoCell);
  EXPECT_EQ(controller_.Cells()[111], PlayerWall);
  // The next arrow only shows it again, where it was.
  Key(VK_LEFT);
  EXPECT_EQ(Canvas().CursorCell(), 84);
  // A press the game refuses (the gray between discs) hides it just the same.
  PressAt(0, BoardHeight - 1);
  EXPECT_EQ(Canvas().CursorCell(), NoCell);
  EXPECT_EQ(controller_.PlayerStepCount(), 1);
}

TEST_F(BoardKeysTest, ANewGameFromTheMenuPutsTheCursorBackHiddenOnTheCentre) {
  StartGameWithWalls(DistantWalls);
  Key(VK_UP);
  MoveCursorTo(38);
  Key(VK_RETURN);
  ASSERT_EQ(controller_.PlayerStepCount(), 1);
  StartGameWithWalls(DistantWalls);
  EXPECT_EQ(Canvas().CursorCell(), NoCell);
  EXPECT_EQ(controller_.PlayerStepCount(), 0);
  Key(VK_UP);
  EXPECT_EQ(Canvas().CursorCell(), StartCell) << "shown where a new game puts it, not moved";
}

// Keys alone, from the first arrow to the end box: the box says how it ended, the keyboard is
// the window's again once it is closed, and the cursor stays shown and moving while Enter walls
// nothing more.
TEST_F(BoardKeysTest, AGameOfKeysAloneEndsInTheBoxAndLeavesTheCursorShown) {
  ModalBoxWatcher watcher(Main());
  StartGameWithWalls(DistantWalls);
  Key(VK_SPACE);
  // Cells of the top rows, far from where the cat starts: walling them never stops it.
  const std::vector<CellIndex> targets{1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 23, 25, 27};
  for (const CellIndex target : targets) {
    if (controller_.State() != GameState::Playing) break;
    if (controller_.Cells()[target] != OpenCell || controller_.CatCell() == target) continue;
    MoveCursorTo(target);
    const int steps = controller_.PlayerStepCount();
    Key(VK_RETURN);
    EXPECT_EQ(controller_.Cells()[target], PlayerWall) << target;
    EXPECT_EQ(controller_.PlayerStepCount(), steps + 1);
  }
  ASSERT_EQ(controller_.State(), GameState::Over);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen().front().caption, ToWide(GameOverCaption));
  EXPECT_EQ(GetForegroundWindow(), Main()) << "the keyboard must come back to the window";

  const CellIndex last = Canvas().CursorCell();
  ASSERT_NE(last, NoCell) << "the end of a game does not hide the cursor";
  // Down to an open cell: the targets lie in the top rows, so one is below.
  Key(VK_DOWN);
  EXPECT_EQ(Canvas().CursorCell(), last + BoardSide);
  for (int row = RowOf(last) + 1; row < BoardSide - 1; ++row) {
    const CellIndex at = Canvas().CursorCell();
    if (controller_.Cells()[at] == OpenCell && controller_.CatCell() != at) break;
    Key(VK_DOWN);
  }
  const CellIndex open = Canvas().CursorCell();
  ASSERT_EQ(controller_.Cells()[open], OpenCell);
  Key(VK_RETURN);
  Key(VK_SPACE);
  EXPECT_EQ(controller_.Cells()[open], OpenCell) << "a game that is over takes no more walls";
  EXPECT_EQ(Canvas().CursorCell(), open);
  EXPECT_EQ(watcher.Seen().size(), 1u);
}

}  // namespace
}  // namespace morlune::testing
