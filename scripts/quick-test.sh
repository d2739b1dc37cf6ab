#!/usr/bin/env bash
# Builds and runs the quick tests, for a check in seconds while working: the plain build's
# core and common tests (the ctest preset `quick`). scripts/test.sh runs everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
[ -f build/plain/CMakeCache.txt ] || cmake --preset plain >/dev/null
cmake --build --preset plain --target morlune_core_tests morlune_ui_common_tests
ctest --preset quick
