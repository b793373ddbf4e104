#include "ZeTestRegistry.h"

// The main of every shared test program: the tests themselves register through ZE_TEST_MAIN.
int main(int argc, char *argv[])
{
    return ZeTestRegistry::runFromCommandLine(argc, argv);
}
