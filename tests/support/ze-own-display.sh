#!/bin/bash
# Runs a test on an X server of its own: ze-own-display.sh [Xvfb arguments] -- command [arguments]
# A test that reads what the screen shows (pixels under a bubble, a grabbed window) must not share
# the display with the tests that run beside it, whose windows may lie over its own. The server
# picks a free display number itself (-displayfd), so parallel tests never race for one.
set -u
server_args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    server_args+=("$1")
    shift
done
[ $# -gt 0 ] && shift
if [ $# -eq 0 ]; then
    echo "usage: $0 [Xvfb arguments] -- command [arguments]" >&2
    exit 2
fi
dir="$(mktemp -d)"
mkfifo "$dir/display"
Xvfb -displayfd 3 "${server_args[@]}" 3>"$dir/display" 2>"$dir/server.log" &
server=$!
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap 'stop_server; exit 143' TERM INT
number=""
read -r number <"$dir/display"
if [ -z "$number" ]; then
    echo "ze-own-display: the X server did not start:" >&2
    cat "$dir/server.log" >&2
    stop_server
    exit 1
fi
DISPLAY=":$number" "$@" &
child=$!
trap 'kill "$child" 2>/dev/null; wait "$child" 2>/dev/null; stop_server; exit 143' TERM INT
wait "$child"
status=$?
stop_server
exit $status
