#include "ZeKvStore.h"

#include "ZeDamagedFile.h"
#include "ZeKvCfbStream.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <new>
#include <shared_mutex>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Data file: a 16-byte header, then the data area. The data in use is one generation: the check
// text and the encoded entries, encrypted as one CFB stream, starting at the slot's start offset
// and continuing round the end of the area to its beginning. Files of version 1 always start their
// generation at offset 0; version 2 files may start it anywhere, so version 1 files are read as
// they are and become version 2 the first time a generation moves.
constexpr char kDataMagic[4] = {'Z', 'E', 'K', 'V'};
constexpr std::uint32_t kFormatFirst = 1;
constexpr std::uint32_t kFormatVersion = 2;
constexpr std::uint32_t kFlagEncrypted = 1;
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kInitialFileSize = 4096;
constexpr std::size_t kPage = 4096;

// The data starts with this known text, so that a wrong key shows as a wrong text after decryption
// instead of as garbage entries.
constexpr char kCheckText[16] = {'Z', 'e', 'K', 'v', 'S', 't', 'o', 'r', 'e', ' ', 'c', 'h', 'e', 'c', 'k', '!'};
constexpr std::size_t kCheckSize = sizeof(kCheckText);

// Commit file: magic, version, then two slots. A write commits by filling the slot that is not in
// use; the slot's own checksum tells a complete slot from one a killed process left half-written.
constexpr char kMetaMagic[8] = {'Z', 'E', 'K', 'V', 'M', 'E', 'T', 'A'};
constexpr std::uint32_t kMetaVersion = 1;
constexpr std::size_t kMetaSize = 4096;
constexpr std::size_t kSlotOffsets[2] = {16, 64};
constexpr std::size_t kIvSize = 16;

// Values never exceed this, which also keeps every size computation far from overflow.
constexpr std::size_t kMaxEntrySize = std::size_t(1) << 31;
// One commit per write: no store reaches this by writing, so a larger sequence is damage, and the
// counter can never wrap to a value that reads as older than the slot it replaces. A store whose
// slot holds the last number (a forged slot) starts the count again in a new generation.
constexpr std::uint64_t kMaxSeq = std::uint64_t(1) << 48;
// Bytes after the generation that opening looks at for an unfinished write (which starts there).
constexpr std::size_t kTailScan = 4096;

struct Slot
{
    std::uint64_t seq;
    std::uint64_t size;  // bytes of the generation, the check text included
    std::uint32_t crc;   // CRC32 over those bytes as stored
    std::uint32_t start; // offset of the generation in the data area (0 in version 1 files)
    std::uint8_t iv[kIvSize];
    std::uint32_t check; // CRC32 over the fields above
    std::uint32_t pad;
};
static_assert(sizeof(Slot) == 48, "slot layout");
static_assert(offsetof(Slot, check) == 40, "slot layout");

enum class Type : std::uint8_t {
    Tombstone = 0,
    Bool = 1,
    Int32 = 2,
    UInt32 = 3,
    Int64 = 4,
    UInt64 = 5,
    Float = 6,
    Double = 7,
    Bytes = 8,
    BytesList = 9,
};

struct Value
{
    Type type = Type::Tombstone;
    std::string bytes;             // the encoded value
    std::size_t encodedSize = 0;   // size of the whole entry in the file
};

// Continues a CRC: crc32(crc32(0, a), b) is the CRC of a followed by b (IEEE 802.3, as zlib has it).
std::uint32_t crc32(std::uint32_t crc, const std::uint8_t *p, std::size_t n)
{
    return std::uint32_t(::crc32_z(uLong(crc), p, z_size_t(n)));
}

std::uint32_t slotCheck(const Slot &s)
{
    return crc32(0, reinterpret_cast<const std::uint8_t *>(&s), offsetof(Slot, check));
}

// ---- little-endian and varint encoding ----

std::uint64_t getFixed(const std::string &in, int bytes)
{
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(std::uint8_t(in[std::size_t(i)])) << (8 * i);
    return v;
}

void putVarint(std::string *out, std::uint64_t v)
{
    while (v >= 0x80) {
        out->push_back(char((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out->push_back(char(v));
}

bool readVarint(const std::uint8_t *p, std::size_t n, std::size_t *pos, std::uint64_t *v)
{
    std::uint64_t result = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (*pos >= n)
            return false;
        const std::uint8_t b = p[(*pos)++];
        result |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) {
            *v = result;
            return true;
        }
    }
    return false;
}

void appendEntry(std::string *out, const std::string &key, Type type, const char *value, std::size_t n)
{
    putVarint(out, key.size());
    out->append(key);
    out->push_back(char(type));
    putVarint(out, n);
    out->append(value, n);
}

std::string encodeList(const std::vector<std::string> &list)
{
    std::string out;
    putVarint(&out, list.size());
    for (const std::string &s : list) {
        putVarint(&out, s.size());
        out += s;
    }
    return out;
}

bool decodeList(const std::uint8_t *p, std::size_t n, std::vector<std::string> *list)
{
    std::size_t pos = 0;
    std::uint64_t count = 0;
    if (!readVarint(p, n, &pos, &count) || count > n)
        return false;
    if (list) {
        list->clear();
        list->reserve(std::size_t(count));
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t len = 0;
        if (!readVarint(p, n, &pos, &len) || len > n - pos)
            return false;
        if (list)
            list->emplace_back(reinterpret_cast<const char *>(p) + pos, std::size_t(len));
        pos += std::size_t(len);
    }
    return pos == n;
}

bool decodeList(const std::string &in, std::vector<std::string> *list)
{
    std::vector<std::string> result;
    if (!decodeList(reinterpret_cast<const std::uint8_t *>(in.data()), in.size(), &result))
        return false;
    if (list)
        *list = std::move(result);
    return true;
}

bool validValue(Type type, const std::uint8_t *value, std::size_t n)
{
    switch (type) {
    case Type::Tombstone:
        return n == 0;
    case Type::Bool:
        return n == 1;
    case Type::Int32:
    case Type::UInt32:
    case Type::Float:
        return n == 4;
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
        return n == 8;
    case Type::Bytes:
        return true;
    case Type::BytesList:
        return decodeList(value, n, nullptr);
    }
    return false;
}

// An integer entry as sign and magnitude, so that any integer type can be checked against it.
bool readInteger(const Value &v, bool *negative, std::uint64_t *magnitude)
{
    switch (v.type) {
    case Type::Int32:
    case Type::Int64: {
        const int bytes = v.type == Type::Int32 ? 4 : 8;
        std::int64_t s = 0;
        if (bytes == 4)
            s = std::int32_t(std::uint32_t(getFixed(v.bytes, 4)));
        else
            s = std::int64_t(getFixed(v.bytes, 8));
        *negative = s < 0;
        *magnitude = s < 0 ? std::uint64_t(-(s + 1)) + 1 : std::uint64_t(s);
        return true;
    }
    case Type::UInt32:
    case Type::UInt64:
        *negative = false;
        *magnitude = getFixed(v.bytes, v.type == Type::UInt32 ? 4 : 8);
        return true;
    default:
        return false;
    }
}

template <typename T>
bool toInteger(const Value &v, T *out)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!readInteger(v, &negative, &magnitude))
        return false;
    if (negative) {
        if constexpr (std::is_signed_v<T>) {
            if (magnitude - 1 > std::uint64_t(std::numeric_limits<T>::max()))
                return false;
            *out = T(-T(magnitude - 1) - 1);
            return true;
        } else {
            return false;
        }
    }
    if (magnitude > std::uint64_t(std::numeric_limits<T>::max()))
        return false;
    *out = T(magnitude);
    return true;
}

