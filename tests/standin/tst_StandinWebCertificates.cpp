#include "StandinWebCertificates.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSslCertificate>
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

QString removalScript()
{
    return ZeTestEnv::sourceDir() + QStringLiteral("/standin/web/remove-certificates.sh");
}

// A tool's output, both channels, and its exit code (-1 when it did not end normally).
QString certsTool(const QString &program, const QStringList &arguments, int *code,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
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

QString certutil(const QStringList &arguments, int *code)
{
    return certsTool(QStringLiteral("certutil"),
                     QStringList{QStringLiteral("-d"), QStringLiteral("sql:") + nssFolder()} + arguments, code)
        .trimmed();
}

// The certificates the NSS database of the test's home holds under `nickname`.
QList<QSslCertificate> trustedAs(const QString &nickname)
{
    int code = 0;
    const QString listed =
        certutil({QStringLiteral("-L"), QStringLiteral("-n"), nickname, QStringLiteral("-a")}, &code);
    return code == 0 ? QSslCertificate::fromData(listed.toLatin1()) : QList<QSslCertificate>();
}

// The authority's extensions as the stand-in's script makes them, one openssl -addext value each.
QStringList templateExtensions()
{
    int code = 0;
    const QString lines =
        certsTool(QStringLiteral("sh"), {certsScript(), QStringLiteral("--authority-extensions")}, &code);
    return code == 0 ? lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

// A self-signed authority at `base`.crt with its key at `base`.key: the test keeps the key the
// stand-in deletes, to sign what the stand-in never would.
bool makeAuthority(const QString &base, const QStringList &extensions, QString *output)
{
    QStringList arguments{QStringLiteral("req"),
                          QStringLiteral("-x509"),
                          QStringLiteral("-new"),
                          QStringLiteral("-newkey"),
                          QStringLiteral("ec"),
                          QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1"),
                          QStringLiteral("-nodes"),
                          QStringLiteral("-keyout"),
                          base + QStringLiteral(".key"),
                          QStringLiteral("-out"),
                          base + QStringLiteral(".crt"),
                          QStringLiteral("-days"),
                          QStringLiteral("30"),
                          QStringLiteral("-subj"),
                          QStringLiteral("/O=Vemora stand-in test/CN=") + QFileInfo(base).fileName()};
    for (const QString &extension : extensions)
        arguments << QStringLiteral("-addext") << extension;
    int code = 0;
    *output = certsTool(QStringLiteral("openssl"), arguments, &code);
    return code == 0;
}

// A certificate at `base`.crt (key `base`.key) with the extensions in `extensionText` (an openssl
// extension file), signed by the authority at `authority`.crt with its key.
bool signCertificate(const QString &base, const QString &authority, const QString &extensionText, QString *output)
{
    QFile extensions(base + QStringLiteral(".ext"));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write(extensionText.toUtf8()) < 0)
        return false;
    extensions.close();
    int code = 0;
    *output = certsTool(QStringLiteral("openssl"),
                        {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes"), QStringLiteral("-keyout"), base + QStringLiteral(".key"),
                         QStringLiteral("-out"), base + QStringLiteral(".csr"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=") + QFileInfo(base).fileName()},
                        &code);
    if (code != 0)
        return false;
    *output = certsTool(QStringLiteral("openssl"),
                        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                         base + QStringLiteral(".csr"), QStringLiteral("-CA"), authority + QStringLiteral(".crt"),
                         QStringLiteral("-CAkey"), authority + QStringLiteral(".key"),
                         QStringLiteral("-CAcreateserial"), QStringLiteral("-CAserial"), base + QStringLiteral(".srl"),
                         QStringLiteral("-out"), base + QStringLiteral(".crt"), QStringLiteral("-days"),
                         QStringLiteral("10"), QStringLiteral("-extfile"), base + QStringLiteral(".ext")},
                        &code);
    return code == 0;
}

// A web server's certificate for `subjectAltName`, as the stand-in's script makes its server's.
bool signServerCertificate(const QString &base, const QString &authority, const QString &subjectAltName,
                           QString *output)
{
    return signCertificate(base, authority,
                           QStringLiteral("basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                          "extendedKeyUsage=serverAuth\nsubjectAltName=")
                               + subjectAltName + QLatin1Char('\n'),
                           output);
}

// What the NSS database of the test's home says of the certificate at `path` for a web server
// (certutil -V -u V), the certificate added under `nickname` without trust of its own.
QString nssVerdict(const QString &path, const QString &nickname)
{
    int code = 0;
    const QString added = certutil({QStringLiteral("-A"), QStringLiteral("-n"), nickname, QStringLiteral("-t"),
                                    QStringLiteral(",,"), QStringLiteral("-i"), path},
                                   &code);
    if (code != 0)
        return QStringLiteral("not added: ") + added;
    return certutil({QStringLiteral("-V"), QStringLiteral("-n"), nickname, QStringLiteral("-u"), QStringLiteral("V")},
                    &code);
}

// The extensions that limit an authority, as openssl prints them.
QString limits(const QString &ca)
{
    int code = 0;
    return certsTool(QStringLiteral("openssl"),
                     {QStringLiteral("x509"), QStringLiteral("-in"), ca, QStringLiteral("-noout"),
                      QStringLiteral("-ext"), QStringLiteral("basicConstraints,keyUsage,nameConstraints")},
                     &code);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kValid = QStringLiteral("certutil: certificate is valid");
const QString kOutsideNames = QStringLiteral(
    "certutil: certificate is invalid: The Certifying Authority for this certificate is not permitted to "
    "issue a certificate with this name.");

} // namespace

// The stand-in web server's certificates of an installed stand-in, which ships no key: made per
// user on first need in the user's data folder, never through a link, readable by the user alone,
// under a new authority that may sign names under ".localhost" and no IP address and whose key is
// gone once it has signed; checked before it is trusted in the user's NSS database, so that a
// planted authority or an older version's is replaced; and removed again by the package's command.
// A build's own certificates are served as they are.
class tst_StandinWebCertificates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void madeForTheUserOnceAndTrusted();
    void theAuthoritySignsForNoAddress_data();
    void theAuthoritySignsForNoAddress();
    void anAuthorityNotAsMadeIsRefused_data();
    void anAuthorityNotAsMadeIsRefused();
    void aPlantedAuthorityIsReplacedUntrusted();
    void anOlderVersionsAuthorityAndItsKeyAreReplaced();
    void aLinkIsRefused_data();
    void aLinkIsRefused();
    void aMakingCutShortIsMadeAgain();
    void theBuildsOwnAreServedAsTheyAre();
    void anOlderAuthorityOfTheNicknameIsReplaced();
    void withoutTheScriptThereAreNone();
    void theRemovalCommandTakesTheFolderAndTheTrust();

private:
    QString _prepare(const QString &dataFolder);
    QString _logText() const { return _log.join(QLatin1Char('\n')); }

    QStringList _log;
    StandinWebCertificates::Logger _logger = [this](const char *line) { _log << QString::fromUtf8(line); };
    QTemporaryDir _work;
    QString _authority; // an authority of the script's extensions, its key kept: "<_work>/template"
};

void tst_StandinWebCertificates::initTestCase()
{
    for (const char *tool : {"openssl", "certutil"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    QVERIFY(QFileInfo(certsScript()).isFile());
    QVERIFY(_work.isValid());
    const QStringList extensions = templateExtensions();
    QCOMPARE(extensions.size(), 3);
    _authority = _work.filePath(QStringLiteral("template"));
    QString output;
    QVERIFY2(makeAuthority(_authority, extensions, &output), qPrintable(output));
}

QString tst_StandinWebCertificates::_prepare(const QString &dataFolder)
{
    _log.clear();
    return StandinWebCertificates::prepare(QDir(dataFolder).filePath(QStringLiteral("no-build")), certsScript(),
                                           dataFolder, _logger);
}

void tst_StandinWebCertificates::madeForTheUserOnceAndTrusted()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = _prepare(data.path());
    QCOMPARE(folder, StandinWebCertificates::userFolder(data.path()));
    QVERIFY2(StandinWebCertificates::isUsable(folder), qPrintable(_logText()));
    QCOMPARE(_log.filter(QStringLiteral("web certificates made for this user in ") + folder).size(), 1);
    QCOMPARE(_log.filter(QStringLiteral("is now trusted in ") + nssFolder()).size(), 1);
    QCOMPARE(_log.filter(QStringLiteral("made anew")).size(), 0);

    // The user's alone; the authority's key is gone, nothing half made is left.
    QCOMPARE(certsMode(folder), 0700);
    QCOMPARE(certsMode(QDir(folder).filePath(QStringLiteral("server.key"))), 0600);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("ca.crt"), QStringLiteral("server.crt"), QStringLiteral("server.key")}));

    // The authority is one as the stand-in makes them, of the script's own extensions (which the
    // tests' authority has too), and it signed the server's certificate.
    const QString ca = QDir(folder).filePath(QStringLiteral("ca.crt"));
    QCOMPARE(StandinWebCertificates::authorityFault(ca), QString());
    QCOMPARE(limits(ca), limits(_authority + QStringLiteral(".crt")));
    QVERIFY2(limits(ca).contains(
                 QStringLiteral("Excluded:\n      IP:0.0.0.0/0.0.0.0\n      IP:0:0:0:0:0:0:0:0/0:0:0:0:0:0:0:0")),
             qPrintable(limits(ca)));
    int code = 0;
    const QString verified = certsTool(
        QStringLiteral("openssl"),
        {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, QDir(folder).filePath(QStringLiteral("server.crt"))},
        &code);
    QVERIFY2(code == 0, qPrintable(verified));
    QCOMPARE(trustedAs(StandinWebCertificates::userNickname()), QSslCertificate::fromPath(ca));
    QCOMPARE(nssVerdict(QDir(folder).filePath(QStringLiteral("server.crt")), QStringLiteral("made server")), kValid);

    // A later start serves the same certificates and says nothing more.
    const QByteArray key = fileBytes(QDir(folder).filePath(QStringLiteral("server.key")));
    QCOMPARE(_prepare(data.path()), folder);
    QVERIFY2(_log.isEmpty(), qPrintable(_logText()));
    QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("server.key"))), key);
}

