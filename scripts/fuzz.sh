#!/bin/bash
# Builds the libFuzzer programs of fuzz/ with clang (installed here when missing) in build-fuzz/ and
# runs each for the given number of seconds, starting from its committed corpus.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]   targets: json scheme kvstore tcpframing
# New inputs go to build-fuzz/corpus/<target>/; a failing input is written to build-fuzz/findings/.
# Copy a reproducer into fuzz/corpus/<target>/ once its fault is mended, so CI replays it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(json scheme kvstore tcpframing)
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "fuzz.sh: seconds must be a number, not '$seconds'" >&2
    exit 2
fi

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: installing clang" >&2
    apt-get install -y clang
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZE_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C build-fuzz -j3 "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
status=0
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    echo "== fuzz_$target for ${seconds}s"
    # Leak checks stay off: Qt's global objects are never freed at exit by design.
    if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target"; then
        status=1
        echo "== fuzz_$target found a failing input in build-fuzz/findings/" >&2
    fi
done
exit $status
