#!/usr/bin/env bash
# Builds the browser game and prints its figures: the size of everything the site sends,
# and the first frame, a turn and a new game in headless Chromium. WEB_BENCHMARK_RUNS sets
# the number of page loads (default 21).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lib/web-build.sh" morlune_web_site >/dev/null
node "$root/tests/web/site-size.mjs" "$root/build/web/site"
timeout 900 node "$root/tests/web/benchmark.mjs" "$root/build/web/site" "${WEB_BENCHMARK_RUNS:-21}"
