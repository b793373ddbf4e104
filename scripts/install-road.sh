#!/bin/bash
# The client's Debian package as a desktop user meets it, without changing the machine: the package
# is unpacked into a throw-away root, the desktop's tools find its menu entry and its handler of
# vemora:// links there, and its launcher, started as an ordinary user on a virtual display of its
# own (tests/support/ze-own-display.sh, so it runs beside the tests), shows the first window, which
# is photographed.
#   bash scripts/install-road.sh [package.deb] [picture.png]
# Without a package, CPack builds one from the build folder (ZE_BUILD_DIR, default build/). The
# picture defaults to <build>/shots/install_road_first_window.png. Run as root, the client runs as
# the user nobody, with the web engine's sandbox on, as it runs for a user of an installed package.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
name=com.vemora.linuxclient
work="$(mktemp -d /tmp/vemora-install-road.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "install-road: $*" >&2
    exit 1
}

deb="${1:-}"
if [ -z "$deb" ]; then
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    deb="$(echo "$work"/package/*.deb)"
fi
[ -f "$deb" ] || fail "no package at $deb"
shot="$(realpath -m "${2:-$build/shots/install_road_first_window.png}")"

# What dpkg would install, under a root of our own; the desktop's menu and link lookups are pointed
# at its /usr/share with XDG_DATA_DIRS.
tree="$work/root"
dpkg-deb -x "$deb" "$tree"
entry="$tree/usr/share/applications/$name.desktop"
[ -f "$entry" ] || fail "the package puts no desktop entry into /usr/share/applications"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
launcher="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
[ -x "$tree$launcher" ] || fail "the entry starts $launcher, which the package does not hold as a program"
update-desktop-database "$tree/usr/share/applications"
handler="$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_DIRS="$tree/usr/share" XDG_DATA_HOME="$work/none" XDG_CONFIG_HOME="$work/none" \
    XDG_CONFIG_DIRS="$work/none" xdg-mime query default x-scheme-handler/vemora)"
[ "$handler" = "$name.desktop" ] || fail "vemora:// links open \"$handler\", not $name.desktop"
echo "install-road: menu entry $launcher, vemora:// links open $handler"

# The user: the caller, or nobody when the caller is root (the web engine's sandbox refuses root).
home="$work/home"
mkdir -p "$home/runtime" "$work/screen"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$work"
    chown -R nobody:nogroup "$home" "$work/screen"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

# The picture of what the client shows, from Xvfb's screen (-fbdir): the box around its windows
# (x y width height each, lowest first), once the top one shows more than a background; a failure
# means "not yet".
grab="$(cat <<'PY'
import struct, sys
from PIL import Image
# Xvfb keeps its screen as an X window dump: a header of big-endian words, the colour map, then the
# pixels as the server holds them (32 bits, blue first, on this machine).
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, bpp, stride, ncolours = header[0], header[4], header[5], header[11], header[12], header[19]
if bpp != 32:
    sys.exit("unexpected screen format: %d bits a pixel" % bpp)
start = size + 12 * ncolours
screen = Image.frombuffer("RGB", (width, height), data[start:start + stride * height], "raw", "BGRX", stride, 1)
boxes = [[int(v) for v in sys.argv[i:i + 4]] for i in range(3, len(sys.argv), 4)]


def crop(left, top, right, bottom):
    return screen.crop((max(left, 0), max(top, 0), min(right, width), min(bottom, height)))


# Painted once texts or pictures are there: far more colours than a background and a frame, and
# most of it no longer the black of a window the client has not drawn yet.
x, y, w, h = boxes[-1]
colours = crop(x, y, x + w, y + h).getcolors(maxcolors=w * h)
if len(colours) < 64 or 2 * sum(n for n, c in colours if c == (0, 0, 0)) > w * h:
    sys.exit(1)
crop(min(b[0] for b in boxes), min(b[1] for b in boxes),
     max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)).save(sys.argv[2])
PY
)"

# On the display: a window manager, as on a desktop (it keeps a modal window above the others),
# the launcher as the menu entry starts it, then the picture once it shows a painted window. The
# ceilings only end a hung road.
first_window() {
    local launcher="$1" screen="$2" picture="$3" log="$4" grab="$5"
    local i w pid boxes wm
    openbox >/dev/null 2>&1 &
    wm=$!
    for ((i = 0; i < 300; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    "$launcher" >"$log" 2>&1 &
    pid=$!
    # The client runs in the caller's language; the X tools need no locale of their own.
    export LC_ALL=C
    for ((i = 0; i < 900; i++)); do
        kill -0 "$pid" 2>/dev/null || { echo "the client ended before showing a window" >&2; break; }
        boxes=()
        for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr ',' ' '); do
            if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" \
                && xwininfo -id "$w" | grep -q 'Map State: IsViewable'; then
                boxes+=($(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'))
                echo "window $w \"$(xprop -id "$w" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')\"," \
                    "class $(xprop -id "$w" WM_CLASS | sed 's/^.* = //')" >>"$log.windows"
            fi
        done
        if ((${#boxes[@]})) && python3 -c "$grab" "$screen/Xvfb_screen0" "$picture" "${boxes[@]}"; then
            break
        fi
        sleep 0.1
    done
    kill "$pid" "$wm" 2>/dev/null || true
    wait "$pid" "$wm" || true
    [ -f "$picture" ] || { echo "the client showed no painted window" >&2; return 1; }
    sort -u "$log.windows"
}

"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    LANG="${LANG:-C.UTF-8}" LC_ALL="${LC_ALL:-}" \
    dbus-run-session -- bash "$root/tests/support/ze-own-display.sh" \
    -screen 0 1920x1080x24 -nolisten tcp -noreset -nocursor -fbdir "$work/screen" -- \
    bash -c "$(declare -f first_window); first_window \"\$@\"" first_window \
    "$tree$launcher" "$work/screen" "$work/screen/first_window.png" "$home/client.log" "$grab" \
    || { cat "$home/client.log" >&2 2>/dev/null; fail "the installed client showed no first window"; }
# Docks put the client's windows under its menu entry by their window class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
grep -q "class \"$wm_class\", \"$wm_class\"\$" "$home/client.log.windows" \
    || fail "the client's windows are not of the entry's class \"$wm_class\""
mkdir -p "$(dirname "$shot")"
cp "$work/screen/first_window.png" "$shot"
echo "install-road: the installed client's first window, as $(id -un "$(stat -c %u "$work/screen/first_window.png")"): $shot"
