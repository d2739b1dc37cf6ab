#!/usr/bin/env bash
# Cross-builds the native Windows game with mingw-w64 (the windows preset):
# build/windows/ui/win32/morlune.exe, one statically linked program that needs only Windows'
# own DLLs, and beside build/windows/ its installer and portable zip. Installs what it needs
# with apt-get when it is missing; extra package names may be passed in MORLUNE_EXTRA_PACKAGES.
# Any arguments are build targets (default: the program, its installer and zip).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build python3 gettext nsis ${MORLUNE_EXTRA_PACKAGES:-})
"$root/scripts/install-packages.sh" "${packages[@]}"

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(morlune morlune_windows_packages)

cd "$root"
timeout 300 cmake --preset windows >/dev/null
timeout 1500 cmake --build --preset windows --target "${targets[@]}"
echo "Built $build/ui/win32/morlune.exe"
