// The exact answer to "can the cat still be trapped from here, in how few walls, and where do
// I wall?". The cat is fully determined, so every position is either won by some sequence of
// walls or lost whatever the player does; the solver searches the game's own turns for it,
// within a time budget, and says how far it got.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

#include "morlune/CoreTypes.h"

namespace morlune {

enum class Winnability {
  Winnable,   // a winning line was found
  Lost,       // proven: the cat escapes whatever the player does
  Undecided,  // the budget ran out first
};

// Stands for "no winning line known" in the fewest walls' upper bound.
inline constexpr int NoWinKnown = 1000;

struct BoardAnalysis {
  Winnability winnability = Winnability::Undecided;
  // The fewest walls that trap the cat from here lie between these two: the lower one is
  // proven, the upper one is the length of a winning line actually found (NoWinKnown when
  // none was). They are equal when the fewest walls are proven; neither means anything for a
  // lost position.
  int fewestWallsAtLeast = 1;
  int fewestWallsAtMost = NoWinKnown;
  // An open cell, not the cat's, whose wall keeps a win within fewestWallsAtMost walls: the
  // first wall of the line found. NoCell when no win is known.
  CellIndex hint = NoCell;
  // How many positions the search looked at, for the figures.
  std::size_t positionsSearched = 0;

  bool FewestWallsProven() const { return fewestWallsAtLeast == fewestWallsAtMost; }
};

// What the caller needs: a hint and whether the cat can be trapped at all, or also the
// fewest walls proven.
enum class SolverGoal { AnyWin, FewestWalls };

struct SolverLimits {
  SolverGoal goal = SolverGoal::FewestWalls;
  std::chrono::milliseconds budget{1000};
  // The memo's size in entries of 24 bytes; it is allocated per call and freed on return.
  std::size_t memoEntries = std::size_t{1} << 18;
  // Stops the search after this many positions as well, when not 0: a budget that does not
  // depend on the machine.
  std::size_t positionBudget = 0;
  // While a first win is looked for, a depth that takes more positions than this is left
  // unfinished for the next; a small cap finds a hint sooner, on a line perhaps longer.
  std::size_t positionsPerFirstDepth = 20;
  // Another thread sets this to stop the search early, as if its budget had run out; the
  // answer is then what was found so far. Not owned; may be null.
  const std::atomic<bool>* stopRequested = nullptr;
};

// The position is the board's codes and the cat's cell, with the player to wall. A cat that
// already stands on the rim has escaped: that position is lost.
BoardAnalysis AnalyseBoard(const Board& board, CellIndex catCell, const SolverLimits& limits);

}  // namespace morlune
