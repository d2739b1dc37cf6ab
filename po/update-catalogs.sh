#!/usr/bin/env bash
# After a text changes in the sources: writes the template anew and merges it into every PO
# file in po/, where translators then find the new and changed texts to translate.
set -euo pipefail

po="$(cd "$(dirname "$0")" && pwd)"
"$po/make-template.sh" "$po/morlune.pot"
for catalog in "$po"/*.po; do
  msgmerge --quiet --update --backup=none --previous "$catalog" "$po/morlune.pot"
done
