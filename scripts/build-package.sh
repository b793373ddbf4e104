#!/bin/bash
# Builds the client's Debian package from an optimised build with Debian's hardening flags
# (-DZE_HARDENED=ON, build type None: the flags dpkg-buildflags gives packages), in a build folder
# of its own so that the developer's debug build stays as it is. Only what the package holds is
# built; the package lands in that folder.
#   bash scripts/build-package.sh          (ZE_PACKAGE_BUILD_DIR, default build-package/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_PACKAGE_BUILD_DIR:-$root/build-package}"
start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DZE_HARDENED=ON "$@" >/dev/null
cmake --build "$build" --target ze_package_contents
rm -f "$build"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
rm -rf "$build/_CPack_Packages"
echo "Package: $(echo "$build"/*.deb) ($(( $(date +%s) - start )) s on $(nproc) cores)"
