#include "ZeEnginePreload.h"

#include "OrvaSdkEntry.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The engine's dependencies (the media codecs and their own, some sixty libraries) take about as
// long to map and relocate as the start-up's system probes and application object take to run;
// loaded here, the two overlap.
struct Preload
{
    std::mutex mutex;
    std::thread thread;
    bool started = false;

    ~Preload()
    {
        // A second start hands over and ends before the bridge loads the engine.
        if (thread.joinable())
            thread.join();
    }
};

Preload &preload()
{
    static Preload instance;
    return instance;
}

bool readAt(int fd, off_t offset, void *buffer, size_t size)
{
    return ::pread(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// Where the dynamic loader looks first: the program is started with the engine's folder there.
std::string findOnLibraryPath(const char *name)
{
    const char *path = std::getenv("LD_LIBRARY_PATH");
    if (!path)
        return {};
    std::string folders(path);
    size_t begin = 0;
    while (begin <= folders.size()) {
        const size_t end = std::min(folders.find(':', begin), folders.size());
        if (end > begin) {
            const std::string candidate = folders.substr(begin, end - begin) + '/' + name;
            if (::access(candidate.c_str(), R_OK) == 0)
                return candidate;
        }
        begin = end + 1;
    }
    return {};
}

// The DT_NEEDED names of a 64-bit ELF library, read from its dynamic section; false for anything
// else and for any short read.
bool neededLibraries(const std::string &file, std::vector<std::string> *names)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    Elf64_Ehdr header;
    if (!readAt(fd, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0
        || header.e_phnum > 256) {
        ::close(fd);
        return false;
    }
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!readAt(fd, off_t(header.e_phoff), segments.data(), segments.size() * sizeof(Elf64_Phdr))) {
        ::close(fd);
        return false;
    }
    const auto fileOffset = [&segments](Elf64_Addr address, Elf64_Off *offset) {
        for (const Elf64_Phdr &segment : segments) {
            if (segment.p_type == PT_LOAD && address >= segment.p_vaddr
                && address < segment.p_vaddr + segment.p_filesz) {
                *offset = segment.p_offset + (address - segment.p_vaddr);
                return true;
            }
        }
        return false;
    };
    bool read = false;
    for (const Elf64_Phdr &segment : segments) {
        if (segment.p_type != PT_DYNAMIC || segment.p_filesz > (1u << 20))
            continue;
        std::vector<Elf64_Dyn> entries(segment.p_filesz / sizeof(Elf64_Dyn));
        if (!readAt(fd, off_t(segment.p_offset), entries.data(), entries.size() * sizeof(Elf64_Dyn)))
            break;
        Elf64_Addr strings = 0;
        Elf64_Xword stringsSize = 0;
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag == DT_STRTAB)
                strings = entry.d_un.d_ptr;
            else if (entry.d_tag == DT_STRSZ)
                stringsSize = entry.d_un.d_val;
        }
        Elf64_Off stringsOffset = 0;
        if (!strings || !stringsSize || stringsSize > (1u << 20) || !fileOffset(strings, &stringsOffset))
            break;
        std::vector<char> table(stringsSize + 1, '\0');
        if (!readAt(fd, off_t(stringsOffset), table.data(), stringsSize))
            break;
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < stringsSize)
                names->emplace_back(table.data() + entry.d_un.d_val);
        }
        read = true;
        break;
    }
    ::close(fd);
    return read;
}

void loadDependencies()
{
    const std::string engine = findOnLibraryPath(OrvaSDK::kEngineLibraryName);
    if (!engine.empty())
        ZeEnginePreload::loadDependenciesOf(engine);
}

} // namespace

int ZeEnginePreload::loadDependenciesOf(const std::string &file)
{
    std::vector<std::string> names;
    if (!neededLibraries(file, &names))
        return -1;
    int opened = 0;
    for (const std::string &name : names) {
        // Kept open for the whole run: the engine's load takes them over.
        if (::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL))
            ++opened;
    }
    return opened;
}

void ZeEnginePreload::start()
{
    Preload &state = preload();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.started)
        return;
    state.started = true;
    state.thread = std::thread(loadDependencies);
}

void ZeEnginePreload::wait()
{
    Preload &state = preload();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.thread.joinable())
        state.thread.join();
}
