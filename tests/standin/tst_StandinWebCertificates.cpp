#include "StandinWebCertificates.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QString certsScript()
{
    return ZeTestEnv::sourceDir() + QStringLiteral("/standin/web/make-certificates.sh");
}

// A tool's standard output and its exit code (-1 when it did not end normally).
QString certsTool(const QString &program, const QStringList &arguments, int *code)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStandardPaths::findExecutable(program), arguments);
    const bool finished = process.waitForFinished(30000);
    *code = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

// The permission bits of a file or folder.
int certsMode(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

QString nssFolder()
{
    return QDir(ZeTestEnv::home()).filePath(QStringLiteral(".pki/nssdb"));
}

// The certificates the NSS database of the test's home holds under `nickname`.
QList<QSslCertificate> trustedAs(const QString &nickname)
{
    int code = 0;
    const QString listed = certsTool(
        QStringLiteral("certutil"),
        {QStringLiteral("-L"), QStringLiteral("-d"), QStringLiteral("sql:") + nssFolder(), QStringLiteral("-n"),
         nickname, QStringLiteral("-a")},
        &code);
    return code == 0 ? QSslCertificate::fromData(listed.toLatin1()) : QList<QSslCertificate>();
}

} // namespace

// The stand-in web server's certificates of an installed stand-in, which ships no key: made per
// user on first need in the user's data folder, readable by the user alone, under the build's own
// name-constrained authority, which is trusted once in the user's NSS database; a build's own
// certificates are served as they are.
class tst_StandinWebCertificates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void madeForTheUserOnceAndTrusted();
    void theBuildsOwnAreServedAsTheyAre();
    void anOlderAuthorityOfTheNicknameIsReplaced();
    void withoutTheScriptThereAreNone();

private:
    QStringList _log;
    StandinWebCertificates::Logger _logger = [this](const char *line) { _log << QString::fromUtf8(line); };
};

void tst_StandinWebCertificates::initTestCase()
{
    for (const char *tool : {"openssl", "certutil"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    QVERIFY(QFileInfo(certsScript()).isFile());
}

void tst_StandinWebCertificates::madeForTheUserOnceAndTrusted()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    _log.clear();
    const QString folder =
        StandinWebCertificates::prepare(data.filePath(QStringLiteral("no-build")), certsScript(), data.path(), _logger);
    QCOMPARE(folder, StandinWebCertificates::userFolder(data.path()));
    QVERIFY2(StandinWebCertificates::isUsable(folder), qPrintable(_log.join(QLatin1Char('\n'))));
    QCOMPARE(_log.filter(QStringLiteral("web certificates made for this user in ") + folder).size(), 1);
    QCOMPARE(_log.filter(QStringLiteral("is now trusted in ") + nssFolder()).size(), 1);

    // The user's alone: the folder and the keys.
    QCOMPARE(certsMode(folder), 0700);
    for (const char *key : {"ca.key", "server.key"})
        QCOMPARE(certsMode(QDir(folder).filePath(QLatin1String(key))), 0600);

    // The authority may sign names under ".localhost" only, and it signed the server's certificate.
    const QString ca = QDir(folder).filePath(QStringLiteral("ca.crt"));
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(ca);
    QCOMPARE(authority.size(), 1);
    bool constrained = false;
    for (const QSslCertificateExtension &extension : authority.first().extensions())
        constrained = constrained || (extension.oid() == QLatin1String("2.5.29.30") && extension.isCritical());
    QVERIFY(constrained);
    int code = 0;
    const QString text =
        certsTool(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), ca, QStringLiteral("-noout"),
                                              QStringLiteral("-ext"), QStringLiteral("nameConstraints")},
                  &code);
    QVERIFY2(code == 0 && text.contains(QStringLiteral("DNS:.localhost")), qPrintable(text));
    const QString verified =
        certsTool(QStringLiteral("openssl"),
                  {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, QDir(folder).filePath(QStringLiteral("server.crt"))},
                  &code);
    QVERIFY2(code == 0, qPrintable(verified));
    QCOMPARE(trustedAs(StandinWebCertificates::userNickname()), authority);

    // A later start serves the same certificates and says nothing more.
    const QByteArray key = [&folder] {
        QFile file(QDir(folder).filePath(QStringLiteral("server.key")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    _log.clear();
    QCOMPARE(StandinWebCertificates::prepare(data.filePath(QStringLiteral("no-build")), certsScript(), data.path(),
                                             _logger),
             folder);
    QVERIFY2(_log.isEmpty(), qPrintable(_log.join(QLatin1Char('\n'))));
    QFile again(QDir(folder).filePath(QStringLiteral("server.key")));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), key);
}

void tst_StandinWebCertificates::theBuildsOwnAreServedAsTheyAre()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString build = ZeTestEnv::standinWebFolder();
    QVERIFY(StandinWebCertificates::isUsable(build));
    _log.clear();
    QCOMPARE(StandinWebCertificates::prepare(build, certsScript(), data.path(), _logger), build);
    QVERIFY(_log.isEmpty());
    QVERIFY(!QFileInfo::exists(StandinWebCertificates::userFolder(data.path())));
}

void tst_StandinWebCertificates::anOlderAuthorityOfTheNicknameIsReplaced()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    const QString nickname = QStringLiteral("Vemora stand-in (replaced)");
    for (QTemporaryDir *dir : {&first, &second}) {
        int code = 0;
        const QString made =
            certsTool(QStringLiteral("sh"), {certsScript(), QStandardPaths::findExecutable(QStringLiteral("openssl")),
                                             dir->path()},
                      &code);
        QVERIFY2(code == 0, qPrintable(made));
    }
    const QString oldCa = first.filePath(QStringLiteral("ca.crt"));
    const QString newCa = second.filePath(QStringLiteral("ca.crt"));
    bool added = false;
    QString error;
    QVERIFY2(StandinWebCertificates::trust(oldCa, nssFolder(), nickname, &added, &error), qPrintable(error));
    QVERIFY(added);
    QVERIFY2(StandinWebCertificates::trust(oldCa, nssFolder(), nickname, &added, &error), qPrintable(error));
    QVERIFY(!added);
    QVERIFY2(StandinWebCertificates::trust(newCa, nssFolder(), nickname, &added, &error), qPrintable(error));
    QVERIFY(added);
    QCOMPARE(trustedAs(nickname), QSslCertificate::fromPath(newCa));
}

void tst_StandinWebCertificates::withoutTheScriptThereAreNone()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    _log.clear();
    QVERIFY(StandinWebCertificates::prepare(data.filePath(QStringLiteral("no-build")),
                                            data.filePath(QStringLiteral("missing.sh")), data.path(), _logger)
                .isEmpty());
    QCOMPARE(_log.size(), 1);
    QVERIFY2(_log.first().contains(QStringLiteral("missing.sh to make them")), qPrintable(_log.first()));
}

ZE_TEST_MAIN(tst_StandinWebCertificates)
#include "tst_StandinWebCertificates.moc"
