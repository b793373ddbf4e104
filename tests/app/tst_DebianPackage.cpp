#include "ZeAwakeEvent.h"
#include "ZeSchemeHandler.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString kDebianPackageName = QStringLiteral("com.vemora.linuxclient");

QString run(const QString &program, const QStringList &arguments, int *exitCode,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(240000);
    *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QString output = QString::fromLocal8Bit(process.readAll());
    return process.error() == QProcess::FailedToStart
               ? program + QStringLiteral(" is missing (scripts/deps.sh installs it)")
               : output;
}

// The value of `key` in the desktop entry (a file of one group).
QString desktopEntryValue(const QString &entry, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

QString packagedText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The project's Debian package, built with CPack into a temporary folder as `ninja package` builds
// it, and unpacked as dpkg would install it: the name and version the upgrade checks, dependencies
// from the libraries, the client in its installation folder, and what a Debian desktop looks for
// (the menu entry and link handler, the theme's icons, copyright and changelog), checked with the
// desktop's and Debian's own tools. Last, the install road: the unpacked client started as an
// ordinary user, signed in, in a meeting with its chat and participants pages, each library and
// plugin it loaded brought by the package's dependencies, and what its stand-in made in the user's
// home removed again by the package's command.
class tst_DebianPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void packageHoldsTheClient();
    void packageHoldsWhatTheDesktopLooksFor_data();
    void packageHoldsWhatTheDesktopLooksFor();
    void desktopEntriesValidateAndStartTheLauncher();
    void linksOfTheProgramsSchemeOpenTheClient();
    void lintianIsToldToLetOnlyTheLayoutPass();
    void changelogNamesThisVersion();
    void installedClientJoinsAndShowsTheMeetingsPages();

private:
    QString _field(const char *name) const;

    QTemporaryDir _out;
    QString _deb;
    QString _root; // the package unpacked
};

void tst_DebianPackage::initTestCase()
{
    QVERIFY(_out.isValid());
    int code = 0;
    const QString log = run(QStringLiteral(ZE_CPACK_COMMAND),
                            {QStringLiteral("--config"), ZeTestEnv::buildDir() + QStringLiteral("/CPackConfig.cmake"),
                             QStringLiteral("-B"), _out.filePath(QStringLiteral("package"))},
                            &code);
    QVERIFY2(code == 0, qPrintable(log));
    const QDir packages(_out.filePath(QStringLiteral("package")));
    const QStringList debs = packages.entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    QCOMPARE(debs.first(),
             QStringLiteral("com.vemora.linuxclient_3.10.0.23869_%1.deb").arg(QStringLiteral(ZE_DEBIAN_ARCH)));
    _deb = packages.filePath(debs.first());
    _root = _out.filePath(QStringLiteral("root"));
    const QString unpacked = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), _deb, _root}, &code);
    QVERIFY2(code == 0, qPrintable(unpacked));
}

QString tst_DebianPackage::_field(const char *name) const
{
    int code = 0;
    return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), _deb, QLatin1String(name)}, &code).trimmed();
}

void tst_DebianPackage::packageHoldsTheClient()
{
    const QString arch = QStringLiteral(ZE_DEBIAN_ARCH);
    QCOMPARE(_field("Package"), kDebianPackageName);
    QCOMPARE(_field("Version"), QStringLiteral("3.10.0.23869"));
    QCOMPARE(_field("Architecture"), arch);
    QCOMPARE(_field("Recommends"), QStringLiteral("pkexec, qttranslations5-l10n"));
    const QString depends = _field("Depends");
    // The stand-in makes each user's web certificates with openssl and trusts them with certutil;
    // the plugins the client loads come from packages no library names (the install road checks
    // every library and plugin a running client maps against these).
    const QStringList entries = depends.split(QStringLiteral(", "));
    for (const char *package :
         {"libqt5widgets5", "openssl", "libnss3-tools", "libqt5sql5-sqlite", "libqt5svg5", "libxcursor1"}) {
        const QString name = QLatin1String(package);
        QVERIFY2(std::any_of(entries.begin(), entries.end(),
                             [&name](const QString &entry) { return entry.section(QLatin1Char(' '), 0, 0) == name; }),
                 qPrintable(depends));
    }

    int code = 0;
    const QString contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), _deb}, &code);
    QCOMPARE(code, 0);
    for (const char *file :
         {"./opt/apps/com.vemora.linuxclient/files/launch.sh",
          "./opt/apps/com.vemora.linuxclient/files/bin/vemora-client",
          "./opt/apps/com.vemora.linuxclient/files/lib/librtcsdk.so",
          "./opt/apps/com.vemora.linuxclient/files/lib/librtcsdk-media.so",
          "./opt/apps/com.vemora.linuxclient/files/lib/rtcsdk-standin-certificates.sh",
          "./opt/apps/com.vemora.linuxclient/files/bin/remove-standin-certificates",
          "./opt/apps/com.vemora.linuxclient/entries/applications/com.vemora.linuxclient.desktop",
          "./opt/apps/com.vemora.linuxclient/entries/icons/hicolor/32x32/apps/com.vemora.linuxclient.png"})
        QVERIFY2(contents.contains(QLatin1String(file) + QLatin1Char('\n')), file);
    // The launcher, the stand-in's certificate maker and the users' command that removes them can run.
    for (const char *program :
         {"launch\\.sh", "lib/rtcsdk-standin-certificates\\.sh", "bin/remove-standin-certificates"})
        QVERIFY2(contents.contains(QRegularExpression(
                     QStringLiteral("-rwxr-xr-x root/root .* ./opt/apps/com\\.vemora\\.linuxclient/files/%1\n")
                         .arg(QLatin1String(program)))),
                 program);
    // No web certificate, let alone its key, is shipped: each user's stand-in makes its own.
    QVERIFY2(!contents.contains(QStringLiteral("standin-web")), qPrintable(contents));
}

