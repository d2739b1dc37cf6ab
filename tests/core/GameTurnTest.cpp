/*
 * Checks PlayTurn, which walls one cell on a board, lets the cat answer and reports the outcome.
 * Each test hands it a board, the cat's cell, a wall cell and empty distance and route buffers,
 * then compares the report and the mutated inputs. Legal walls must change the board at that cell
 * alone and move the cat only through its cell variable. Refused cells must leave every input as
 * it was.
 */
#include "morlune/GameTurn.h"

#include <gtest/gtest.h>

#include <ostream>

#include "BoardSketch.h"
#include "morlune/BoardGeometry.h"

namespace morlune {

// Lives in namespace morlune so gtest finds it by argument-dependent lookup when two TurnReports
// differ; the outcome prints as its integer value.
void PrintTo(const TurnReport& turn, std::ostream* out) {
  *out << "{outcome " << static_cast<int>(turn.outcome) << ", wall " << turn.wall << ", cat "
       << turn.catFrom << " -> " << turn.catTo << ", player walls " << turn.playerWalls << "}";
}

namespace {

using testing::ParseBoard;
using testing::SketchedBoard;
using testing::WalledBoard;

// Every rim cell a cross: a ring far from the cat that leaves it no way out.
Board WalledRim() {
  Board board{};
  for (const CellIndex rim : EdgeScanOrder)
    board[rim] = PresetWall;
  return board;
}

TEST(GameTurn, ReportsTheWallTheCatsStepAndHowTheTurnEnded) {
  struct Case {
    const char* what;
    Board board;
    CellIndex cat;
    CellIndex wall;
    TurnReport expected;
  };
  // board[1] is the player's earlier wall, so walling 73 reports 2 player walls; the five crosses
  // from WalledBoard add none.
  const Board nearlyEnclosed = [] {
    Board board = WalledBoard({50, 51, 60, 62, 72});
    board[1] = PlayerWall;  // the player's earlier wall counts; the crosses do not
    return board;
  }();
  const Case cases[] = {
      {"the cat steps along its route",
       Board{},
       StartCell,
       111,
       {TurnOutcome::PlayedOn, 111, StartCell, 50, 1}},
      {"the last way out walled",
       nearlyEnclosed,
       StartCell,
       73,
       {TurnOutcome::Trapped, 73, StartCell, StartCell, 2}},
      {"a step onto the rim", Board{}, 17, 100, {TurnOutcome::Escaped, 100, 17, 6, 1}},
      {"walled in by a ring away from its neighbors",
       WalledRim(),
       StartCell,
       13,
       {TurnOutcome::Trapped, 13, StartCell, StartCell, 1}},
  };
  // Each case copies its board and cat, so the const case stays the base for the expected board.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = c.board;
    CellIndex cat = c.cat;
    DistanceMap distances{};
    CatRoute route;
    const TurnReport turn = PlayTurn(board, cat, c.wall, distances, route);
    EXPECT_EQ(turn, c.expected);
    EXPECT_EQ(cat, c.expected.catTo);
    // The only change allowed is the new PlayerWall; the cat's position lives in cat, not on the
    // board.
    Board expected = c.board;
    expected[c.wall] = PlayerWall;
    EXPECT_EQ(board, expected) << "the wall and nothing else changed";
    EXPECT_EQ(turn.CatStepped(), c.expected.catFrom != c.expected.catTo);
    EXPECT_EQ(turn.EndsGame(), c.expected.outcome == TurnOutcome::Trapped ||
                                   c.expected.outcome == TurnOutcome::Escaped);
  }
}

// The route left behind is the cat's plan from where it now stands, so the next turn (or a
// caller looking ahead) reads it without planning again.
TEST(GameTurn, LeavesTheCatsRouteFromItsNewCell) {
  Board board{};
  CellIndex cat = StartCell;
  DistanceMap distances{};
  CatRoute route;
  // The cat moves StartCell to 50; the route then runs 50, 38, 27, 15, 4, five steps, matching
  // distances[4] of 5.
  PlayTurn(board, cat, 111, distances, route);
  EXPECT_EQ(route, (CatRoute{50, 38, 27, 15, 4}));
  EXPECT_EQ(distances[StartCell], 0) << "distances are measured from where the cat stood";
  EXPECT_EQ(distances[4], 5);
}

TEST(GameTurn, RefusesCellsThatCannotBeWalledAndChangesNothing) {
  const SketchedBoard sketch = ParseBoard({
      "# X . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . C . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
  });
  // The sketch's C must sit on StartCell, or the cat case would wall an ordinary cell.
  ASSERT_EQ(sketch.cat, StartCell);
  const struct {
    const char* what;
    CellIndex cell;
  } cases[] = {{"the player's wall", 1}, {"a cross", 2},           {"the cat", StartCell},
               {"no cell", NoCell},      {"below the board", 122}, {"above it", -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = sketch.board;
    CellIndex cat = sketch.cat;
    DistanceMap distances{};
    // Seeded with 7s and route {5, 6}, so any planning would overwrite them and fail the checks
    // below.
    distances.fill(7);
    CatRoute route{5, 6};
    const TurnReport turn = PlayTurn(board, cat, c.cell, distances, route);
    EXPECT_EQ(turn.outcome, TurnOutcome::Refused);
    // A refused turn reports NoCell, not the cell that was pressed.
    EXPECT_EQ(turn.wall, NoCell);
    EXPECT_FALSE(turn.CatStepped());
    EXPECT_FALSE(turn.EndsGame());
    EXPECT_EQ(board, sketch.board);
    EXPECT_EQ(cat, sketch.cat);
    EXPECT_EQ(route, (CatRoute{5, 6})) << "no plan was made";
    EXPECT_EQ(distances[StartCell], 7);
  }
}

}  // namespace
}  // namespace morlune
