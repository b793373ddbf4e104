#include "ZeDamagedFile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

std::string ZeDamagedFile::timeStamp()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    struct tm tm;
    ::gmtime_r(&ts.tv_sec, &tm);
    char date[24];
    std::strftime(date, sizeof date, "%Y%m%dT%H%M%S", &tm);
    char micro[8];
    std::snprintf(micro, sizeof micro, "%06d", int(ts.tv_nsec / 1000 % 1000000));
    return std::string(date) + "." + micro + "Z";
}

std::string ZeDamagedFile::keptCopyName(const std::string &path, const std::string &stamp)
{
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    struct stat st;
    for (int n = 1; ::lstat(name.c_str(), &st) == 0; ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void ZeDamagedFile::pruneKeptCopies(const std::string &path)
{
    const std::filesystem::path p(path);
    const std::string plain = p.filename().string() + ".damaged";
    std::vector<std::string> copies;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(p.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == plain || name.compare(0, plain.size() + 1, plain + "-") == 0)
            copies.push_back(name);
    }
    if (copies.size() <= std::size_t(kKeptCopies))
        return;
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + kKeptCopies < copies.size(); ++i)
        std::filesystem::remove_all(p.parent_path() / copies[i], ec); // does not follow links
}

bool ZeDamagedFile::setAside(const std::string &path, const std::string &stamp)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return true;
    if (std::rename(path.c_str(), keptCopyName(path, stamp).c_str()) != 0)
        return false;
    pruneKeptCopies(path);
    return true;
}
