#include "ZeConfig.h"

#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeKvStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool ZeConfig::_webViewDebuggingEnabled = false;

namespace {

// The folders hold logs, dumps and the user's pictures and recordings: private to the user.
void makePath(const QString &path)
{
    if (!QFileInfo::exists(path))
        (void)ZeKvStore::makeDirectories(QFile::encodeName(path).toStdString());
}

} // namespace

void ZeConfig::cd(QString &path, const QString &name)
{
    makePath(path);
    path += QDir::separator() + name;
    makePath(path);
}

// A named sub-folder of a folder, both made when missing.
QString ZeConfig::subFolder(QString path, const QString &name)
{
    cd(path, name);
    return QDir::cleanPath(path);
}

QString ZeConfig::appDataDirectory()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString word = QStringLiteral("Vemora");
    if (path.endsWith(word))
        path.replace(word, ZeApp::isPrivate() ? QStringLiteral("ZeVivAZPri") : QStringLiteral("ZeVivAZ"));
    return path;
}

QString ZeConfig::logDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("log"));
}

QString ZeConfig::crashDirectory()
{
    return subFolder(logDirectory(), QStringLiteral("crash"));
}

QString ZeConfig::avatarDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("Images"));
}

QString ZeConfig::appPkgDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("app"));
}

QString ZeConfig::profileDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("zeprofile"));
}

QString ZeConfig::vbgDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("vbg"));
}

QString ZeConfig::userVbgDirectory(const QString &id)
{
    // The id becomes a folder name; it must not lead anywhere else.
    if (id == QLatin1String(".") || id == QLatin1String("..") || id.contains(QLatin1Char('/'))
        || id.contains(QLatin1Char('\\')) || id.contains(QChar(0))) {
        UILogImpl("UI", 1, "%s: refused an id that is not a plain folder name", __FUNCTION__);
        return QString();
    }
    return subFolder(vbgDirectory(), id);
}

QString ZeConfig::recordDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("LocalRecord"));
}

QString ZeConfig::AEDumperDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("AEDumper"));
}

QString ZeConfig::dynUpsDirectory()
{
    return subFolder(appDataDirectory(), QStringLiteral("DynUps"));
}

QString ZeConfig::AEDumperZipDirectory()
{
    const QString data = appDataDirectory();
    makePath(data);
    return QDir::cleanPath(data + QDir::separator() + QStringLiteral("AEDumper.zip"));
}

QString ZeConfig::databasePath()
{
    return QDir::cleanPath(appDataDirectory() + QDir::separator() + QStringLiteral("linux_pc_client.db"));
}

QString ZeConfig::resPath()
{
    const QChar sep = QDir::separator();
    return QCoreApplication::applicationDirPath() + sep + QStringLiteral("..") + sep + QStringLiteral("resources") + sep;
}

QString ZeConfig::ringResPath()
{
    return QDir::cleanPath(resPath() + QStringLiteral("ring.wav"));
}

QString ZeConfig::alertResPath()
{
    return QDir::cleanPath(resPath() + QStringLiteral("enter.wav"));
}

QString ZeConfig::localRecordResourceDirectory()
{
    QString path = QCoreApplication::applicationDirPath();
    cd(path, QStringLiteral("res"));
    return QDir::cleanPath(path);
}

QSqlDatabase ZeConfig::database()
{
    // Registering the default connection again would close and invalidate the one handed out
    // before, while the login window or the import may still be using it.
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    // Opening creates the file, but only inside an existing folder.
    makePath(appDataDirectory());
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.driverName() == QLatin1String("QSQLITE")) {
            if (!db.isOpen() && db.databaseName() != databasePath())
                db.setDatabaseName(databasePath());
            return db;
        }
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(databasePath());
    return db;
}

QString ZeConfig::webViewDebuggingPort()
{
    return QString::number(ZeApp::isPrivate() ? 8000 : 9000);
}

QString ZeConfig::webViewDebuggingUrl()
{
    return QStringLiteral("http://localhost:%1/").arg(webViewDebuggingPort());
}

void ZeConfig::enableWebViewDebugging()
{
    _webViewDebuggingEnabled = true;
}

bool ZeConfig::isWebViewDebuggingEnabled()
{
    return _webViewDebuggingEnabled;
}

QString ZeConfig::preSaleCustomerService()
{
    return QStringLiteral("10000");
}

QString ZeConfig::afterSaleCustomerService()
{
    return QStringLiteral("10001");
}

#include "moc_ZeConfig.cpp"
