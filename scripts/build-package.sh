#!/bin/bash
# Builds the client's Debian package from an optimised build with Debian's hardening flags
# (-DZE_HARDENED=ON, build type None: the flags dpkg-buildflags gives packages, and stack-clash
# protection), in a build folder of its own so that the developer's debug build stays as it is.
# Only what the package holds is built; the package lands in that folder, and hardening-check
# reports on its programs.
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
deb="$(echo "$build"/*.deb)"
# The package's programs and libraries as hardening-check (devscripts) sees them: everything but
# control-flow protection, which Debian 12's C start files cannot give (CMakeLists.txt, ZE_HARDENED).
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
mapfile -t binaries < <(find "$unpacked" -type f \( -name '*.so' -o -perm -u+x \) -exec sh -c \
    'head -c 4 "$1" | grep -q ELF' sh {} \; -print | sort)
hardening-check --nocfprotection "${binaries[@]}" | sed "s|$unpacked||"
# hardening-check knows stack-clash protection only by the probe loop of a variable-size stack
# allocation, which this C++ has none of; a fixed frame larger than a page is probed page by page
# (sub rsp,0x1000 and or QWORD PTR [rsp],0x0), and those probes are counted here.
for binary in "${binaries[@]}"; do
    probes="$(objdump -d --no-show-raw-insn -M intel "$binary" | grep -A1 -E 'sub +rsp,0x1000$' \
        | grep -c -E 'or +QWORD PTR \[rsp(\+0x[0-9a-f]+)?\],0x0' || true)"
    echo "${binary#"$unpacked"}: $probes stack-clash probes of frames larger than a page"
done
echo "Package: $deb ($(( $(date +%s) - start )) s on $(nproc) cores)"
