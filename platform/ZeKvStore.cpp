#include "ZeKvStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <type_traits>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Data file: a 16-byte header, then the data (possibly encrypted as one CFB stream).
constexpr char kDataMagic[4] = {'Z', 'E', 'K', 'V'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::uint32_t kFlagEncrypted = 1;
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kInitialFileSize = 4096;
// A rewrite costs a new file and a rename, so small files grow instead, up to this size, and a
// rewrite leaves at least half of the file free: a store of a few settings rewrites once every
// thousand or so writes.
constexpr std::size_t kMinRewriteSize = 64 * 1024;

// The data starts with this known text, so that a wrong key shows as a wrong text after decryption
// instead of as garbage entries.
constexpr char kCheckText[16] = {'Z', 'e', 'K', 'v', 'S', 't', 'o', 'r', 'e', ' ', 'c', 'h', 'e', 'c', 'k', '!'};
constexpr std::size_t kCheckSize = sizeof(kCheckText);

// Commit file: magic, version, then two slots. A write commits by filling the slot that is not in
// use; the slot's own checksum tells a complete slot from one a killed process left half-written.
constexpr char kMetaMagic[8] = {'Z', 'E', 'K', 'V', 'M', 'E', 'T', 'A'};
constexpr std::size_t kMetaSize = 4096;
constexpr std::size_t kSlotOffsets[2] = {16, 64};
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kKeySize = 16; // AES-128

// Values never exceed this, which also keeps every size computation far from overflow.
constexpr std::size_t kMaxEntrySize = std::size_t(1) << 31;

struct Slot
{
    std::uint64_t seq;
    std::uint64_t size; // bytes of data in use, the check text included
    std::uint32_t crc;  // CRC32 over those bytes as stored
    std::uint32_t flags;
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

// ---- CRC32 (IEEE 802.3, reflected) ----

const std::array<std::uint32_t, 256> &crcTable()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// Continues a CRC: crc32(crc32(0, a), b) is the CRC of a followed by b.
std::uint32_t crc32(std::uint32_t crc, const std::uint8_t *p, std::size_t n)
{
    const auto &table = crcTable();
    crc = ~crc;
    while (n--)
        crc = table[(crc ^ *p++) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t slotCheck(const Slot &s)
{
    return crc32(0, reinterpret_cast<const std::uint8_t *>(&s), offsetof(Slot, check));
}

// ---- little-endian and varint encoding ----

void putFixed(std::string *out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->push_back(char((v >> (8 * i)) & 0xFFu));
}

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

std::string encodeEntry(const std::string &key, Type type, const std::string &value)
{
    std::string out;
    out.reserve(key.size() + value.size() + 12);
    putVarint(&out, key.size());
    out += key;
    out.push_back(char(type));
    putVarint(&out, value.size());
    out += value;
    return out;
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

bool decodeList(const std::string &in, std::vector<std::string> *list)
{
    const auto *p = reinterpret_cast<const std::uint8_t *>(in.data());
    std::size_t pos = 0;
    std::uint64_t count = 0;
    if (!readVarint(p, in.size(), &pos, &count) || count > in.size())
        return false;
    std::vector<std::string> result;
    result.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t len = 0;
        if (!readVarint(p, in.size(), &pos, &len) || len > in.size() - pos)
            return false;
        result.emplace_back(in.data() + pos, std::size_t(len));
        pos += std::size_t(len);
    }
    if (pos != in.size())
        return false;
    if (list)
        *list = std::move(result);
    return true;
}

bool validValue(Type type, const std::string &value)
{
    switch (type) {
    case Type::Tombstone:
        return value.empty();
    case Type::Bool:
        return value.size() == 1;
    case Type::Int32:
    case Type::UInt32:
    case Type::Float:
        return value.size() == 4;
    case Type::Int64:
    case Type::UInt64:
    case Type::Double:
        return value.size() == 8;
    case Type::Bytes:
        return true;
    case Type::BytesList:
        return decodeList(value, nullptr);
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

bool readAll(int fd, std::string *out)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size < 0)
        return false;
    out->assign(std::size_t(st.st_size), '\0');
    std::size_t done = 0;
    while (done < out->size()) {
        const ssize_t r = ::pread(fd, &(*out)[done], out->size() - done, off_t(done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        done += std::size_t(r);
    }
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

// ---- AES-128-CFB ----

struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

bool cfbUpdate(EVP_CIPHER_CTX *ctx, bool encrypt, const std::uint8_t *in, std::uint8_t *out, std::size_t n)
{
    while (n > 0) {
        const int chunk = int(std::min<std::size_t>(n, std::size_t(1) << 30));
        int outLen = 0;
        const int ok = encrypt ? EVP_EncryptUpdate(ctx, out, &outLen, in, chunk)
                               : EVP_DecryptUpdate(ctx, out, &outLen, in, chunk);
        if (ok != 1 || outLen != chunk)
            return false;
        in += chunk;
        out += chunk;
        n -= std::size_t(chunk);
    }
    return true;
}

// The data of one file generation is one CFB stream. Appending continues the stream, so the
// encryption context is kept positioned at the end of the data.
class CfbStream
{
public:
    ~CfbStream() { OPENSSL_cleanse(_key.data(), _key.size()); }

    // Derives the AES key from the store's key text; an empty text turns encryption off.
    bool setKey(const std::string &keyText)
    {
        _enabled = !keyText.empty();
        if (!_enabled)
            return true;
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        if (EVP_Digest(keyText.data(), keyText.size(), digest, &len, EVP_sha256(), nullptr) != 1 || len < kKeySize)
            return false;
        std::memcpy(_key.data(), digest, kKeySize);
        OPENSSL_cleanse(digest, sizeof digest);
        return true;
    }

    bool enabled() const { return _enabled; }

    bool decrypt(const std::uint8_t *iv, const std::uint8_t *in, std::uint8_t *out, std::size_t n) const
    {
        if (!_enabled) {
            std::memcpy(out, in, n);
            return true;
        }
        CtxPtr ctx(EVP_CIPHER_CTX_new());
        return ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cfb128(), nullptr, _key.data(), iv) == 1
            && cfbUpdate(ctx.get(), false, in, out, n);
    }

    // Starts a new stream at position 0.
    bool start(const std::uint8_t *iv)
    {
        if (!_enabled)
            return true;
        _ctx.reset(EVP_CIPHER_CTX_new());
        return _ctx && EVP_EncryptInit_ex(_ctx.get(), EVP_aes_128_cfb128(), nullptr, _key.data(), iv) == 1;
    }

    // Positions the stream at `pos` of existing data. In CFB the state at a block boundary is the
    // previous cipher block; inside a block the partial block's bytes are run through again.
    bool resume(const std::uint8_t *iv, const std::uint8_t *cipherText, std::size_t pos)
    {
        if (!_enabled)
            return true;
        const std::size_t blockStart = pos - pos % 16;
        const std::uint8_t *reg = blockStart == 0 ? iv : cipherText + blockStart - 16;
        const std::size_t partial = pos - blockStart;
        std::uint8_t plain[16];
        std::uint8_t scratch[16];
        if (partial > 0 && !decrypt(reg, cipherText + blockStart, plain, partial))
            return false;
        if (!start(reg))
            return false;
        return partial == 0 || cfbUpdate(_ctx.get(), true, plain, scratch, partial);
    }

    bool encrypt(const std::uint8_t *in, std::uint8_t *out, std::size_t n)
    {
        if (!_enabled) {
            std::memcpy(out, in, n);
            return true;
        }
        return _ctx && cfbUpdate(_ctx.get(), true, in, out, n);
    }

private:
    bool _enabled = false;
    std::array<std::uint8_t, kKeySize> _key{};
    CtxPtr _ctx;
};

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
    }

    ZeKvStore::OpenResult open(const std::string &root, const std::string &id, const std::string &key);

    const Value *find(const std::string &key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second;
    }

    bool set(const std::string &key, Type type, std::string value);
    bool remove(const std::vector<std::string> &keys);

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

    Load _load();
    bool _createFresh();
    bool _discard();
    bool _resetMeta();
    bool _rewrite(std::size_t fileSize);
    bool _ensureRoom(std::size_t n);
    bool _append(const std::string &plain);
    bool _parse(const std::uint8_t *plain, std::size_t n);
    void _writeSlot(int which, const Slot &slot);
    void _unmapData()
    {
        if (_data)
            ::munmap(_data, _dataSize);
        _data = nullptr;
        _dataSize = 0;
        if (_dataFd >= 0)
            ::close(_dataFd);
        _dataFd = -1;
    }

    std::string _dataPath;
    std::string _metaPath;
    int _dataFd = -1;
    int _metaFd = -1;
    std::uint8_t *_data = nullptr; // the whole data file, header included
    std::size_t _dataSize = 0;
    std::uint8_t *_meta = nullptr;
    CfbStream _cipher;
    std::uint8_t _iv[kIvSize] = {};
    std::uint64_t _seq = 0;
    int _activeSlot = 0;
    std::uint64_t _used = 0;  // bytes of data in use
    std::uint32_t _crc = 0;   // CRC32 over those bytes
    std::size_t _liveBytes = 0; // bytes the live entries would take in a rewrite
    std::unordered_map<std::string, Value> _index;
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
    _metaFd = ::open(_metaPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_metaFd < 0 || ::flock(_metaFd, LOCK_EX | LOCK_NB) != 0 || ::fchmod(_metaFd, 0600) != 0)
        return OpenResult::Failed;
    ::unlink((_dataPath + ".tmp").c_str()); // a rewrite that a killed process left unfinished

    switch (_load()) {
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

ZeKvStore::Impl::Load ZeKvStore::Impl::_load()
{
    _dataFd = ::open(_dataPath.c_str(), O_RDWR | O_CLOEXEC);
    if (_dataFd < 0)
        return errno == ENOENT ? Load::Missing : Load::Failed;
    struct stat st;
    if (::fchmod(_dataFd, 0600) != 0 || ::fstat(_dataFd, &st) != 0)
        return Load::Failed;
    if (!S_ISREG(st.st_mode) || st.st_size < off_t(kHeaderSize + kCheckSize))
        return Load::Damaged;
    _dataSize = std::size_t(st.st_size);
    _data = mapFile(_dataFd, _dataSize);
    if (!_data) {
        _dataSize = 0;
        return Load::Failed;
    }
    std::uint32_t version = 0;
    std::uint32_t flags = 0;
    std::memcpy(&version, _data + 4, 4);
    std::memcpy(&flags, _data + 8, 4);
    if (std::memcmp(_data, kDataMagic, sizeof kDataMagic) != 0 || version != kFormatVersion)
        return Load::Damaged;
    if (bool(flags & kFlagEncrypted) != _cipher.enabled())
        return Load::WrongKey;

    struct stat metaSt;
    if (::fstat(_metaFd, &metaSt) != 0)
        return Load::Failed;
    if (metaSt.st_size < off_t(kMetaSize))
        return Load::Damaged; // data without its checksums cannot be verified
    _meta = mapFile(_metaFd, kMetaSize);
    if (!_meta)
        return Load::Failed;
    if (std::memcmp(_meta, kMetaMagic, sizeof kMetaMagic) != 0)
        return Load::Damaged;

    // Newest complete slot first; an older one is the state before the last write, used when the
    // newest does not match the data (a process killed during a rewrite).
    Slot slots[2];
    bool complete[2];
    for (int i = 0; i < 2; ++i) {
        std::memcpy(&slots[i], _meta + kSlotOffsets[i], sizeof(Slot));
        complete[i] = slots[i].check == slotCheck(slots[i]) && slots[i].seq > 0;
    }
    int order[2] = {0, 1};
    if (complete[1] && (!complete[0] || slots[1].seq > slots[0].seq))
        std::swap(order[0], order[1]);
    int chosen = -1;
    for (int i : order) {
        const Slot &s = slots[i];
        if (!complete[i] || s.size < kCheckSize || s.size > _dataSize - kHeaderSize)
            continue;
        if (crc32(0, _data + kHeaderSize, std::size_t(s.size)) == s.crc) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0)
        return Load::Damaged;
    const Slot &s = slots[chosen];

    std::string plain(std::size_t(s.size), '\0');
    auto *plainData = reinterpret_cast<std::uint8_t *>(&plain[0]);
    if (!_cipher.decrypt(s.iv, _data + kHeaderSize, plainData, plain.size()))
        return Load::Failed;
    if (std::memcmp(plainData, kCheckText, kCheckSize) != 0)
        return _cipher.enabled() ? Load::WrongKey : Load::Damaged;
    if (!_parse(plainData, plain.size()))
        return Load::Damaged;
    OPENSSL_cleanse(plainData, plain.size());

    std::memcpy(_iv, s.iv, kIvSize);
    _seq = std::max(slots[0].seq, slots[1].seq);
    _activeSlot = chosen;
    _used = s.size;
    _crc = s.crc;
    if (!_cipher.resume(_iv, _data + kHeaderSize, std::size_t(_used)))
        return Load::Failed;

    // Bytes after the data in use come from a write that never committed. New data must not go
    // under the same key stream, so such a file gets a fresh generation.
    const std::uint8_t *tail = _data + kHeaderSize + _used;
    const std::uint8_t *end = _data + _dataSize;
    const bool dirtyTail = std::any_of(tail, end, [](std::uint8_t b) { return b != 0; });
    if (order[0] != chosen || dirtyTail)
        (void)_rewrite(_dataSize); // on failure the store goes on in its verified state
    return Load::Ok;
}

bool ZeKvStore::Impl::_parse(const std::uint8_t *p, std::size_t n)
{
    std::size_t pos = kCheckSize;
    while (pos < n) {
        const std::size_t start = pos;
        std::uint64_t keyLen = 0;
        std::uint64_t valueLen = 0;
        if (!readVarint(p, n, &pos, &keyLen) || keyLen == 0 || keyLen > n - pos)
            return false;
        std::string key(reinterpret_cast<const char *>(p + pos), std::size_t(keyLen));
        pos += std::size_t(keyLen);
        if (pos >= n)
            return false;
        const auto type = Type(p[pos++]);
        if (!readVarint(p, n, &pos, &valueLen) || valueLen > n - pos)
            return false;
        std::string value(reinterpret_cast<const char *>(p + pos), std::size_t(valueLen));
        pos += std::size_t(valueLen);
        if (std::uint8_t(type) > std::uint8_t(Type::BytesList) || !validValue(type, value))
            return false;
        const auto it = _index.find(key);
        if (it != _index.end()) {
            _liveBytes -= it->second.encodedSize;
            if (type == Type::Tombstone)
                _index.erase(it);
        }
        if (type != Type::Tombstone) {
            Value &v = _index[key];
            v.type = type;
            v.bytes = std::move(value);
            v.encodedSize = pos - start;
            _liveBytes += v.encodedSize;
        }
    }
    return true;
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
    std::memcpy(_meta + 8, &kFormatVersion, 4);
    return true;
}

bool ZeKvStore::Impl::_createFresh()
{
    _unmapData();
    _index.clear();
    _liveBytes = 0;
    _seq = 0;
    _activeSlot = 1; // the first commit goes to slot 0
    _used = 0;
    return _resetMeta() && _rewrite(kInitialFileSize);
}

// Keeps the damaged files beside the store, so that nothing is lost beyond recall, and starts empty.
bool ZeKvStore::Impl::_discard()
{
    _unmapData();
    std::string metaCopy;
    if (readAll(_metaFd, &metaCopy) && !metaCopy.empty()) {
        const int fd = ::open((_metaPath + ".damaged").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            (void)::fchmod(fd, 0600);
            (void)writeAll(fd, metaCopy.data(), metaCopy.size(), 0);
            ::close(fd);
        }
    }
    if (::rename(_dataPath.c_str(), (_dataPath + ".damaged").c_str()) != 0 && errno != ENOENT)
        return false;
    return _createFresh();
}

// Writes a new generation of the data file from the live entries, with a fresh IV: first to a
// temporary file, then its commit slot, then the rename. A process killed before the rename leaves
// the old file and its slot, which still match each other.
bool ZeKvStore::Impl::_rewrite(std::size_t fileSize)
{
    std::string plain(kCheckText, kCheckSize);
    for (const auto &kv : _index)
        plain += encodeEntry(kv.first, kv.second.type, kv.second.bytes);
    while (fileSize < kHeaderSize + plain.size())
        fileSize *= 2;

    std::uint8_t iv[kIvSize];
    if (RAND_bytes(iv, int(kIvSize)) != 1)
        return false;
    std::string stored(plain.size(), '\0');
    auto *storedData = reinterpret_cast<std::uint8_t *>(&stored[0]);
    const bool encrypted = _cipher.start(iv)
        && _cipher.encrypt(reinterpret_cast<const std::uint8_t *>(plain.data()), storedData, plain.size());
    OPENSSL_cleanse(&plain[0], plain.size());
    auto restoreStream = [this] {
        if (_data)
            (void)_cipher.resume(_iv, _data + kHeaderSize, std::size_t(_used));
        return false;
    };
    if (!encrypted)
        return restoreStream();

    const std::string tmpPath = _dataPath + ".tmp";
    const int fd = ::open(tmpPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return restoreStream();
    std::uint8_t header[kHeaderSize] = {};
    const std::uint32_t flags = _cipher.enabled() ? kFlagEncrypted : 0;
    std::memcpy(header, kDataMagic, sizeof kDataMagic);
    std::memcpy(header + 4, &kFormatVersion, 4);
    std::memcpy(header + 8, &flags, 4);
    std::uint8_t *map = nullptr;
    if (::fchmod(fd, 0600) != 0 || !reserveFile(fd, fileSize) || !writeAll(fd, header, kHeaderSize, 0)
        || !writeAll(fd, stored.data(), stored.size(), off_t(kHeaderSize)) || !(map = mapFile(fd, fileSize))) {
        ::close(fd);
        ::unlink(tmpPath.c_str());
        return restoreStream();
    }

    Slot slot{};
    slot.seq = _seq + 1;
    slot.size = stored.size();
    slot.crc = crc32(0, storedData, stored.size());
    std::memcpy(slot.iv, iv, kIvSize);
    const int target = 1 - _activeSlot;
    _writeSlot(target, slot);
    if (::rename(tmpPath.c_str(), _dataPath.c_str()) != 0) {
        Slot empty{};
        _writeSlot(target, empty);
        ::munmap(map, fileSize);
        ::close(fd);
        ::unlink(tmpPath.c_str());
        return restoreStream();
    }

    _unmapData();
    _dataFd = fd;
    _data = map;
    _dataSize = fileSize;
    std::memcpy(_iv, iv, kIvSize);
    _seq = slot.seq;
    _activeSlot = target;
    _used = slot.size;
    _crc = slot.crc;
    _liveBytes = stored.size() - kCheckSize;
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

bool ZeKvStore::Impl::_ensureRoom(std::size_t n)
{
    if (!_data || n > kMaxEntrySize)
        return false;
    const std::size_t used = kHeaderSize + std::size_t(_used);
    if (used + n <= _dataSize)
        return true;
    const std::size_t live = kHeaderSize + kCheckSize + _liveBytes;
    if (_dataSize >= kMinRewriteSize && used - live >= (used - kHeaderSize) / 2) {
        // Mostly stale: rewrite the live entries, with room for about as much again.
        std::size_t size = _dataSize;
        while (live + n > size / 2)
            size *= 2;
        return _rewrite(size) && kHeaderSize + _used + n <= _dataSize;
    }
    std::size_t size = _dataSize * 2;
    while (used + n > size)
        size *= 2;
    if (!reserveFile(_dataFd, size)) {
        (void)::ftruncate(_dataFd, off_t(_dataSize));
        return false;
    }
    std::uint8_t *map = mapFile(_dataFd, size);
    if (!map)
        return false;
    ::munmap(_data, _dataSize);
    _data = map;
    _dataSize = size;
    return true;
}

bool ZeKvStore::Impl::_append(const std::string &plain)
{
    if (!_ensureRoom(plain.size()))
        return false;
    std::uint8_t *dst = _data + kHeaderSize + _used;
    if (!_cipher.encrypt(reinterpret_cast<const std::uint8_t *>(plain.data()), dst, plain.size())) {
        std::memset(dst, 0, plain.size());
        (void)_cipher.resume(_iv, _data + kHeaderSize, std::size_t(_used));
        return false;
    }
    Slot slot{};
    slot.seq = _seq + 1;
    slot.size = _used + plain.size();
    slot.crc = crc32(_crc, dst, plain.size());
    std::memcpy(slot.iv, _iv, kIvSize);
    const int target = 1 - _activeSlot;
    _writeSlot(target, slot);
    _seq = slot.seq;
    _activeSlot = target;
    _used = slot.size;
    _crc = slot.crc;
    return true;
}

bool ZeKvStore::Impl::set(const std::string &key, Type type, std::string value)
{
    if (key.empty())
        return false;
    const std::string entry = encodeEntry(key, type, value);
    if (!_append(entry))
        return false;
    Value &v = _index[key];
    _liveBytes -= v.encodedSize; // 0 for a new entry
    v.type = type;
    v.bytes = std::move(value);
    v.encodedSize = entry.size();
    _liveBytes += v.encodedSize;
    return true;
}

bool ZeKvStore::Impl::remove(const std::vector<std::string> &keys)
{
    std::vector<std::string> present;
    std::string entries;
    for (const std::string &key : keys) {
        if (_index.count(key) && std::find(present.begin(), present.end(), key) == present.end()) {
            present.push_back(key);
            entries += encodeEntry(key, Type::Tombstone, std::string());
        }
    }
    if (present.empty())
        return true;
    if (!_append(entries))
        return false;
    for (const std::string &key : present) {
        const auto it = _index.find(key);
        _liveBytes -= it->second.encodedSize;
        _index.erase(it);
    }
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
    auto impl = std::make_unique<Impl>();
    const OpenResult r = impl->open(rootDir, id, cryptKey);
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
std::string encodeFixed(T value)
{
    static_assert(sizeof(Bits) == sizeof(T), "same width");
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string encoded;
    putFixed(&encoded, std::uint64_t(bits), int(sizeof bits));
    return encoded;
}

} // namespace

bool ZeKvStore::setInt32(const std::string &key, std::int32_t value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Int32, encodeFixed<std::uint32_t>(value));
}

bool ZeKvStore::setUInt32(const std::string &key, std::uint32_t value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::UInt32, encodeFixed<std::uint32_t>(value));
}

bool ZeKvStore::setInt64(const std::string &key, std::int64_t value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Int64, encodeFixed<std::uint64_t>(value));
}

bool ZeKvStore::setUInt64(const std::string &key, std::uint64_t value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::UInt64, encodeFixed<std::uint64_t>(value));
}

bool ZeKvStore::setFloat(const std::string &key, float value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Float, encodeFixed<std::uint32_t>(value));
}

bool ZeKvStore::setDouble(const std::string &key, double value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Double, encodeFixed<std::uint64_t>(value));
}

bool ZeKvStore::setBool(const std::string &key, bool value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Bool, std::string(1, value ? '\1' : '\0'));
}

bool ZeKvStore::setBytes(const std::string &key, const std::string &value)
{
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::Bytes, value);
}

bool ZeKvStore::setBytesList(const std::string &key, const std::vector<std::string> &value)
{
    std::string encoded = encodeList(value);
    std::unique_lock<std::shared_mutex> guard(_d->lock);
    return _d->set(key, Type::BytesList, std::move(encoded));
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
