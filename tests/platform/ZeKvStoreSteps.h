#pragma once

#include <cstdint>
#include <string>

// What the writer of the kill test stores at its step i, shared by the writer program and the
// test that checks the store after each kill: texts of many sizes under 50 keys, so that the store
// compacts every few dozen steps, and now and then a large value that makes the file grow or lets
// it compact again; or, in its records mode, a new record at every step.
namespace ZeKvStoreSteps {

inline std::string text(std::int64_t i)
{
    return std::string(std::size_t(50 + (i * 37) % 1500), char('a' + i % 26)) + std::to_string(i);
}

inline std::string textKey(std::int64_t i)
{
    return "text/" + std::to_string(i % 50);
}

inline bool writesBig(std::int64_t i)
{
    return i % 97 == 0;
}

inline std::string big(std::int64_t i)
{
    return std::string(i % 2 ? 30000 : 100, char('A' + i % 26));
}

// The writer's other mode: every step a record under a key of its own, so that the store only
// grows, its file in place.
inline std::string recordKey(std::int64_t i)
{
    return "record/" + std::to_string(i);
}

inline std::string record(std::int64_t i)
{
    return std::string(100, char('a' + i % 26)) + std::to_string(i);
}

} // namespace ZeKvStoreSteps
