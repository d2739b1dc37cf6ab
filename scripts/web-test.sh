#!/usr/bin/env bash
# Sets up, builds and runs every test of the browser game: the core's, the surface's and the
# glue's tests compiled with Emscripten and run under Node, the site's size check, and the
# page end to end in headless Chromium against the site served on 127.0.0.1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lib/web-build.sh"
echo "== web tests"
cd "$root"
timeout 1800 ctest --preset web </dev/null
