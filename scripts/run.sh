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
# The web engine's sandbox refuses to run as root; the web pages need it off there.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
cd "$build/bin"
exec "$build/bin/vemora-client" "$@"
