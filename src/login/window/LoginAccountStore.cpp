#include "LoginAccountStore.h"

#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeConfig.h"
#include "ZeDamagedFile.h"
#include "ZeInstallSettings.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextCodec>
#include <QVariant>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <string>

#include <sys/stat.h>

namespace {

const QString kProtectedMark = QStringLiteral("v2:");
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// The protection key lives in the encrypted application store, never beside the rows it protects.
QString keyStoreKey()
{
    return QLatin1String("vemora://") + ZeCache::App_Host + QLatin1String("/login/accountPasswordKey");
}

QByteArray protectionKey(bool create)
{
    ZeCache *cache = ZeCache::instance();
    QByteArray key = QByteArray::fromBase64(cache->getString(keyStoreKey()).toLatin1());
    if (key.size() == kKeyBytes || !create)
        return key.size() == kKeyBytes ? key : QByteArray();
    key.resize(kKeyBytes);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), kKeyBytes) != 1)
        return {};
    cache->set(QString::fromLatin1(key.toBase64()), keyStoreKey());
    // The store ignores writes while it is closed; a key that was not kept must not be used.
    if (QByteArray::fromBase64(cache->getString(keyStoreKey()).toLatin1()) != key) {
        UILogImpl("UI", 0, "%s the key cannot be stored", __FUNCTION__);
        return {};
    }
    return key;
}

struct CipherDeleter
{
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

QByteArray seal(const QByteArray &key, const QByteArray &plain)
{
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceBytes) != 1)
        return {};
    Cipher ctx(EVP_CIPHER_CTX_new());
    QByteArray out(plain.size() + kTagBytes, '\0');
    int len = 0;
    int total = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_EncryptUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char *>(plain.constData()),
                             plain.size()) != 1)
        return {};
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), o + total, &len) != 1)
        return {};
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, o + total) != 1)
        return {};
    out.resize(total + kTagBytes);
    return nonce + out;
}

// Empty on any failure, a damaged text or a wrong key included (the tag does not match).
QByteArray open(const QByteArray &key, const QByteArray &sealed, bool *ok)
{
    *ok = false;
    if (sealed.size() < kNonceBytes + kTagBytes)
        return {};
    const QByteArray nonce = sealed.left(kNonceBytes);
    const QByteArray body = sealed.mid(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes);
    QByteArray tag = sealed.right(kTagBytes);
    Cipher ctx(EVP_CIPHER_CTX_new());
    QByteArray out(body.size() + 1, '\0');
    int len = 0;
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_DecryptUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char *>(body.constData()),
                             body.size()) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1)
        return {};
    int total = len;
    if (EVP_DecryptFinal_ex(ctx.get(), o + total, &len) != 1)
        return {};
    total += len;
    out.resize(total);
    *ok = true;
    return out;
}

QString legacyUnscramble(const QString &stored, QChar key)
{
    QTextCodec *local = QTextCodec::codecForLocale();
    const QByteArray base64 = local->fromUnicode(LoginAccountStore::_toXOREncryptUncrypt(stored, key));
    const QByteArray bytes = QByteArray::fromBase64(base64);
    if (bytes.isEmpty())
        return {};
    const int zero = bytes.indexOf('\0');
    return local->toUnicode(zero < 0 ? bytes : bytes.left(zero));
}

// SQLite's answers for a database whose file cannot be read as one: its pages do not hold
// together, reading it fails (a FIFO, a device, a bad block) or it is no database at all.
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool isDamage(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff; // the primary code of an extended one
    return ok && (code == kSqliteIoError || code == kSqliteCorrupt || code == kSqliteNotADatabase);
}

