#include "StandinWebCertificates.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QStringList>

#include <dlfcn.h>

namespace {

constexpr int kCertToolTimeoutMs = 30000;
// The server certificate is made again when it has less than a day left (as the build does).
constexpr qint64 kCertRenewBeforeSecs = 24 * 3600;
// NSS files certificates of one subject under one nickname: the user's authority is not named as
// the build's.
const QString kCertAuthorityName = QStringLiteral("Vemora stand-in CA of the installed client");
const QFileDevice::Permissions kCertOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString certLibraryFolder()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&StandinWebCertificates::buildFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Runs a tool to its end; its standard output goes to `output`, both channels to `error` on failure.
bool certRunTool(const QString &program, const QStringList &arguments, QByteArray *output, QString *error)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kCertToolTimeoutMs);
    const QByteArray out = process.readAllStandardOutput();
    if (output)
        *output = out;
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (error)
        *error = QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.value(0) + QStringLiteral(" failed: ")
            + QString::fromLocal8Bit(process.readAllStandardError() + out).trimmed();
    return false;
}

void certLogLine(const StandinWebCertificates::Logger &log, const QString &line)
{
    if (log)
        log(line.toUtf8().constData());
}

} // namespace

QString StandinWebCertificates::userNickname()
{
    return QStringLiteral("Vemora stand-in (installed client)");
}

QString StandinWebCertificates::buildFolder()
{
    const QString folder = certLibraryFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("standin-web"));
}

QString StandinWebCertificates::makerScript()
{
    const QString folder = certLibraryFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("rtcsdk-standin-certificates.sh"));
}

QString StandinWebCertificates::userFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("standin-web"));
}

bool StandinWebCertificates::isUsable(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    const QList<QSslCertificate> server = QSslCertificate::fromPath(dir.filePath(QStringLiteral("server.crt")));
    return !server.isEmpty() && QFileInfo(dir.filePath(QStringLiteral("server.key"))).isFile()
        && !QSslCertificate::fromPath(dir.filePath(QStringLiteral("ca.crt"))).isEmpty()
        && server.first().expiryDate() > QDateTime::currentDateTimeUtc().addSecs(kCertRenewBeforeSecs);
}

QString StandinWebCertificates::prepare(const QString &buildFolder, const QString &script, const QString &dataFolder,
                                        const Logger &log)
{
    if (isUsable(buildFolder))
        return buildFolder;
    const auto none = [&log, &buildFolder](const QString &reason) {
        certLogLine(log, QStringLiteral("[standin] no web certificates in %1, none for this user: %2").arg(buildFolder, reason));
        return QString();
    };
    if (dataFolder.isEmpty())
        return none(QStringLiteral("the client named no data folder"));
    const QString folder = userFolder(dataFolder);
    if (!isUsable(folder)) {
        if (!QFileInfo(script).isFile())
            return none(QStringLiteral("no ") + script + QStringLiteral(" to make them"));
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return none(QStringLiteral("openssl is missing to make them"));
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kCertOwnerOnly))
            return none(QStringLiteral("cannot make ") + folder);
        QString error;
        if (!certRunTool(QStringLiteral("/bin/sh"), {script, openssl, folder, kCertAuthorityName}, nullptr, &error) || !isUsable(folder))
            return none(error.isEmpty() ? QStringLiteral("the script made no usable certificates") : error);
        certLogLine(log, QStringLiteral("[standin] web certificates made for this user in ") + folder);
    }
    // The keys stay the user's own, whatever the folder was left as.
    QFile::setPermissions(folder, kCertOwnerOnly);
    const QString nss = QDir::home().filePath(QStringLiteral(".pki/nssdb"));
    bool added = false;
    QString error;
    if (!trust(QDir(folder).filePath(QStringLiteral("ca.crt")), nss, userNickname(), &added, &error))
        certLogLine(log, QStringLiteral("[standin] the web certificate authority of this user is not trusted (%1): the "
                                    "server's pages fail their certificate check")
                         .arg(error));
    else if (added)
        certLogLine(log, QStringLiteral("[standin] the web certificate authority of this user is now trusted in %1 as \"%2\" "
                                    "(certutil -D -d sql:%1 -n \"%2\" removes it)")
                         .arg(nss, userNickname()));
    return folder;
}

bool StandinWebCertificates::trust(const QString &caPath, const QString &nssFolder, const QString &nickname,
                                   bool *added, QString *error)
{
    if (added)
        *added = false;
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(caPath);
    if (authority.isEmpty())
        return fail(QStringLiteral("no certificate authority at ") + caPath);
    const QString certutil = QStandardPaths::findExecutable(QStringLiteral("certutil"));
    if (certutil.isEmpty())
        return fail(QStringLiteral("certutil is missing (libnss3-tools)"));
    const QString db = QStringLiteral("sql:") + nssFolder;
    QString reason;
    if (!QFileInfo::exists(QDir(nssFolder).filePath(QStringLiteral("cert9.db")))) {
        if (!QDir().mkpath(nssFolder))
            return fail(QStringLiteral("cannot make ") + nssFolder);
        QFile::setPermissions(nssFolder, kCertOwnerOnly);
        if (!certRunTool(certutil, {QStringLiteral("-N"), QStringLiteral("-d"), db, QStringLiteral("--empty-password")},
                     nullptr, &reason))
            return fail(reason);
    }
    // What the nickname names now: nothing (certutil fails), this authority, or an older one.
    QByteArray listed;
    certRunTool(certutil, {QStringLiteral("-L"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname, QStringLiteral("-a")},
            &listed, nullptr);
    const QList<QSslCertificate> present = QSslCertificate::fromData(listed);
    if (present.contains(authority.first()))
        return true;
    for (int i = 0; i < present.size(); ++i)
        certRunTool(certutil, {QStringLiteral("-D"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname}, nullptr,
                nullptr);
    if (!certRunTool(certutil,
                 {QStringLiteral("-A"), QStringLiteral("-d"), db, QStringLiteral("-n"), nickname, QStringLiteral("-t"),
                  QStringLiteral("C,,"), QStringLiteral("-i"), caPath},
                 nullptr, &reason))
        return fail(reason);
    if (added)
        *added = true;
    return true;
}
