#include "morlune/BoardSolver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

#include "BoardSketch.h"
#include "morlune/BoardGeometry.h"
#include "morlune/CatRouter.h"
#include "morlune/GameTurn.h"

namespace morlune {
namespace {

constexpr int NeverTrapped = std::numeric_limits<int>::max();

// The plain answer the solver must match: every open cell tried at every turn, with nothing
// cut, remembered by the walls and the cat's cell alone. It asks "a win within d walls?" for
// d = 1, 2, ... and stops at the first yes; no, for good, once no line is left unfinished.
class ExhaustiveSearch {
 public:
  int FewestWalls(const Board& board, CellIndex cat) {
    for (int walls = 1;; ++walls) {
      const Answer answer = WinWithin(board, cat, walls);
      if (answer == Answer::Win) return walls;
      if (answer == Answer::NeverWon) return NeverTrapped;
    }
  }

 private:
  enum class Answer { Win, NotWithin, NeverWon };
  struct Known {
    int notWithin = 0;  // no win within this many walls
    bool neverWon = false;
  };

  Answer WinWithin(const Board& board, CellIndex cat, int walls) {
    Known& known = memo_[KeyOf(board, cat)];
    if (known.neverWon) return Answer::NeverWon;
    if (known.notWithin >= walls) return Answer::NotWithin;
    bool neverWon = true;
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (cell == cat || board[cell] != OpenCell) continue;
      Board next = board;
      CellIndex nextCat = cat;
      const TurnOutcome outcome = PlayTurn(next, nextCat, cell, distances_, route_).outcome;
      if (outcome == TurnOutcome::Trapped) return Answer::Win;
      if (outcome != TurnOutcome::PlayedOn) continue;
      if (walls == 1) {
        neverWon = false;
        continue;
      }
      const Answer after = WinWithin(next, nextCat, walls - 1);
      if (after == Answer::Win) return Answer::Win;
      if (after == Answer::NotWithin) neverWon = false;
    }
    // The reference may have moved while the children were searched.
    Known& settled = memo_[KeyOf(board, cat)];
    settled.notWithin = walls;
    settled.neverWon = neverWon;
    return neverWon ? Answer::NeverWon : Answer::NotWithin;
  }

 private:
  struct Key {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    CellIndex cat = NoCell;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::uint64_t>()(key.low * 31 + key.high * 0x9E3779B97F4A7C15ULL +
                                        static_cast<std::uint64_t>(key.cat));
    }
  };
  static Key KeyOf(const Board& board, CellIndex cat) {
    Key key{0, 0, cat};
    for (CellIndex cell = 1; cell <= CellCount; ++cell) {
      if (board[cell] == OpenCell) continue;
      if (cell <= 64) {
        key.low |= std::uint64_t{1} << (cell - 1);
      } else {
        key.high |= std::uint64_t{1} << (cell - 65);
      }
    }
    return key;
  }

  std::unordered_map<Key, Known, KeyHash> memo_;
  DistanceMap distances_{};
  CatRoute route_;
};

struct Position {
  Board board{};
  CellIndex cat = NoCell;
};

Position Sketch(const std::vector<std::string_view>& rows) {
  const testing::SketchedBoard sketch = testing::ParseBoard(rows);
  return {sketch.board, sketch.cat};
}

bool IsOpenCell(const Position& position, CellIndex cell) {
  return IsOnBoard(cell) && cell != position.cat && position.board[cell] == OpenCell;
}

