#!/bin/bash
# Configures and builds the whole tree (program, stand-in engine, tests, benchmarks) into build/,
# printing the build's wall time. Extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZE_BUILD_DIR:-$root/build}"
start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$build" -- -k 0
echo "Build wall time: $(( $(date +%s) - start )) s on $(nproc) cores"
