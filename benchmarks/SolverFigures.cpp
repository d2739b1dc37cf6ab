// How long the solver takes on boards as the game deals them, in the two questions a player
// asks: "can it still be won, and where do I wall?" at every position of whole games played
// on the hints, and "in how few walls, proven?" for the dealt board. Boards are dealt by the
// game's own dice from a clock that counts on, so every run deals the same boards.
//
// Built natively with the tests (not in cross builds); for the browser's figures, build it by
// hand with em++ and run it under Node (docs/figures.md says how).
//
//   morlune_solver_figures hints <boards>
//   morlune_solver_figures fewest <boards> [wall-clock budget in ms, default 1000]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/heap.h>
#else
#include <sys/resource.h>
#endif

#include "morlune/BoardSolver.h"
#include "morlune/GameTurn.h"
#include "morlune/WallDice.h"

namespace morlune {
namespace {

class CountingClock final : public MillisecondClock {
 public:
  std::uint32_t NowMilliseconds() override { return now_ += 7; }

 private:
  std::uint32_t now_ = 0;
};

Board DealBoard(WallDice& dice) {
  Board board{};
  for (int placed = 0; placed < PresetWallCount;) {
    const CellIndex cell = dice.Roll();
    if (cell == StartCell || board[cell] != OpenCell) continue;
    board[cell] = PresetWall;
    ++placed;
  }
  return board;
}

// Processor time, not the wall clock's: the figures are taken on a machine shared with other
// work, and the program runs on one thread. Under Node, the process's own count, as
// Emscripten's clock() reads the wall clock.
double ProcessorMilliseconds() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_DOUBLE({
    const used = process.cpuUsage();
    return (used.user + used.system) / 1000;
  });
#else
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

// The most memory the program held at once: under Node, the WebAssembly memory it grew to
// (which never shrinks); natively, the process's peak resident size, program and libraries
// included.
double PeakMegabytes() {
#ifdef __EMSCRIPTEN__
  return static_cast<double>(emscripten_get_heap_size()) / (1024 * 1024);
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
#endif
}

double MillisecondsSince(double start) {
  return ProcessorMilliseconds() - start;
}

void PrintSpread(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const auto at = [&times](double share) {
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
  };
  std::printf("%s: %zu answers, median %.1f ms, 90%% %.1f ms, 99%% %.1f ms, max %.1f ms\n", what,
              times.size(), at(0.5), at(0.9), at(0.99), times.back());
}

int Hints(int boards) {
  CountingClock clock;
  WallDice dice(clock);
  const SolverLimits limits{.goal = SolverGoal::AnyWin, .budget = std::chrono::seconds(10)};
  std::vector<double> dealt;
  std::vector<double> all;
  int trapped = 0;
  int wallsPlayed = 0;
  for (int game = 0; game < boards; ++game) {
    Board board = DealBoard(dice);
    CellIndex cat = StartCell;
    DistanceMap distances{};
    CatRoute route;
    for (int turn = 0;; ++turn) {
      const double start = ProcessorMilliseconds();
      const BoardAnalysis analysis = AnalyseBoard(board, cat, limits);
      const double taken = MillisecondsSince(start);
      all.push_back(taken);
      if (taken > 40.0) std::printf("board %d, turn %d: %.1f ms\n", game, turn, taken);
      if (turn == 0) dealt.push_back(taken);
      if (analysis.hint == NoCell) {
        std::printf("board %d, turn %d: no hint (%d)\n", game, turn,
                    static_cast<int>(analysis.winnability));
        break;
      }
      const TurnOutcome outcome = PlayTurn(board, cat, analysis.hint, distances, route).outcome;
      if (outcome == TurnOutcome::Trapped) {
        ++trapped;
        wallsPlayed += turn + 1;
        break;
      }
      if (outcome != TurnOutcome::PlayedOn) break;
    }
  }
  std::printf("%d boards, %d trapped following the hints, %.1f walls a game on average\n", boards,
              trapped, trapped > 0 ? static_cast<double>(wallsPlayed) / trapped : 0.0);
  PrintSpread("dealt boards", dealt);
  PrintSpread("every position played", all);
  std::printf("peak memory %.1f MB\n", PeakMegabytes());
  return trapped == boards ? 0 : 1;
}

int Fewest(int boards, int budgetMilliseconds) {
  CountingClock clock;
  WallDice dice(clock);
  const SolverLimits limits{.goal = SolverGoal::FewestWalls,
                            .budget = std::chrono::milliseconds(budgetMilliseconds)};
  std::vector<double> times;
  std::vector<int> count(8, 0);
  int proven = 0;
  int provenWithinASecond = 0;
  for (int game = 0; game < boards; ++game) {
    const Board board = DealBoard(dice);
    const double start = ProcessorMilliseconds();
    const BoardAnalysis analysis = AnalyseBoard(board, StartCell, limits);
    times.push_back(MillisecondsSince(start));
    if (analysis.FewestWallsProven()) {
      ++proven;
      provenWithinASecond += times.back() <= 1000.0 ? 1 : 0;
      ++count[static_cast<std::size_t>(std::min(analysis.fewestWallsAtMost, 7))];
    }
    if (!analysis.FewestWallsProven()) {
      std::printf("board %d: not proven in %d ms, at least %d, at most %d\n", game,
                  budgetMilliseconds, analysis.fewestWallsAtLeast, analysis.fewestWallsAtMost);
    } else if (times.back() > 1000.0) {
      std::printf("board %d: %d walls, proven in %.0f ms\n", game, analysis.fewestWallsAtMost,
                  times.back());
    }
  }
  std::printf("%d of %d boards proven within %d ms, %d of them within 1 s of processor time\n",
              proven, boards, budgetMilliseconds, provenWithinASecond);
  std::printf("fewest walls 3 or less: %d, 4: %d, 5: %d, 6: %d, 7 or more: %d\n",
              count[1] + count[2] + count[3], count[4], count[5], count[6], count[7]);
  PrintSpread("fewest walls", times);
  std::printf("peak memory %.1f MB\n", PeakMegabytes());
  return 0;
}

}  // namespace
}  // namespace morlune

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const int boards = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "hints" && boards > 0) return morlune::Hints(boards);
  if (mode == "fewest" && boards > 0)
    return morlune::Fewest(boards, argc > 3 ? std::atoi(argv[3]) : 1000);
  std::fprintf(stderr, "usage: %s hints <boards> | fewest <boards> [budget ms]\n", argv[0]);
  return 2;
}
