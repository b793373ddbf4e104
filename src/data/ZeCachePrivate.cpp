#include "ZeCachePrivate.h"

#include "UILogImpl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstring>
#include <mutex>

namespace {

// The fixed texts the store ids are derived from. A store written under one set of texts opens
// only with the same set, so they never change.
const char kAppStoreText[] = "ZeVivAZ.store";   // 13 characters
const char kUserStoreText[] = "ZeVivAZ.ustore"; // 14 characters
const char kUserSeparator = '_';
static_assert(sizeof(kAppStoreText) == 14 && sizeof(kUserStoreText) == 15, "fixed lengths of the id texts");

constexpr QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;

std::string toKey(const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

// Converts to UTF-8 into `out`, keeping its capacity: keys and most texts are ASCII, which is
// copied as it is in one pass that the compiler vectorises, and converted again only when a
// character outside ASCII turns up.
void toUtf8(const QString &text, std::string *out)
{
    const QChar *chars = text.constData();
    const std::size_t n = std::size_t(text.size());
    out->resize(n);
    char *bytes = &(*out)[0];
    ushort all = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ushort c = chars[i].unicode();
        all |= c;
        bytes[i] = char(c);
    }
    if (all >= 0x80) {
        const QByteArray utf8 = text.toUtf8();
        out->assign(utf8.constData(), std::size_t(utf8.size()));
    }
}

std::string toPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

ZeCachePrivate::ZeCachePrivate(const QString &dataDirectory, const QString &storeKey, QObject *parent)
    : ZeCache(parent)
    , _dataDirectory(dataDirectory)
    , _storeKey(storeKey.toUtf8().toStdString())
{
    appCacheFile();
}

ZeCachePrivate::~ZeCachePrivate() = default;

QString ZeCachePrivate::defaultStoreKey()
{
    return md5(QLatin1String(kAppStoreText));
}

QString ZeCachePrivate::md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

ZeCachePrivate::Part ZeCachePrivate::_route(const QString &key, const std::string **utf8)
{
    thread_local std::string buffer; // keeps its capacity from one call to the next
    toUtf8(key, &buffer);
    *utf8 = &buffer;
    return _partOf(key, buffer);
}

ZeCachePrivate::Part ZeCachePrivate::_partOf(const QString &key, const std::string &utf8)
{
    // The catalogue's keys all start with one of the two scopes; a plain comparison of the bytes
    // routes them exactly as the URL parse below would.
    static const std::string appPrefix = toKey(QLatin1String("vemora://") + App_Host + QLatin1Char('/'));
    static const std::string userPrefix = toKey(QLatin1String("vemora://") + User_Host + QLatin1Char('/'));
    // "vemora://qt." is common to both; the next letter tells which one to compare.
    const bool user = utf8.size() > 12 && utf8[12] == 'u';
    const std::string &prefix = user ? userPrefix : appPrefix;
    if (utf8.compare(0, prefix.size(), prefix) == 0)
        return user ? Part::User : Part::App;
    const QString host = QUrl(key, QUrl::TolerantMode).host(QUrl::FullyDecoded);
    if (host == App_Host)
        return Part::App;
    if (host == User_Host)
        return Part::User;
    return Part::None;
}

QString ZeCachePrivate::appCacheDir() const
{
    const QString dir = _dataDirectory + QLatin1String("/Cache/");
    if (!QFileInfo::exists(dir) && !ZeKvStore::makeDirectories(toPath(dir)))
        UILogImpl("UI", 0, "%s: cannot create the store folder", __FUNCTION__);
    return dir;
}

void ZeCachePrivate::appCacheFile()
{
    const QString dir = appCacheDir();
    _appCacheId = md5(QLatin1String(kAppStoreText));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    _appCache = ZeKvStore::open(toPath(dir), _appCacheId.toStdString(), _storeKey, &result);
    _reportOpen(result, "application");
}

QString ZeCachePrivate::userCacheDir(qint64 userId)
{
    _userCacheId = md5(QLatin1String(kUserStoreText) + QLatin1Char(kUserSeparator) + QString::number(userId));
    return appCacheDir() + _userCacheId;
}

void ZeCachePrivate::userCacheFile(qint64 userId)
{
    const QString folder = userCacheDir(userId);
    if (!QFileInfo::exists(folder)) {
        if (ZeKvStore::makeDirectories(toPath(folder)))
            _dataSynchronization(_userCacheId, folder);
        else
            UILogImpl("UI", 0, "%s: cannot create the user's store folder", __FUNCTION__);
    }
    if (ZeKvStore *open = _userCache.load(std::memory_order_relaxed)) {
        if (QString::fromStdString(open->id()) == _userCacheId)
            return;
        _userCache.store(nullptr, std::memory_order_release);
        open->close();
    }
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    std::unique_ptr<ZeKvStore> store = ZeKvStore::open(toPath(folder), _userCacheId.toStdString(), _storeKey, &result);
    _reportOpen(result, "per-user");
    if (!store)
        return;
    _userStores.push_back(std::move(store));
    _userCache.store(_userStores.back().get(), std::memory_order_release);
}

// Earlier versions kept a user's store in "<data>/Cache<digest>"; it moves into the new folder the
// first time that account signs in. The older folder goes only after everything was copied.
void ZeCachePrivate::_dataSynchronization(const QString &digest, const QString &userFolder)
{
    const QString older = _dataDirectory + QLatin1Char('/') + QLatin1String("Cache") + digest;
    if (!QFileInfo(older).isDir())
        return;
    if (!_copyDirectory(older, userFolder, false)) {
        UILogImpl("UI", 1, "%s: the older user folder could not be copied; it stays in place", __FUNCTION__);
        return;
    }
    if (!QDir(older).removeRecursively())
        UILogImpl("UI", 1, "%s: the older user folder could not be removed", __FUNCTION__);
}

bool ZeCachePrivate::_copyDirectory(const QString &from, const QString &to, bool overwrite)
{
    const QDir target(to);
    if (!target.exists()) {
        if (!QDir().mkdir(target.absolutePath()))
            return false;
        QFile::setPermissions(target.absolutePath(), kPrivateFolder);
    }
    // Links are not followed: a link to a parent folder would never end, and one to a file outside
    // would copy someone else's data into the store.
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot
                                                           | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString destination = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!_copyDirectory(entry.filePath(), destination, overwrite))
                return false;
            continue;
        }
        if (overwrite && QFileInfo::exists(destination))
            QFile::remove(destination);
        if (!QFile::copy(entry.filePath(), destination))
            return false;
        QFile::setPermissions(destination, kPrivateFile);
    }
    return true;
}

