#pragma once

#include <cstdint>
#include <string>

// What the writer of the kill test stores at its step i, shared by the writer program and the
// test that checks the store after each kill: texts of many sizes under 50 keys, so that the store
// compacts every few dozen steps, and now and then a large value that makes the file grow or lets
// it compact again.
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

} // namespace ZeKvStoreSteps
