#!/usr/bin/env bash
# Writes the catalog template from the sources that po/POTFILES names: every text marked
# in the C++ sources with Translatable, TranslatableIn (with its context) or TranslatableCount
# (with its plural), written in Simplified Chinese; and the desktop entry's and the AppStream
# record's texts, written in English as those files' own readers expect.
#   po/make-template.sh OUTPUT
set -euo pipefail

po="$(cd "$(dirname "$0")" && pwd)"
sources() { grep -v '^#' "$po/POTFILES" | grep -E "$1" || true; }
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --package-name=Morlune
        --copyright-holder=Velko --sort-by-file --directory="$po/..")
xgettext "${common[@]}" --language=C++ \
  --keyword= --keyword=Translatable --keyword=TranslatableIn:1c,2 \
  --keyword=TranslatableCount:1,2 --output="$1" $(sources '\.(h|cpp)$')
# The entry's name is the game's, the same in every language.
xgettext "${common[@]}" --join-existing --language=Desktop \
  --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
  --output="$1" $(sources '\.desktop$')
xgettext "${common[@]}" --join-existing --its="$po/metainfo.its" \
  --output="$1" $(sources '\.metainfo\.xml\.in$')
