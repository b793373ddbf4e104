#include "ZeCrashHandler.h"

#include "ZeDumpDescriptor.h"

#include <QUuid>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr int kMaxFrames = 128;
constexpr size_t kAltStackSize = 256 * 1024; // room for the unwinder besides the handler's own frames
constexpr int kNameSize = 64;
constexpr size_t kIoSize = 4096;

// Everything the signal handler uses, in static storage so that nothing is allocated at crash time.
struct HandlerState
{
    std::atomic<bool> installed{false};
    ZeCrashHandler::DumpCallback callback = nullptr;
    void *context = nullptr;
    // Two folder slots: a new folder is written into the idle slot and then published by switching
    // the index, so a crash on another thread never reads a half-written folder.
    char directories[2][ZeDumpDescriptor::kMaxPath] = {};
    std::atomic<int> activeDirectory{0};
    std::mutex directoryMutex; // serialises writers of the folder slots; never taken by the handler
    char fileName[kNameSize] = {};
    ZeDumpDescriptor descriptor;
    struct sigaction previous[kSignalCount];
    void *altStack = nullptr;
    stack_t previousAltStack{};
    std::atomic<long> handlingThread{0};
    void *frames[kMaxFrames] = {};
    char io[kIoSize] = {};
};

HandlerState g_state;

