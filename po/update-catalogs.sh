#!/usr/bin/env bash
# After a text changes in the sources: writes the template anew and merges into every PO file
# in po/ the messages it translates (po/catalog-template.sh), where translators then find the
# new and changed texts to translate.
set -euo pipefail

po="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$po/make-template.sh" "$po/morlune.pot"
for catalog in "$po"/*.po; do
  "$po/catalog-template.sh" "$(basename "$catalog" .po)" "$scratch/template.pot"
  msgmerge --quiet --update --backup=none --previous "$catalog" "$scratch/template.pot"
done
