#pragma once

#include <string>

/// Keeps a damaged file of the program's own (a store, a database) beside its place under a dated
/// name of its own, `<path>.damaged-<UTC time>` (a number follows when that name is taken), so
/// that a new file can take the place and nothing is lost beyond recall; the last three damaged
/// copies of a path are kept. Links are never followed. Any thread; one caller per path at a time.
class ZeDamagedFile
{
public:
    /// How many damaged copies of one path are kept.
    static constexpr int kKeptCopies = 3;

    /// "20261217T020512.123456Z": the UTC time now, which sorts like the time.
    static std::string timeStamp();
    /// A name beside `path` for a damaged copy made at `stamp`, free at the time of asking.
    static std::string keptCopyName(const std::string &path, const std::string &stamp);
    /// Removes the oldest damaged copies of `path` beyond kKeptCopies. Copies that earlier versions
    /// kept under the plain ".damaged" name count as the oldest.
    static void pruneKeptCopies(const std::string &path);
    /// Moves `path` (whatever stands there) to its kept copy's name and prunes the older copies.
    /// True when nothing stands at `path` any more: moved, or there was nothing to move.
    [[nodiscard]] static bool setAside(const std::string &path, const std::string &stamp);

private:
    ZeDamagedFile() = delete;
};
