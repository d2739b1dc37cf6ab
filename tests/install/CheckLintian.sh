#!/usr/bin/env bash
# Has lintian judge the Debian package that BuildPackage.sh built as Debian would judge a
# package of its own, pedantic and experimental checks included: any error or warning fails.
#   CheckLintian.sh PACKAGE_DIR
set -euo pipefail
package="$(ls "$1"/*.deb)"

# lintian warns when run as root, which the test machines are; that note is not a finding.
status=0
lintian --display-experimental --display-info --display-level +pedantic \
  --fail-on error,warning "$package" 2> >(grep -v "running with root privileges" >&2) || status=$?
if [ "$status" -ne 0 ]; then
  echo "lintian found errors or warnings in $(basename "$package") (exit $status)"
  exit 1
fi
echo "lintian: $(basename "$package") has no errors or warnings"
