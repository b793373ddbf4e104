#!/bin/sh
# Runs a command on an X display of its own with two screens side by side, as a user's extended
# desktop: Xephyr nested in the display it is started from (the test run's Xvfb), one Xinerama
# screen of two heads. Xvfb alone cannot place a second screen beside the first, and Qt 5 takes
# screens from RandR outputs, of which Xvfb has one; with RandR off it reads the Xinerama heads.
set -u
dir=$(mktemp -d) || exit 1
Xephyr -displayfd 3 -screen 1440x900+0+0 -screen 1440x900+1440+0 +xinerama -extension RANDR \
    -nolisten tcp -noreset 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# The server writes its display number once it accepts clients.
tries=0
while [ ! -s "$dir/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "two-screens.sh: Xephyr did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
"$@"
status=$?
exit "$status"
