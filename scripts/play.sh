#!/usr/bin/env bash
# Sets up, builds and starts the game (the release preset: build/release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lib/install-packages.sh" build desktop display
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target morlune
exec "$root/build/release/ui/qt/morlune"
