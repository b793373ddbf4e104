#pragma once

#include "ZeCache.h"
#include "ZeKvStore.h"

#include <memory>
#include <shared_mutex>

/// The store behind ZeCache: two ZeKvStore stores under "<data folder>/Cache/". The application
/// store is opened in the constructor and stays open; the per-user store lives in
/// "Cache/<user digest>/" and is switched by initWithUserId and closeUserCache, which the engine
/// bridge calls on engine threads. A read-write lock guards the per-user handle: every operation
/// on that store holds it for reading, switching and closing hold it for writing, so no caller ever
/// reaches a store that is being closed.
///
/// Both stores are encrypted with the store key of the installation settings.
class ZeCachePrivate : public ZeCache
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeCachePrivate)
public:
    /// `dataDirectory` is the application data folder (ZeConfig::appDataDirectory() for the
    /// program's own instance); `storeKey` encrypts both stores and is never logged.
    ZeCachePrivate(const QString &dataDirectory, const QString &storeKey, QObject *parent = nullptr);
    ~ZeCachePrivate() override;

    /// The key an installation without its own store key uses: the application store's id.
    static QString defaultStoreKey();

    void initWithUserId(qint64 userId) override;
    void closeUserCache() override;

    void set(bool value, const QString &key) override;
    void set(int value, const QString &key) override;
    void set(unsigned int value, const QString &key) override;
    void set(qint64 value, const QString &key) override;
    void set(quint64 value, const QString &key) override;
    void set(float value, const QString &key) override;
    void set(double value, const QString &key) override;
    void set(const QString &value, const QString &key) override;
    void set(const char *value, const QString &key) override;
    void set(const std::vector<std::string> &value, const QString &key) override;

    QString getString(const QString &key) override;
    std::vector<std::string> getVector(const QString &key) override;
    bool getBool(const QString &key, bool defaultValue) override;
    int getInt32(const QString &key, int defaultValue) override;
    unsigned int getUInt32(const QString &key, unsigned int defaultValue) override;
    qint64 getInt64(const QString &key, qint64 defaultValue) override;
    quint64 getUInt64(const QString &key, quint64 defaultValue) override;
    float getFloat(const QString &key, float defaultValue) override;
    double getDouble(const QString &key, double defaultValue) override;

    void remove(const QString &key) override;
    void remove(const QStringList &keys) override;
    bool containsKey(const QString &key) override;

private:
    enum class Part { None, App, User };

    static QString md5(const QString &text);
    static Part _partOf(const QString &key);
    QString appCacheDir() const;
    void appCacheFile();
    QString userCacheDir(qint64 userId);
    void userCacheFile(qint64 userId);
    void _dataSynchronization(const QString &digest, const QString &userFolder);
    static bool _copyDirectory(const QString &from, const QString &to, bool overwrite);
    static void _reportOpen(ZeKvStore::OpenResult result, const char *which);

    // Runs `op` on the store the key selects, with the per-user handle held; gives `fallback` when
    // the key selects no store.
    template <typename R, typename Op>
    R assignCache(const QString &key, R fallback, Op op);
    template <typename Op>
    void _write(const QString &key, const char *function, Op op);

    const QString _dataDirectory;
    const std::string _storeKey;
    QString _appCacheId;
    QString _userCacheId; // of the user whose store was opened last; kept after closing
    std::unique_ptr<ZeKvStore> _appCache;
    std::unique_ptr<ZeKvStore> _userCache;
    std::shared_mutex _userLock; // guards _userCache and _userCacheId
};