void tst_StandinWebCertificates::theAuthoritySignsForNoAddress_data()
{
    QTest::addColumn<QString>("subjectAltName");
    QTest::addColumn<bool>("valid");

    QTest::newRow("a public IPv4 address") << QStringLiteral("IP:93.184.216.34") << false;
    QTest::newRow("a loopback address beside the server's") << QStringLiteral("IP:127.0.0.2") << false;
    QTest::newRow("an IPv6 address") << QStringLiteral("IP:2001:db8::1") << false;
    QTest::newRow("the IPv6 loopback address") << QStringLiteral("IP:::1") << false;
    QTest::newRow("a name under .localhost and an address")
        << QStringLiteral("DNS:a.vemora.localhost,IP:127.0.0.1") << false;
    QTest::newRow("a name elsewhere") << QStringLiteral("DNS:example.com") << false;
    QTest::newRow("a name under .localhost") << QStringLiteral("DNS:a.vemora.localhost") << true;
}

void tst_StandinWebCertificates::theAuthoritySignsForNoAddress()
{
    QFETCH(QString, subjectAltName);
    QFETCH(bool, valid);
    // The stand-in keeps no authority's key, so the test's own authority of the same extensions
    // signs, trusted as the stand-in trusts the user's.
    QString error;
    QVERIFY2(StandinWebCertificates::trust(_authority + QStringLiteral(".crt"), nssFolder(),
                                           QStringLiteral("Vemora stand-in (test authority)"), nullptr, &error),
             qPrintable(error));
    const QString base = _work.filePath(QStringLiteral("server-%1")
                                            .arg(QLatin1String(QTest::currentDataTag()))
                                            .replace(QLatin1Char(' '), QLatin1Char('-')));
    QString output;
    QVERIFY2(signServerCertificate(base, _authority, subjectAltName, &output), qPrintable(output));
    const QString verdict = nssVerdict(base + QStringLiteral(".crt"), QLatin1String(QTest::currentDataTag()));
    qInfo("certutil -V -u V, %s: %s", qPrintable(subjectAltName), qPrintable(verdict));
    QCOMPARE(verdict, valid ? kValid : kOutsideNames);
}

