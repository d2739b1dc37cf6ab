#!/usr/bin/env bash
# Installs what the browser build and its tests need: Debian's Emscripten, Chromium and
# GoogleTest's sources, Node.js only where none is installed, and the pinned npm packages of
# tests/web. Quick and offline when everything is there already.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

lists=(build web)
command -v node >/dev/null 2>&1 || lists+=(node)
"$root/scripts/lib/install-packages.sh" "${lists[@]}"

# The browser tests' packages, exactly as the lockfile pins them.
tests="$root/tests/web"
if ! cmp -s "$tests/package-lock.json" "$tests/node_modules/.morlune-lock" 2>/dev/null; then
  (cd "$tests" && timeout 600 npm ci --no-audit --no-fund --loglevel=error)
  cp "$tests/package-lock.json" "$tests/node_modules/.morlune-lock"
fi
