#include "SignOnAttempt.h"

namespace {

bool &signOnPending()
{
    static bool pending = false;
    return pending;
}

} // namespace

void SignOnAttempt::begin()
{
    signOnPending() = true;
}

void SignOnAttempt::end()
{
    signOnPending() = false;
}

bool SignOnAttempt::isPending()
{
    return signOnPending();
}
