#include "ZeFuzzTargets.h"
#include "ZeKvStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

const char kId[] = "fuzzstore";

bool writeFile(const QString &path, const char *bytes, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes, size) == size;
}

} // namespace

// The input becomes a store's data file and checksum file (the first two bytes say where the data
// ends, the third whether the store is encrypted). Opening them never crashes, and once the store is
// open, a write it acknowledges is still there after the next open.
int zeFuzzKvStore(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    static QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const std::string root = QDir(folder.path()).filePath(QStringLiteral("store")).toStdString();
    QDir(QString::fromStdString(root)).removeRecursively();
    if (!ZeKvStore::makeDirectories(root))
        return 0;

    const std::size_t rest = size - 3;
    const std::size_t dataSize = rest == 0 ? 0 : ((std::size_t(data[0]) << 8) | data[1]) % (rest + 1);
    const std::string key = data[2] & 1 ? "fuzz key" : "";
    const auto *bytes = reinterpret_cast<const char *>(data + 3);
    const QString base = QString::fromStdString(root) + QLatin1Char('/') + QLatin1String(kId);
    if (!writeFile(base, bytes, qint64(dataSize))
        || !writeFile(base + QLatin1String(".crc"), bytes + dataSize, qint64(rest - dataSize)))
        return 0;

    bool acknowledged = false;
    {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        std::unique_ptr<ZeKvStore> store = ZeKvStore::open(root, kId, key, &result);
        ZE_FUZZ_CHECK("kvstore", (store == nullptr) == (result == ZeKvStore::OpenResult::Failed));
        if (!store)
            return 0;
        for (const std::string &name : store->allKeys()) {
            std::string text;
            std::vector<std::string> list;
            (void)store->getBytes(name, &text);
            (void)store->getBytesList(name, &list);
            (void)store->getInt64(name, 0);
            (void)store->getDouble(name, 0);
            ZE_FUZZ_CHECK("kvstore", store->contains(name));
        }
        ZE_FUZZ_CHECK("kvstore", store->usedSize() <= store->fileSize());
        acknowledged = store->setBytes("acknowledged", "kept across a restart");
    }
    if (!acknowledged)
        return 0;
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    std::unique_ptr<ZeKvStore> reopened = ZeKvStore::open(root, kId, key, &result);
    ZE_FUZZ_CHECK("kvstore", reopened != nullptr);
    std::string value;
    ZE_FUZZ_CHECK("kvstore", reopened->getBytes("acknowledged", &value) && value == "kept across a restart");
    return 0;
}

#ifdef ZE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return zeFuzzKvStore(data, size);
}
#endif
