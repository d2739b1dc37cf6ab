#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build (with the format check), one under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Windows build under Wine, and the browser
# build under Node and headless Chromium. The build flavours are the presets of the same names
# in CMakePresets.json.
#
# Once the desktop's packages are installed, three lanes run side by side: one installs the
# packages of the Windows and browser builds, one builds the four flavours in turn (each cross
# build once its packages are there), and one runs each flavour's tests as soon as its build
# is done, while the next one builds. Each stage's output goes to its own log in
# build/test-logs, printed whole when the stage ends, with its wall time; the times are summed
# up at the end. Any failed stage fails the command, with its log shown; an interrupted run
# ends every lane and all they started.
#   test.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
logs="$root/build/test-logs"
# In the order they build. The last flavour's tests start once every build is done, so the
# quickest (the Windows tests) come last, and the longest (the sanitized ones) run beside the
# cross builds.
flavours=(plain sanitized web windows)

minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

# Runs one stage, its output in its own log, and prints that log whole once the stage ends,
# never in the middle of another's.
stage() {
  local name="$1"
  shift
  local log="$logs/$name.log" begin=$SECONDS status=0
  "$@" </dev/null >"$log" 2>&1 || status=$?
  local took=$((SECONDS - begin))
  {
    flock 9
    echo "== $name"
    cat "$log"
    if [ "$status" -eq 0 ]; then
      echo "== $name: passed in $(minutes "$took")"
    else
      echo "== $name: FAILED (exit $status) after $(minutes "$took"); its log is $log"
    fi
    printf '%s\t%s\t%s\n' "$name" "$took" "$status" >>"$logs/times"
  } 9>>"$logs/print.lock"
  return "$status"
}

build() {
  case "$1" in
    windows) "$root/scripts/windows-build.sh" all ;;
    web) "$root/scripts/lib/web-build.sh" ;;
    *) cmake --preset "$1" >/dev/null && cmake --build --preset "$1" ;;
  esac
}

run_tests() {
  case "$1" in
    windows) "$root/scripts/windows-test.sh" ;;
    web) "$root/scripts/web-test.sh" ;;
    *) ctest --preset "$1" ;;
  esac
}

# The lanes, each started as this script again in a session of its own, so that ending the
# session's process group ends everything the lane started. They meet on two pipes: on
# descriptor 7 the installing lane says when the cross builds' packages are in, with its
# status; on descriptor 8 the building lane names each flavour as its build ends, with the
# build's status.
case "${1:-}" in
  --installing-lane)
    status=0
    stage "packages-cross" bash -c '"$0/scripts/lib/install-packages.sh" windows wine &&
                                    "$0/scripts/lib/web-setup.sh"' "$root" || status=$?
    echo "$status" >&7
    exit "$status"
    ;;
  --building-lane)
    failed=0
    cross_packages=""
    for flavour in "${flavours[@]}"; do
      status=0
      if [ "$flavour" = windows ] || [ "$flavour" = web ]; then
        [ -n "$cross_packages" ] || read -r cross_packages <&7
        status="$cross_packages"
      fi
      if [ "$status" -eq 0 ]; then
        stage "$flavour-build" build "$flavour" || status=$?
      else
        echo "== $flavour-build: skipped, without its packages"
      fi
      echo "$flavour $status" >&8
      [ "$status" -eq 0 ] || failed=1
    done
    exit "$failed"
    ;;
  --testing-lane)
    # While builds take the cores, one flavour's tests run at a time, in the order they were
    # built. The last build's tests start as soon as it ends, beside any still running: no
    # build is left to share the cores with, and the last (the Windows tests) mostly wait on
    # the window under Wine.
    failed=0
    running=()
    for flavour in "${flavours[@]}"; do
      read -r built status <&8
      if [ "$flavour" != "${flavours[-1]}" ]; then
        for tests in "${running[@]}"; do wait "$tests" || failed=1; done
        running=()
      fi
      if [ "$built" != "$flavour" ] || [ "$status" -ne 0 ]; then
        failed=1
        continue
      fi
      stage "$flavour-tests" run_tests "$flavour" &
      running+=("$!")
    done
    for tests in "${running[@]}"; do wait "$tests" || failed=1; done
    exit "$failed"
    ;;
  "") ;;
  *) echo "usage: test.sh" >&2; exit 2 ;;
esac

rm -rf "$logs"
mkdir -p "$logs"
start=$SECONDS
lanes=()
end_lanes() {
  set +e
  for lane in "${lanes[@]}"; do
    kill -TERM -- "-$lane" 2>/dev/null
  done
  for lane in "${lanes[@]}"; do
    wait "$lane" 2>/dev/null
  done
  lanes=()
}
trap end_lanes EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# What the desktop builds need, before anything is built; the cross builds' packages come in
# their own lane while the desktop builds.
stage "packages" "$root/scripts/lib/install-packages.sh" build desktop display

mkfifo "$logs/cross-packages" "$logs/builds"
exec 7<>"$logs/cross-packages" 8<>"$logs/builds"
rm "$logs/cross-packages" "$logs/builds"
for lane in installing building testing; do
  setpriv --pdeathsig KILL -- setsid -- "$0" "--$lane-lane" &
  lanes+=("$!")
done
status=0
for lane in "${lanes[@]}"; do
  wait "$lane" || status=1
done
lanes=()

echo "== stage times (wall clock; the lanes overlap)"
while IFS=$'\t' read -r name took result; do
  printf '%-18s %s%s\n' "$name" "$(minutes "$took")" "$([ "$result" -eq 0 ] || echo "  FAILED")"
done <"$logs/times"
echo "== all stages: $(minutes $((SECONDS - start)))"
# Every ctest run's count, summed into one closing line.
cat "$logs"/*-tests.log 2>/dev/null | awk '
  /tests passed, [0-9]+ tests? failed out of [0-9]+/ { total += $NF; failed += $4 }
  END { printf "tests: %d passed, %d failed\n", total - failed, failed }'
if [ "$status" -ne 0 ]; then
  echo "test.sh: a stage failed; see its log above or in $logs" >&2
fi
exit "$status"
