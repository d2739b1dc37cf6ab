#!/usr/bin/env bash
# Checks scripts/lib/with-x-server.sh, which every test and benchmark that needs a display runs
# under: what the command is given, and that nothing it started outlives it, however it ends.
#   CheckXServerLauncher.sh PATH_TO_WITH_X_SERVER
set -euo pipefail
launcher="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/morlune-launcher-check.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# True once a process has ended (a zombie has ended too).
ended() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null || true)"
  [ -z "$state" ] || [[ "$state" == Z* ]]
}

# Waits up to a generous bound for every process listed in a file to end; fails if the file
# lists none.
all_end() {
  local deadline=$((SECONDS + 30)) pid
  [ -s "$1" ] || return 1
  for pid in $(cat "$1"); do
    while ! ended "$pid"; do
      [ "$SECONDS" -lt "$deadline" ] || return 1
      sleep 0.1
    done
  done
}

# What the command runs: notes its display, environment and the launcher's other children,
# leaves a process of its own running, then becomes the rest of its arguments.
probe="$scratch/probe.sh"
cat >"$probe" <<'PROBE'
#!/usr/bin/env bash
out="$1"
shift
echo "$DISPLAY" >"$out/display"
echo "$QT_QPA_PLATFORM" >"$out/platform"
echo "$XDG_RUNTIME_DIR" >"$out/runtime"
stat -c %a "$XDG_RUNTIME_DIR" >"$out/runtime-mode"
xdpyinfo | sed -n 's/^ *dimensions: *\([0-9x]*\) pixels.*/\1/p' >"$out/dimensions"
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo yes >"$out/managed"
  # The window manager must already be handling events: a request sent once, at once, is
  # answered, as a window the command maps at once must be managed.
  desktops="$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed -n 's/^.* = \([0-9]*\)$/\1/p')"
  wanted=$((desktops + 2))
  xdotool set_num_desktops "$wanted"
  answered=no
  for _ in $(seq 1 100); do
    if xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q "= $wanted\$"; then
      answered=yes
      break
    fi
    sleep 0.1
  done
  echo "$answered" >"$out/answered"
else
  echo no >"$out/managed"
  echo - >"$out/answered"
fi
# This shell took the place of the launcher's child, so the launcher is its parent.
ps --ppid "$PPID" -o pid= | grep -v "^ *$$\$" >"$out/others"
echo "$$" >"$out/command"
sleep 600 </dev/null >/dev/null 2>&1 &
echo "$!" >"$out/leftover"
touch "$out/ready"
exec "$@"
PROBE
chmod +x "$probe"

expect() {  # expect WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

noted() {  # what the probe noted in a file, if it got that far
  cat "$1" 2>/dev/null || echo "(nothing noted)"
}

words() {  # a table's comma-separated field as words; "-" for none
  [ "$1" = - ] || echo "${1//,/ }"
}

nothing_left() {  # nothing_left CASE OUT
  if [ ! -s "$2/display" ]; then
    fail "$1: the command never ran"
    return
  fi
  all_end "$2/others" || fail "$1: the server or window manager outlived the launcher"
  all_end "$2/command" || fail "$1: the command outlived the launcher"
  all_end "$2/leftover" || fail "$1: what the command left running outlived the launcher"
  [ ! -e "$(cat "$2/runtime")" ] || fail "$1: the runtime folder is still there"
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: left behind in TMPDIR: $(ls -A "$TMPDIR")"
}

# Cases that end by themselves: name, launcher options, expected screen, managed, whether the
# window manager answered the command's first request, exit code.
while read -r name options dimensions managed answered code; do
  out="$scratch/$name"
  mkdir "$out"
  status=0
  # shellcheck disable=SC2046
  { "$launcher" $(words "$options") -- "$probe" "$out" sh -c "exit $code"; } || status=$?
  expect "$name: exit status" "$code" "$status"
  expect "$name: screen" "$dimensions" "$(noted "$out/dimensions")"
  expect "$name: window manager" "$managed" "$(noted "$out/managed")"
  expect "$name: the window manager answered at once" "$answered" "$(noted "$out/answered")"
  expect "$name: Qt platform" xcb "$(noted "$out/platform")"
  expect "$name: runtime folder mode" 700 "$(noted "$out/runtime-mode")"
  expect "$name: runtime folder is private" "$TMPDIR" "$(dirname "$(dirname "$(noted "$out/runtime")")")"
  expected_others=1
  [ "$managed" = yes ] && expected_others=2
  expect "$name: processes beside the command" "$expected_others" "$(wc -l <"$out/others" 2>/dev/null)"
  nothing_left "$name" "$out"
done <<'CASES'
defaults - 1024x768 no - 0
failing_command - 1024x768 no - 7
managed_screen --window-manager,--screen,1280x1024x24 1280x1024 yes yes 0
CASES

# Cases where the launcher is stopped from outside while the command still runs.
for signal in TERM INT KILL; do
  name="launcher_sent_$signal"
  out="$scratch/$name"
  mkdir "$out"
  # A script's background job ignores SIGINT unless told otherwise, as an interactive one would not.
  env --default-signal=INT "$launcher" --window-manager -- "$probe" "$out" sleep 600 &
  launcher_pid=$!
  deadline=$((SECONDS + 60))
  until [ -e "$out/ready" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
  if [ ! -e "$out/ready" ]; then
    fail "$name: the command never started"
    kill -KILL "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    continue
  fi
  kill "-$signal" "$launcher_pid"
  status=0
  { wait "$launcher_pid"; } 2>/dev/null || status=$?
  case "$signal" in
    TERM) expect "$name: exit status" 143 "$status" ;;
    INT) expect "$name: exit status" 130 "$status" ;;
    KILL) expect "$name: exit status" 137 "$status" ;;
  esac
  if [ "$signal" = KILL ]; then
    # Killed outright, the launcher can neither tidy up its folder nor reach what the command
    # started; the processes it started itself still end.
    all_end "$out/others" || fail "$name: the server or window manager outlived the launcher"
    all_end "$out/command" || fail "$name: the command outlived the launcher"
    kill "$(cat "$out/leftover")"
    rm -rf "${TMPDIR:?}"/*
  else
    nothing_left "$name" "$out"
  fi
done

# Wrong use: refused before anything starts.
while read -r name arguments; do
  status=0
  # shellcheck disable=SC2046
  "$launcher" $(words "$arguments") 2>/dev/null || status=$?
  expect "$name: exit status" 2 "$status"
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$name: left behind in TMPDIR: $(ls -A "$TMPDIR")"
done <<'CASES'
no_command -
unknown_option --fullscreen,true
screen_without_depth --screen,1024x768,true
screen_option_without_value --screen
CASES

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "passed"
