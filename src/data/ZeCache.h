#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

/// The key-value store every part of the program keeps its settings in. It has two parts: the
/// application store, shared by every account of the installation and always open, and the
/// per-user store of the account that is signed in, opened by initWithUserId and closed by
/// closeUserCache. A key is a URL-shaped text ("vemora://qt.app.service/setting/proxy"); its host
/// alone picks the part (see ZeCacheKey for the catalogue).
///
/// A key of neither host, or a per-user key while no account is signed in, selects no store:
/// setters and removals do nothing, getters give the caller's default (an empty text or list).
/// Setters take the value first and the key second.
///
/// Thread-safe: used from the GUI thread and from engine callback threads; the per-user store may
/// be switched or closed on one thread while others read and write it.
class ZeCache : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeCache)
public:
    static const QString App_Host;  // "qt.app.service": the application store
    static const QString User_Host; // "qt.user.service": the per-user store

    /// The one store of the process, made on first use and never destroyed.
    static ZeCache *instance();

    ~ZeCache() override;

    /// Opens the per-user store of `userId`, or keeps it when it is the open one.
    virtual void initWithUserId(qint64 userId) = 0;
    /// Closes the per-user store, if one is open.
    virtual void closeUserCache() = 0;

    virtual void set(bool value, const QString &key) = 0;
    virtual void set(int value, const QString &key) = 0;
    virtual void set(unsigned int value, const QString &key) = 0;
    virtual void set(qint64 value, const QString &key) = 0;
    virtual void set(quint64 value, const QString &key) = 0;
    virtual void set(float value, const QString &key) = 0;
    virtual void set(double value, const QString &key) = 0;
    /// Stored as UTF-8. Reading stops at the first NUL character.
    virtual void set(const QString &value, const QString &key) = 0;
    /// The bytes before the NUL; a null pointer stores the empty text.
    virtual void set(const char *value, const QString &key) = 0;
    virtual void set(const std::vector<std::string> &value, const QString &key) = 0;

    /// The stored text up to its first NUL, or an empty text.
    virtual QString getString(const QString &key) = 0;
    virtual std::vector<std::string> getVector(const QString &key) = 0;
    virtual bool getBool(const QString &key, bool defaultValue) = 0;
    virtual int getInt32(const QString &key, int defaultValue) = 0;
    virtual unsigned int getUInt32(const QString &key, unsigned int defaultValue) = 0;
    virtual qint64 getInt64(const QString &key, qint64 defaultValue) = 0;
    virtual quint64 getUInt64(const QString &key, quint64 defaultValue) = 0;
    virtual float getFloat(const QString &key, float defaultValue) = 0;
    virtual double getDouble(const QString &key, double defaultValue) = 0;

    virtual void remove(const QString &key) = 0;
    /// Removes, with one write, the listed keys that the store of the FIRST key holds; keys of the
    /// other part in the same list stay.
    virtual void remove(const QStringList &keys) = 0;
    virtual bool containsKey(const QString &key) = 0;

protected:
    explicit ZeCache(QObject *parent = nullptr);
};
