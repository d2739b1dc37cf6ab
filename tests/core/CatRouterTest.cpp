/*
 * Checks PlanRoute, which fills a distance for each cell from the cat and a route to a rim target,
 * against worked boards and a breadth-first reference. The target is the nearest rim cell more
 * than one step away, and ties go to the first in EdgeScanOrder. If that cell is unreached, the
 * outcome is Enclosed and the route holds only it. If no rim cell qualifies, it is NoTarget with
 * an empty route. Otherwise it is RouteReady with a shortest walk that starts at the cat.
 */
#include "morlune/CatRouter.h"

#include <gtest/gtest.h>

#include <random>

#include "BoardSketch.h"
#include "ReferenceDistances.h"
#include "morlune/BoardGeometry.h"

namespace morlune {
namespace {

using testing::ParseBoard;
using testing::ReferenceDistances;
using testing::WalledBoard;

struct Plan {
  RouteOutcome outcome;
  DistanceMap distances;
  CatRoute route;
};

Plan PlanFor(const Board& board, CellIndex cat) {
  // Any cell the router leaves unwritten keeps -5, which matches none of the maps the tests
  // expect.
  Plan plan{};
  plan.route = {7, 7, 7};  // stale contents must not survive a run
  plan.distances.fill(-5);
  plan.outcome = PlanRoute(board, cat, plan.distances, plan.route);
  return plan;
}

TEST(CatRouter, OpenBoardAimsAtTheFirstNearestRimCellInScanOrder) {
  const Plan plan = PlanFor(Board{}, StartCell);
  EXPECT_EQ(plan.outcome, RouteOutcome::RouteReady);
  // From 61 the nearest top-row cells are five steps away, and 4 is the first of them in scan
  // order, so the route holds six cells, the cat's included.
  EXPECT_EQ(plan.route, (CatRoute{61, 50, 38, 27, 15, 4}));
  EXPECT_EQ(plan.distances[1], 8);
  EXPECT_EQ(plan.distances[2], 7);
  EXPECT_EQ(plan.distances[3], 6);
  EXPECT_EQ(plan.distances[4], 5);
}

// A rim cell one step away is never the target, but the cat may walk onto one on its way.
TEST(CatRouter, RimCellsNextToTheCatAreNotTargets) {
  const Plan plan = PlanFor(Board{}, 17);
  EXPECT_EQ(plan.outcome, RouteOutcome::RouteReady);
  EXPECT_EQ(plan.distances[6], 1);
  EXPECT_EQ(plan.distances[7], 1);
  // From 17, rim cells 6 and 7 are one step away and skipped. 5 is two steps away and comes before
  // 8 in scan order, so the walk crosses 6 to reach it.
  EXPECT_EQ(plan.route, (CatRoute{17, 6, 5}));
}

TEST(CatRouter, CatWithAllSixNeighborsWalledIsEnclosed) {
  const Plan plan = PlanFor(WalledBoard({50, 51, 60, 62, 72, 73}), StartCell);
  EXPECT_EQ(plan.outcome, RouteOutcome::Enclosed);
  // Every rim cell is unreached, so all tie and the first in scan order, 1, becomes the target.
  EXPECT_EQ(plan.route, (CatRoute{1}));
  DistanceMap expected;
  expected.fill(Unreached);
  expected[StartCell] = 0;
  for (CellIndex wall : {50, 51, 60, 62, 72, 73})
    expected[wall] = WallSeen;
  for (CellIndex cell = 1; cell <= CellCount; ++cell) {
    EXPECT_EQ(plan.distances[cell], expected[cell]) << "cell " << cell;
  }
}

// The cat's only reachable rim cells are its own neighbors: that counts as caught.
TEST(CatRouter, CatWhoseReachableRimCellsAreAllNeighborsIsEnclosed) {
  struct Case {
    const char* name;
    Board board;
    CellIndex cat;
  };
  const Case cases[] = {
      {"cat on 17 with only 6 and 7 reachable", WalledBoard({5, 8, 16, 18, 28, 29}), 17},
      {"cat on 13 beside the open rim cell 2", WalledBoard({1, 3, 12, 14, 24, 25}), 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan plan = PlanFor(c.board, c.cat);
    EXPECT_EQ(plan.outcome, RouteOutcome::Enclosed);
    EXPECT_EQ(plan.route.size(), 1u);
    // The target is an unreached rim cell, never one of the rim cells one step from the cat.
    EXPECT_EQ(plan.distances[plan.route[0]], Unreached) << "target " << plan.route[0];
  }
  const Plan on17 = PlanFor(WalledBoard({5, 8, 16, 18, 28, 29}), 17);
  // 5 touches the cat's region and reads as a seen wall, which is no candidate, so the target
  // falls to 1, the first unreached rim cell in scan order.
  EXPECT_EQ(on17.distances[5], WallSeen);
  EXPECT_EQ(on17.distances[1], Unreached);
  EXPECT_EQ(on17.route, (CatRoute{1}));
}

TEST(CatRouter, CatCutOffInARegionOfSeveralCellsIsEnclosed) {
  const auto sketch = ParseBoard({
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . X X X . . . .",
      ". . . . X . . X . . .",
      " . . . X . C . X . . .",
      ". . . . X . . X . . .",
      " . . . . X X X . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
  });
  const Plan plan = PlanFor(sketch.board, sketch.cat);
  EXPECT_EQ(plan.outcome, RouteOutcome::Enclosed);
  EXPECT_EQ(plan.route, (CatRoute{1}));
  EXPECT_EQ(plan.distances, ReferenceDistances(sketch.board, sketch.cat));
}

// Walls bordering the cat's region read -1; walls beyond it, and open cells it cannot reach,
// keep 99.
TEST(CatRouter, OnlyWallsTouchingTheCatsRegionAreMarkedSeen) {
  const auto sketch = ParseBoard({
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . # # # . . . .",
      ". . . . # . . # . . .",
      " . . . # . C . # . X .",
      ". . . . # . . # . . .",
      " . . . . # # # . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . #",
  });
  const Plan plan = PlanFor(sketch.board, sketch.cat);
  EXPECT_EQ(plan.distances[CellOf(3, 4)], WallSeen);
  EXPECT_EQ(plan.distances[CellOf(5, 3)], WallSeen);
  EXPECT_EQ(plan.distances[CellOf(5, 9)], Unreached);
  EXPECT_EQ(plan.distances[121], Unreached);
  EXPECT_EQ(plan.distances[CellOf(0, 0)], Unreached);
}

// On random boards the depth-first relaxation must agree with a breadth-first search, and
// the route must be a shortest walk of neighbors to the rule's target.
TEST(CatRouter, AgreesWithBreadthFirstSearchOnRandomBoards) {
  std::mt19937 random(20261211);
  for (int round = 0; round < 3000; ++round) {
    Board board{};
    // Up to 59 random walls, repeats allowed. The cat's cell is then cleared so the cat stands on
    // an open cell.
    const int wallCount = static_cast<int>(random() % 60);
    for (int i = 0; i < wallCount; ++i)
      board[1 + random() % CellCount] = PlayerWall;
    const CellIndex cat = 1 + static_cast<CellIndex>(random() % CellCount);
    board[cat] = OpenCell;

    const Plan plan = PlanFor(board, cat);
    const DistanceMap expected = ReferenceDistances(board, cat);
    ASSERT_EQ(plan.distances, expected) << "round " << round;

    CellIndex target = NoCell;
    // Repeats the router's rule on the reference map. Strict less-than keeps the first rim cell in
    // scan order among equals, and cells at distance 0 or 1, or marked as seen walls, never
    // qualify.
    for (const CellIndex rim : EdgeScanOrder) {
      if (expected[rim] > 1 && (target == NoCell || expected[rim] < expected[target])) target = rim;
    }
    if (target == NoCell) {
      ASSERT_EQ(plan.outcome, RouteOutcome::NoTarget) << "round " << round;
      ASSERT_TRUE(plan.route.empty());
    } else if (expected[target] == 99) {
      ASSERT_EQ(plan.outcome, RouteOutcome::Enclosed) << "round " << round;
      ASSERT_EQ(plan.route, (CatRoute{target}));
    } else {
      ASSERT_EQ(plan.outcome, RouteOutcome::RouteReady) << "round " << round;
      ASSERT_EQ(plan.route.size(), static_cast<std::size_t>(expected[target] + 1));
      ASSERT_EQ(plan.route.front(), cat);
      ASSERT_EQ(plan.route.back(), target);
      // Each step must be a neighbor of the one before and lie exactly one step further from the
      // cat, which makes the route a shortest walk.
      for (std::size_t step = 1; step < plan.route.size(); ++step) {
        const NeighborSlots slots = NeighborsOf(plan.route[step - 1]);
        ASSERT_NE(std::find(slots.begin(), slots.end(), plan.route[step]), slots.end());
        ASSERT_EQ(expected[plan.route[step]], static_cast<int>(step));
      }
    }
  }
}

}  // namespace
}  // namespace morlune
