#!/usr/bin/env bash
# Writes the messages of po/morlune.pot that LANGUAGE's catalog translates: all of them, except
# for the language the program's texts are written in (po/source-language), whose catalog
# translates only the desktop entry's and the AppStream record's.
#   po/catalog-template.sh LANGUAGE OUTPUT
set -euo pipefail

po="$(cd "$(dirname "$0")" && pwd)"
if [ "$1" != "$(grep -v '^#' "$po/source-language")" ]; then
  cp "$po/morlune.pot" "$2"
  exit 0
fi
locations=()
while read -r source; do
  locations+=(--location="$source")
done < <(grep -v '^#' "$po/POTFILES" | grep -E '\.(h|cpp)$')
msggrep --invert-match "${locations[@]}" --output-file="$2" "$po/morlune.pot"
