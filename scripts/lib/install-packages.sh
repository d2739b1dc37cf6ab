#!/usr/bin/env bash
# Installs the missing packages of the named lists in scripts/packages (LIST.txt: one Debian
# package a line, # for comments), with apt-get, through sudo when not root. Quick and offline
# when every one is there already.
#   install-packages.sh LIST...
set -euo pipefail
lists="$(cd "$(dirname "$0")/../packages" && pwd)"

[ $# -gt 0 ] || { echo "usage: install-packages.sh LIST... (from $lists)" >&2; exit 2; }
packages=()
for list in "$@"; do
  [ -f "$lists/$list.txt" ] || { echo "install-packages: no package list $lists/$list.txt" >&2; exit 2; }
  while read -r package _; do
    [ -n "$package" ] && packages+=("$package")
  done < <(sed 's/#.*//' "$lists/$list.txt")
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
# Another apt may be running on a shared machine: wait for its lock rather than fail.
timeout 900 $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive timeout 1800 $sudo apt-get -o DPkg::Lock::Timeout=600 \
  install -y -qq --no-install-recommends "${missing[@]}" </dev/null
