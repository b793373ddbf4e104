#!/bin/bash
# Takes the user's road through the program (the road test, under Xvfb with a private session bus),
# and the meeting window's call tests for the outgoing page, which the road passes in a moment, and
# for a host's leave chooser (a participant leaves without a question); copies the pictures a
# newcomer wants to see into docs/screenshots/. Then every road once in Chinese and once in English
# (the program takes its first language from the system locale, as the general settings page's
# language choice does later): the roads photograph each window they show, and docs/windows.md is
# written from tests/app/windows.txt with those pictures, made small, in docs/windows/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
cd "$build"
rm -f shots/road_*.png
dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
    ctest --output-on-failure -R '^(tst_Road|tst_MeetingWindowCallRoad|tst_MeetingWindowCallLeave)$'
mkdir -p "$root/docs/screenshots"
for pair in road_02_login:login road_03_home:home meeting_call_outgoing:outgoing-call \
            road_05_meeting:meeting meeting_call_chooser_end_for_all:leave-chooser; do
    from="shots/${pair%%:*}.png"
    to="$root/docs/screenshots/${pair##*:}.png"
    cp "$from" "$to"
    echo "$to"
done

# The roads look for the texts as the program shows them in the language it runs in (roadText),
# so they pass in both.
rm -f shots/window_*.png
for lang in C.UTF-8 en_US.UTF-8; do
    LANG=$lang LC_ALL=$lang dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
        ctest --output-on-failure -R '^tst_WindowsReached$'
done
"$(command -v /usr/bin/python3 || command -v python3)" "$root/scripts/check_windows.py" --list "$root/tests/app/windows.txt" --sources "$root/src" \
    --doc "$root/docs/windows.md" --shots shots --pictures "$root/docs/windows"
echo "$root/docs/windows.md"
