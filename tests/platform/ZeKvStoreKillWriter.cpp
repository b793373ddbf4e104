// The writer the kill test starts again and again on one store: it writes the steps from the one
// given on (overwrites, or with "records" a new record each step), reports each finished step on
// stdout, and is killed at a moment the test picks.
// A plain program, so that it starts in a few milliseconds.
#include "ZeKvStore.h"
#include "ZeKvStoreSteps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "records") == 0)) {
        std::fprintf(stderr, "usage: %s <store folder> <store key> <first step> [records]\n", argv[0]);
        return 2;
    }
    const bool records = argc == 5;
    auto store = ZeKvStore::open(argv[1], "appstore", argv[2]);
    if (!store) {
        std::fprintf(stderr, "cannot open the store\n");
        return 1;
    }
    const std::int64_t from = std::strtoll(argv[3], nullptr, 10);
    for (std::int64_t i = from; i < from + 1000000; ++i) {
        const bool written = records
            ? store->setInt64("n", i) && store->setBytes(ZeKvStoreSteps::recordKey(i), ZeKvStoreSteps::record(i))
            : store->setInt64("n", i) && store->setBytes(ZeKvStoreSteps::textKey(i), ZeKvStoreSteps::text(i))
                && (!ZeKvStoreSteps::writesBig(i) || store->setBytes("big", ZeKvStoreSteps::big(i)));
        if (!written) {
            std::fprintf(stderr, "write %lld failed\n", static_cast<long long>(i));
            return 1;
        }
        std::printf("ack %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
    return 0;
}
