#!/usr/bin/env bash
# Runs a command on a private D-Bus session bus that has the accessibility bus (AT-SPI)
# running, as a desktop session with a screen reader has it. Run it inside with-x-server.sh,
# whose end ends the buses too.
#
#   with-accessibility-bus.sh COMMAND [ARGUMENT...]
#
# The command's exit status is this script's.
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: with-accessibility-bus.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

if [ -z "${MORLUNE_ACCESSIBILITY_SESSION:-}" ]; then
  exec env MORLUNE_ACCESSIBILITY_SESSION=1 dbus-run-session -- "$0" "$@"
fi

# A Qt program looks for the accessibility bus only as it starts, and never starts it itself.
timeout 30 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null
exec "$@"