template <typename T>
bool toFloating(const Value &v, T *out)
{
    if (v.type == Type::Float) {
        const std::uint32_t bits = std::uint32_t(getFixed(v.bytes, 4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        *out = T(f);
        return true;
    }
    if (v.type == Type::Double) {
        const std::uint64_t bits = getFixed(v.bytes, 8);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        *out = T(d);
        return true;
    }
    return false;
}

// ---- files ----

bool writeAll(int fd, const void *buf, std::size_t n, off_t offset)
{
    const auto *p = static_cast<const char *>(buf);
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, n, offset);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= std::size_t(w);
        offset += w;
    }
    return true;
}

// Reads at most `limit` bytes from the start of the file.
bool readHead(int fd, std::string *out, std::size_t limit)
{
    out->assign(limit, '\0');
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t r = ::pread(fd, &(*out)[done], limit - done, off_t(done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0)
            break;
        done += std::size_t(r);
    }
    out->resize(done);
    return true;
}

// Reserves the blocks, so that a full disk shows here as an error rather than later as SIGBUS
// when the mapping is written.
bool reserveFile(int fd, std::size_t size)
{
    const int err = ::posix_fallocate(fd, 0, off_t(size));
    if (err == 0)
        return true;
    if (err == EOPNOTSUPP || err == EINVAL)
        return ::ftruncate(fd, off_t(size)) == 0;
    return false;
}

std::uint8_t *mapFile(int fd, std::size_t size)
{
    void *m = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return m == MAP_FAILED ? nullptr : static_cast<std::uint8_t *>(m);
}

// The store's own files are opened without following links and without blocking on a FIFO or
// taking a terminal, so that whatever stands in their place can be looked at and set aside.
constexpr int kOpenFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

bool isRegular(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// An error of opening that means something other than a file of ours stands at the path.
bool isForeignEntry(int err)
{
    return err == ELOOP || err == EISDIR || err == ENXIO || err == ENODEV || err == EOPNOTSUPP;
}

// Stores below this many bytes of live data are settings, rewritten often and kept where a
// compaction in place fits; larger ones hold records and are kept close to their data.
constexpr std::size_t kSmallStore = 256 * 1024;

std::size_t pageUp(std::size_t n)
{
    return (n + kPage - 1) / kPage * kPage;
}

// The room a compaction in place leaves for the writes until the next one.
std::size_t ringSlack(std::size_t live)
{
    return std::max<std::size_t>(live / 16, 512);
}

// Room a generation of `live` bytes needs for compacting in place to be worth it: its own copy,
// the copy being written beside it, and some room for the writes in between.
std::size_t ringNeed(std::size_t live)
{
    return 2 * live + ringSlack(live);
}

// The file size a rewrite chooses for a generation of `live` bytes: small stores get the room a
// compaction in place needs; larger ones half their data again, which a store of overwrites fills
// with stale entries before the next rewrite.
std::size_t targetFileSize(std::size_t live)
{
    const std::size_t want = live < kSmallStore ? kHeaderSize + 2 * live + std::max<std::size_t>(live / 8, 2048)
                                                : kHeaderSize + live + live / 2;
    return std::max(kInitialFileSize, pageUp(want));
}

// The file size a store full of live data grows to in place, for `need` bytes of generation after
// the write: small stores the size a rewrite would give them; larger ones a quarter of their data
// more, which keeps the file within a quarter of its data while the store fills with new keys.
std::size_t grownFileSize(std::size_t need, std::size_t live)
{
    const std::size_t more = pageUp(kHeaderSize + need + std::max(live / 4, kPage));
    return live < kSmallStore ? std::max(targetFileSize(live), more) : more;
}

bool validId(const std::string &id)
{
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos
        && id.find('\0') == std::string::npos;
}

} // namespace

class ZeKvStore::Impl
{
public:
    ~Impl()
    {
        _unmapData();
        if (_meta)
            ::munmap(_meta, kMetaSize);
        if (_metaFd >= 0)
            ::close(_metaFd); // also releases the lock
        if (!_scratch.empty())
            OPENSSL_cleanse(&_scratch[0], _scratch.size());
    }

    ZeKvStore::OpenResult open(const std::string &root, const std::string &id, const std::string &key);

    const Value *find(const std::string &key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second;
    }

    bool set(const std::string &key, Type type, const char *value, std::size_t n);
    bool remove(const std::vector<std::string> &keys);

