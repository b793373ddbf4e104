// Several participants' contents at once, for a client that shows each in a window of its own.
#include "StandinService.h"

#include <algorithm>

bool StandinService::_switchRemoteContent(const std::string &callUri, bool on)
{
    Member *target = nullptr;
    for (Member &m : _members) {
        if (m.person.callUri == callUri && m.present)
            target = &m;
    }
    bool changed = false;
    if (!on) {
        if (target && target->content) {
            target->content = false;
            changed = true;
        }
        return changed;
    }
    if (!_multiContent) {
        // One sender at a time: a new share replaces the running one.
        for (Member &m : _members) {
            const bool sharing = &m == target;
            if (m.content != sharing) {
                m.content = sharing;
                changed = true;
            }
        }
        if (target)
            target->contentSince = ++_contentStarts;
        return changed;
    }
    if (!target || target->content)
        return false;
    // The oldest shares end while the count of windows is reached.
    const size_t limit = size_t(std::max(1, _scenario.multiContentCount));
    for (;;) {
        std::vector<Member *> senders;
        for (Member &m : _members) {
            if (m.content)
                senders.push_back(&m);
        }
        if (senders.size() < limit)
            break;
        Member *oldest = *std::min_element(senders.begin(), senders.end(), [](const Member *a, const Member *b) {
            return a->contentSince < b->contentSince;
        });
        oldest->content = false;
    }
    target->content = true;
    target->contentSince = ++_contentStarts;
    return true;
}