// Endgames the exhaustive search finishes quickly, with the cat near the rim and the rest of
// the board walled, and now and then an open cell or two the cat cannot reach, where a wall
// changes nothing. Most regions of `smallest` to `largest` cells grow at random from the cat;
// every third is the two rows along the rim, a few walled, which the cat often escapes.
std::vector<Position> Endgames(int count, int smallest, int largest, unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&random](int below) { return static_cast<int>(random() % below); };
  std::vector<Position> endgames;
  while (static_cast<int>(endgames.size()) < count) {
    Position position;
    position.board.fill(PresetWall);
    auto open = [&position](int row, int column) {
      const CellIndex cell = CellOf(row, column);
      position.board[cell] = OpenCell;
      return cell;
    };
    std::vector<CellIndex> region;
    if (endgames.size() % 3 == 2) {
      // The two rows along the top or the bottom, a few cells walled.
      const bool top = pick(2) == 0;
      for (int column = 0; column < BoardSide; ++column) {
        open(top ? 0 : BoardSide - 1, column);
        open(top ? 1 : BoardSide - 2, column);
      }
      position.cat = CellOf(top ? 1 : BoardSide - 2, 1 + pick(BoardSide - 2));
      for (int walled = 2 + pick(6); walled > 0; --walled) {
        const CellIndex cell = CellOf(top ? pick(2) : BoardSide - 1 - pick(2), pick(BoardSide));
        if (cell != position.cat) position.board[cell] = PresetWall;
      }
    } else {
      int row = 1 + pick(BoardSide - 2);
      int column = 1 + pick(BoardSide - 2);
      // Two steps from the rim at most, on one side or the other.
      if (pick(2) == 0) {
        row = pick(2) == 0 ? 1 + pick(2) : BoardSide - 2 - pick(2);
      } else {
        column = pick(2) == 0 ? 1 + pick(2) : BoardSide - 2 - pick(2);
      }
      position.cat = open(row, column);
      region.push_back(position.cat);
      const int size = smallest + pick(largest - smallest + 1);
      while (static_cast<int>(region.size()) < size) {
        const CellIndex from = region[pick(static_cast<int>(region.size()))];
        const CellIndex cell = NeighborsOf(from)[pick(DirectionCount)];
        if (cell == NoCell || position.board[cell] == OpenCell) continue;
        position.board[cell] = OpenCell;
        region.push_back(cell);
      }
    }
    for (int outside = pick(3); outside > 0; --outside) {
      const CellIndex cell = 1 + pick(CellCount);
      bool touchesRegion = position.board[cell] == OpenCell;
      for (const CellIndex neighbor : NeighborsOf(cell))
        touchesRegion =
            touchesRegion || (neighbor != NoCell && position.board[neighbor] == OpenCell);
      if (!touchesRegion) position.board[cell] = OpenCell;
    }
    endgames.push_back(position);
  }
  return endgames;
}

SolverLimits Unhurried() {
  return {.budget = std::chrono::minutes(10), .memoEntries = std::size_t{1} << 16};
}

TEST(BoardSolverTest, AgreesWithTheExhaustiveSearchOnSmallEndgames) {
  int lost = 0;
  int longWins = 0;
  for (const Position& endgame : Endgames(300, 6, 20, 29)) {
    ExhaustiveSearch exhaustive;
    const int fewest = exhaustive.FewestWalls(endgame.board, endgame.cat);
    const BoardAnalysis analysis = AnalyseBoard(endgame.board, endgame.cat, Unhurried());
    SCOPED_TRACE(::testing::Message() << "cat " << endgame.cat << ", fewest " << fewest);
    if (fewest == NeverTrapped) {
      ++lost;
      EXPECT_EQ(analysis.winnability, Winnability::Lost);
      EXPECT_EQ(analysis.hint, NoCell);
      continue;
    }
    longWins += fewest >= 3 ? 1 : 0;
    ASSERT_EQ(analysis.winnability, Winnability::Winnable);
    EXPECT_EQ(analysis.fewestWallsAtLeast, fewest);
    EXPECT_EQ(analysis.fewestWallsAtMost, fewest);
    ASSERT_TRUE(IsOpenCell(endgame, analysis.hint));
    // The hint lies on a line of the fewest walls.
    Board next = endgame.board;
    CellIndex cat = endgame.cat;
    DistanceMap distances{};
    CatRoute route;
    const TurnOutcome outcome = PlayTurn(next, cat, analysis.hint, distances, route).outcome;
    if (fewest == 1) {
      EXPECT_EQ(outcome, TurnOutcome::Trapped);
    } else {
      ASSERT_EQ(outcome, TurnOutcome::PlayedOn);
      EXPECT_EQ(exhaustive.FewestWalls(next, cat), fewest - 1);
    }
  }
  // The endgames hold both kinds of position, and wins that take some finding.
  EXPECT_GE(lost, 5);
  EXPECT_GE(longWins, 30);
}