void tst_StandinWebCertificates::anAuthorityNotAsMadeIsRefused_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<bool>("selfSigned");
    QTest::addColumn<QString>("fault");

    const QStringList authority{QStringLiteral("basicConstraints=critical,CA:TRUE,pathlen:0"),
                                QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")};
    const QString noAddress = QStringLiteral(",excluded;IP:0.0.0.0/0.0.0.0,excluded;IP:::/::");
    const QString noConstraints = QStringLiteral("it has no critical name constraints: it may sign for any name");
    const QString addresses = QStringLiteral("do not exclude every IPv4 and IPv6 address");
    QTest::newRow("unconstrained") << authority << true << noConstraints;
    QTest::newRow("an older version's: names only")
        << authority + QStringList(QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost")) << true
        << addresses;
    QTest::newRow("IPv4 alone excluded")
        << authority
               + QStringList(
                   QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost,excluded;IP:0.0.0.0/0.0.0.0"))
        << true << addresses;
    QTest::newRow("IPv6 alone excluded")
        << authority
               + QStringList(QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost,excluded;IP:::/::"))
        << true << addresses;
    QTest::newRow("one address range of IPv4 excluded")
        << authority
               + QStringList(QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost,excluded;IP:127.0.0.0/"
                                            "255.0.0.0,excluded;IP:::/::"))
        << true << addresses;
    QTest::newRow("a name beyond .localhost")
        << authority
               + QStringList(
                   QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost,permitted;DNS:example.com")
                   + noAddress)
        << true << QStringLiteral("permit more than names under \".localhost\"");
    QTest::newRow("constraints not critical")
        << authority + QStringList(QStringLiteral("nameConstraints=permitted;DNS:.localhost") + noAddress) << true
        << noConstraints;
    const QString constraints = QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost") + noAddress;
    const QString notLimited = QStringLiteral("it is no authority that signs only end certificates");
    QTest::newRow("further authorities below it")
        << QStringList({QStringLiteral("basicConstraints=critical,CA:TRUE"),
                        QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), constraints})
        << true << notLimited;
    QTest::newRow("no authority") << QStringList({QStringLiteral("basicConstraints=critical,CA:FALSE"),
                                                  QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), constraints})
                                  << true << notLimited;
    QTest::newRow("signed by another authority")
        << templateExtensions() << false << QStringLiteral("it is not self-signed");
}

