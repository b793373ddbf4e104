#!/bin/bash
# Installs what is missing, builds with warnings as errors, and runs every test under Xvfb on a
# private D-Bus session bus. Ends with CTest's summary; exits non-zero when anything fails.
# -noreset: Xvfb otherwise resets whenever its last client leaves (tests without windows can run
# alone for a moment), and a test that connects during the reset finds no display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
bash "$root/scripts/deps.sh"
# ZE_DEBUG_INFO=lines (set by .ci/run) builds with line tables only; the default keeps full
# debug information for a developer's build folder.
bash "$root/scripts/build.sh" -DZE_WERROR=ON ${ZE_DEBUG_INFO:+-DZE_DEBUG_INFO=$ZE_DEBUG_INFO}
cd "$build"
jobs=$(nproc)
# The include check needs the finished build and nothing else. The tests spend much of their time
# waiting for windows, pages and timers, so while they run its compiles take, at the lowest
# priority, the processor time they leave; once the tests are over it goes on at the normal one, so
# that a busy runner cannot hold it off. It reuses what the build's own compiles proved: some 7
# processor minutes at the most. ZE_CHECK_INCLUDES=0 skips it.
check_pid=
tests_done="$build/.include-check-tests-done"
rm -f "$tests_done"
if [ "${ZE_CHECK_INCLUDES:-1}" != 0 ]; then
    python3 "$root/scripts/check_includes.py" "$build" --low-priority-until "$tests_done" \
        >"$build/check_includes.log" 2>&1 &
    check_pid=$!
fi
status=0
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
    ctest --output-on-failure --no-tests=error -j "$jobs" || status=$?
touch "$tests_done"
if [ -n "$check_pid" ]; then
    check_status=0
    wait "$check_pid" || check_status=$?
    echo "Include check ($build/check_includes.log):"
    tail -n 20 "$build/check_includes.log"
    [ "$check_status" = 0 ] || status=1
fi
rm -f "$tests_done"
exit "$status"