    void close()
    {
        _unmapData();
        if (_meta)
            ::munmap(_meta, kMetaSize);
        _meta = nullptr;
        if (_metaFd >= 0)
            ::close(_metaFd); // also releases the lock
        _metaFd = -1;
        std::unordered_map<std::string, Value>().swap(_index);
        _liveBytes = 0;
        _start = 0;
        _used = 0;
        if (!_scratch.empty())
            OPENSSL_cleanse(&_scratch[0], _scratch.size());
        std::string().swap(_scratch);
    }

    std::string id;
    std::vector<std::string> keys() const
    {
        std::vector<std::string> out;
        out.reserve(_index.size());
        for (const auto &kv : _index)
            out.push_back(kv.first);
        return out;
    }
    std::size_t count() const { return _index.size(); }
    std::size_t used() const { return kHeaderSize + std::size_t(_used); }
    std::size_t fileSize() const { return _dataSize; }
    bool encrypted() const { return _cipher.enabled(); }

    mutable std::shared_mutex lock;

private:
    enum class Load { Ok, Missing, Damaged, WrongKey, Failed };

    // Keys a compaction leaves out: the entry being replaced and the ones being removed.
    struct Skip
    {
        const std::string *const *keys;
        std::size_t count;
        bool contains(const std::string &key) const
        {
            for (std::size_t i = 0; i < count; ++i) {
                if (*keys[i] == key)
                    return true;
            }
            return false;
        }
    };

    bool _openMeta();
    Load _load();
    bool _createFresh();
    bool _discard();
    bool _resetMeta();
    bool _write(const std::string &entries, std::size_t liveAfter, Skip skip, bool entriesAreLive);
    bool _append(const std::string &plain);
    void _encodeLive(Skip skip, const std::string *pending);
    bool _compactInPlace(Skip skip, const std::string *pending);
    bool _rewrite(std::size_t fileSize, Skip skip, const std::string *pending);
    bool _freshGeneration(Skip skip, const std::string *pending, std::size_t live);
    bool _restartSequence(Skip skip, const std::string *pending, std::size_t live);
    bool _parse(const std::uint8_t *plain, std::size_t n);
    bool _resumeCipher();
    void _writeSlot(int which, const Slot &slot);
    bool _grow(std::size_t fileSize);
    bool _ringAllowed() const { return _cap <= std::numeric_limits<std::uint32_t>::max(); }
    // The generation lies in one piece from its start, so the area can grow behind it.
    bool _inOnePiece() const { return _start + _used <= _cap; }
    std::size_t _free() const { return _cap - std::size_t(_used); }
    std::size_t _live() const { return kCheckSize + _liveBytes; }

    // Calls `f(pointer, length)` for the one or two pieces of `n` bytes of the data area from
    // offset `at`, running round its end.
    template <typename F>
    void _pieces(std::size_t at, std::size_t n, F f) const
    {
        std::uint8_t *area = _data + kHeaderSize;
        const std::size_t first = std::min(n, _cap - at);
        f(area + at, first);
        if (n > first)
            f(area, n - first);
    }
    std::size_t _end() const { return std::size_t((_start + _used) % _cap); }

    void _unmapData()
    {
        if (_data)
            ::munmap(_data, _dataSize);
        _data = nullptr;
        _dataSize = 0;
        _cap = 0;
        if (_dataFd >= 0)
            ::close(_dataFd);
        _dataFd = -1;
    }

    std::string _dataPath;
    std::string _metaPath;
    int _dataFd = -1;
    int _metaFd = -1;
    bool _metaKept = false;        // the commit file was already set aside as damaged
    std::uint8_t *_data = nullptr; // the whole data file, header included
    std::size_t _dataSize = 0;
    std::size_t _cap = 0;          // bytes of the data area
    std::uint8_t *_meta = nullptr;
    ZeKvCfbStream _cipher;
    std::uint8_t _iv[kIvSize] = {};
    std::uint64_t _seq = 0;
    int _activeSlot = 0;
    std::uint64_t _start = 0;   // offset of the generation in the data area
    std::uint64_t _used = 0;    // bytes of the generation
    std::uint32_t _crc = 0;     // CRC32 over those bytes
    std::size_t _liveBytes = 0; // bytes the live entries take in a compacted generation
    // The file was made longer than the mapping and could not be cut back: a generation that runs
    // round the end of the mapped area would not read the same at the next open, so the next
    // write goes to a new file.
    bool _fileLonger = false;
    std::unordered_map<std::string, Value> _index;
    std::string _scratch; // reused for every encoded write; holds plaintext, so it is cleared on exit
};

ZeKvStore::OpenResult ZeKvStore::Impl::open(const std::string &root, const std::string &storeId,
                                            const std::string &key)
{
    id = storeId;
    if (!validId(storeId) || !ZeKvStore::makeDirectories(root) || !_cipher.setKey(key))
        return OpenResult::Failed;
    const std::string base = root + (root.empty() || root.back() == '/' ? "" : "/") + storeId;
    _dataPath = base;
    _metaPath = base + ".crc";
    if (!_openMeta())
        return OpenResult::Failed;
    ::unlink((_dataPath + ".tmp").c_str()); // a rewrite that a killed process left unfinished

    switch (_metaKept ? Load::Damaged : _load()) {
    case Load::Ok:
        return OpenResult::Opened;
    case Load::Missing:
        return _createFresh() ? OpenResult::Created : OpenResult::Failed;
    case Load::Damaged:
        return _discard() ? OpenResult::DiscardedDamaged : OpenResult::Failed;
    case Load::WrongKey:
        return _discard() ? OpenResult::DiscardedWrongKey : OpenResult::Failed;
    case Load::Failed:
        break;
    }
    return OpenResult::Failed;
}

