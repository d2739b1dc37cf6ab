#!/usr/bin/env bash
# Builds the Debian package once, into OUT_DIR (emptied first), for the checks that inspect it.
#   BuildPackage.sh BUILD_DIR OUT_DIR
set -euo pipefail
build="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
# The package alone is kept: cpack's staging tree would otherwise lie beside it.
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
