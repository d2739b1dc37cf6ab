#!/usr/bin/env bash
# Fetches the sources of Debian's Google Benchmark, the version libbenchmark-dev has, into
# DIR/source (default build/benchmark-library/source), where the benchmark preset builds them
# optimised: Debian's library is built without NDEBUG and says so over every figure it prints.
# apt reads the machine's own Debian entries as source entries, with its lists and downloads
# kept in DIR, so the machine's apt setup is left as it is. Quick and offline when the sources
# are there already.
#   benchmark-library.sh [DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="${1:-$root/build/benchmark-library}"

version="$(dpkg-query -W -f='${source:Version}' libbenchmark-dev)"
if [ -f "$dir/source/CMakeLists.txt" ] && [ "$(cat "$dir/version" 2>/dev/null)" = "$version" ]; then
  exit 0
fi

apt_dir="$dir/apt"
rm -rf "$dir/source" "$dir/version" "$apt_dir"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$apt_dir/download"
# The entries signed with Debian's archive key, for sources instead of packages.
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && grep -q 'debian-archive-keyring' "$file" || continue
  sed 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources/$(basename "$file")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list"
else
  : > "$apt_dir/sources.list"
fi
apt=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list"
     -o "Dir::Etc::SourceParts=$apt_dir/sources" -o "Dir::State::Lists=$apt_dir/lists"
     -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
timeout 600 "${apt[@]}" update >/dev/null
(cd "$apt_dir/download" && timeout 600 "${apt[@]}" source --only-source "benchmark=$version" >/dev/null)
mv "$apt_dir/download"/benchmark-*/ "$dir/source"
echo "$version" > "$dir/version"
rm -rf "$apt_dir"
echo "Google Benchmark $version sources in $dir/source"
