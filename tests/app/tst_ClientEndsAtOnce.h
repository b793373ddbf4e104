#pragma once

/// The program started up to its first window and ended at once, in a child process, many times
/// in each way the program ends (tst_ClientEndsAtOnce.cpp). tst_ClientMain's program runs it when
/// its first argument is "--ends-at-once" (or a child's option); returns the process's status.
int clientEndsAtOnce(int argc, char *argv[]);
