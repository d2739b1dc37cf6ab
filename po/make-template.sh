#!/usr/bin/env bash
# Writes the catalog template from the sources that po/POTFILES names: every text marked
# with Translatable, TranslatableIn (with its context) or TranslatableCount (with its plural).
#   po/make-template.sh OUTPUT
set -euo pipefail

po="$(cd "$(dirname "$0")" && pwd)"
xgettext --from-code=UTF-8 --language=C++ \
  --keyword= --keyword=Translatable --keyword=TranslatableIn:1c,2 \
  --keyword=TranslatableCount:1,2 --add-comments=TRANSLATORS: \
  --package-name=Morlune --copyright-holder=Velko --sort-by-file \
  --directory="$po/.." --files-from="$po/POTFILES" --output="$1"
