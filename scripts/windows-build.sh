#!/usr/bin/env bash
# Cross-builds the native Windows game with mingw-w64 (the windows preset):
# build/windows/ui/win32/morlune.exe, one statically linked program that needs only Windows'
# own DLLs, and beside build/windows/ its installer and portable zip. Installs what it needs
# with apt-get when it is missing. Any arguments are build targets (default: the program, its
# installer and zip).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"

"$root/scripts/lib/install-packages.sh" build windows

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(morlune morlune_windows_packages)

cd "$root"
timeout 300 cmake --preset windows >/dev/null
timeout 1500 cmake --build --preset windows --target "${targets[@]}"
echo "Built $build/ui/win32/morlune.exe"
