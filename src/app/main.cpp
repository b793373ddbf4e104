#include "ZeClientMain.h"

int main(int argc, char *argv[])
{
    return zeClientMain(argc, argv);
}
