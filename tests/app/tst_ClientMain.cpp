#include "LoginWindow.h"
#include "ZeApplication.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeTestEnv.h"
#include "tst_ClientEndsAtOnce.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>

// The program's own start-up, run in this process exactly as `main` runs it (the stand-in engine,
// a private home). The test joins in once the application object exists: a pre-routine queues it
// into the program's event loop. What happens after the loop has ended (the shutdown steps, the exit
// status) is checked once the program's function has returned.
class tst_ClientMain : public QObject
{
    Q_OBJECT
public:
    static bool rebootAsked;
    static bool endedTheProgram() { return rebootAsked; }

private Q_SLOTS:
    void restartIsAskedOnceTheLoginWindowShows();
};

bool tst_ClientMain::rebootAsked = false;

void tst_ClientMain::restartIsAskedOnceTheLoginWindowShows()
{
    const auto loginShown = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (qobject_cast<LoginWindow *>(window) && window->isVisible())
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(loginShown(), 30000);
    // This test links the program's libraries as the program does, and nothing else: the built-in
    // trees (pictures, style sheets, error texts, translations) must have come with them.
    for (const char *path : {":/raw/errorcode.json", ":/res/login/icon-back@3x.png", ":/stylesheet/style_meeting.qss",
                             ":/stylesheet/style_upgrade.qss", ":/res/ConferencePage/HostMeeting.png",
                             ":/stylesheet/style_NetWorkDataShow.qss", ":/translations/en_US.qm", ":/res/LICENSE.LGPLv3.txt", ":/stylesheet/style_about.qss"})
        QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
    // Every tree of the resource folder, not only those above: a tree added there and not named
    // in the program's start-up would be missing from the program alone, never from the tests.
    const QStringList trees = QDir(ZeTestEnv::sourceDir() + QStringLiteral("/src/resources"))
                                  .entryList({QStringLiteral("*.qrc")}, QDir::Files);
    QVERIFY(trees.contains(QStringLiteral("chat.qrc")));
    for (const QString &tree : trees) {
        QFile qrc(ZeTestEnv::sourceDir() + QStringLiteral("/src/resources/") + tree);
        QVERIFY(qrc.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&qrc);
        QString prefix, first;
        while (first.isEmpty() && !xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QStringLiteral("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                const QString alias = xml.attributes().value(QStringLiteral("alias")).toString();
                const QString file = xml.readElementText();
                first = alias.isEmpty() ? file : alias;
            }
        }
        QVERIFY2(!first.isEmpty(), qPrintable(tree));
        const QString path = QStringLiteral(":") + QDir::cleanPath(prefix + QLatin1Char('/') + first);
        QVERIFY2(QFile::exists(path), qPrintable(tree + QStringLiteral(": ") + path));
    }
    zeApp->reboot();
    rebootAsked = true;
}

int main(int argc, char *argv[])
{
    // The program ended at once after its start, many times (tst_ClientEndsAtOnce), shares this program.
    if (argc > 1 && QByteArray(argv[1]).startsWith("--ends-at-once"))
        return clientEndsAtOnce(argc, argv);
    ZeTestEnv::setUp();
    const QString home = QDir::homePath();
    const QString journal = home + QStringLiteral("/journal.jsonl");
    const QString marker = home + QStringLiteral("/restarted");
    qputenv("RTCSDK_STANDIN_JOURNAL", journal.toUtf8());
    qputenv("VEMORA_RESTART_COMMAND", QStringLiteral("touch \"%1\"").arg(marker).toUtf8());
    qAddPreRoutine(ZeInProgramRun::join<tst_ClientMain>);

    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);
    Q_UNUSED(argc)

    bool ok = ZeInProgramRun::testStatus<tst_ClientMain>() == 0 || ZeInProgramRun::fail("the in-program test failed");
    ok = (tst_ClientMain::rebootAsked || ZeInProgramRun::fail("no restart was asked for")) && ok;
    // A restart ends the process with 0, like every normal run.
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    // The restart command was started (it runs on its own; give it a moment to write its mark).
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(marker) && clock.elapsed() < 20000)
        QThread::msleep(20);
    ok = (QFile::exists(marker) || ZeInProgramRun::fail("the restart command did not run")) && ok;
    // The new process takes the engine over: this one must not shut it down.
    const QStringList names = ZeInProgramRun::journalNames(journal);
    ok = (names.contains(QStringLiteral("init")) || ZeInProgramRun::fail("the engine was never started")) && ok;
    ok = (!names.contains(QStringLiteral("shutdown")) || ZeInProgramRun::fail("the engine was shut down for a restart"))
         && ok;
    if (ok)
        std::fprintf(stderr, "PASS   : the restart left the engine running and the process ends with 0\n");
    return ok ? 0 : 1;
}

#include "tst_ClientMain.moc"
