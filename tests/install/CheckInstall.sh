#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it the way a desktop would see it: exactly
# the expected files, a valid desktop entry, AppStream record and manual page, both of the
# former in every language of po/, and a desktop entry that starts the installed program.
# Runs on an X server with a window manager (scripts/lib/with-x-server.sh --window-manager).
#   CheckInstall.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
app=io.github.morlune.Morlune

cmake --install "$build" --prefix "$prefix" >/dev/null

expected="games/morlune
share/applications/$app.desktop
share/doc/morlune/changelog.gz
share/doc/morlune/copyright
share/icons/hicolor/128x128/apps/$app.png
share/icons/hicolor/16x16/apps/$app.png
share/icons/hicolor/256x256/apps/$app.png
share/icons/hicolor/32x32/apps/$app.png
share/icons/hicolor/48x48/apps/$app.png
share/icons/hicolor/64x64/apps/$app.png
share/icons/hicolor/scalable/apps/$app.svg
share/man/man6/morlune.6.gz
share/metainfo/$app.metainfo.xml"
actual="$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
if [ "$actual" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
  echo "installed files differ from the expected set:"
  diff <(printf '%s\n' "$expected" | LC_ALL=C sort) <(printf '%s\n' "$actual") || true
  exit 1
fi

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml"

# The desktop entry and the AppStream record speak every language the game has a catalog for.
source_dir="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
for catalog in "$source_dir"/po/*.po; do
  language="$(basename "$catalog" .po)"
  for key in GenericName Comment Keywords; do
    if ! grep -q "^$key\[$language\]=." "$prefix/share/applications/$app.desktop"; then
      echo "the desktop entry has no $key in $language"
      exit 1
    fi
  done
  for element in summary p; do
    if ! grep -q "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/$app.metainfo.xml"; then
      echo "the AppStream record has no $element in $language"
      exit 1
    fi
  done
done

# The metainfo, the changelog and the manual page carry the version the program was built with.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app.metainfo.xml"
changelog_version="$(zcat "$prefix/share/doc/morlune/changelog.gz" | dpkg-parsechangelog -l - -S Version)"
if [ "$changelog_version" != "$version" ]; then
  echo "the changelog's newest entry is $changelog_version, the build's version $version"
  exit 1
fi
manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/morlune.6.gz" 2>&1)"
if grep -q "warning" <<<"$manual" || ! grep -q "Morlune $version" <<<"$manual"; then
  echo "the manual page does not render cleanly with the version $version:"
  printf '%s\n' "$manual"
  exit 1
fi

# Start the program as the desktop would: the entry's Exec, found on the PATH. It has started
# once its window shows; Esc then closes it, as it would a player's, and it ends cleanly.
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app.desktop")"
PATH="$prefix/games:$PATH" $exec_line </dev/null &
program=$!
if ! window="$(timeout 120 xdotool search --sync --onlyvisible --pid "$program" 2>/dev/null | head -n 1)" ||
   [ -z "$window" ]; then
  kill "$program" 2>/dev/null || true
  wait "$program" || true
  echo "the installed program showed no window"
  exit 1
fi
xdotool windowactivate --sync "$window" key Escape
status=0
timeout 60 tail --pid="$program" -f /dev/null || status=$?
if [ "$status" -ne 0 ]; then
  kill "$program" 2>/dev/null || true
  echo "the installed program did not end on Esc"
  exit 1
fi
status=0
wait "$program" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the installed program exited with $status"
  exit 1
fi
echo "install: $(printf '%s\n' "$actual" | wc -l) files, desktop entry, metainfo and manual valid, program starts and ends on Esc"
