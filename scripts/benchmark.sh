#!/usr/bin/env bash
# Builds the optimised tree (the benchmark preset: build/benchmark) and prints every speed and
# memory figure: the core and canvas benchmarks, then the start-up comparison on a private X
# server with no window manager. Start-up pairs the game with two floors in every round: the
# window with the game's two Chinese menu titles, which the game is judged against (first
# frame 1.10 or less, peak memory 1.05 or less, as medians of the paired ratios), and a bare
# window for reference; then it counts their start-up instructions under callgrind.
# STARTUP_RUNS (default 21) and CALLGRIND_RUNS (default 3) set how many.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lib/install-packages.sh" build desktop display
"$root/scripts/lib/benchmark-library.sh"
cd "$root"
build="$root/build/benchmark"
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark

"$build/benchmarks/morlune_core_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
QT_QPA_PLATFORM=offscreen "$build/benchmarks/morlune_canvas_benchmarks" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

"$root/scripts/lib/with-x-server.sh" --screen 1280x1024x24 -- \
  "$build/benchmarks/morlune_startup_probe" \
  --runs "${STARTUP_RUNS:-21}" --callgrind-runs "${CALLGRIND_RUNS:-3}" \
  --frame-goal 1.10 --memory-goal 1.05 \
  "$build/ui/qt/morlune" "$build/benchmarks/morlune_menu_bar_window" \
  "$build/benchmarks/morlune_bare_qt_window"
