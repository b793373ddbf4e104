#pragma once

#include <cstddef>
#include <cstdint>

// The project's fuzz targets. Each takes one input, returns 0, and aborts when an input breaks a
// promise of the code under test (a crash, a refused round trip, a secret in a log text). libFuzzer
// drives them in the fuzz build; the corpus replay test runs the committed inputs through the same
// functions with the normal compiler.
int zeFuzzJson(const std::uint8_t *data, std::size_t size);
int zeFuzzScheme(const std::uint8_t *data, std::size_t size);
int zeFuzzKvStore(const std::uint8_t *data, std::size_t size);
int zeFuzzTcpFraming(const std::uint8_t *data, std::size_t size);

// Stops the run with the broken promise, so that libFuzzer keeps the input as a reproducer.
[[noreturn]] void zeFuzzFail(const char *target, const char *promise);
#define ZE_FUZZ_CHECK(target, condition)                                                                               \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            zeFuzzFail(target, #condition);                                                                            \
    } while (false)
