#include "StandinControl.h"

#include "StandinEngine.h"

#include <algorithm>
#include <cstring>
#include <string>

void standinInject(const StandinCallback &callback)
{
    StandinEngine::instance().inject(callback);
}

void standinSetAnswer(int slot, long long resultCode, const StandinCallback &callback)
{
    StandinEngine::instance().setAnswer(slot, resultCode, callback);
}

void standinClearAnswer(int slot)
{
    StandinEngine::instance().clearAnswer(slot);
}

int standinRequestCount(int slot)
{
    return StandinEngine::instance().journal().count(slot);
}

bool standinWaitForRequest(int slot, int count, int timeoutMs)
{
    return StandinEngine::instance().journal().waitFor(slot, count, timeoutMs);
}

int standinLastRequest(int slot, char *buffer, int size)
{
    StandinJournal &journal = StandinEngine::instance().journal();
    if (journal.count(slot) == 0)
        return -1;
    const std::string args = journal.lastArguments(slot);
    if (buffer && size > 0) {
        const size_t n = std::min(args.size(), size_t(size - 1));
        std::memcpy(buffer, args.data(), n);
        buffer[n] = '\0';
    }
    return int(args.size());
}

void standinFlush()
{
    StandinEngine::instance().flush();
}

void standinReset()
{
    StandinEngine::instance().reset();
}

void standinSetFrameInterval(int ms)
{
    StandinEngine::instance().setFrameInterval(ms);
}

void standinSetTimeFactor(double factor)
{
    StandinEngine::instance().setTimeFactor(factor);
}
