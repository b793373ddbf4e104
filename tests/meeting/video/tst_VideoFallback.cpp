#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// Without any OpenGL, the program learns it once before the cell pool is built and draws every
// cell with the painted label. The machine without GL is a child process whose X connection
// offers none.
class tst_VideoFallback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noGlMeansThePaintedPath();
};

void tst_VideoFallback::noGlMeansThePaintedPath()
{
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tst_VideoFallbackChild");
    QVERIFY2(QFile::exists(child), qPrintable(child));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(child, {});
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(output.contains(QStringLiteral("probe=0\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("cached=0\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("child=YUVDisplayLabel\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("painted=1\n")), qPrintable(output));
    // One line in the engine's log says why.
    QVERIFY2(output.contains(QStringLiteral("probeLines=1\n")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("painterLines=1\n")), qPrintable(output));
}

ZE_TEST_MAIN(tst_VideoFallback)
#include "tst_VideoFallback.moc"
