#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build (with the format check), one under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Windows build under Wine, and the browser
# build under Node and headless Chromium. The build flavours are the presets of the same names
# in CMakePresets.json.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"

for preset in plain sanitized; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done

echo "== windows build and tests under Wine"
"$root/scripts/windows-test.sh"

echo "== web build and tests in Node and headless Chromium"
"$root/scripts/web-test.sh"