// Plays the hints from the position to the end of the game; the walls it took, or
// NeverTrapped if the cat escaped or a hint was missing.
int WallsFollowingHints(Position position, const SolverLimits& limits, int announced) {
  DistanceMap distances{};
  CatRoute route;
  for (int walls = 1;; ++walls) {
    const BoardAnalysis analysis = AnalyseBoard(position.board, position.cat, limits);
    // Each step along a line of the fewest walls leaves one wall fewer to go.
    EXPECT_EQ(analysis.fewestWallsAtMost, announced - walls + 1);
    if (!IsOpenCell(position, analysis.hint)) return NeverTrapped;
    const TurnOutcome outcome =
        PlayTurn(position.board, position.cat, analysis.hint, distances, route).outcome;
    if (outcome == TurnOutcome::Trapped) return walls;
    if (outcome != TurnOutcome::PlayedOn) return NeverTrapped;
  }
}

TEST(BoardSolverTest, FollowingTheHintsTrapsTheCatWithinTheFewestWalls) {
  // Larger regions than the exhaustive search would finish, and a dealt board's opening.
  std::vector<Position> positions = Endgames(40, 20, 40, 61);
  positions.push_back(Sketch({
      ". . . . . . . . . . .",
      " . . . X . . . . . . .",
      ". . . . . . . . . X .",
      " . . . . . . . . . . .",
      ". . X . . . . X . . .",
      " . . . . . C . . . . .",
      ". . . . . . . . X . .",
      " . . X . . . . . . . .",
      ". . . . . X . . . . .",
      " . . . . . . . . . X .",
      ". . . . . . . . . . .",
  }));
  int played = 0;
  for (const Position& position : positions) {
    const BoardAnalysis analysis = AnalyseBoard(position.board, position.cat, Unhurried());
    ASSERT_NE(analysis.winnability, Winnability::Undecided);
    if (analysis.winnability == Winnability::Lost) continue;
    ++played;
    SCOPED_TRACE(::testing::Message() << "cat " << position.cat);
    ASSERT_TRUE(analysis.FewestWallsProven());
    EXPECT_EQ(WallsFollowingHints(position, Unhurried(), analysis.fewestWallsAtMost),
              analysis.fewestWallsAtMost);
  }
  EXPECT_GE(played, 15);
}

TEST(BoardSolverTest, AnAnswerOutOfTimeBracketsTheTruth) {
  int hintsUnproven = 0;
  for (const Position& endgame : Endgames(150, 14, 20, 5)) {
    ExhaustiveSearch exhaustive;
    const int fewest = exhaustive.FewestWalls(endgame.board, endgame.cat);
    // Stopped by the position budget, and by a first win found past a depth left unfinished.
    for (const SolverLimits& rushed : {
             SolverLimits{.memoEntries = 1024, .positionBudget = 20, .positionsPerFirstDepth = 3},
             SolverLimits{.memoEntries = 1024, .positionBudget = 80, .positionsPerFirstDepth = 3},
             SolverLimits{.memoEntries = 1024, .positionBudget = 300, .positionsPerFirstDepth = 10},
             SolverLimits{.memoEntries = 1024, .positionBudget = 15, .positionsPerFirstDepth = 5},
             SolverLimits{
                 .goal = SolverGoal::AnyWin, .memoEntries = 1024, .positionsPerFirstDepth = 3},
             SolverLimits{
                 .goal = SolverGoal::AnyWin, .memoEntries = 1024, .positionsPerFirstDepth = 10},
             SolverLimits{
                 .goal = SolverGoal::AnyWin, .memoEntries = 1024, .positionsPerFirstDepth = 5},
         }) {
      const BoardAnalysis analysis = AnalyseBoard(endgame.board, endgame.cat, rushed);
      SCOPED_TRACE(::testing::Message() << "cat " << endgame.cat << ", fewest " << fewest
                                        << ", budget " << rushed.positionBudget);
      if (rushed.positionBudget > 0) {
        EXPECT_LE(analysis.positionsSearched, rushed.positionBudget);
      }
      if (analysis.winnability == Winnability::Lost) {
        EXPECT_EQ(fewest, NeverTrapped);
      }
      if (fewest == NeverTrapped) {
        EXPECT_NE(analysis.winnability, Winnability::Winnable);
        EXPECT_EQ(analysis.hint, NoCell);
        continue;
      }
      EXPECT_LE(analysis.fewestWallsAtLeast, fewest);
      EXPECT_GE(analysis.fewestWallsAtMost, fewest);
      if (analysis.hint == NoCell) {
        EXPECT_EQ(analysis.winnability, Winnability::Undecided);
        EXPECT_EQ(analysis.fewestWallsAtMost, NoWinKnown);
        continue;
      }
      EXPECT_EQ(analysis.winnability, Winnability::Winnable);
      hintsUnproven += analysis.FewestWallsProven() ? 0 : 1;
      // A hint keeps a win within the walls announced.
      Board next = endgame.board;
      CellIndex cat = endgame.cat;
      DistanceMap distances{};
      CatRoute route;
      const TurnOutcome outcome = PlayTurn(next, cat, analysis.hint, distances, route).outcome;
      if (outcome != TurnOutcome::Trapped) {
        ASSERT_EQ(outcome, TurnOutcome::PlayedOn);
        EXPECT_LE(exhaustive.FewestWalls(next, cat), analysis.fewestWallsAtMost - 1);
      }
    }
  }
  // Some answers stopped between finding a win and proving it the shortest.
  EXPECT_GE(hintsUnproven, 10);
}

