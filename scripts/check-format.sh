#!/usr/bin/env bash
# Checks that every tracked C++ file is laid out as .clang-format says: prints each difference
# and fails if there is any. CLANG_FORMAT names the program (default: clang-format).
# Fix a file with: clang-format -i FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
clang_format="${CLANG_FORMAT:-clang-format}"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: $root is not a git checkout; the files to check are the tracked ones" >&2
  exit 1
fi
# A tracked file deleted in the working tree is not there to check.
files=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no tracked C++ files in $root" >&2
  exit 1
fi

"$clang_format" --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files formatted as .clang-format says"
