// The keyboard cursor's rules, as every front end follows them.
#include "morlune/BoardCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace morlune {
namespace {

using enum BoardKey;

struct Step {
  BoardKey key;
  CellIndex cell;    // where the cursor is afterwards
  bool shown;        // whether it is shown afterwards
  CellIndex walled;  // what the key asked to wall, NoCell for nothing
};

struct Case {
  const char* what;
  CellIndex start;  // the cell the cursor is first moved to, shown
  std::vector<Step> steps;
};

// Walks a fresh, shown cursor from the centre to `cell`, a column and a row at a time.
void MoveTo(BoardCursor& cursor, CellIndex cell) {
  cursor.Reset();
  cursor.Key(Left);  // only shows it
  while (ColumnOf(cursor.Cell()) > ColumnOf(cell))
    cursor.Key(Left);
  while (ColumnOf(cursor.Cell()) < ColumnOf(cell))
    cursor.Key(Right);
  while (RowOf(cursor.Cell()) > RowOf(cell))
    cursor.Key(Up);
  while (RowOf(cursor.Cell()) < RowOf(cell))
    cursor.Key(Down);
}

TEST(BoardCursor, MovesByRowAndColumnAndStopsAtTheEdges) {
  const Case cases[] = {
      {"each direction from the centre",
       61,
       {{Left, 60, true, NoCell},
        {Right, 61, true, NoCell},
        {Right, 62, true, NoCell},
        {Up, 51, true, NoCell},
        {Down, 62, true, NoCell},
        {Down, 73, true, NoCell}}},
      // Up and down keep the column number, whatever the rows' shift: up then down comes back.
      {"the same column through odd and even rows",
       56,
       {{Up, 45, true, NoCell}, {Up, 34, true, NoCell}, {Down, 45, true, NoCell}}},
      {"the top-left corner", 1, {{Left, 1, true, NoCell}, {Up, 1, true, NoCell}}},
      {"the top-right corner", 11, {{Right, 11, true, NoCell}, {Up, 11, true, NoCell}}},
      {"the bottom-left corner", 111, {{Left, 111, true, NoCell}, {Down, 111, true, NoCell}}},
      {"the bottom-right corner",
       121,
       {{Right, 121, true, NoCell}, {Down, 121, true, NoCell}, {Left, 120, true, NoCell}}},
      {"the right edge of an odd row", 22, {{Right, 22, true, NoCell}, {Down, 33, true, NoCell}}},
      {"Enter on a shown cursor walls its cell",
       61,
       {{Activate, 61, true, 61}, {Up, 50, true, NoCell}, {Activate, 50, true, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardCursor cursor;
    MoveTo(cursor, c.start);
    ASSERT_EQ(cursor.Cell(), c.start);
    for (const Step& step : c.steps) {
      EXPECT_EQ(cursor.Key(step.key), step.walled);
      EXPECT_EQ(cursor.Cell(), step.cell);
      EXPECT_EQ(cursor.Shown(), step.shown);
    }
  }
}

TEST(BoardCursor, StartsHiddenOnTheCentreAndAnyKeyFirstOnlyShowsIt) {
  for (const BoardKey key : {Left, Right, Up, Down, Activate}) {
    BoardCursor cursor;
    // Before the first game there is none, and keys do nothing.
    EXPECT_FALSE(cursor.Exists());
    EXPECT_EQ(cursor.Key(key), NoCell);
    EXPECT_FALSE(cursor.Shown());
    EXPECT_EQ(cursor.ShownCell(), NoCell);

    cursor.Reset();
    EXPECT_TRUE(cursor.Exists());
    EXPECT_FALSE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), StartCell);
    EXPECT_EQ(cursor.Key(key), NoCell);
    EXPECT_TRUE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), StartCell);
    EXPECT_EQ(cursor.ShownCell(), StartCell);
  }
}

TEST(BoardCursor, APressHidesItInPlaceAndANewGameTakesItBackToTheCentre) {
  BoardCursor cursor;
  MoveTo(cursor, 13);
  cursor.Hide();
  EXPECT_FALSE(cursor.Shown());
  EXPECT_EQ(cursor.Cell(), 13);
  EXPECT_EQ(cursor.ShownCell(), NoCell);
  // Hidden, Enter only shows it, where it was.
  EXPECT_EQ(cursor.Key(Activate), NoCell);
  EXPECT_EQ(cursor.ShownCell(), 13);

  cursor.Reset();
  EXPECT_FALSE(cursor.Shown());
  EXPECT_EQ(cursor.Cell(), StartCell);
}

}  // namespace
}  // namespace morlune
