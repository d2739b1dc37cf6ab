#!/usr/bin/env bash
# Runs a command on a private X server: Xvfb on a display it picks free itself, optionally
# with openbox managing the windows, and a private XDG_RUNTIME_DIR. The server, the window
# manager, the command and the temporary folder are all ended or removed when the command
# ends, fails, or this script is interrupted.
#
#   with-x-server.sh [--window-manager] [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENT...]
#
# The command runs with DISPLAY set, and QT_QPA_PLATFORM=xcb so that Qt programs use it; its
# exit status is this script's. The screen defaults to 1024x768x24, and its root window is
# black, so a window that has drawn nothing reads black. With the window manager, the command
# starts once openbox is handling events. MORLUNE_X_START_SECONDS bounds the wait for the
# server and the window manager to come up (default 60).
set -euo pipefail

usage() {
  echo "usage: with-x-server.sh [--window-manager] [--screen WIDTHxHEIGHTxDEPTH] [--] COMMAND [ARGUMENT...]" >&2
  exit 2
}

window_manager=0
screen=1024x768x24
while [ $# -gt 0 ]; do
  case "$1" in
    --window-manager) window_manager=1; shift ;;
    --screen)
      [ $# -ge 2 ] || usage
      screen="$2"
      shift 2
      ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage
[[ "$screen" =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || usage
start_seconds="${MORLUNE_X_START_SECONDS:-60}"

work="$(mktemp -d "${TMPDIR:-/tmp}/morlune-x.XXXXXX")"
xvfb_pid=""
window_manager_pid=""
command_pid=""

# Asks a process started here (or, given -GROUP, every process in that group) to end, and
# makes sure it does.
stop() {
  local target="$1"
  [ -n "$target" ] || return 0
  if kill -TERM -- "$target" 2>/dev/null; then
    local deadline=$((SECONDS + 10))
    while kill -0 -- "$target" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
    kill -KILL -- "$target" 2>/dev/null || true
  fi
  wait "${target#-}" 2>/dev/null || true
}

cleanup() {
  set +e
  trap - INT TERM HUP
  # The command and whatever it started and left behind.
  [ -n "$command_pid" ] && stop "-$command_pid"
  stop "$window_manager_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Starts a program in place of the background subshell it is called in; even if this script
# is killed outright, the program does not outlive it.
with_parent() { exec setpriv --pdeathsig KILL -- "$@"; }
# The same, in a process group of its own (the subshell leads none, so setsid needs no fork).
with_parent_in_own_group() { exec setpriv --pdeathsig KILL -- setsid -- "$@"; }

fail() {
  echo "with-x-server: $1" >&2
  [ -s "$work/$2" ] && sed 's/^/  /' "$work/$2" >&2
  exit 1
}

# Xvfb chooses a free display and writes its number to the descriptor it is given once it
# accepts connections. -noreset keeps the server as it is when its last client leaves.
: >"$work/display"
with_parent Xvfb -displayfd 3 -screen 0 "$screen" -br -noreset -nolisten tcp 3>"$work/display" \
  </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + start_seconds))
# read succeeds once the whole line is there.
until read -r display_number <"$work/display"; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended before it chose a display" xvfb.log
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb chose no display within ${start_seconds} s" xvfb.log
  sleep 0.05
done
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY XAUTHORITY
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# Fails if openbox has ended or the start-up bound has passed.
fail_unless_openbox_starting() {
  kill -0 "$window_manager_pid" 2>/dev/null || fail "openbox ended at start" openbox.log
  [ "$SECONDS" -lt "$deadline" ] ||
    fail "openbox did not $1 within ${start_seconds} s" openbox.log
}

# The number of desktops openbox has set on the root window; empty before it has.
desktop_count() {
  xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/^.* = \([0-9]*\)$/\1/p'
}

# Asks openbox for a number of desktops until the root window shows it: an answer from its
# running event loop. The request is sent again each time, so that openbox wakes to it even if
# an earlier one lies unread.
ask_for_desktops() {
  until [ "$(desktop_count)" = "$1" ]; do
    fail_unless_openbox_starting "answer a request"
    xdotool set_num_desktops "$1" 2>/dev/null || true
    sleep 0.05
  done
}

if [ "$window_manager" -eq 1 ]; then
  with_parent openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
  window_manager_pid=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    fail_unless_openbox_starting "manage the screen"
    sleep 0.05
  done
  # openbox claims the screen before it has finished starting, and an event that reaches it in
  # that time can lie unhandled until another comes: a window mapped then stays unmapped, and
  # stays so while nothing else happens on the screen. So the command starts only once openbox
  # has answered requests in its event loop: one more desktop, then its own number back.
  until [ -n "$(desktop_count)" ]; do
    fail_unless_openbox_starting "set up its desktops"
    sleep 0.05
  done
  desktops="$(desktop_count)"
  ask_for_desktops $((desktops + 1))
  ask_for_desktops "$desktops"
fi

# In the background, so that a signal to this script is handled at once; the command keeps
# this script's standard input, if it has one. Its process group is ended with it, whichever
# way it ends.
if [ -e /dev/stdin ]; then
  with_parent_in_own_group "$@" <&0 &
else
  with_parent_in_own_group "$@" </dev/null &
fi
command_pid=$!
status=0
wait "$command_pid" || status=$?
exit "$status"