// Opens and locks the commit file. Anything but a regular file in its place (a link, a folder, a
// FIFO) is set aside; the data then cannot be verified and counts as damaged.
bool ZeKvStore::Impl::_openMeta()
{
    _metaFd = ::open(_metaPath.c_str(), kOpenFlags | O_CREAT, 0600);
    if (_metaFd < 0 && !isForeignEntry(errno))
        return false;
    if (_metaFd < 0 || !isRegular(_metaFd)) {
        if (_metaFd >= 0)
            ::close(_metaFd);
        if (!ZeDamagedFile::setAside(_metaPath, ZeDamagedFile::timeStamp()))
            return false;
        _metaKept = true;
        _metaFd = ::open(_metaPath.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0600);
        if (_metaFd < 0)
            return false;
    }
    return ::flock(_metaFd, LOCK_EX | LOCK_NB) == 0 && ::fchmod(_metaFd, 0600) == 0;
}

ZeKvStore::Impl::Load ZeKvStore::Impl::_load()
{
    _dataFd = ::open(_dataPath.c_str(), kOpenFlags);
    if (_dataFd < 0) {
        if (errno == ENOENT)
            return Load::Missing;
        return isForeignEntry(errno) ? Load::Damaged : Load::Failed;
    }
    struct stat st;
    if (::fstat(_dataFd, &st) != 0)
        return Load::Failed;
    if (!S_ISREG(st.st_mode) || st.st_size < off_t(kHeaderSize + kCheckSize))
        return Load::Damaged;
    if (::fchmod(_dataFd, 0600) != 0)
        return Load::Failed;
    _dataSize = std::size_t(st.st_size);
    _cap = _dataSize - kHeaderSize;
    _data = mapFile(_dataFd, _dataSize);
    if (!_data) {
        _dataSize = 0;
        return Load::Failed;
    }
    std::uint32_t version = 0;
    std::uint32_t flags = 0;
    std::memcpy(&version, _data + 4, 4);
    std::memcpy(&flags, _data + 8, 4);
    if (std::memcmp(_data, kDataMagic, sizeof kDataMagic) != 0 || (version != kFormatFirst && version != kFormatVersion))
        return Load::Damaged;
    if (bool(flags & kFlagEncrypted) != _cipher.enabled())
        return Load::WrongKey;

    struct stat metaSt;
    if (::fstat(_metaFd, &metaSt) != 0)
        return Load::Failed;
    if (metaSt.st_size < off_t(kMetaSize))
        return Load::Damaged; // data without its checksums cannot be verified
    // Only the first page is ever read. A longer file is cut back to it, which only gives back its
    // room: one that cannot be cut is read all the same, its tail unread. (The result goes to
    // std::ignore because the hardened build's headers ask for it to be used, and GCC does not
    // take a cast to void as a use.)
    if (metaSt.st_size > off_t(kMetaSize))
        std::ignore = ::ftruncate(_metaFd, off_t(kMetaSize));
    _meta = mapFile(_metaFd, kMetaSize);
    if (!_meta)
        return Load::Failed;
    if (std::memcmp(_meta, kMetaMagic, sizeof kMetaMagic) != 0)
        return Load::Damaged;

    // Newest complete slot first; an older one is the state before the last write, used when the
    // newest does not match the data (a process killed during a rewrite). A slot counts only when
    // its own check passes and its fields make sense for this file.
    Slot slots[2];
    bool complete[2];
    for (int i = 0; i < 2; ++i) {
        std::memcpy(&slots[i], _meta + kSlotOffsets[i], sizeof(Slot));
        const Slot &s = slots[i];
        complete[i] = s.check == slotCheck(s) && s.seq > 0 && s.seq < kMaxSeq && s.size >= kCheckSize
            && s.size <= _cap && s.start < _cap && (version != kFormatFirst || s.start == 0);
    }
    int order[2] = {0, 1};
    if (complete[1] && (!complete[0] || slots[1].seq > slots[0].seq))
        std::swap(order[0], order[1]);
    int chosen = -1;
    for (int i : order) {
        if (!complete[i])
            continue;
        std::uint32_t crc = 0;
        _pieces(slots[i].start, std::size_t(slots[i].size), [&crc](const std::uint8_t *p, std::size_t n) {
            crc = crc32(crc, p, n);
        });
        if (crc == slots[i].crc) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return Load::Damaged;
    const Slot &s = slots[chosen];

    // The plaintext goes into a buffer of its own, never zero-filled first, and is cleared once.
    const std::size_t size = std::size_t(s.size);
    std::unique_ptr<std::uint8_t[]> plain(new (std::nothrow) std::uint8_t[size]);
    if (!plain)
        return Load::Failed;
    const std::size_t first = std::min(size, _cap - std::size_t(s.start));
    const std::uint8_t *area = _data + kHeaderSize;
    if (!_cipher.decrypt(s.iv, area + s.start, first, area, size - first, plain.get())) {
        OPENSSL_cleanse(plain.get(), size);
        return Load::Failed;
    }
    Load result = Load::Ok;
    if (std::memcmp(plain.get(), kCheckText, kCheckSize) != 0)
        result = _cipher.enabled() ? Load::WrongKey : Load::Damaged;
    else if (!_parse(plain.get(), size))
        result = Load::Damaged;
    OPENSSL_cleanse(plain.get(), size);
    if (result != Load::Ok) {
        _index.clear();
        return result;
    }

    std::memcpy(_iv, s.iv, kIvSize);
    _seq = 0;
    for (int i = 0; i < 2; ++i) {
        if (complete[i])
            _seq = std::max(_seq, slots[i].seq);
    }
    _activeSlot = chosen;
    _start = s.start;
    _used = s.size;
    _crc = s.crc;
    if (!_resumeCipher())
        return Load::Failed;
    // No write could be committed after the last number: the count starts again now.
    if (_seq + 1 >= kMaxSeq) {
        // On failure the store goes on as it is; its next write starts the count again itself.
        (void)_restartSequence(Skip{nullptr, 0}, nullptr, _live());
        return Load::Ok;
    }

    // A file far larger than its data (extended with zeros, or left large by entries since
    // removed) is written again at the size its data needs.
    const std::size_t target = targetFileSize(_live());
    if (_dataSize > 2 * target && _dataSize > 16 * kPage && _rewrite(target, Skip{nullptr, 0}, nullptr))
        return Load::Ok; // on failure the store goes on as it is, checked as below
    // Bytes right after the generation come from a write that never committed. New data must not
    // go under the same key stream, so such a store gets a fresh generation.
    bool dirtyTail = false;
    _pieces(_end(), std::min(_free(), kTailScan), [&dirtyTail](const std::uint8_t *p, std::size_t n) {
        dirtyTail = dirtyTail || std::any_of(p, p + n, [](std::uint8_t b) { return b != 0; });
    });
    // On failure the store goes on in its verified state.
    if (order[0] != chosen || dirtyTail)
        (void)_freshGeneration(Skip{nullptr, 0}, nullptr, _live());
    return Load::Ok;
}

bool ZeKvStore::Impl::_parse(const std::uint8_t *p, std::size_t n)
{
    // Most stores are written once per key, so the entries give a fair guess of the keys.
    _index.reserve(std::min<std::size_t>(n / 24, 1 << 20));
    std::size_t pos = kCheckSize;
    while (pos < n) {
        const std::size_t start = pos;
        std::uint64_t keyLen = 0;
        std::uint64_t valueLen = 0;
        if (!readVarint(p, n, &pos, &keyLen) || keyLen == 0 || keyLen > n - pos)
            return false;
        const char *key = reinterpret_cast<const char *>(p + pos);
        pos += std::size_t(keyLen);
        if (pos >= n)
            return false;
        const auto type = Type(p[pos++]);
        if (!readVarint(p, n, &pos, &valueLen) || valueLen > n - pos)
            return false;
        const std::uint8_t *value = p + pos;
        pos += std::size_t(valueLen);
        if (std::uint8_t(type) > std::uint8_t(Type::BytesList) || !validValue(type, value, std::size_t(valueLen)))
            return false;
        std::string k(key, std::size_t(keyLen));
        if (type == Type::Tombstone) {
            const auto it = _index.find(k);
            if (it != _index.end()) {
                _liveBytes -= it->second.encodedSize;
                _index.erase(it);
            }
            continue;
        }
        Value &v = _index.try_emplace(std::move(k)).first->second;
        _liveBytes -= v.encodedSize; // 0 for a new entry
        v.type = type;
        v.bytes.assign(reinterpret_cast<const char *>(value), std::size_t(valueLen));
        v.encodedSize = pos - start;
        _liveBytes += v.encodedSize;
    }
    return true;
}

// Continues the cipher stream at the end of the generation, gathering the last cipher block and
// the partial one from round the end of the data area when needed.
bool ZeKvStore::Impl::_resumeCipher()
{
    const std::size_t pos = std::size_t(_used);
    const std::size_t blockStart = pos - pos % 16;
    const std::size_t partial = pos - blockStart;
    std::uint8_t tail[32];
    const std::size_t from = blockStart == 0 ? 0 : blockStart - 16;
    std::size_t filled = 0;
    _pieces(std::size_t((_start + from) % _cap), pos - from, [&tail, &filled](const std::uint8_t *p, std::size_t n) {
        std::memcpy(tail + filled, p, n);
        filled += n;
    });
    const std::uint8_t *reg = blockStart == 0 ? _iv : tail;
    return _cipher.resume(reg, blockStart == 0 ? tail : tail + 16, partial);
}

bool ZeKvStore::Impl::_resetMeta()
{
    if (_meta)
        ::munmap(_meta, kMetaSize);
    _meta = nullptr;
    if (::ftruncate(_metaFd, 0) != 0 || !reserveFile(_metaFd, kMetaSize))
        return false;
    _meta = mapFile(_metaFd, kMetaSize);
    if (!_meta)
        return false;
    std::memcpy(_meta, kMetaMagic, sizeof kMetaMagic);
    std::memcpy(_meta + 8, &kMetaVersion, 4);
    return true;
}

bool ZeKvStore::Impl::_createFresh()
{
    _unmapData();
    _index.clear();
    _liveBytes = 0;
    _seq = 0;
    _activeSlot = 1; // the first commit goes to slot 0
    _start = 0;
    _used = 0;
    return _resetMeta() && _rewrite(kInitialFileSize, Skip{nullptr, 0}, nullptr);
}

// Keeps the damaged files beside the store, each damage under a name of its own, so that nothing
// is lost beyond recall, and starts empty. The data file is moved, never read; of the commit file
// only what a commit file holds is copied.
bool ZeKvStore::Impl::_discard()
{
    _unmapData();
    _index.clear();
    const std::string stamp = ZeDamagedFile::timeStamp();
    if (!_metaKept) {
        std::string metaCopy;
        if (readHead(_metaFd, &metaCopy, kMetaSize) && !metaCopy.empty()) {
            const std::string name = ZeDamagedFile::keptCopyName(_metaPath, stamp);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0) {
                (void)writeAll(fd, metaCopy.data(), metaCopy.size(), 0);
                ::close(fd);
            }
            ZeDamagedFile::pruneKeptCopies(_metaPath);
        }
    }
    if (!ZeDamagedFile::setAside(_dataPath, stamp))
        return false;
    return _createFresh();
}

