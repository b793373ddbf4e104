#pragma once

#include <benchmark/benchmark.h>

// A repetition that cannot run says why and the run goes on with the next one. The library's
// statistics over the repetitions check that every repetition reports the same iteration count
// before they leave the failed ones out, and abort the whole run on a difference: a repetition
// that returned before its loop reports none. Entering the loop after the error runs no
// iteration but reports the count the others do, so the failure is printed with its reason.
namespace BenchSkip {

// Ends a repetition whose error is already reported, before the benchmark's loop only (never
// inside it: the loop can be entered once).
inline void skipped(benchmark::State &state)
{
    for (auto _ : state) {
    }
}

// Reports why the repetition cannot run and ends it; before the benchmark's loop only.
inline void skip(benchmark::State &state, const char *why)
{
    state.SkipWithError(why);
    skipped(state);
}

} // namespace BenchSkip
