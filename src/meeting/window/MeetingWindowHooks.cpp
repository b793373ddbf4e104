#include "MeetingWindowHooks.h"

namespace {

MeetingWindowHooks &installedHooks()
{
    static MeetingWindowHooks hooks;
    return hooks;
}

} // namespace

void MeetingWindowHooks::install(MeetingWindowHooks hooks)
{
    installedHooks() = std::move(hooks);
}

const MeetingWindowHooks &MeetingWindowHooks::current()
{
    return installedHooks();
}