QStringList databaseFiles()
{
    const QString path = ZeConfig::databasePath();
    return {path, path + QStringLiteral("-journal"), path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

// Moves the database and the journals that belong to it (a journal is applied to whatever
// database stands beside it) to their kept names, as the stores keep their damaged files.
bool setAsideDatabaseFiles(const std::string &stamp)
{
    bool moved = true;
    for (const QString &file : databaseFiles())
        moved = ZeDamagedFile::setAside(QFile::encodeName(file).toStdString(), stamp) && moved;
    return moved;
}

// Whether something other than a regular file stands at `path`: a link (never followed, so that
// no other file is written through it), a folder, a FIFO, a device or a socket. False when
// nothing does.
bool isOddEntry(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

// SQLite follows links and opens whatever stands in the database's place or a journal's. Before
// it opens them, anything there that is not a regular file is set aside: in the database's
// place together with its journals, in a journal's place alone (the database stays).
bool setAsideOddEntries(const char *operation)
{
    const QStringList files = databaseFiles();
    const std::string stamp = ZeDamagedFile::timeStamp();
    bool moved = true;
    if (isOddEntry(files.first())) {
        moved = setAsideDatabaseFiles(stamp);
        UILogImpl("UI", 1, "%s the database is not a regular file; %s", operation,
                  moved ? "it was set aside and is made again" : "it cannot be set aside");
        return moved;
    }
    for (const QString &journal : files.mid(1)) {
        if (!isOddEntry(journal))
            continue;
        const bool journalMoved = ZeDamagedFile::setAside(QFile::encodeName(journal).toStdString(), stamp);
        UILogImpl("UI", 1, "%s a journal of the database is not a regular file; %s", operation,
                  journalMoved ? "it was set aside" : "it cannot be set aside");
        moved = moved && journalMoved;
    }
    return moved;
}

// A database SQLite cannot read would refuse every account from now on: it is kept aside with
// its journals and a new database takes its place. The connection is closed.
bool setAsideDamaged(QSqlDatabase &db, const char *operation, const QSqlError &error)
{
    db.close();
    const bool moved = setAsideDatabaseFiles(ZeDamagedFile::timeStamp());
    UILogImpl("UI", 1, "%s the database is damaged (%s); %s", operation, qUtf8Printable(error.text()),
              moved ? "it was set aside and is made again" : "it cannot be set aside");
    return moved;
}

// Opens the default connection; the caller closes it. Opening reads nothing: the first statement
// tells whether the file is a database at all. A busy or unreadable database is left as it is.
bool openDatabase(QSqlDatabase &db, const char *operation, int failLevel)
{
    db = ZeConfig::database();
    if (!setAsideOddEntries(operation)) {
        UILogImpl("UI", failLevel, "%s open db error: something that is no database stands in its place", operation);
        return false;
    }
    if (!db.open()) {
        UILogImpl("UI", failLevel, "%s open db error: %s", operation, qUtf8Printable(db.lastError().text()));
        return false;
    }
    QSqlError error;
    {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("select count(*) from sqlite_master")))
            return true;
        error = probe.lastError();
    }
    if (!isDamage(error))
        return true; // the operation's own statement reports it
    if (setAsideDamaged(db, operation, error) && db.open())
        return true;
    UILogImpl("UI", failLevel, "%s open db error: %s", operation, qUtf8Printable(db.lastError().text()));
    return false;
}

// Runs `work(db, &failure)` on the open database, which puts the error of a statement that failed
// into failure. Damage may lie below pages that read well (the first statements pass, a later one
// finds the pages malformed): then the database is set aside and made again, and `work` runs once
// more on the new one. The result is work's.
template <typename Work>
bool runOnDatabase(const char *operation, int failLevel, Work work)
{
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase db;
        if (!openDatabase(db, operation, failLevel))
            return false;
        QSqlError failure;
        const bool ok = work(db, &failure);
        if (ok || attempt > 0 || !isDamage(failure)) {
            db.close();
            return ok;
        }
        if (!setAsideDamaged(db, operation, failure))
            return false;
    }
}

bool ensureTable(QSqlDatabase &db, const char *operation, QSqlError *failure)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select * from sqlite_master where name='login_info'")) && query.next())
        return true;
    if (query.lastError().isValid()) {
        *failure = query.lastError();
        UILogImpl("UI", 0, "%s table lookup error: %s", operation, qUtf8Printable(failure->text()));
        return false;
    }
    QSqlQuery create(db);
    if (create.exec(QStringLiteral("create table login_info(username text primary key,password text)")))
        return true;
    *failure = create.lastError();
    UILogImpl("UI", 0, "%s create table error: %s", operation, qUtf8Printable(failure->text()));
    return false;
}

// Whether the newest row is `account` with `password` already, in the current stored form.
bool newestRowHolds(QSqlDatabase &db, const QString &account, const QString &password)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select username, password from login_info order by rowid desc limit 1"))
        || !query.next() || query.value(0).toString() != account)
        return false;
    const QString stored = query.value(1).toString();
    if (password.isEmpty())
        return stored.isEmpty();
    // A password in an older form is written anew in the current one.
    return stored.startsWith(kProtectedMark) && LoginAccountStore::unprotect(stored) == password;
}

} // namespace

QString LoginAccountStore::_toXOREncryptUncrypt(const QString &text, QChar key)
{
    const int k = key.unicode() > 0xFF ? 0 : key.unicode();
    QString out = text;
    for (QChar &c : out) {
        const int v = c.unicode() > 0xFF ? 0 : c.unicode();
        c = QChar(v ^ k);
    }
    return out;
}

QString LoginAccountStore::legacyScramble(const QString &password, QChar key)
{
    const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(password);
    return _toXOREncryptUncrypt(QString::fromLatin1(bytes.toBase64()), key);
}

QString LoginAccountStore::protect(const QString &password)
{
    if (password.isEmpty())
        return {};
    const QByteArray key = protectionKey(true);
    if (key.isEmpty())
        return {};
    const QByteArray sealed = seal(key, password.toUtf8());
    return sealed.isEmpty() ? QString() : kProtectedMark + QString::fromLatin1(sealed.toBase64());
}

