#!/bin/bash
# The client's Debian package as a desktop user meets it, without changing the machine: the package
# is unpacked into a throw-away root; it holds no private key and lintian finds nothing but what
# the package tells it to let pass; the desktop's tools find its menu entry and its handler of
# vemora:// links there; and its launcher, started as an ordinary user on a virtual display of its
# own (tests/support/ze-own-display.sh, so it runs beside the tests), shows the first window, signs
# in with the demo account, joins meeting 8000001 and shows the chat and participants windows with
# their pages' content (scripts/install-road-user.py, through the desktop's accessibility
# interface), each photographed; every library and plugin it loaded comes with the package's
# dependencies (scripts/check_package_depends.py); and the package's remove-standin-certificates
# takes away what the stand-in made in the user's home.
#   bash scripts/install-road.sh [package.deb] [pictures folder]
# Without a package, CPack builds one from the build folder (ZE_BUILD_DIR, default build/). The
# pictures (install_road_first_window.png, install_road_chat_window.png,
# install_road_participants_window.png) go to <build>/shots by default. ZE_ROAD_LINTIAN_ALLOW names
# further lintian tags to let pass, separated by ";" (a tag with the start of its text: a package
# from an unoptimised build earns some). Run as root,
# the client runs as the user nobody, with the web engine's sandbox on, as it runs for a user of an
# installed package; whatever that user runs or writes lies in a folder the road makes for it,
# readable to it and removed at the end, so the road runs from a checkout in any folder.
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
pictures="$(realpath -m "${2:-$build/shots}")"

# What dpkg would install, under a root of our own; the desktop's menu and link lookups are pointed
# at its /usr/share with XDG_DATA_DIRS.
tree="$work/root"
dpkg-deb -x "$deb" "$tree"
# No private key travels with the package: each user's stand-in makes its own web certificates.
if dpkg-deb -c "$deb" | grep -Ei '\.(key|pem|p12|pfx)$'; then
    fail "the package holds key files"
fi
if keys="$(grep -rl -e 'PRIVATE KEY' "$tree")"; then
    fail "the package holds a private key: $keys"
fi
echo "install-road: the package holds no private key"
# lintian, informational tags included: nothing but what the package's override lets pass.
report="$(lintian -I "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)"
IFS=';' read -r -a allowed <<<"${ZE_ROAD_LINTIAN_ALLOW:-}"
for tag in "${allowed[@]}"; do
    report="$(echo "$report" | grep -vF ": $tag " || true)"
done
[ -z "$report" ] || fail "lintian -I reports: $report"
echo "install-road: lintian -I reports nothing${ZE_ROAD_LINTIAN_ALLOW:+ beyond the tags let pass ($ZE_ROAD_LINTIAN_ALLOW)}"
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
# What the user runs is copied into the road's own folder: the checkout may lie where that user
# cannot enter (a folder of mktemp -d, a home folder).
home="$work/home"
mkdir -p "$home/runtime" "$work/screen" "$work/pictures" "$work/bin"
cp "$root/tests/support/ze-own-display.sh" "$root/scripts/install-road-user.py" "$work/bin/"
chmod 755 "$work" "$work/bin"
chmod 644 "$work/bin/"*
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" = 0 ]; then
    chown -R nobody:nogroup "$home" "$work/screen" "$work/pictures"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
user="$(id -un "$(stat -c %u "$home")")"

"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    LANG="${LANG:-C.UTF-8}" LC_ALL="${LC_ALL:-}" \
    dbus-run-session -- bash "$work/bin/ze-own-display.sh" \
    -screen 0 1920x1080x24 -nolisten tcp -noreset -nocursor -fbdir "$work/screen" -- \
    python3 "$work/bin/install-road-user.py" "$tree$launcher" "$work/screen" "$work/pictures" "$home/client.log" \
    || { cat "$home/client.log" >&2 2>/dev/null; fail "the installed client did not get through the road"; }
# Docks put the client's windows under its menu entry by their window class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
grep -q "class \"$wm_class\", \"$wm_class\"\$" "$work/pictures/windows" \
    || fail "the client's windows are not of the entry's class \"$wm_class\""
# The stand-in made the user's web certificates, readable by the user alone, and said once that it
# trusts their authority.
log="$(find "$home/.local/share" -name rtcsdk.log | head -n 1)"
[ -n "$log" ] || fail "the stand-in wrote no log"
grep -E '^\[standin\] (web certificates made|the web certificate authority|web server)' "$log" | sed 's/^/install-road: /'
[ "$(grep -c 'the web certificate authority of this user is now trusted' "$log")" = 1 ] \
    || fail "the stand-in did not say once that it trusts the user's web certificate authority"
# The pages came from its web server: the chat page, and the roster the participants page asks for.
for request in 'im\.vemora\.localhost /chat[^ ]* 200' 'meeting\.vemora\.localhost /members/roster 200'; do
    grep -Eq "^\[standin\] web $request\$" "$log" || fail "the stand-in's web server did not serve $request"
done
certs="$(dirname "$(dirname "$log")")/standin-web"
[ "$(stat -c %a "$certs")" = 700 ] && [ "$(stat -c %a "$certs/server.key")" = 600 ] \
    || fail "the user's web certificates in $certs are not the user's alone"
# Every library and plugin the client and its helpers loaded comes from a package the package
# depends on, directly or through their dependencies: an install without Recommends has them all.
python3 "$root/scripts/check_package_depends.py" "$deb" "$tree" "$work/pictures/mapped" \
    || fail "the client loads what the package's dependencies do not bring"
# What apt-get purge cannot reach in the user's home goes with the package's own command: the
# stand-in's certificates and the trust in their authority.
nickname="Vemora stand-in (installed client)"
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    "$tree/opt/apps/$name/files/bin/remove-standin-certificates" | sed 's/^/install-road: /'
[ ! -e "$certs" ] || fail "remove-standin-certificates left $certs"
if "${as_user[@]}" certutil -L -d "sql:$home/.pki/nssdb" -n "$nickname" >/dev/null 2>&1; then
    fail "remove-standin-certificates left \"$nickname\" in the user's NSS database"
fi
mkdir -p "$pictures"
for name in first_window chat_window participants_window; do
    cp "$work/pictures/$name.png" "$pictures/install_road_$name.png"
    echo "install-road: the installed client's ${name//_/ }, as $user: $pictures/install_road_$name.png"
done
