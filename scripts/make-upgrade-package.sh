#!/bin/bash
# Makes what the walk-through of the client upgrade needs (README, "The client upgrade"): a small
# Debian package of the client's name at version 3.10.1 and a stand-in scenario that offers it.
#   bash scripts/make-upgrade-package.sh /tmp/vemora-upgrade
# prints the two environment settings to start the client with.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-/tmp/vemora-upgrade}")"
name=com.vemora.linuxclient
version=3.10.1
tree="$out/tree"
rm -rf "$tree"
mkdir -p "$tree/DEBIAN" "$tree/opt/apps/$name/files"
cat > "$tree/DEBIAN/control" <<CONTROL
Package: $name
Version: $version
Architecture: all
Maintainer: Vemora Technologies <linux-client@vemora.example>
Description: offered client of the upgrade walk-through
CONTROL
echo "$version" > "$tree/opt/apps/$name/files/VERSION"
deb="${name}_${version}_all.deb"
dpkg-deb --build --root-owner-group "$tree" "$out/$deb" >/dev/null
python3 - "$root/standin/scenario/default.json" "$out/scenario-upgrade.json" "$deb" "$version" <<'PY'
import json, sys
source, target, deb, version = sys.argv[1:]
scenario = json.load(open(source, encoding="utf-8"))
scenario["upgrade"] = {"version": version, "packageName": deb, "packageFile": deb,
                       "releaseNote": {"en-US": "1. Raise your hand to speak in a meeting\n2. Known issues fixed",
                                       "zh-CN": "1. 会议中可以举手发言\n2. 修复了已知问题"}}
json.dump(scenario, open(target, "w", encoding="utf-8"), ensure_ascii=False, indent=2)
PY
echo "RTCSDK_STANDIN_SCENARIO=$out/scenario-upgrade.json"
echo "VEMORA_INSTALL_COMMAND=$root/scripts/fake-installer.sh"
