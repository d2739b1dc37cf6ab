// The solver the page runs in a web worker, a program apart from the page's own: the core's
// search alone, asked one position at a time by the worker's script (site/solver-worker.js),
// which writes the position's cells into the board this program gives it, then asks. The
// script has it search once before any question (morlune_solver_warm_up).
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

// A board as the game deals them, its nine crosses spread over it, for the search made before
// any question.
constexpr morlune::PresetCells WarmUpCrosses{14, 25, 31, 48, 57, 73, 86, 97, 108};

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

// Looks for a hint on a dealt board and forgets it. The browser compiles the program's code as
// it first runs and optimises what runs most after a while: searched once when the worker
// starts, the player's first question runs on code as fast as the later ones.
EMSCRIPTEN_KEEPALIVE void morlune_solver_warm_up() {
  morlune::Board warmUp{};
  for (const morlune::CellIndex cell : WarmUpCrosses)
    warmUp[cell] = morlune::PresetWall;
  morlune::SolverLimits limits;
  limits.goal = morlune::SolverGoal::AnyWin;
  morlune::AnalyseBoard(warmUp, morlune::StartCell, limits);
}

}  // extern "C"