TEST(BoardSolverTest, AStopRequestEndsTheSearchAtOnce) {
  Board open{};
  std::atomic<bool> stop{true};
  SolverLimits limits = Unhurried();
  limits.stopRequested = &stop;
  const BoardAnalysis stoppedAtOnce = AnalyseBoard(open, StartCell, limits);
  EXPECT_EQ(stoppedAtOnce.winnability, Winnability::Undecided);
  EXPECT_EQ(stoppedAtOnce.hint, NoCell);
  EXPECT_LE(stoppedAtOnce.positionsSearched, 1u);
}

// The browser's build has no threads: there the page stops a search by ending its worker.
#ifndef __EMSCRIPTEN__
TEST(BoardSolverTest, AStopRequestFromAnotherThreadEndsALongSearch) {
  // Its fewest walls take about half a second to prove, against the 50 ms after which the
  // stop request comes.
  const testing::SketchedBoard dealt = testing::SlowToProveBoard();
  std::atomic<bool> stop{false};
  SolverLimits limits = Unhurried();
  limits.stopRequested = &stop;
  std::jthread stopper([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
  });
  const BoardAnalysis stoppedLater = AnalyseBoard(dealt.board, dealt.cat, limits);
  EXPECT_TRUE(stop);
  EXPECT_FALSE(stoppedLater.FewestWallsProven());
  EXPECT_GT(stoppedLater.positionsSearched, 1u);
}
#endif

TEST(BoardSolverTest, PositionsAtTheEdgesOfTheGame) {
  // The cat on the rim has escaped already.
  const Position escaped = Sketch({
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " C . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
  });
  const BoardAnalysis onRim = AnalyseBoard(escaped.board, escaped.cat, Unhurried());
  EXPECT_EQ(onRim.winnability, Winnability::Lost);
  EXPECT_EQ(onRim.hint, NoCell);

  // A cat whose region holds no rim cell is trapped by whichever wall comes next, even one
  // where it cannot go.
  const Position boxedIn = Sketch({
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . X X X . . . .",
      " . . . X . . X . . . .",
      ". . . X . C . X . . .",
      " . . . X . . X . . . .",
      ". . . . X X X . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
      " . . . . . . . . . . .",
      ". . . . . . . . . . .",
  });
  const BoardAnalysis boxed = AnalyseBoard(boxedIn.board, boxedIn.cat, Unhurried());
  EXPECT_EQ(boxed.winnability, Winnability::Winnable);
  EXPECT_EQ(boxed.fewestWallsAtLeast, 1);
  EXPECT_EQ(boxed.fewestWallsAtMost, 1);
  EXPECT_TRUE(IsOpenCell(boxedIn, boxed.hint));
}

}  // namespace
}  // namespace morlune