// Encodes the check text and every live entry but the skipped ones, then `pending`, into the
// scratch buffer: the plaintext of a compacted generation.
void ZeKvStore::Impl::_encodeLive(Skip skip, const std::string *pending)
{
    _scratch.assign(kCheckText, kCheckSize);
    for (const auto &kv : _index) {
        if (!skip.contains(kv.first))
            appendEntry(&_scratch, kv.first, kv.second.type, kv.second.bytes.data(), kv.second.bytes.size());
    }
    if (pending)
        _scratch += *pending;
}

// Writes a new generation with a fresh IV into the free part of the data area, right after the
// current one, and commits it. The current generation is not touched until the commit, so a
// process killed at any moment leaves it and its slot matching each other. Afterwards the rest of
// the area is cleared, so that an unfinished later write shows at the next open.
bool ZeKvStore::Impl::_compactInPlace(Skip skip, const std::string *pending)
{
    _encodeLive(skip, pending);
    const std::size_t size = _scratch.size();
    const std::size_t at = _end();
    std::uint8_t iv[kIvSize];
    if (size > _free() || RAND_bytes(iv, int(kIvSize)) != 1) {
        OPENSSL_cleanse(&_scratch[0], _scratch.size());
        return false;
    }
    if (!_cipher.start(iv)) {
        OPENSSL_cleanse(&_scratch[0], _scratch.size());
        (void)_resumeCipher();
        return false;
    }
    const auto *plain = reinterpret_cast<const std::uint8_t *>(_scratch.data());
    bool ok = true;
    std::uint32_t crc = 0;
    _pieces(at, size, [&](std::uint8_t *p, std::size_t n) {
        ok = ok && _cipher.encrypt(plain, p, n);
        crc = crc32(crc, p, n);
        plain += n;
    });
    OPENSSL_cleanse(&_scratch[0], _scratch.size());
    if (!ok) {
        _pieces(at, size, [](std::uint8_t *p, std::size_t n) { std::memset(p, 0, n); });
        (void)_resumeCipher();
        return false;
    }
    if (at != 0)
        std::memcpy(_data + 4, &kFormatVersion, 4); // older readers cannot follow a moved generation
    Slot slot{};
    slot.seq = _seq + 1;
    slot.size = size;
    slot.crc = crc;
    slot.start = std::uint32_t(at);
    std::memcpy(slot.iv, iv, kIvSize);
    const int target = 1 - _activeSlot;
    _writeSlot(target, slot);

    std::memcpy(_iv, iv, kIvSize);
    _seq = slot.seq;
    _activeSlot = target;
    _start = at;
    _used = size;
    _crc = crc;
    _liveBytes = size - kCheckSize;
    _pieces(_end(), _free(), [](std::uint8_t *p, std::size_t n) { std::memset(p, 0, n); });
    return true;
}

