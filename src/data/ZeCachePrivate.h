#pragma once

#include "ZeCache.h"
#include "ZeKvStore.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// The store behind ZeCache: two ZeKvStore stores under "<data folder>/Cache/". The application
/// store is opened in the constructor and stays open; the per-user store lives in
/// "Cache/<user digest>/" and is switched by initWithUserId and closeUserCache, which the engine
/// bridge calls on engine threads. Readers and writers take the per-user store from an atomic
/// pointer, without a lock of their own (the store has its lock); a switch publishes the new
/// store and closes the old one, whose object lives on with the cache, so that a caller that took
/// it a moment before the switch reads defaults from it and its writes fail, as when no store is
/// open.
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
    // The store the key selects, and the key in UTF-8 in a buffer of the calling thread (valid
    // until the thread's next call).
    static Part _route(const QString &key, const std::string **utf8);
    static Part _partOf(const QString &key, const std::string &utf8);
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
    std::unique_ptr<ZeKvStore> _appCache;
    std::mutex _switchLock; // one switch at a time; guards _userCacheId and _userStores
    QString _userCacheId;   // of the user whose store was opened last; kept after closing
    // Every per-user store opened, the closed ones too: a caller may still hold one it took before
    // a switch. Small once closed; one per sign-in.
    std::vector<std::unique_ptr<ZeKvStore>> _userStores;
    std::atomic<ZeKvStore *> _userCache{nullptr}; // the open per-user store, or none
};
