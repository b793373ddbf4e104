#!/bin/bash
# Prints where a build's processor time went, from Ninja's log of its last build of each step:
# the seconds of every category (the client's libraries, the tests, the stand-in, the generated
# moc/rcc/uic sources, precompiled headers, linking, ...), their share, and the slowest steps.
# The sums are step seconds, so on N cores the wall time is roughly the total divided by N.
#
#   bash scripts/build-profile.sh [build folder] [how many slowest steps, default 15]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${ZE_BUILD_DIR:-$root/build}}"
top="${2:-15}"
log="$build/.ninja_log"
[[ -f "$log" ]] || { echo "no Ninja log in $build (build first)" >&2; exit 1; }

# A step that ran twice (a rebuild) counts once, with its last run: Ninja appends to its log.
awk -v top="$top" -F '\t' '
    /^#/ { next }
    # A step with several outputs writes one line per output, all with its times and command hash:
    # it counts once, under its first output that is not an absolute path.
    { line[$4] = $1 FS $2 FS $5 }
    function category(out) {
        if (out ~ /\.(a|so)$/ || out ~ /^(bin|tests|bench|fuzz|lib)\/[^\/]+$/) return "linking"
        if (out ~ /cmake_pch/) return "precompiled headers"
        if (out ~ /_autogen\/(timestamp|.*\.stamp)$/ || out ~ /_autogen$/) return "moc/uic/rcc runs"
        if (out ~ /_autogen\/|qrc_|mocs_compilation/) return "generated sources (moc/rcc/uic)"
        if (out ~ /\.(qm|rcc)$/) return "resources (translations, bundles)"
        if (out !~ /\.o$/) return "other steps"
        if (out ~ /^src\//) return "client libraries (src/)"
        if (out ~ /^tests\//) return "tests"
        if (out ~ /^standin\//) return "stand-in engine"
        if (out ~ /^bench\//) return "benchmarks"
        if (out ~ /^fuzz\//) return "fuzz targets"
        if (out ~ /^pch\//) return "precompiled headers"
        return "other compiles"
    }
    END {
        for (out in line) {
            key = line[out]
            if (!(key in name) || (name[key] ~ /^\// && out !~ /^\//)) name[key] = out
        }
        for (key in name) { split(key, f, FS); last[name[key]] = f[2] - f[1] }
        for (out in last) {
            c = category(out)
            sum[c] += last[out]; count[c]++; total += last[out]; steps++
        }
        printf "%-36s %9s %7s %6s\n", "category", "seconds", "share", "steps"
        n = 0
        for (c in sum) order[++n] = c
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (sum[order[j]] > sum[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
        for (i = 1; i <= n; i++) printf "%-36s %9.1f %6.1f%% %6d\n", order[i], sum[order[i]] / 1000, 100 * sum[order[i]] / total, count[order[i]]
        printf "%-36s %9.1f %7s %6d\n\n", "total", total / 1000, "", steps
        m = 0
        for (out in last) names[++m] = out
        limit = (top < m) ? top : m
        printf "slowest %d steps (seconds):\n", limit
        for (i = 1; i <= limit; i++) {
            best = i
            for (j = i + 1; j <= m; j++) if (last[names[j]] > last[names[best]]) best = j
            t = names[i]; names[i] = names[best]; names[best] = t
            printf "%9.1f  %s\n", last[names[i]] / 1000, names[i]
        }
    }' "$log"