// Writes a new data file of `fileSize` bytes from the live entries, with a fresh IV: first to a
// temporary file, then its commit slot, then the rename. A process killed before the rename leaves
// the old file and its slot, which still match each other.
bool ZeKvStore::Impl::_rewrite(std::size_t fileSize, Skip skip, const std::string *pending)
{
    _encodeLive(skip, pending);
    const std::size_t size = _scratch.size();
    while (fileSize < kHeaderSize + size)
        fileSize *= 2;

    auto fail = [this] {
        OPENSSL_cleanse(&_scratch[0], _scratch.size());
        if (_data)
            (void)_resumeCipher();
        return false;
    };
    std::uint8_t iv[kIvSize];
    if (RAND_bytes(iv, int(kIvSize)) != 1 || !_cipher.start(iv))
        return fail();
    auto *bytes = reinterpret_cast<std::uint8_t *>(&_scratch[0]);
    if (!_cipher.encrypt(bytes, bytes, size)) // CFB works in place
        return fail();

    const std::string tmpPath = _dataPath + ".tmp";
    ::unlink(tmpPath.c_str());
    const int fd = ::open(tmpPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail();
    std::uint8_t header[kHeaderSize] = {};
    const std::uint32_t flags = _cipher.enabled() ? kFlagEncrypted : 0;
    std::memcpy(header, kDataMagic, sizeof kDataMagic);
    std::memcpy(header + 4, &kFormatVersion, 4);
    std::memcpy(header + 8, &flags, 4);
    std::uint8_t *map = nullptr;
    if (::fchmod(fd, 0600) != 0 || !reserveFile(fd, fileSize) || !writeAll(fd, header, kHeaderSize, 0)
        || !writeAll(fd, bytes, size, off_t(kHeaderSize)) || !(map = mapFile(fd, fileSize))) {
        ::close(fd);
        ::unlink(tmpPath.c_str());
        return fail();
    }

    Slot slot{};
    slot.seq = _seq + 1;
    slot.size = size;
    slot.crc = crc32(0, bytes, size);
    std::memcpy(slot.iv, iv, kIvSize);
    const int target = 1 - _activeSlot;
    _writeSlot(target, slot);
    if (::rename(tmpPath.c_str(), _dataPath.c_str()) != 0) {
        Slot empty{};
        _writeSlot(target, empty);
        ::munmap(map, fileSize);
        ::close(fd);
        ::unlink(tmpPath.c_str());
        return fail();
    }

    _unmapData();
    _dataFd = fd;
    _data = map;
    _dataSize = fileSize;
    _cap = fileSize - kHeaderSize;
    std::memcpy(_iv, iv, kIvSize);
    _seq = slot.seq;
    _activeSlot = target;
    _start = 0;
    _used = size;
    _crc = slot.crc;
    _liveBytes = size - kCheckSize;
    _fileLonger = false;
    return true;
}

// A new generation of the live entries but the skipped ones, then `pending` (`live` bytes in all),
// in place when there is room, else in a new file.
bool ZeKvStore::Impl::_freshGeneration(Skip skip, const std::string *pending, std::size_t live)
{
    if (!_fileLonger && _ringAllowed() && _free() >= live && _cap >= ringNeed(live))
        return _compactInPlace(skip, pending);
    return _rewrite(std::max(_dataSize, targetFileSize(live)), skip, pending);
}

// Starts the sequence again at 1 with a new generation of the live entries but the skipped ones,
// then `pending`, and then clears the other slot, whose higher number would outrank the new one.
// A process killed before the new slot is written leaves the old generation and its slot. One
// killed after it but before the clearing leaves both slots: the old one wins where it still
// matches its data (a compaction writes beside it and clears the old generation only after its
// slot) and the new one where it does not (a rewrite replaced the file, or the clearing reached
// the old generation). Either way every committed write is there, and the next open starts again
// when the old one won.
bool ZeKvStore::Impl::_restartSequence(Skip skip, const std::string *pending, std::size_t live)
{
    const std::uint64_t last = _seq;
    _seq = 0;
    if (!_freshGeneration(skip, pending, live)) {
        _seq = last;
        return false;
    }
    _writeSlot(1 - _activeSlot, Slot{});
    return true;
}

void ZeKvStore::Impl::_writeSlot(int which, const Slot &slot)
{
    Slot s = slot;
    s.check = slotCheck(s);
    // The data a slot commits must be in the mapping before the slot is.
    std::atomic_thread_fence(std::memory_order_release);
    std::memcpy(_meta + kSlotOffsets[which], &s, sizeof s);
}

// Commits `entries`:
// - after the last sequence number, a new generation that takes the entries in and starts the
//   count again;
// - an append, while it leaves room for a compacted copy of the live entries beside the generation;
// - else a compaction in place, which takes the entries in, when it has room and frees enough to
//   be worth it (a store that only gains keys frees nothing);
// - else an append while the entries fit;
// - else, for a store full of live data in one piece, the file grows in place and takes the append;
// - else a new file of the size the live entries call for.
bool ZeKvStore::Impl::_write(const std::string &entries, std::size_t liveAfter, Skip skip, bool entriesAreLive)
{
    if (!_data || entries.size() > kMaxEntrySize)
        return false;
    const bool restart = _seq + 1 >= kMaxSeq;
    const bool mayAppend = !restart && !_fileLonger;
    if (mayAppend && entries.size() + liveAfter <= _free())
        return _append(entries);
    // What a compaction would free: stale entries, and those this write replaces or removes.
    const std::size_t reclaimed = std::size_t(_used) + entries.size() - liveAfter;
    const bool compactHere = mayAppend && _ringAllowed() && liveAfter <= _free() && _cap >= ringNeed(liveAfter)
        && reclaimed >= ringSlack(liveAfter) / 2;
    if (mayAppend && !compactHere && entries.size() <= _free())
        return _append(entries);
    const std::size_t need = std::size_t(_used) + entries.size();
    if (mayAppend && !compactHere && reclaimed < liveAfter / 4 && _inOnePiece()
        && _grow(grownFileSize(need, liveAfter)))
        return _append(entries);
    // A new generation is encoded in the scratch buffer, which may hold the entries.
    std::string pending = entriesAreLive ? entries : std::string();
    const std::string *p = entriesAreLive ? &pending : nullptr;
    const bool ok = restart       ? _restartSequence(skip, p, liveAfter)
                    : compactHere ? _compactInPlace(skip, p)
                                  : _rewrite(std::max(_dataSize, targetFileSize(liveAfter)), skip, p);
    if (!pending.empty())
        OPENSSL_cleanse(&pending[0], pending.size());
    return ok;
}

// Makes the data file `fileSize` bytes long and maps it whole. The generation lies in one piece
// from its start, so its bytes and its slot read the same in the larger area: a process killed at
// any moment keeps every committed write, and the new room is zeros, as an unused tail must be.
bool ZeKvStore::Impl::_grow(std::size_t fileSize)
{
    if (fileSize <= _dataSize || fileSize - kHeaderSize > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (!reserveFile(_dataFd, fileSize)) {
        // A failed reservation may still have made the file longer.
        _fileLonger = ::ftruncate(_dataFd, off_t(_dataSize)) != 0;
        return false;
    }
    void *m = ::mremap(_data, _dataSize, fileSize, MREMAP_MAYMOVE);
    if (m == MAP_FAILED) {
        _fileLonger = ::ftruncate(_dataFd, off_t(_dataSize)) != 0;
        return false;
    }
    _data = static_cast<std::uint8_t *>(m);
    _dataSize = fileSize;
    _cap = fileSize - kHeaderSize;
    return true;
}

bool ZeKvStore::Impl::_append(const std::string &plain)
{
    const std::size_t at = _end();
    const auto *in = reinterpret_cast<const std::uint8_t *>(plain.data());
    bool ok = true;
    std::uint32_t crc = _crc;
    _pieces(at, plain.size(), [&](std::uint8_t *p, std::size_t n) {
        ok = ok && _cipher.encrypt(in, p, n);
        crc = crc32(crc, p, n);
        in += n;
    });
    if (!ok) {
        _pieces(at, plain.size(), [](std::uint8_t *p, std::size_t n) { std::memset(p, 0, n); });
        (void)_resumeCipher();
        return false;
    }
    Slot slot{};
    slot.seq = _seq + 1;
    slot.size = _used + plain.size();
    slot.crc = crc;
    slot.start = std::uint32_t(_start);
    std::memcpy(slot.iv, _iv, kIvSize);
    const int target = 1 - _activeSlot;
    _writeSlot(target, slot);
    _seq = slot.seq;
    _activeSlot = target;
    _used = slot.size;
    _crc = slot.crc;
    return true;
}

bool ZeKvStore::Impl::set(const std::string &key, Type type, const char *value, std::size_t n)
{
    if (key.empty() || key.size() > kMaxEntrySize || n > kMaxEntrySize)
        return false;
    _scratch.clear();
    appendEntry(&_scratch, key, type, value, n);
    const auto it = _index.find(key);
    const std::size_t oldSize = it == _index.end() ? 0 : it->second.encodedSize;
    const std::size_t entrySize = _scratch.size();
    const std::size_t liveAfter = _live() - oldSize + entrySize;
    const std::string *skipKey = &key;
    if (!_write(_scratch, liveAfter, Skip{&skipKey, 1}, true))
        return false;
    Value &v = it != _index.end() ? it->second : _index[key];
    v.type = type;
    v.bytes.assign(value, n); // reuses the value's storage when it is large enough
    v.encodedSize = entrySize;
    _liveBytes = liveAfter - kCheckSize;
    return true;
}

bool ZeKvStore::Impl::remove(const std::vector<std::string> &keys)
{
    std::vector<const std::string *> present;
    std::string entries;
    std::size_t liveAfter = _live();
    for (const std::string &key : keys) {
        const auto it = _index.find(key);
        if (it == _index.end() || Skip{present.data(), present.size()}.contains(key))
            continue;
        present.push_back(&key);
        appendEntry(&entries, key, Type::Tombstone, "", 0);
        liveAfter -= it->second.encodedSize;
    }
    if (present.empty())
        return true;
    if (!_write(entries, liveAfter, Skip{present.data(), present.size()}, false))
        return false;
    for (const std::string *key : present)
        _index.erase(*key);
    _liveBytes = liveAfter - kCheckSize;
    return true;
}

// ---- public interface ----

ZeKvStore::ZeKvStore(std::unique_ptr<Impl> impl)
    : _d(std::move(impl))
{
}

ZeKvStore::~ZeKvStore() = default;

std::unique_ptr<ZeKvStore> ZeKvStore::open(const std::string &rootDir, const std::string &id,
                                           const std::string &cryptKey, OpenResult *result)
{
    std::unique_ptr<Impl> impl;
    OpenResult r = OpenResult::Failed;
    try {
        impl = std::make_unique<Impl>();
        r = impl->open(rootDir, id, cryptKey);
    } catch (const std::bad_alloc &) {
        // Out of memory while reading a store: no store, as promised, rather than an exception.
        r = OpenResult::Failed;
    }
    if (result)
        *result = r;
    if (r == OpenResult::Failed)
        return nullptr;
    return std::unique_ptr<ZeKvStore>(new ZeKvStore(std::move(impl)));
}

bool ZeKvStore::makeDirectories(const std::string &path)
{
    if (path.empty())
        return false;
    std::string prefix;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        const std::size_t next = std::min(path.find('/', pos), path.size());
        prefix = path.substr(0, next);
        pos = next + 1;
        if (prefix.empty() || prefix.back() == '/')
            continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            if (::chmod(prefix.c_str(), 0700) != 0) // the umask may have taken more away
                return false;
        } else if (errno != EEXIST) {
            struct stat st;
            if (::stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                return false;
        }
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const std::string &ZeKvStore::id() const
{
    return _d->id;
}

bool ZeKvStore::isEncrypted() const
{
    return _d->encrypted();
}

namespace {

// The value's bits, little-endian.
template <typename Bits, typename T>
struct Fixed
{
    static_assert(sizeof(Bits) == sizeof(T), "same width");
    explicit Fixed(T value)
    {
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (std::size_t i = 0; i < sizeof bits; ++i)
            bytes[i] = char((std::uint64_t(bits) >> (8 * i)) & 0xFFu);
    }
    char bytes[sizeof(Bits)];
};

} // namespace

bool ZeKvStore::setInt32(const std::string &key, std::int32_t value)
{
    const Fixed<std::uint32_t, std::int32_t> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Int32, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setUInt32(const std::string &key, std::uint32_t value)
{
    const Fixed<std::uint32_t, std::uint32_t> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::UInt32, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setInt64(const std::string &key, std::int64_t value)
{
    const Fixed<std::uint64_t, std::int64_t> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Int64, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setUInt64(const std::string &key, std::uint64_t value)
{
    const Fixed<std::uint64_t, std::uint64_t> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::UInt64, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setFloat(const std::string &key, float value)
{
    const Fixed<std::uint32_t, float> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Float, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setDouble(const std::string &key, double value)
{
    const Fixed<std::uint64_t, double> f(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Double, f.bytes, sizeof f.bytes);
}

bool ZeKvStore::setBool(const std::string &key, bool value)
{
    const char b = value ? '\1' : '\0';
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Bool, &b, 1);
}

bool ZeKvStore::setBytes(const std::string &key, const std::string &value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Bytes, value.data(), value.size());
}

bool ZeKvStore::setBytesList(const std::string &key, const std::vector<std::string> &value)
{
    const std::string encoded = encodeList(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::BytesList, encoded.data(), encoded.size());
}

bool ZeKvStore::getBool(const std::string &key, bool defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    return v && v->type == Type::Bool ? v->bytes[0] != 0 : defaultValue;
}

std::int32_t ZeKvStore::getInt32(const std::string &key, std::int32_t defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    std::int32_t out = defaultValue;
    return v && toInteger(*v, &out) ? out : defaultValue;
}

std::uint32_t ZeKvStore::getUInt32(const std::string &key, std::uint32_t defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    std::uint32_t out = defaultValue;
    return v && toInteger(*v, &out) ? out : defaultValue;
}

std::int64_t ZeKvStore::getInt64(const std::string &key, std::int64_t defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    std::int64_t out = defaultValue;
    return v && toInteger(*v, &out) ? out : defaultValue;
}

std::uint64_t ZeKvStore::getUInt64(const std::string &key, std::uint64_t defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    std::uint64_t out = defaultValue;
    return v && toInteger(*v, &out) ? out : defaultValue;
}

float ZeKvStore::getFloat(const std::string &key, float defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    float out = defaultValue;
    return v && toFloating(*v, &out) ? out : defaultValue;
}

double ZeKvStore::getDouble(const std::string &key, double defaultValue) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    double out = defaultValue;
    return v && toFloating(*v, &out) ? out : defaultValue;
}

bool ZeKvStore::getBytes(const std::string &key, std::string *value) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    if (!v || v->type != Type::Bytes)
        return false;
    if (value)
        *value = v->bytes;
    return true;
}

bool ZeKvStore::_readBytes(const std::string &key, void (*read)(const char *, std::size_t, void *), void *context) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    if (!v || v->type != Type::Bytes)
        return false;
    read(v->bytes.data(), v->bytes.size(), context);
    return true;
}

bool ZeKvStore::getBytesList(const std::string &key, std::vector<std::string> *value) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    const Value *v = _d->find(key);
    return v && v->type == Type::BytesList && decodeList(v->bytes, value);
}

bool ZeKvStore::contains(const std::string &key) const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    return _d->find(key) != nullptr;
}

bool ZeKvStore::remove(const std::string &key)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->find(key) && _d->remove({key});
}

bool ZeKvStore::remove(const std::vector<std::string> &keys)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->remove(keys);
}

std::vector<std::string> ZeKvStore::allKeys() const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    return _d->keys();
}

std::size_t ZeKvStore::count() const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    return _d->count();
}

std::size_t ZeKvStore::usedSize() const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    return _d->used();
}

std::size_t ZeKvStore::fileSize() const
{
    std::shared_lock<std::shared_mutex> guard(_d->lock);
    return _d->fileSize();
}

void ZeKvStore::close()
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    _d->close();
}
