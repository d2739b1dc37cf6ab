// The solver the page runs in a web worker, a program apart from the page's own: the core's
// search alone, asked one position at a time by the worker's script (site/solver-worker.js),
// which writes the position's cells into the board this program gives it, then asks.
#include <emscripten/emscripten.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "morlune/BoardSolver.h"
#include "morlune/CoreTypes.h"

namespace {

morlune::Board board{};
// The answer as the page's program takes it back (morlune_answer): whether the cat can be
// trapped, the bounds on the fewest walls, and the hint's cell.
std::array<std::int32_t, 4> answer{};

}  // namespace

extern "C" {

// The board to write the position's codes into, slot 0 (no cell) included.
EMSCRIPTEN_KEEPALIVE morlune::CellCode* morlune_solver_board() {
  return board.data();
}

// Searches the board with the cat on `cat` for `goal` (SolverGoal's number) within `budget`
// milliseconds; returns the answer's four numbers.
EMSCRIPTEN_KEEPALIVE const std::int32_t* morlune_solve(int cat, int goal, int budget) {
  morlune::SolverLimits limits;
  limits.goal = static_cast<morlune::SolverGoal>(goal);
  limits.budget = std::chrono::milliseconds(budget);
  const morlune::BoardAnalysis found = morlune::AnalyseBoard(board, cat, limits);
  answer = {static_cast<std::int32_t>(found.winnability), found.fewestWallsAtLeast,
            found.fewestWallsAtMost, found.hint};
  return answer.data();
}

}  // extern "C"