void tst_DebianPackage::packageHoldsWhatTheDesktopLooksFor_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("iconSize"); // the picture's width and height; 0: not a square picture

    QTest::newRow("menu entry") << QStringLiteral("usr/share/applications/com.vemora.linuxclient.desktop") << 0;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        QTest::addRow("icon %d", size)
            << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/com.vemora.linuxclient.png").arg(size) << size;
    QTest::newRow("scalable icon") << QStringLiteral("usr/share/icons/hicolor/scalable/apps/com.vemora.linuxclient.svg")
                                   << 0;
    QTest::newRow("copyright") << QStringLiteral("usr/share/doc/com.vemora.linuxclient/copyright") << 0;
    QTest::newRow("changelog") << QStringLiteral("usr/share/doc/com.vemora.linuxclient/changelog.gz") << 0;
    QTest::newRow("lintian override") << QStringLiteral("usr/share/lintian/overrides/com.vemora.linuxclient") << 0;
}

void tst_DebianPackage::packageHoldsWhatTheDesktopLooksFor()
{
    QFETCH(QString, path);
    QFETCH(int, iconSize);
    const QFileInfo file(QDir(_root).filePath(path));
    QVERIFY2(file.isFile() && !file.isSymLink() && file.size() > 0, qPrintable(path));
    if (iconSize > 0) {
        QImageReader picture(file.filePath());
        QCOMPARE(picture.format(), QByteArray("png"));
        QCOMPARE(picture.size(), QSize(iconSize, iconSize));
    }
}

void tst_DebianPackage::desktopEntriesValidateAndStartTheLauncher()
{
    const QString entry = QDir(_root).filePath(QStringLiteral("usr/share/applications/com.vemora.linuxclient.desktop"));
    const QString original = QDir(_root).filePath(
        QStringLiteral("opt/apps/com.vemora.linuxclient/entries/applications/com.vemora.linuxclient.desktop"));
    int code = 0;
    for (const QString &path : {entry, original}) {
        const QString verdict = run(QStringLiteral("desktop-file-validate"), {path}, &code);
        QVERIFY2(code == 0 && verdict.trimmed().isEmpty(), qPrintable(path + QLatin1Char('\n') + verdict));
    }
    const QString text = packagedText(entry);
    QCOMPARE(packagedText(original), text);

    // The menu starts the installed launcher and hands it the link (%u) it was opened for.
    const QStringList exec = desktopEntryValue(text, QStringLiteral("Exec")).split(QLatin1Char(' '));
    QCOMPARE(exec,
             QStringList({QStringLiteral("/opt/apps/com.vemora.linuxclient/files/launch.sh"), QStringLiteral("%u")}));
    const QFileInfo launcher(_root + exec.first());
    QVERIFY(launcher.isFile() && launcher.isExecutable());
    // The icon is a name the theme resolves from the package's own icons.
    const QString icon = desktopEntryValue(text, QStringLiteral("Icon"));
    QCOMPARE(icon, kDebianPackageName);
    QVERIFY(
        QFileInfo::exists(QDir(_root).filePath(QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon))));
}