QString LoginAccountStore::unprotect(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    if (!stored.startsWith(kProtectedMark))
        return legacyUnscramble(stored, ZeInstallSettings::legacyAccountKey());
    const QByteArray key = protectionKey(false);
    if (key.isEmpty())
        return {};
    bool ok = false;
    const QByteArray plain =
        open(key, QByteArray::fromBase64(stored.mid(kProtectedMark.size()).toLatin1()), &ok);
    return ok ? QString::fromUtf8(plain) : QString();
}

QList<LoginAccountStore::Entry> LoginAccountStore::load()
{
    const char *const operation = "loadLoginAccountFromDB";
    QList<Entry> entries;
    runOnDatabase(operation, 0, [&entries, operation](QSqlDatabase &db, QSqlError *failure) {
        entries.clear();
        if (!ensureTable(db, operation, failure))
            return false;
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("select * from login_info"))) {
            while (query.next()) {
                const QString account = query.value(0).toString().trimmed();
                if (account.isEmpty()) {
                    UILogImpl("UI", 2, "%s account is empty", operation);
                    continue;
                }
                UILogImpl("UI", 2, "%s select from login_info account: %s", operation, qUtf8Printable(account));
                entries.prepend(Entry(account, unprotect(query.value(1).toString())));
            }
        }
        // A damaged page may end the rows early as well as refuse the statement.
        if (!query.lastError().isValid())
            return true;
        *failure = query.lastError();
        UILogImpl("UI", 0, "%s select error: %s", operation, qUtf8Printable(failure->text()));
        entries.clear();
        return false;
    });
    return entries;
}

bool LoginAccountStore::save(const QString &account, const QString &password)
{
    const char *const operation = "updateLoginAccountToDB";
    if (account.isEmpty()) {
        UILogImpl("UI", 0, "%s name is empty", operation);
        return false;
    }
    const QString stored = protect(password);
    return runOnDatabase(operation, 0, [&account, &password, &stored, operation](QSqlDatabase &db, QSqlError *failure) {
        if (!ensureTable(db, operation, failure))
            return false;
        // Every sign-in saves its account, most often the one the newest row holds: writing it
        // again would change nothing but commit, which waits for the disk, on the way to the
        // home window.
        if (newestRowHolds(db, account, password)) {
            UILogImpl("UI", 2, "%s login_info (username: %s) holds it already.", operation,
                      qUtf8Printable(account));
            return true;
        }
        // Delete and insert together: a failed insert must not lose the row that was there.
        db.transaction();
        bool ok = false;
        {
            const QString deleteSql = QStringLiteral("delete from login_info where username = ?");
            QSqlQuery remove(db);
            remove.prepare(deleteSql);
            remove.addBindValue(account);
            if (!remove.exec()) {
                *failure = remove.lastError();
                UILogImpl("UI", 0, "%s sql: %s .error: %s", operation, qUtf8Printable(deleteSql),
                          qUtf8Printable(failure->text()));
            } else {
                QSqlQuery insert(db);
                insert.prepare(QStringLiteral("insert into login_info(username, password)values(?, ?)"));
                insert.addBindValue(account);
                insert.addBindValue(stored);
                ok = insert.exec();
                if (ok) {
                    UILogImpl("UI", 2, "%s insert into login_info (username: %s), success.", operation,
                              qUtf8Printable(account));
                } else {
                    *failure = insert.lastError();
                    UILogImpl("UI", 0, "%s sql: insert into login_info .error: %s", operation,
                              qUtf8Printable(failure->text()));
                }
            }
        }
        if (ok && !db.commit()) {
            ok = false;
            *failure = db.lastError();
        }
        if (!ok)
            db.rollback();
        return ok;
    });
}

bool LoginAccountStore::remove(const QString &account)
{
    const char *const operation = "deleteAccountInfo";
    return runOnDatabase(operation, 2, [&account, operation](QSqlDatabase &db, QSqlError *failure) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("delete from login_info where username = ?"));
        query.addBindValue(account);
        if (query.exec())
            return true;
        *failure = query.lastError();
        UILogImpl("UI", 2, "%s delete account error: %s", operation, qUtf8Printable(failure->text()));
        return false;
    });
}

bool LoginAccountStore::holdsPassword(const QString &account)
{
    bool holds = false;
    runOnDatabase("holdsPassword", 2, [&account, &holds](QSqlDatabase &db, QSqlError *failure) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select password from login_info where username = ?"));
        query.addBindValue(account);
        holds = query.exec() && query.next() && !query.value(0).toString().isEmpty();
        if (!query.lastError().isValid())
            return true;
        *failure = query.lastError();
        holds = false;
        return false;
    });
    return holds;
}
