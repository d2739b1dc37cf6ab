#!/usr/bin/env bash
# Cross-builds the Windows game and its tests, then runs them all under Wine: the core's
# tests and the Windows UI tests, which drive the real window. Wine gets a fresh prefix in a
# temporary folder, on a private X server (scripts/lib/with-x-server.sh); everything started here
# is ended and removed on exit. Installs what it needs with apt-get when it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/windows"

if [ "${1:-}" != --on-display ]; then
  # Beside the build's own packages: Wine, and a private X server with real input.
  "$root/scripts/lib/install-packages.sh" build windows wine display
  "$root/scripts/windows-build.sh" all
  # No window manager: Wine is told below to draw its own frames.
  exec "$root/scripts/lib/with-x-server.sh" --screen 1280x1024x24 -- \
    "$root/scripts/windows-test.sh" --on-display
fi

# From here on, on the private display, with the Wine the build's toolchain found.
wine="$(sed -n 's/^MORLUNE_WINE_LAUNCHER:FILEPATH=//p' "$build/CMakeCache.txt")"
wineserver="$(sed -n 's/^MORLUNE_WINE_SERVER:FILEPATH=//p' "$build/CMakeCache.txt")"
if [ ! -x "$wine" ] || [ ! -x "$wineserver" ]; then
  echo "windows-test: the windows build found no Wine (launcher '$wine', server '$wineserver')" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/morlune-wine.XXXXXX")"
cleanup() {
  set +e
  if [ -d "$work/prefix" ]; then WINEPREFIX="$work/prefix" timeout 30 "$wineserver" -k 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Wine takes the user's language from LANG only where that locale exists; the language tests
# run in English and in Chinese from locales made here, in the temporary folder.
mkdir -p "$work/locales"
for locale in en_US zh_CN; do
  localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8"
done
export LOCPATH="$work/locales"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No Mono or Gecko: the prefix must come up without asking to download anything. No menu
# builder: the installer's shortcuts must not become entries in this machine's own menus.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
echo "== Wine prefix in $WINEPREFIX on display $DISPLAY"
timeout 180 "$wine" wineboot --init </dev/null >"$work/wineboot.log" 2>&1 || {
  echo "windows-test: wineboot failed" >&2
  cat "$work/wineboot.log" >&2
  exit 1
}
# Wine's own fonts (Marlett draws the caption buttons) where this Wine looks for them. Tahoma
# stays out: it has no Chinese, and captions must fall to the CJK replacement below.
if [ -d /usr/share/wine/fonts ]; then
  for font in /usr/share/wine/fonts/*.ttf; do
    case "$(basename "$font")" in tahoma*) continue ;; esac
    cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
fi
# Wine draws its own window frames, so no window manager is needed and windows close at once.
for value in Decorated Managed; do
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v "$value" /d N /f </dev/null >/dev/null
done
# The Chinese texts render through a CJK font wherever a Windows font is asked for.
for font in "SimSun" "NSimSun" "Microsoft YaHei" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma"; do
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" \
    /d "WenQuanYi Micro Hei" /f </dev/null >/dev/null
done
timeout 60 "$wineserver" -w
# One server for the whole run, with Wine's own services started once before the tests: a
# test program then starts in a fraction of a second, well inside the time ctest allows for
# listing its cases.
"$wineserver" -p
timeout 120 "$wine" "$build/tests/win32/morlune_win32_ui_tests.exe" --gtest_list_tests </dev/null >/dev/null

echo "== Windows tests under Wine"
cd "$root"
timeout 1200 ctest --preset windows </dev/null

# The same desktop at 200%: Wine reads the DPI from the registry as each program starts. The
# tests that size, draw and press by the DPI, and the game played with real keys, run again
# there, and fail if Wine did not take it.
echo "== Windows tests under Wine at 192 DPI"
for key in 'HKCU\Control Panel\Desktop' \
           'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  timeout 60 "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d 192 /f </dev/null >/dev/null
done
MORLUNE_EXPECTED_DPI=192 timeout 600 ctest --preset windows -R 'WindowAtDpi|DpiScaling|KeyboardGame' </dev/null
