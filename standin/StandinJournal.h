#pragma once

#include <QJsonObject>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>

/// The record of every request the stand-in received, for tests. Each request is appended to the
/// file named by RTCSDK_STANDIN_JOURNAL as one JSON object per line ({"slot", "name", "args"}), with
/// secrets (passwords, codes, tokens, keys) replaced by "<redacted>"; in memory the journal keeps
/// the count per slot and the full arguments of the last request of each slot. Frame pulls and GL
/// draws are counted but written to the file only with RTCSDK_STANDIN_JOURNAL_FRAMES=1.
class StandinJournal
{
public:
    StandinJournal();
    ~StandinJournal();
    StandinJournal(const StandinJournal &) = delete;
    StandinJournal &operator=(const StandinJournal &) = delete;

    /// Called after each request is recorded, on the requesting thread (frame pulls and GL draws
    /// excepted); set once, before the first request.
    void setOnRecord(std::function<void(const char *name)> onRecord);
    void record(int slot, const char *name, const QJsonObject &args);
    int count(int slot) const;
    /// Waits until `count` requests of `slot` have arrived in all; false on time-out.
    bool waitFor(int slot, int count, int timeoutMs) const;
    std::string lastArguments(int slot) const;
    /// Forgets counts and arguments (the file keeps its lines).
    void resetCounts();

    static QJsonObject redacted(int slot, const QJsonObject &args);
    static bool isFrameRequest(int slot);

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _arrived;
    std::map<int, int> _counts;
    std::map<int, std::string> _last;
    std::function<void(const char *name)> _onRecord;
    std::FILE *_file = nullptr;
    bool _journalFrames = false;
};