void tst_StandinWebCertificates::anAuthorityNotAsMadeIsRefused()
{
    QFETCH(QStringList, extensions);
    QFETCH(bool, selfSigned);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("planted"));
    QString output;
    if (selfSigned) {
        QVERIFY2(makeAuthority(base, extensions, &output), qPrintable(output));
    } else {
        QString text;
        for (const QString &extension : qAsConst(extensions))
            text += extension + QLatin1Char('\n');
        QVERIFY2(signCertificate(base, _authority, text, &output), qPrintable(output));
    }
    const QString ca = base + QStringLiteral(".crt");
    const QString found = StandinWebCertificates::authorityFault(ca);
    QVERIFY2(found.contains(fault), qPrintable(found));

    // Refused by the trust as well, and what its nickname named before is trusted no more.
    const QString nickname = QStringLiteral("Vemora stand-in (refused)");
    QString error;
    QVERIFY2(StandinWebCertificates::trust(_authority + QStringLiteral(".crt"), nssFolder(), nickname, nullptr, &error),
             qPrintable(error));
    QVERIFY(!StandinWebCertificates::trust(ca, nssFolder(), nickname, nullptr, &error));
    QCOMPARE(error, QStringLiteral("the authority at %1 is refused: %2").arg(ca, found));
    QVERIFY(trustedAs(nickname).isEmpty());
}