void ZeCachePrivate::_reportOpen(ZeKvStore::OpenResult result, const char *which)
{
    switch (result) {
    case ZeKvStore::OpenResult::Opened:
    case ZeKvStore::OpenResult::Created:
        break;
    case ZeKvStore::OpenResult::DiscardedDamaged:
        UILogImpl("UI", 1, "%s: the %s store failed its integrity check; the damaged files were set aside and it starts empty",
                  __FUNCTION__, which);
        break;
    case ZeKvStore::OpenResult::DiscardedWrongKey:
        UILogImpl("UI", 1, "%s: the %s store does not open with the installation's store key; its files were set aside and it starts empty",
                  __FUNCTION__, which);
        break;
    case ZeKvStore::OpenResult::Failed:
        UILogImpl("UI", 0, "%s: the %s store cannot be opened; its settings read as defaults", __FUNCTION__, which);
        break;
    }
}

template <typename R, typename Op>
R ZeCachePrivate::assignCache(const QString &key, R fallback, Op op)
{
    const std::string *utf8 = nullptr;
    switch (_route(key, &utf8)) {
    case Part::App:
        return _appCache ? R(op(*_appCache, *utf8)) : fallback;
    case Part::User: {
        ZeKvStore *store = _userCache.load(std::memory_order_acquire);
        return store ? R(op(*store, *utf8)) : fallback;
    }
    case Part::None:
        break;
    }
    return fallback;
}

template <typename Op>
void ZeCachePrivate::_write(const QString &key, const char *function, Op op)
{
    if (!assignCache(key, true, op))
        UILogImpl("UI", 0, "%s: cannot write %s", function, key.toUtf8().constData());
}

void ZeCachePrivate::initWithUserId(qint64 userId)
{
    std::lock_guard<std::mutex> locker(_switchLock);
    userCacheFile(userId);
}

