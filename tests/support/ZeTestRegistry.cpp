#include "ZeTestRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const char kTestNameVariable[] = "ZE_TEST_NAME";

// Made on first use: registrations run from other files' static initialisers, in no set order.
std::map<std::string, ZeTestRegistry::Runner> &runners()
{
    static std::map<std::string, ZeTestRegistry::Runner> table;
    return table;
}

} // namespace

bool ZeTestRegistry::add(const char *name, Runner runner)
{
    return runners().emplace(name, std::move(runner)).second;
}

int ZeTestRegistry::runFromCommandLine(int argc, char *argv[])
{
    const auto &table = runners();
    std::vector<char *> args(argv, argv + argc);
    std::string name;
    if (args.size() > 1 && table.count(args[1])) {
        name = args[1];
        args.erase(args.begin() + 1);
        // A test that starts its own program again (a crash or kill child) passes only its own
        // arguments; the child finds its test here.
        setenv(kTestNameVariable, name.c_str(), 1);
    } else if (const char *inherited = std::getenv(kTestNameVariable); inherited && table.count(inherited)) {
        name = inherited;
    } else if (table.size() == 1) {
        name = table.begin()->first;
    }
    const auto found = table.find(name);
    if (found == table.end()) {
        std::fprintf(stderr, "usage: %s <test> [test arguments]; tests:\n", argv[0]);
        for (const auto &entry : table)
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    args.push_back(nullptr);
    return found->second(int(args.size()) - 1, args.data());
}
