#!/usr/bin/env bash
# The checks the catalogs in po/ must pass, one a call:
#   check-catalogs.sh template              the template is what the sources mark, every
#                                           Chinese literal in the program's sources is marked,
#                                           and the page's own files hold none
#   check-catalogs.sh catalog LANG          LANG's PO file compiles, checked, with every
#                                           message of the template it translates
#                                           (po/catalog-template.sh) translated and none fuzzy
#   check-catalogs.sh i18nspector           Debian's i18nspector reports no error
#   check-catalogs.sh pofilter              translate-toolkit's pofilter finds nothing wrong
#                                           in access keys, printf formats, escapes or newlines
set -euo pipefail
export LC_ALL=C.UTF-8

root="$(cd "$(dirname "$0")/../.." && pwd)"
po="$root/po"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check_template() {
  "$po/make-template.sh" "$scratch/fresh.pot"
  # The creation date is the one line that differs from run to run.
  if ! diff -u <(grep -v '^"POT-Creation-Date:' "$po/morlune.pot") \
               <(grep -v '^"POT-Creation-Date:' "$scratch/fresh.pot"); then
    fail "po/morlune.pot is not what the sources mark: run po/make-template.sh po/morlune.pot" \
         "and merge it into every PO file (po/update-catalogs.sh)"
  fi
  # A Chinese text written in the program without a Translatable mark would show untranslated.
  (cd "$root" && find core ui -name '*.h' -o -name '*.cpp' | sort) > "$scratch/sources"
  xgettext --from-code=UTF-8 --language=C++ --extract-all --no-location \
    --directory="$root" --files-from="$scratch/sources" --output="$scratch/literals.pot"
  msggrep --msgid --extended-regexp --regexp='[一-鿿]' "$scratch/literals.pot" \
    --output-file="$scratch/chinese.pot"
  msgattrib --no-wrap "$scratch/chinese.pot" | sed -n 's/^msgid "\(.\+\)"$/\1/p' | sort -u \
    > "$scratch/chinese"
  msgattrib --no-wrap "$po/morlune.pot" | sed -n 's/^msgid "\(.\+\)"$/\1/p' | sort -u \
    > "$scratch/marked"
  local unmarked
  unmarked="$(comm -23 "$scratch/chinese" "$scratch/marked")"
  [ -z "$unmarked" ] || fail "Chinese texts in the sources with no catalog entry:"$'\n'"$unmarked"
  # The page shows the program's texts, written into it when the site is laid out; a text
  # written into the page's own files would be a second copy that no catalog translates.
  local page_texts
  page_texts="$(cd "$root" && grep -nP '[\x{4e00}-\x{9fff}]' ui/web/site/*.html ui/web/site/*.webmanifest || true)"
  [ -z "$page_texts" ] || fail "Chinese texts written into the page itself:"$'\n'"$page_texts"
  echo "template: $(grep -c '^msgid "[^"]' "$po/morlune.pot") messages, all marked texts in it"
}

check_catalog() {
  local language="$1" file="$po/$1.po"
  [ -f "$file" ] || fail "po/$language.po is missing"
  msgfmt --check --statistics --output-file=/dev/null "$file"
  [ -z "$(msgattrib --untranslated --no-obsolete "$file" | grep '^msgid' | grep -v '^msgid ""$' || true)" ] ||
    fail "$file has untranslated messages"
  [ -z "$(msgattrib --only-fuzzy --no-obsolete "$file" | grep '^msgid' || true)" ] ||
    fail "$file has fuzzy messages"
  [ -z "$(msgattrib --only-obsolete "$file" | grep '^#~' || true)" ] ||
    fail "$file keeps obsolete messages: merge it with the template again"
  # Every message of the template it translates, and no more.
  "$po/catalog-template.sh" "$language" "$scratch/template.pot"
  msgcmp "$file" "$scratch/template.pot" || fail "$file lacks messages of the template"
  msgcmp --use-untranslated "$scratch/template.pot" "$file" ||
    fail "$file has messages its template does not"
  grep -q "^\"Language: $language\\\\n\"" "$file" || fail "$file does not say Language: $language"
}

check_i18nspector() {
  local report
  report="$(i18nspector "$po"/*.po "$po/morlune.pot")"
  echo "$report"
  ! grep -q '^E:' <<<"$report" || fail "i18nspector reports errors"
}

check_pofilter() {
  pofilter --progress=none -t accelerators -t printf -t escapes -t newlines --kde \
    "$po" "$scratch/found"
  local found
  found="$(find "$scratch/found" -name '*.po' -exec grep -H '^# (pofilter)' {} + || true)"
  [ -z "$found" ] || fail "pofilter found:"$'\n'"$found"
  local catalogs=("$po"/*.po)
  echo "pofilter: nothing found in ${#catalogs[@]} catalogs"
}

case "${1:-}" in
  template) check_template ;;
  catalog) check_catalog "$2" ;;
  i18nspector) check_i18nspector ;;
  pofilter) check_pofilter ;;
  *) fail "usage: $0 template | catalog LANG | i18nspector | pofilter" ;;
esac
