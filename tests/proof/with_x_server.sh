#!/usr/bin/env bash
# Runs a command inside a private X server (Xvfb on a free display) with openbox managing its
# windows, and ends both afterwards whatever happens.
#   with_x_server.sh COMMAND [ARGUMENTS...]
set -euo pipefail
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Both servers get a minute or two to come up: the machine may be busy with other work.
# -noreset keeps the X server from resetting when its last client leaves, which would drop
# openbox while it is still connecting if an xprop below happened to leave first.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + 120))
until [ -s "$work/display" ]; do
  if [ $SECONDS -ge $deadline ] || ! kill -0 "${pids[0]}" 2>/dev/null; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
  fi
  sleep 0.05
done
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + 120))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  if [ $SECONDS -ge $deadline ] || ! kill -0 "${pids[1]}" 2>/dev/null; then
    echo "openbox did not take over the screen:"
    cat "$work/openbox.log"
    exit 1
  fi
  sleep 0.05
done

"$@"
