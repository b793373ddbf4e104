#include "ZeFuzzTargets.h"

#include <cstdio>
#include <cstdlib>

void zeFuzzFail(const char *target, const char *promise)
{
    std::fprintf(stderr, "%s: broken promise: %s\n", target, promise);
    std::abort();
}