void ZeCachePrivate::closeUserCache()
{
    std::lock_guard<std::mutex> locker(_switchLock);
    if (ZeKvStore *open = _userCache.exchange(nullptr, std::memory_order_acq_rel))
        open->close();
}

void ZeCachePrivate::set(bool value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setBool(k, value); });
}

void ZeCachePrivate::set(int value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setInt32(k, value); });
}

void ZeCachePrivate::set(unsigned int value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setUInt32(k, value); });
}

void ZeCachePrivate::set(qint64 value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setInt64(k, value); });
}

void ZeCachePrivate::set(quint64 value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setUInt64(k, value); });
}

void ZeCachePrivate::set(float value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setFloat(k, value); });
}

void ZeCachePrivate::set(double value, const QString &key)
{
    _write(key, __FUNCTION__, [value](ZeKvStore &s, const std::string &k) { return s.setDouble(k, value); });
}

void ZeCachePrivate::set(const QString &value, const QString &key)
{
    thread_local std::string buffer; // keeps its capacity from one write to the next
    std::string &bytes = buffer;
    toUtf8(value, &bytes);
    _write(key, __FUNCTION__, [&bytes](ZeKvStore &s, const std::string &k) { return s.setBytes(k, bytes); });
}

void ZeCachePrivate::set(const char *value, const QString &key)
{
    const std::string bytes = value ? std::string(value) : std::string();
    _write(key, __FUNCTION__, [&bytes](ZeKvStore &s, const std::string &k) { return s.setBytes(k, bytes); });
}

void ZeCachePrivate::set(const std::vector<std::string> &value, const QString &key)
{
    _write(key, __FUNCTION__, [&value](ZeKvStore &s, const std::string &k) { return s.setBytesList(k, value); });
}

QString ZeCachePrivate::getString(const QString &key)
{
    QString text;
    auto decode = [&text](const char *bytes, std::size_t size) {
        const auto *nul = static_cast<const char *>(std::memchr(bytes, 0, size));
        text = QString::fromUtf8(bytes, int(nul ? nul - bytes : std::ptrdiff_t(size)));
    };
    (void)assignCache(key, false, [&decode](ZeKvStore &s, const std::string &k) { return s.readBytes(k, decode); });
    return text;
}

std::vector<std::string> ZeCachePrivate::getVector(const QString &key)
{
    std::vector<std::string> list;
    if (!assignCache(key, false, [&list](ZeKvStore &s, const std::string &k) { return s.getBytesList(k, &list); }))
        return {};
    return list;
}

bool ZeCachePrivate::getBool(const QString &key, bool defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getBool(k, defaultValue); });
}

int ZeCachePrivate::getInt32(const QString &key, int defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getInt32(k, defaultValue); });
}

unsigned int ZeCachePrivate::getUInt32(const QString &key, unsigned int defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getUInt32(k, defaultValue); });
}

qint64 ZeCachePrivate::getInt64(const QString &key, qint64 defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getInt64(k, defaultValue); });
}

quint64 ZeCachePrivate::getUInt64(const QString &key, quint64 defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getUInt64(k, defaultValue); });
}

float ZeCachePrivate::getFloat(const QString &key, float defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getFloat(k, defaultValue); });
}

double ZeCachePrivate::getDouble(const QString &key, double defaultValue)
{
    return assignCache(key, defaultValue,
                       [defaultValue](ZeKvStore &s, const std::string &k) { return s.getDouble(k, defaultValue); });
}

void ZeCachePrivate::remove(const QString &key)
{
    _write(key, __FUNCTION__, [](ZeKvStore &s, const std::string &k) { return !s.contains(k) || s.remove(k); });
}

void ZeCachePrivate::remove(const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    // The first key picks the store; the others are looked up in that store only.
    _write(keys.first(), __FUNCTION__, [&keys](ZeKvStore &s, const std::string &) {
        std::vector<std::string> present;
        for (const QString &key : keys) {
            std::string k = toKey(key);
            if (s.contains(k))
                present.push_back(std::move(k));
        }
        return present.empty() || s.remove(present);
    });
}

bool ZeCachePrivate::containsKey(const QString &key)
{
    return assignCache(key, false, [](ZeKvStore &s, const std::string &k) { return s.contains(k); });
}

#include "moc_ZeCachePrivate.cpp"
