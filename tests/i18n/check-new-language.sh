#!/usr/bin/env bash
# A language is its PO file in po/ and nothing else: the catalogs of a copy of po/ are built,
# a PO file is added and the build run again with no other file edited, and the program's
# tables, desktop entry and AppStream record carry the new language; removed, they lose it. The
# tables leave out the language the program's texts are written in (po/source-language).
#   check-new-language.sh CMAKE GENERATOR
set -euo pipefail
cmake="$1"
generator="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source="$scratch/source"
build="$scratch/build"
mkdir -p "$source"
cp -R "$root/po" "$source/po"
app=io.github.morlune.Morlune
source_language="$(grep -v '^#' "$source/po/source-language")"
[ -f "$source/po/$source_language.po" ] || fail "po/ has no catalog for the source language"
cat > "$source/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Catalogs LANGUAGES NONE)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include("$root/cmake/Catalogs.cmake")
morlune_catalog_tables(\${PROJECT_BINARY_DIR}/CatalogTables.cpp)
morlune_translated_file(\${PROJECT_BINARY_DIR}/$app.desktop --desktop
                        "$root/packaging/linux/$app.desktop")
morlune_translated_file(\${PROJECT_BINARY_DIR}/$app.metainfo.xml --xml
                        "$root/packaging/linux/$app.metainfo.xml.in")
add_custom_target(translated ALL DEPENDS \${PROJECT_BINARY_DIR}/CatalogTables.cpp
                  \${PROJECT_BINARY_DIR}/$app.desktop \${PROJECT_BINARY_DIR}/$app.metainfo.xml)
CMAKE

# The languages the build carries, each where it shows: one line for each of the tables, the
# desktop entry and the AppStream record, those of the tables in their order.
carried() {
  "$cmake" --build "$build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "the build failed"; }
  sed -n 's/^    "\([^"]*\)", Translations_.*/\1/p' "$build/CatalogTables.cpp" | paste -sd' '
  sed -n 's/^Comment\[\([^]]*\)\]=.*/\1/p' "$build/$app.desktop" | LC_ALL=C sort | paste -sd' '
  sed -n 's/.*<summary xml:lang="\([^"]*\)">.*/\1/p' "$build/$app.metainfo.xml" | LC_ALL=C sort |
    paste -sd' '
}
# Every language of po/, sorted, in all three, but for the source language in the tables.
expect() {
  local languages program_languages
  languages="$(cd "$source/po" && ls ./*.po | sed 's|^\./||; s|\.po$||' | LC_ALL=C sort | paste -sd' ')"
  [ -n "$languages" ] || fail "no PO files in the copy of po/"
  program_languages="$(tr ' ' '\n' <<<"$languages" | grep -vxF "$source_language" | paste -sd' ')"
  local actual
  actual="$(carried)"
  if [ "$actual" != "$(printf '%s\n%s\n%s' "$program_languages" "$languages" "$languages")" ]; then
    fail "$1: po/ holds '$languages', but the tables, desktop entry and AppStream record carry:"$'\n'"$actual"
  fi
  echo "$1: $languages (the program's: $program_languages)"
}

"$cmake" -S "$source" -B "$build" -G "$generator" >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log"; fail "configuring failed"; }
expect "first build"
grep -q '^pl$' "$build/po/LINGUAS" && fail "the copy of po/ already has pl"
# A German catalog under another code stands for a new translation.
sed 's/^"Language: de\\n"$/"Language: pl\\n"/' "$source/po/de.po" > "$source/po/pl.po"
expect "with po/pl.po added"
rm "$source/po/pl.po"
expect "with po/pl.po removed"