void tst_StandinWebCertificates::aPlantedAuthorityIsReplacedUntrusted()
{
    // Certificates that would serve, but under an authority of no name constraints.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = StandinWebCertificates::userFolder(data.path());
    QVERIFY(QDir().mkpath(folder));
    const QString planted = _work.filePath(QStringLiteral("planted"));
    QString output;
    QVERIFY2(makeAuthority(planted,
                           {QStringLiteral("basicConstraints=critical,CA:TRUE,pathlen:0"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                           &output),
             qPrintable(output));
    QVERIFY2(signServerCertificate(QDir(folder).filePath(QStringLiteral("server")), planted,
                                   QStringLiteral("DNS:*.vemora.localhost"), &output),
             qPrintable(output));
    QVERIFY(QFile::copy(planted + QStringLiteral(".crt"), QDir(folder).filePath(QStringLiteral("ca.crt"))));
    QVERIFY(StandinWebCertificates::isUsable(folder));

    QCOMPARE(_prepare(data.path()), folder);
    QVERIFY2(
        _log.filter(QStringLiteral("[standin] the web certificates in %1 are made anew: their authority is refused: "
                                   "it has no critical name constraints: it may sign for any name")
                        .arg(folder))
                .size()
            == 1,
        qPrintable(_logText()));
    const QString ca = QDir(folder).filePath(QStringLiteral("ca.crt"));
    QCOMPARE(StandinWebCertificates::authorityFault(ca), QString());
    QVERIFY(QSslCertificate::fromPath(ca) != QSslCertificate::fromPath(planted + QStringLiteral(".crt")));
    QCOMPARE(trustedAs(StandinWebCertificates::userNickname()), QSslCertificate::fromPath(ca));
    // Whatever the planted authority signs stays unknown to the database.
    QVERIFY2(signServerCertificate(_work.filePath(QStringLiteral("planted-site")), planted,
                                   QStringLiteral("DNS:example.com"), &output),
             qPrintable(output));
    const QString verdict =
        nssVerdict(_work.filePath(QStringLiteral("planted-site.crt")), QStringLiteral("planted site"));
    QVERIFY2(verdict.startsWith(QStringLiteral("certutil: certificate is invalid")), qPrintable(verdict));
}

void tst_StandinWebCertificates::anOlderVersionsAuthorityAndItsKeyAreReplaced()
{
    // As an older version left them: the authority's key beside the certificates, its name
    // constraints for names only, and that authority trusted under the nickname.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = StandinWebCertificates::userFolder(data.path());
    QVERIFY(QDir().mkpath(folder));
    const QString oldCa = QDir(folder).filePath(QStringLiteral("ca"));
    QString output;
    QVERIFY2(makeAuthority(oldCa,
                           {QStringLiteral("basicConstraints=critical,CA:TRUE,pathlen:0"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"),
                            QStringLiteral("nameConstraints=critical,permitted;DNS:.localhost")},
                           &output),
             qPrintable(output));
    QVERIFY2(signServerCertificate(QDir(folder).filePath(QStringLiteral("server")), oldCa,
                                   QStringLiteral("DNS:*.vemora.localhost"), &output),
             qPrintable(output));
    const QString nickname = StandinWebCertificates::userNickname();
    int code = 0;
    certutil({QStringLiteral("-D"), QStringLiteral("-n"), nickname}, &code);
    output = certutil({QStringLiteral("-A"), QStringLiteral("-n"), nickname, QStringLiteral("-t"),
                       QStringLiteral("C,,"), QStringLiteral("-i"), oldCa + QStringLiteral(".crt")},
                      &code);
    QVERIFY2(code == 0, qPrintable(output));
    // With that authority's key, an address is signed for, and the database takes it.
    const QString address = _work.filePath(QStringLiteral("older-address"));
    QVERIFY2(signServerCertificate(address, oldCa, QStringLiteral("IP:127.0.0.2"), &output), qPrintable(output));
    QCOMPARE(nssVerdict(address + QStringLiteral(".crt"), QStringLiteral("older address")), kValid);

    QCOMPARE(_prepare(data.path()), folder);
    QVERIFY2(
        _log.filter(QStringLiteral("[standin] the web certificates in %1 are made anew: the key of their authority "
                                   "is kept beside them")
                        .arg(folder))
                .size()
            == 1,
        qPrintable(_logText()));
    QVERIFY(!QFileInfo::exists(oldCa + QStringLiteral(".key")));
    const QString ca = QDir(folder).filePath(QStringLiteral("ca.crt"));
    QCOMPARE(StandinWebCertificates::authorityFault(ca), QString());
    QCOMPARE(trustedAs(nickname), QSslCertificate::fromPath(ca));
    // The older authority's trust went with it: what it signed is no longer valid.
    const QString verdict = certutil({QStringLiteral("-V"), QStringLiteral("-n"), QStringLiteral("older address"),
                                      QStringLiteral("-u"), QStringLiteral("V")},
                                     &code);
    QVERIFY2(verdict.startsWith(QStringLiteral("certutil: certificate is invalid")), qPrintable(verdict));
}

void tst_StandinWebCertificates::aLinkIsRefused_data()
{
    QTest::addColumn<QString>("link"); // what is a link, in the user's data folder
    QTest::addColumn<bool>("served");  // whether certificates are served all the same

    QTest::newRow("the folder") << QStringLiteral("standin-web") << false;
    QTest::newRow("the server's key") << QStringLiteral("standin-web/server.key") << true;
    QTest::newRow("the authority") << QStringLiteral("standin-web/ca.crt") << true;
}

void tst_StandinWebCertificates::aLinkIsRefused()
{
    QFETCH(QString, link);
    QFETCH(bool, served);
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    QVERIFY(data.isValid() && elsewhere.isValid());
    const QString folder = StandinWebCertificates::userFolder(data.path());
    QString target = elsewhere.path();
    if (link != QLatin1String("standin-web")) {
        // Certificates as made, one file of them a link to a file of the same content elsewhere.
        QCOMPARE(_prepare(data.path()), folder);
        target = elsewhere.filePath(QStringLiteral("target"));
        QVERIFY(QFile::rename(data.filePath(link), target));
    }
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const int mode = certsMode(target);
    const QByteArray content = fileBytes(target);
    QVERIFY(QFile::link(target, data.filePath(link)));

    const QString prepared = _prepare(data.path());
    QCOMPARE(prepared, served ? folder : QString());
    if (served) {
        QVERIFY2(_log.filter(QStringLiteral("are made anew: they are incomplete, a link")).size() == 1,
                 qPrintable(_logText()));
        QVERIFY(!QFileInfo(data.filePath(link)).isSymLink());
        QCOMPARE(StandinWebCertificates::authorityFault(QDir(folder).filePath(QStringLiteral("ca.crt"))), QString());
    } else {
        QCOMPARE(_log,
                 QStringList(QStringLiteral("[standin] no web certificates in %1, none for this user: %2 is a link: "
                                            "refused, its target left alone")
                                 .arg(QDir(data.path()).filePath(QStringLiteral("no-build")), folder)));
        QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
    // The link's target is as it was.
    QCOMPARE(certsMode(target), mode);
    QCOMPARE(fileBytes(target), content);
}

void tst_StandinWebCertificates::aMakingCutShortIsMadeAgain()
{
    // As a making killed between moving the new server key in and its certificate: the key no
    // longer matches the certificate, and the making folder with the rest is still there.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString folder = _prepare(data.path());
    QVERIFY(!folder.isEmpty());
    const QDir dir(folder);
    QVERIFY(dir.mkdir(QStringLiteral(".making.cut")));
    int code = 0;
    const QString made = certsTool(QStringLiteral("openssl"),
                                   {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("EC"),
                                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                                    QStringLiteral("-out"), dir.filePath(QStringLiteral("server.key"))},
                                   &code);
    QVERIFY2(code == 0, qPrintable(made));

    QCOMPARE(_prepare(data.path()), folder);
    QVERIFY2(_log.filter(QStringLiteral("are made anew: their making was cut short")).size() == 1,
             qPrintable(_logText()));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("ca.crt"), QStringLiteral("server.crt"), QStringLiteral("server.key")}));
    // The server's key is the certificate's again.
    const QString fromKey = certsTool(QStringLiteral("openssl"),
                                      {QStringLiteral("pkey"), QStringLiteral("-in"),
                                       dir.filePath(QStringLiteral("server.key")), QStringLiteral("-pubout")},
                                      &code);
    const QString fromCertificate =
        certsTool(QStringLiteral("openssl"),
                  {QStringLiteral("x509"), QStringLiteral("-in"), dir.filePath(QStringLiteral("server.crt")),
                   QStringLiteral("-noout"), QStringLiteral("-pubkey")},
                  &code);
    QVERIFY(fromKey.contains(QStringLiteral("PUBLIC KEY")));
    QCOMPARE(fromKey, fromCertificate);
}

void tst_StandinWebCertificates::theBuildsOwnAreServedAsTheyAre()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString build = ZeTestEnv::standinWebFolder();
    QVERIFY(StandinWebCertificates::isUsable(build));
    // The build's authority is of the same kind, its key gone as well.
    QCOMPARE(StandinWebCertificates::authorityFault(QDir(build).filePath(QStringLiteral("ca.crt"))), QString());
    QVERIFY(!QFileInfo::exists(QDir(build).filePath(QStringLiteral("ca.key"))));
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
            certsTool(QStringLiteral("sh"),
                      {certsScript(), QStandardPaths::findExecutable(QStringLiteral("openssl")), dir->path()}, &code);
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

void tst_StandinWebCertificates::theRemovalCommandTakesTheFolderAndTheTrust()
{
    // The client's data folder as the client has it: "vemora-client" in the user's data home.
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QString data = dataHome.filePath(QStringLiteral("vemora-client"));
    const QString folder = _prepare(data);
    QCOMPARE(folder, StandinWebCertificates::userFolder(data));
    QVERIFY(!trustedAs(StandinWebCertificates::userNickname()).isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), ZeTestEnv::home());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    int code = 0;
    QString output = certsTool(QStringLiteral("sh"), {removalScript()}, &code, environment);
    QVERIFY2(code == 0, qPrintable(output));
    QCOMPARE(output.trimmed().split(QLatin1Char('\n')),
             QStringList({QStringLiteral("removed the stand-in's web certificates: ") + folder,
                          QStringLiteral("removed \"Vemora stand-in (installed client)\" from the NSS database ")
                              + nssFolder()}));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(trustedAs(StandinWebCertificates::userNickname()).isEmpty());
    // The rest of the client's data folder stays.
    QVERIFY(QFileInfo(data).isDir());

    // Again, with a link in the folder's place: the link goes, not what it points to.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(QFile::link(elsewhere.path(), folder));
    QFile kept(elsewhere.filePath(QStringLiteral("kept")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    output = certsTool(QStringLiteral("sh"), {removalScript()}, &code, environment);
    QVERIFY2(code == 0, qPrintable(output));
    QCOMPARE(
        output.trimmed().split(QLatin1Char('\n')),
        QStringList(
            {QStringLiteral("removed the stand-in's web certificates: ") + folder,
             QStringLiteral("the NSS database %1 trusts no \"Vemora stand-in (installed client)\"").arg(nssFolder())}));
    QVERIFY(!QFileInfo(folder).isSymLink());
    QVERIFY(QFileInfo::exists(kept.fileName()));
}

ZE_TEST_MAIN(tst_StandinWebCertificates)
#include "tst_StandinWebCertificates.moc"
