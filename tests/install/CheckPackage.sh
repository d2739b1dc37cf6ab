#!/usr/bin/env bash
# Inspects the Debian package that BuildPackage.sh built, without installing it: its
# dependencies come from the program's libraries plus a CJK font, it recommends a font for the
# Japanese and Korean texts, and it holds exactly what an install puts down.
#   CheckPackage.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build="$1"
package="$(ls "$2"/*.deb)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

depends="$(dpkg-deb -f "$package" Depends)"
echo "Depends: $depends"
for needed in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 "fonts-wqy-microhei | fonts-noto-cjk"; do
  if ! grep -qF "$needed" <<<"$depends"; then
    echo "the package does not depend on $needed"
    exit 1
  fi
done

recommends="$(dpkg-deb -f "$package" Recommends)"
echo "Recommends: $recommends"
if ! grep -qF fonts-noto-cjk <<<"$recommends"; then
  echo "the package does not recommend fonts-noto-cjk for the Japanese and Korean texts"
  exit 1
fi

cmake --install "$build" --prefix "$work/root/usr" >/dev/null
from_install="$(cd "$work/root" && find . -type f -printf '/%P\n' | LC_ALL=C sort)"
from_package="$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' | LC_ALL=C sort)"
if [ "$from_install" != "$from_package" ]; then
  echo "package contents differ from the install:"
  diff <(printf '%s\n' "$from_install") <(printf '%s\n' "$from_package") || true
  exit 1
fi
echo "package: $(basename "$package"), $(printf '%s\n' "$from_package" | wc -l) files"
