#pragma once

#include <functional>

// The test objects of a test program, by class name. Each ZE_TEST_MAIN adds one while the program
// starts; the program's main runs one of them per process, so every CTest test still runs alone.
class ZeTestRegistry
{
public:
    using Runner = std::function<int(int argc, char *argv[])>;

    static bool add(const char *name, Runner runner);
    // Runs the test named by the first argument (which it takes off the argument list), or by the
    // environment variable ZE_TEST_NAME, which it sets for the processes a test starts of its own
    // program; with one test only, that one. Prints the names it knows and returns 2 otherwise.
    static int runFromCommandLine(int argc, char *argv[]);
};
