#!/bin/bash
# Runs the test command (scripts/test.sh: install, build, every test, the include check) while
# every core this shell may use is kept busy by stress-ng, as on a runner shared with other builds:
# a test that waits for the clock instead of a condition fails here.
#
#   bash scripts/test-under-load.sh                 # the whole test command under load
#   bash scripts/test-under-load.sh --ctest [ARGS]  # only CTest, against the finished build in
#                                                   # ${ZE_BUILD_DIR:-build}; ARGS go to ctest
#   bash scripts/test-under-load.sh -- COMMAND...   # another command, e.g. -- bash .ci/run
#
# The load takes the cores the script is allowed on (`nproc`), so `taskset -c 0-3 bash
# scripts/test-under-load.sh` loads and tests on cores 0 to 3 only. ZE_LOAD_WORKERS sets another
# number of stress-ng workers. The output is also written to ${ZE_BUILD_DIR:-build}/test-under-load.log;
# the script ends with a summary and the tests' exit status.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
ctest_only=0
command=(bash "$root/scripts/test.sh")
if [ "${1:-}" = --ctest ]; then
    ctest_only=1
    shift
elif [ "${1:-}" = -- ]; then
    shift
    command=("$@")
    if [ "${#command[@]}" = 0 ]; then
        echo "usage: $0 [--ctest [ctest arguments] | -- command...]" >&2
        exit 2
    fi
fi
bash "$root/scripts/deps.sh"
if [ "$ctest_only" = 1 ] && [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "no finished build in $build: run scripts/test.sh or scripts/build.sh first" >&2
    exit 2
fi
mkdir -p "$build"
log="$build/test-under-load.log"
workers="${ZE_LOAD_WORKERS:-$(nproc)}"

stress-ng --cpu "$workers" --quiet &
load_pid=$!
stop_load() {
    if kill -0 "$load_pid" 2>/dev/null; then
        kill -TERM "$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
    fi
}
trap stop_load EXIT

start=$(date +%s)
status=0
if [ "$ctest_only" = 1 ]; then
    (cd "$build" && dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
        ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@") 2>&1 | tee "$log" || status=$?
else
    "${command[@]}" 2>&1 | tee "$log" || status=$?
fi
seconds=$(($(date +%s) - start))
held=yes
kill -0 "$load_pid" 2>/dev/null || held="no (stress-ng ended early)"
read -r load1 _ < /proc/loadavg
stop_load
trap - EXIT

echo "Under load: $workers stress-ng workers on $(nproc) cores ($(taskset -pc $$ | sed 's/.*: //')), load held: $held, load average at the end $load1"
grep -E '^[0-9]+% tests passed|compiled on their own in' "$log" | sed 's/^/Under load: /' || true
echo "Under load: $( [ "$ctest_only" = 1 ] && echo ctest || echo "${command[*]}" ) exited $status after $seconds s"
exit "$status"
