#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A memory-mapped, encrypted key-value store kept in one folder.
///
/// Files, all created with mode 0600 (folders the kit creates get 0700):
/// - `<root>/<id>`: a header and the data area. The data in use is one generation: encoded entries
///   appended one after another, so a later entry for a key replaces an earlier one and a removal
///   appends a tombstone, encrypted with AES-128 in CFB mode under a key derived from the store's
///   key text (an empty key text stores it in the clear). When stale entries fill the area, the
///   live entries are compacted into a new generation (with a fresh IV) written into the free part
///   of the area beside the old one, which small stores keep room for (about twice their data); a
///   store full of live data grows its file in place (large ones by a quarter of their data), and
///   one that can do neither is rewritten into a new file.
/// - `<id>.crc`: two commit slots holding the CRC32 over the generation, its length, its place and
///   the IV. A write counts once its slot is written; a slot that does not match the data is
///   ignored, so a process killed at any moment of a write, a compaction or a rewrite keeps every
///   earlier write.
///
/// Every write lands in the shared mapping before it returns, so the value survives the process
/// being killed right after; no msync is made, so a power cut may still lose recent writes.
///
/// A store whose data fails its check (CRC mismatch, wrong file length, data that does not decode,
/// a key that does not fit, a link or anything but a regular file in the place of its files) is
/// discarded: the damaged files are moved aside as `<id>.damaged-<UTC time>` and
/// `<id>.crc.damaged-<UTC time>` (the last three damages of a store are kept) and the store starts
/// empty. `open` tells the caller that this happened. Links are never followed. A data file far
/// larger than its data is written again at its proper size.
///
/// One object per store file: a second open of the same store while one is open (in this or
/// another process) fails. Thread-safe: every operation takes the store's own lock. `open` never
/// throws; it fails instead.
class ZeKvStore
{
public:
    enum class OpenResult {
        Opened,            ///< existing data opened and verified
        Created,           ///< no data file: an empty store was created
        DiscardedDamaged,  ///< the data failed its integrity check or length check; started empty
        DiscardedWrongKey, ///< the data is intact but not readable with this key; started empty
        Failed,            ///< no store: the folder or files cannot be made, or the store is in use
    };

    ~ZeKvStore();
    ZeKvStore(const ZeKvStore &) = delete;
    ZeKvStore &operator=(const ZeKvStore &) = delete;

    /// Opens the store `id` under `rootDir`, creating the folder and the files as needed. `id` must
    /// be a plain file name. Returns null only for `OpenResult::Failed`.
    [[nodiscard]] static std::unique_ptr<ZeKvStore> open(const std::string &rootDir, const std::string &id,
                                                         const std::string &cryptKey, OpenResult *result = nullptr);

    /// Creates `path` and its missing parents; the folders made here get mode 0700.
    [[nodiscard]] static bool makeDirectories(const std::string &path);

    const std::string &id() const;
    bool isEncrypted() const;

    // Setters create or replace the entry. They fail (false) for an empty key or when the file
    // cannot grow; the store then keeps its earlier state.
    [[nodiscard]] bool setBool(const std::string &key, bool value);
    [[nodiscard]] bool setInt32(const std::string &key, std::int32_t value);
    [[nodiscard]] bool setUInt32(const std::string &key, std::uint32_t value);
    [[nodiscard]] bool setInt64(const std::string &key, std::int64_t value);
    [[nodiscard]] bool setUInt64(const std::string &key, std::uint64_t value);
    [[nodiscard]] bool setFloat(const std::string &key, float value);
    [[nodiscard]] bool setDouble(const std::string &key, double value);
    [[nodiscard]] bool setBytes(const std::string &key, const std::string &value);
    [[nodiscard]] bool setBytesList(const std::string &key, const std::vector<std::string> &value);

    // Getters return the default when the entry is absent or holds another kind of value. The
    // integer getters read any integer entry whose number fits the asked type (a value written as
    // unsigned 32-bit reads back through getInt64); float and double read each other.
    bool getBool(const std::string &key, bool defaultValue) const;
    std::int32_t getInt32(const std::string &key, std::int32_t defaultValue) const;
    std::uint32_t getUInt32(const std::string &key, std::uint32_t defaultValue) const;
    std::int64_t getInt64(const std::string &key, std::int64_t defaultValue) const;
    std::uint64_t getUInt64(const std::string &key, std::uint64_t defaultValue) const;
    float getFloat(const std::string &key, float defaultValue) const;
    double getDouble(const std::string &key, double defaultValue) const;
    /// False, leaving `value` untouched, when there is no byte-string entry.
    bool getBytes(const std::string &key, std::string *value) const;
    /// Hands the byte-string entry to `read(const char *bytes, std::size_t size)` without a copy,
    /// while the store's lock is held (so `read` must not call the store); false, without a call,
    /// when there is none.
    template <typename F>
    bool readBytes(const std::string &key, F read) const
    {
        return _readBytes(
            key, [](const char *bytes, std::size_t size, void *context) { (*static_cast<F *>(context))(bytes, size); },
            &read);
    }
    bool getBytesList(const std::string &key, std::vector<std::string> *value) const;

    bool contains(const std::string &key) const;
    /// Removes the entry; true when it existed and is gone.
    bool remove(const std::string &key);
    /// Removes every listed entry the store holds in one write; true unless the write failed.
    bool remove(const std::vector<std::string> &keys);
    std::vector<std::string> allKeys() const;
    std::size_t count() const;

    /// Bytes of the data file in use (stale entries included) and its capacity.
    std::size_t usedSize() const;
    std::size_t fileSize() const;

    /// Closes the files (the store can then be opened again) and forgets the entries: afterwards
    /// getters give their defaults and setters fail. For an owner whose callers may still reach
    /// the object for a moment after it has let go of the store.
    void close();

private:
    class Impl;
    explicit ZeKvStore(std::unique_ptr<Impl> impl);
    bool _readBytes(const std::string &key, void (*read)(const char *, std::size_t, void *), void *context) const;
    std::unique_ptr<Impl> const _d;
};
