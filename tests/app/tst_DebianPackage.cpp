#include "ZeTestMain.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(240000);
    *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

// The project's Debian package, built with CPack into a temporary folder as `ninja package` builds
// it: the name and version the upgrade checks, the architecture, dependencies from the libraries,
// and the launcher, the program and the engine library in the installation folder.
class tst_DebianPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packageHoldsTheClient();
};

void tst_DebianPackage::packageHoldsTheClient()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    int code = 0;
    const QString log = run(QStringLiteral(ZE_CPACK_COMMAND),
                            {QStringLiteral("--config"), ZeTestEnv::buildDir() + QStringLiteral("/CPackConfig.cmake"),
                             QStringLiteral("-B"), out.path()},
                            &code);
    QVERIFY2(code == 0, qPrintable(log));
    const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());
    const QString arch = QStringLiteral(ZE_DEBIAN_ARCH);
    QCOMPARE(debs.first(), QStringLiteral("com.vemora.linuxclient_3.10.0.23869_%1.deb").arg(arch));

    const auto field = [&deb, &code](const char *name) {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QLatin1String(name)}, &code).trimmed();
    };
    QCOMPARE(field("Package"), QStringLiteral("com.vemora.linuxclient"));
    QCOMPARE(field("Version"), QStringLiteral("3.10.0.23869"));
    QCOMPARE(field("Architecture"), arch);
    QCOMPARE(field("Recommends"), QStringLiteral("pkexec"));
    const QString depends = field("Depends");
    QVERIFY2(depends.contains(QStringLiteral("libqt5widgets5")), qPrintable(depends));

    const QString contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb}, &code);
    QCOMPARE(code, 0);
    for (const char *file : {"./opt/apps/com.vemora.linuxclient/files/launch.sh",
                             "./opt/apps/com.vemora.linuxclient/files/bin/vemora-client",
                             "./opt/apps/com.vemora.linuxclient/files/lib/librtcsdk.so",
                             "./opt/apps/com.vemora.linuxclient/entries/applications/com.vemora.linuxclient.desktop"})
        QVERIFY2(contents.contains(QLatin1String(file) + QLatin1Char('\n')), file);
    // The launcher and the program can run.
    QVERIFY(contents.contains(QRegularExpression(
        QStringLiteral("-rwxr-xr-x root/root .* ./opt/apps/com\\.vemora\\.linuxclient/files/launch\\.sh"))));
}

ZE_TEST_MAIN(tst_DebianPackage)
#include "tst_DebianPackage.moc"