void tst_DebianPackage::linksOfTheProgramsSchemeOpenTheClient()
{
    const QString entryPath =
        QDir(_root).filePath(QStringLiteral("usr/share/applications/com.vemora.linuxclient.desktop"));
    const QString text = packagedText(entryPath);
    QStringList schemes;
    for (const QString &type :
         desktopEntryValue(text, QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QVERIFY2(type.startsWith(QLatin1String("x-scheme-handler/")), qPrintable(type));
        schemes << type.mid(int(qstrlen("x-scheme-handler/")));
    }
    // The entry claims the program's scheme, and only schemes whose join links the program takes.
    QVERIFY2(schemes.contains(ZeSchemeHandler::ZeScheme_Protocol_Public), qPrintable(schemes.join(QLatin1Char(' '))));
    for (const QString &scheme : qAsConst(schemes)) {
        const std::unique_ptr<ZeAwakeEvent> request(
            ZeSchemeHandler::dealWithUrl(scheme + QStringLiteral("://joinmeeting?number=8000001")));
        QVERIFY2(request && request->awakeType() == ZeAwakeJoinMeeting, qPrintable(scheme));
    }

    // What a desktop's link lookup finds once the menu cache is refreshed, as dpkg's trigger does.
    int code = 0;
    const QString refreshed = run(QStringLiteral("update-desktop-database"), {QFileInfo(entryPath).path()}, &code);
    QVERIFY2(code == 0, qPrintable(refreshed));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *desktop :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        environment.remove(QLatin1String(desktop));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QDir(_root).filePath(QStringLiteral("usr/share")));
    const QString nowhere = _out.filePath(QStringLiteral("nowhere"));
    for (const char *folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
        environment.insert(QLatin1String(folder), nowhere);
    for (const QString &scheme : qAsConst(schemes)) {
        const QString handler =
            run(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme},
                &code, environment);
        QCOMPARE(handler.trimmed(), QStringLiteral("com.vemora.linuxclient.desktop"));
    }
}

void tst_DebianPackage::lintianIsToldToLetOnlyTheLayoutPass()
{
    // What the package tells lintian to let pass: the /opt layout, and nothing else (the install
    // road runs lintian itself).
    const QString overrides =
        packagedText(QDir(_root).filePath(QStringLiteral("usr/share/lintian/overrides/com.vemora.linuxclient")));
    QStringList tags;
    for (const QString &line : overrides.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            tags << line;
    QCOMPARE(tags, QStringList(QStringLiteral("com.vemora.linuxclient: dir-or-file-in-opt [opt/apps/*]")));
}

void tst_DebianPackage::changelogNamesThisVersion()
{
    const QString path = QDir(_root).filePath(QStringLiteral("usr/share/doc/com.vemora.linuxclient/changelog.gz"));
    int code = 0;
    const QString changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}, &code);
    QCOMPARE(code, 0);
    // The newest entry is this package's version: a new version needs its entry.
    QCOMPARE(changelog.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 0, 1),
             QStringLiteral("%1 (%2)").arg(_field("Package"), _field("Version")));
    // Compressed without the file's name and time (gzip -n), so each build's package is the same.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(10);
    QCOMPARE(header.size(), 10);
    QCOMPARE(header.at(3) & 0x08, 0);                // no name
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0')); // no time
}

void tst_DebianPackage::installedClientJoinsAndShowsTheMeetingsPages()
{
    const QDir shots(ZeTestEnv::buildDir() + QStringLiteral("/shots"));
    const QStringList pictures{QStringLiteral("install_road_first_window.png"),
                               QStringLiteral("install_road_chat_window.png"),
                               QStringLiteral("install_road_participants_window.png")};
    for (const QString &picture : pictures)
        QFile::remove(shots.filePath(picture));
    // A package of an unoptimised build (the tests' own) earns lintian's notes on the hardening
    // it lacks, and the spelling of the JSON library's binary reader, which only an unoptimised
    // build keeps; the package's own build (scripts/build-package.sh) earns none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!ZE_PACKAGE_HARDENED)
        environment.insert(QStringLiteral("ZE_ROAD_LINTIAN_ALLOW"),
                           QStringLiteral("hardening-no-fortify-functions;hardening-no-bindnow;"
                                          "spelling-error-in-binary dimentional dimensional"));
    int code = 0;
    const QString log = run(QStringLiteral("bash"),
                            {ZeTestEnv::sourceDir() + QStringLiteral("/scripts/install-road.sh"), _deb, shots.path()},
                            &code, environment);
    // The road's whole log: a failure's message would show only its first lines.
    if (code != 0)
        qWarning("%s", qPrintable(log));
    QVERIFY2(code == 0, qPrintable(log.right(800)));
    for (const char *step :
         {"the package holds no private key", "lintian -I reports nothing", "signed in as demo@vemora.test",
          "joined meeting 8000001", "the chat window shows messages", "the participants window shows the roster",
          "the web certificate authority of this user is now trusted",
          "each in the package's Depends or pulled by them", "removed the stand-in's web certificates",
          "removed \"Vemora stand-in (installed client)\" from the NSS database"})
        QVERIFY2(log.contains(QLatin1String(step)), qPrintable(log));
    for (const QString &picture : pictures) {
        QImageReader shot(shots.filePath(picture));
        QVERIFY2(shot.canRead() && shot.size().width() > 200 && shot.size().height() > 200, qPrintable(picture + log));
    }
}

ZE_TEST_MAIN(tst_DebianPackage)
#include "tst_DebianPackage.moc"
