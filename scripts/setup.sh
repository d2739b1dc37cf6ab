#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Morlune need.
# Quick and offline when everything is there already.
set -euo pipefail

packages=(
  # build, and the format check over the tracked sources
  cmake ninja-build g++ pkg-config dpkg-dev file git clang-format-14
  # the artwork generator deflates its PNG files with zlib
  zlib1g-dev
  # the desktop front end, and a CJK font so the Chinese texts render
  qt6-base-dev qt6-base-dev-tools fonts-wqy-microhei
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind
  # end-to-end tests in a real X server
  xvfb openbox xdotool x11-utils imagemagick python3 libx11-dev
  # the board as screen readers meet it: the accessibility bus, its Python bindings, and Orca
  at-spi2-core dbus gir1.2-atspi-2.0 python3-gi orca speech-dispatcher
  # desktop integration and package checks
  desktop-file-utils appstream lintian
  # the catalogs: gettext compiles them into the program; Debian's translators' checkers
  gettext i18nspector translate-toolkit
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