size_t textLength(const char *text)
{
    size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

// Copies as much of `text` as fits, always terminating; returns false when it had to cut.
bool copyText(char *target, size_t capacity, const char *text)
{
    size_t n = 0;
    for (; text[n] != '\0'; ++n) {
        if (n + 1 >= capacity) {
            target[n] = '\0';
            return false;
        }
        target[n] = text[n];
    }
    target[n] = '\0';
    return true;
}

// Formats with write(2) only; remembers whether every write went through.
class DumpWriter
{
public:
    explicit DumpWriter(int fd)
        : _fd(fd)
    {
    }

    bool ok() const { return _ok; }

    void bytes(const char *data, size_t size)
    {
        while (_ok && size > 0) {
            const ssize_t n = ::write(_fd, data, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                _ok = false;
                return;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
    }

    void text(const char *value) { bytes(value, textLength(value)); }

    void hex(std::uint64_t value)
    {
        char buffer[18];
        buffer[0] = '0';
        buffer[1] = 'x';
        for (int i = 0; i < 16; ++i)
            buffer[2 + i] = "0123456789abcdef"[(value >> ((15 - i) * 4)) & 0xf];
        bytes(buffer, sizeof(buffer));
    }

    void dec(long long value)
    {
        char buffer[24];
        int pos = sizeof(buffer);
        const bool negative = value < 0;
        unsigned long long magnitude
            = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        do {
            buffer[--pos] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (negative)
            buffer[--pos] = '-';
        bytes(buffer + pos, sizeof(buffer) - static_cast<size_t>(pos));
    }

    void hexLine(const char *name, std::uint64_t value)
    {
        text(name);
        text(" ");
        hex(value);
        text("\n");
    }

private:
    int _fd;
    bool _ok = true;
};

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "unknown";
    }
}

std::uint64_t programCounter(const ucontext_t *uc)
{
    if (!uc)
        return 0;
#if defined(__x86_64__)
    return static_cast<std::uint64_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uint64_t>(uc->uc_mcontext.pc);
#else
    return 0;
#endif
}

void writeRegisters(DumpWriter &w, const ucontext_t *uc)
{
    if (!uc) {
        w.text("registers unavailable\n");
        return;
    }
#if defined(__x86_64__)
    static const struct
    {
        const char *name;
        int index;
    } registers[] = {
        {"rax", REG_RAX}, {"rbx", REG_RBX}, {"rcx", REG_RCX}, {"rdx", REG_RDX}, {"rsi", REG_RSI},
        {"rdi", REG_RDI}, {"rbp", REG_RBP}, {"rsp", REG_RSP}, {"r8", REG_R8},   {"r9", REG_R9},
        {"r10", REG_R10}, {"r11", REG_R11}, {"r12", REG_R12}, {"r13", REG_R13}, {"r14", REG_R14},
        {"r15", REG_R15}, {"rip", REG_RIP}, {"eflags", REG_EFL}, {"err", REG_ERR}, {"trapno", REG_TRAPNO},
        {"cr2", REG_CR2},
    };
    w.text("registers x86_64\n");
    for (const auto &r : registers)
        w.hexLine(r.name, static_cast<std::uint64_t>(uc->uc_mcontext.gregs[r.index]));
#elif defined(__aarch64__)
    w.text("registers aarch64\n");
    char name[4] = {'x', 0, 0, 0};
    for (int i = 0; i < 31; ++i) {
        if (i < 10) {
            name[1] = static_cast<char>('0' + i);
            name[2] = '\0';
        } else {
            name[1] = static_cast<char>('0' + i / 10);
            name[2] = static_cast<char>('0' + i % 10);
        }
        name[3] = '\0';
        w.hexLine(name, uc->uc_mcontext.regs[i]);
    }
    w.hexLine("sp", uc->uc_mcontext.sp);
    w.hexLine("pc", uc->uc_mcontext.pc);
    w.hexLine("pstate", uc->uc_mcontext.pstate);
    w.hexLine("fault_address", uc->uc_mcontext.fault_address);
#else
    w.text("registers unavailable\n");
#endif
}

// The crashing thread's return addresses, starting at the interrupted frame when the unwinder found
// it (the frames before it are the handler's own).
void writeStack(DumpWriter &w, const ucontext_t *uc)
{
    const int count = backtrace(g_state.frames, kMaxFrames);
    const std::uint64_t pc = programCounter(uc);
    int first = 0;
    for (int i = 0; i < count; ++i) {
        if (pc != 0 && reinterpret_cast<std::uint64_t>(g_state.frames[i]) == pc) {
            first = i;
            break;
        }
    }
    w.text("stack\n");
    if (first == 0 && pc != 0)
        w.hexLine("pc", pc);
    for (int i = first; i < count; ++i)
        w.hexLine("frame", reinterpret_cast<std::uint64_t>(g_state.frames[i]));
}

void writeModules(DumpWriter &w)
{
    w.text("modules\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        w.text("unavailable\n");
        return;
    }
    for (;;) {
        const ssize_t n = ::read(maps, g_state.io, kIoSize);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        w.bytes(g_state.io, static_cast<size_t>(n));
    }
    ::close(maps);
}

// mkdir -p; a folder removed since the handler was made (an upload clears the crash folder) is
// made again so the dump still has a place.
void makeDirectories(const char *directory)
{
    char partial[ZeDumpDescriptor::kMaxPath];
    if (!copyText(partial, sizeof(partial), directory))
        return;
    for (size_t i = 1; partial[i] != '\0'; ++i) {
        if (partial[i] == '/') {
            partial[i] = '\0';
            ::mkdir(partial, 0700);
            partial[i] = '/';
        }
    }
    ::mkdir(partial, 0700);
}

bool writeDump(int sig, const siginfo_t *info, const ucontext_t *uc)
{
    const char *directory = g_state.directories[g_state.activeDirectory.load()];
    if (!g_state.descriptor.assign(directory, g_state.fileName))
        return false;
    makeDirectories(directory);
    const int fd = ::open(g_state.descriptor.path(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    DumpWriter w(fd);
    w.text("ZeCrashDump 1\npid ");
    w.dec(::getpid());
    w.text("\ntid ");
    w.dec(::syscall(SYS_gettid));
    w.text("\nsignal ");
    w.dec(sig);
    w.text(" ");
    w.text(signalName(sig));
    w.text("\ncode ");
    w.dec(info ? info->si_code : 0);
    w.text("\n");
    w.hexLine("address", info ? reinterpret_cast<std::uint64_t>(info->si_addr) : 0);
    writeRegisters(w, uc);
    writeStack(w, uc);
    writeModules(w);
    bool ok = w.ok();
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

void restoreDefaultActions()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
}

// A fault raised by the CPU happens again when the handler returns and now meets the default
// action; a signal sent by kill, raise or abort has to be sent once more. It stays blocked until the
// handler returns.
void raiseAgain(int sig, const siginfo_t *info, long tid)
{
    if (!info || info->si_code <= 0 || sig == SIGABRT)
        ::syscall(SYS_tgkill, ::getpid(), tid, sig);
}

void handleSignal(int sig, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const long tid = ::syscall(SYS_gettid);
    long idle = 0;
    if (!g_state.handlingThread.compare_exchange_strong(idle, tid)) {
        // Another thread is writing its dump; the process ends when it is done. Wait a while for
        // that, then end anyway.
        for (int i = 0; i < 100 && idle != tid; ++i) {
            const struct timespec pause = {0, 100 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
        restoreDefaultActions();
        raiseAgain(sig, info, tid);
        errno = savedErrno;
        return;
    }
    const ucontext_t *uc = static_cast<const ucontext_t *>(context);
    const bool succeeded = writeDump(sig, info, uc);
    if (g_state.callback)
        g_state.callback(g_state.descriptor, g_state.context, succeeded);
    restoreDefaultActions();
    raiseAgain(sig, info, tid);
    errno = savedErrno;
}

bool storeDirectory(const char *directory)
{
    const size_t length = textLength(directory);
    if (length == 0 || length + 1 + textLength(g_state.fileName) + 1 > ZeDumpDescriptor::kMaxPath)
        return false;
    std::lock_guard<std::mutex> lock(g_state.directoryMutex);
    const int idle = 1 - g_state.activeDirectory.load();
    copyText(g_state.directories[idle], ZeDumpDescriptor::kMaxPath, directory);
    g_state.activeDirectory.store(idle);
    return true;
}

void installAlternateStack()
{
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= kAltStackSize)
        return;
    void *memory = ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = kAltStackSize;
    stack.ss_flags = 0;
    if (::sigaltstack(&stack, &g_state.previousAltStack) != 0) {
        ::munmap(memory, kAltStackSize);
        return;
    }
    g_state.altStack = memory;
}

} // namespace

ZeCrashHandler::ZeCrashHandler(const ZeDumpDescriptor &descriptor, DumpCallback callback, void *context)
{
    if (!descriptor.isValid() || g_state.installed.exchange(true))
        return;
    const QByteArray name = QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + ".dmp";
    copyText(g_state.fileName, sizeof(g_state.fileName), name.constData());
    if (!storeDirectory(descriptor.directory())) {
        g_state.installed.store(false);
        return;
    }
    g_state.callback = callback;
    g_state.context = context;
    g_state.handlingThread.store(0);

    // The first backtrace() loads the unwinder library, which must not happen inside the handler.
    void *warmUp[2];
    backtrace(warmUp, 2);

    installAlternateStack();

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = handleSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals)
        sigaddset(&action.sa_mask, sig); // a second fatal signal waits until this dump is done
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &g_state.previous[i]);
    _installed = true;
}

ZeCrashHandler::~ZeCrashHandler()
{
    if (!_installed)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_state.previous[i], nullptr);
    if (g_state.altStack) {
        ::sigaltstack(&g_state.previousAltStack, nullptr);
        ::munmap(g_state.altStack, kAltStackSize);
        g_state.altStack = nullptr;
    }
    g_state.callback = nullptr;
    g_state.context = nullptr;
    g_state.installed.store(false);
}

bool ZeCrashHandler::setDumpDirectory(const QByteArray &directory)
{
    if (!_installed || directory.isEmpty() || directory.contains('\0'))
        return false;
    return storeDirectory(directory.constData());
}
