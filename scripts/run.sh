#!/bin/bash
# Installs what is missing, builds, and starts the client against the stand-in engine. Arguments
# are passed to the client (a custom-scheme URL, for example).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh"
export LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# A restart from the settings starts this build again, not an installed copy.
export VEMORA_RESTART_COMMAND="\"$build/bin/vemora-client\" reboot"
# The stand-in's web pages are served over HTTPS with a certificate authority the build made,
# restricted to names under ".localhost" and to no IP address, its key deleted. The web engine
# trusts the user's NSS database; the authority is added there once (README: how to remove it),
# after the script that made it has checked that it is such an authority.
ca="$build/lib/standin-web/ca.crt"
nickname="Vemora stand-in (local build)"
if [ -f "$ca" ] && command -v certutil >/dev/null 2>&1 \
    && sh "$root/standin/web/make-certificates.sh" --check openssl "$ca"; then
    nssdb="$HOME/.pki/nssdb"
    if [ ! -f "$nssdb/cert9.db" ]; then
        mkdir -p "$nssdb"
        certutil -N -d "sql:$nssdb" --empty-password
    fi
    # A new build folder makes a new authority: the one trusted under the nickname is replaced.
    trusted="$(certutil -L -d "sql:$nssdb" -n "$nickname" -a 2>/dev/null | openssl x509 -noout -fingerprint -sha256 2>/dev/null || true)"
    if [ "$trusted" != "$(openssl x509 -in "$ca" -noout -fingerprint -sha256)" ]; then
        if [ -n "$trusted" ]; then
            certutil -D -d "sql:$nssdb" -n "$nickname"
        fi
        certutil -A -d "sql:$nssdb" -n "$nickname" -t "C,," -i "$ca"
        echo "run.sh: the stand-in's web certificate authority is now trusted in $nssdb as \"$nickname\""
    fi
else
    echo "run.sh: no stand-in web certificates, no certutil, or an authority refused: the stand-in's web pages stay off"
fi
# The web engine's sandbox refuses to run as root; the web pages need it off there.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd "$build/bin"
exec "$build/bin/vemora-client" "$@"
