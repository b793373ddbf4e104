#include "ZeTestChildProcess.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

ZeTestChildProcess::ZeTestChildProcess()
    : _parent(qint64(getpid()))
{}

void ZeTestChildProcess::setupChildProcess()
{
    // Runs in the forked child before the program is started: only async-signal-safe calls here.
    // The parent may have ended before the request took effect; then the child ends at once.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (qint64(getppid()) != _parent)
        _exit(1);
}
