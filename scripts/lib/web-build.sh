#!/usr/bin/env bash
# Sets up and builds the browser game in build/web with Debian's Emscripten (the `web`
# preset). The site, ready for any static web host, is then build/web/site. Arguments are
# build targets (default: all, which includes the tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/scripts/lib/web-setup.sh"
cd "$root"
timeout 600 cmake --preset web >/dev/null
timeout 1800 cmake --build --preset web --target "${@:-all}"
