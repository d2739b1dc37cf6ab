/*
 * Checks the board's numbering and pixel layout against worked values and against each other.
 * Cells 1 to 121 run row by row, eleven to a row. Squares step 48 pixels across and 40 down, and
 * odd rows are shifted 24 pixels right. Neighbors, the rim scan and pixel lookup are each checked
 * by a second route: adjacency must be mutual, and pixel lookup must invert CellOrigin.
 */
#include "morlune/BoardGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace morlune {
namespace {

struct CellPlace {
  CellIndex cell;
  int row;
  int column;
  PixelPoint origin;
};

TEST(BoardGeometry, RowsColumnsAndOriginsFollowTheNumbering) {
  // Worked example: cell 61 sits in row 5, column 5, since 60 = 5·11 + 5. Its origin is 5·48 + 24
  // = 264 across, for the odd row's half step, and 5·40 = 200 down.
  const CellPlace places[] = {
      {1, 0, 0, {0, 0}},         {11, 0, 10, {480, 0}},  {12, 1, 0, {24, 40}},
      {22, 1, 10, {504, 40}},    {61, 5, 5, {264, 200}}, {111, 10, 0, {0, 400}},
      {121, 10, 10, {480, 400}},
  };
  for (const CellPlace& place : places) {
    SCOPED_TRACE(place.cell);
    EXPECT_EQ(RowOf(place.cell), place.row);
    EXPECT_EQ(ColumnOf(place.cell), place.column);
    EXPECT_EQ(CellOf(place.row, place.column), place.cell);
    EXPECT_EQ(CellOrigin(place.cell), place.origin);
  }
  // The widest origin is an odd row's last column, 480 + 24 = 504, and a 40-pixel square brings
  // the width to 544. The last row starts at 400, so the height is 440.
  static_assert(BoardWidth == 544 && BoardHeight == 440);
}

TEST(BoardGeometry, NeighborSlotsComeInDirectionOrderWithHolesOffTheBoard) {
  struct Case {
    CellIndex cell;
    NeighborSlots expected;
  };
  // Slots run up-left, up-right, left, right, down-left, down-right, and 0 fills each slot that
  // leaves the board. On an odd row such as 12, the upper pair is the same column and the next (1,
  // 2). On an even row such as 23, it is the column before and the same one (0, 12).
  const Case cases[] = {
      {1, {0, 0, 0, 2, 0, 12}},        {11, {0, 0, 10, 0, 21, 22}},
      {12, {1, 2, 0, 13, 23, 24}},     {22, {11, 0, 21, 0, 33, 0}},
      {23, {0, 12, 0, 24, 0, 34}},     {33, {21, 22, 32, 0, 43, 44}},
      {61, {50, 51, 60, 62, 72, 73}},  {111, {0, 100, 0, 112, 0, 0}},
      {121, {109, 110, 120, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(NeighborsOf(c.cell), c.expected);
  }
}

// Adjacency must be mutual, and a hole in the slots must mean exactly "on the rim".
TEST(BoardGeometry, EveryNeighborRelationIsMutualAndOnlyRimCellsHaveHoles) {
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    SCOPED_TRACE(cell);
    const NeighborSlots slots = NeighborsOf(cell);
    const bool hasHole = std::count(slots.begin(), slots.end(), NoCell) > 0;
    EXPECT_EQ(hasHole, IsRimCell(cell));
    for (const CellIndex neighbor : slots) {
      if (neighbor == NoCell) continue;
      ASSERT_TRUE(IsOnBoard(neighbor));
      const NeighborSlots back = NeighborsOf(neighbor);
      EXPECT_NE(std::find(back.begin(), back.end(), cell), back.end()) << "from " << neighbor;
    }
  }
}

TEST(BoardGeometry, EdgeScanOrderListsEachRimCellOnceTopLeftRightBottom) {
  const std::set<CellIndex> distinct(EdgeScanOrder.begin(), EdgeScanOrder.end());
  EXPECT_EQ(distinct.size(), 40u);
  EXPECT_TRUE(std::all_of(EdgeScanOrder.begin(), EdgeScanOrder.end(), IsRimCell));
  // The top row comes first, then the left column from row 1 to row 9, then the right column
  // likewise, then the bottom row: 11 + 9 + 9 + 11 = 40.
  const std::array<CellIndex, 40> expected = {
      1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  11,  12,  23,  34,  45,  56,  67,  78,  89,  100,
      22, 33, 44, 55, 66, 77, 88, 99, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121};
  EXPECT_EQ(EdgeScanOrder, expected);
}

TEST(BoardGeometry, CellAtMapsDiscPixelsToTheirCellAndGapsToMeaninglessNumbers) {
  struct Case {
    int x;
    int y;
    CellIndex expected;
  };
  // Pixels off a disc still give a number. (530, 10), past row 0's last disc, reads 12. (10, 50),
  // in the margin before row 1, reads 11. The board's last pixel reads 122. Only pixels off the
  // board give NoCell.
  const Case cases[] = {
      {20, 20, 1},      {44, 60, 12},    {284, 220, 61},   {500, 420, 121},
      {530, 10, 12},    {10, 50, 11},    {543, 439, 122},  {-1, 0, NoCell},
      {544, 0, NoCell}, {0, -1, NoCell}, {0, 440, NoCell},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellAt(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

// Every pixel of every disc's square maps back to that disc.
TEST(BoardGeometry, CellAtInvertsCellOriginOverWholeSquares) {
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    const PixelPoint origin = CellOrigin(cell);
    for (int dy = 0; dy < CellImageSize; ++dy) {
      for (int dx = 0; dx < CellImageSize; ++dx) {
        ASSERT_EQ(CellAt(origin.x + dx, origin.y + dy), cell) << "cell " << cell;
      }
    }
  }
}

// Over the whole board and a pixel beyond it: a pixel is in exactly the square that holds it,
// found by asking every cell, and in none in the gaps and off the board.
TEST(BoardGeometry, CellSquareAtFindsTheSquareThatHoldsThePixel) {
  // The ranges run one pixel past every side so the off-board answer is covered too.
  for (int y = -1; y <= BoardHeight; ++y) {
    for (int x = -1; x <= BoardWidth; ++x) {
      CellIndex holder = NoCell;
      for (CellIndex cell = 1; cell <= CellCount; ++cell)
        if (CellSquare(cell).Contains({x, y})) holder = cell;
      ASSERT_EQ(CellSquareAt(x, y), holder) << x << "," << y;
    }
  }
  // 61's centre is its origin (264, 200) plus half of the 40-pixel square.
  EXPECT_EQ(CellCentre(StartCell), (PixelPoint{284, 220}));
  EXPECT_EQ(CellSquare(12), (PixelRect{24, 40, 40, 40}));
}

}  // namespace
}  // namespace morlune
