#include "tst_ClientEndsAtOnce.h"

#include "LoginWindow.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeClientMain.h"
#include "ZeShutdownWatchdog.h"
#include "ZeTestEnv.h"

#include <QApplication>
#include <QByteArray>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <unistd.h>

// The program's own start-up run up to its first window in a child process, which then ends at
// once in one of the ways the program ends: the tray's Exit, the end of the desktop session
// (SIGTERM), a restart (which skips the engine's shutdown). The engine's threads and those of the
// client are still starting then; the process must end cleanly every time, with 0.
namespace {

const QByteArray kEndsAtOnceOption = "--ends-at-once-child=";
// Each way out, this many times in a row: where the threads are as the process ends differs from
// run to run.
constexpr int kEndsAtOnceRuns = 10;

QByteArray g_mode;
int g_quits = 0;
long long g_armedAtLoopEnd = -1;

bool firstWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<LoginWindow *>(window) && window->isVisible())
            return true;
    }
    return false;
}

void endOnceTheFirstWindowShows()
{
    // Only in the program's own loop: a quit asked for before it runs would be lost.
    if (!firstWindowShown() || QThread::currentThread()->loopLevel() < 1) {
        QTimer::singleShot(0, endOnceTheFirstWindowShows);
        return;
    }
    ZeApplicationObserver *observer = ZeApplicationObserver::instance();
    QObject::connect(observer, &ZeApplicationObserver::onQuit, [] { ++g_quits; });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                     [] { g_armedAtLoopEnd = qint64(ZeShutdownWatchdog::armedDelay().count()); });
    if (g_mode == "exit")
        observer->quit(); // what the tray's Exit does
    else if (g_mode == "SIGTERM")
        ::kill(::getpid(), SIGTERM);
    else if (g_mode == "restart")
        zeApp->reboot();
    else
        QCoreApplication::exit(5);
}

int child(char *program)
{
    ZeTestEnv::setUp();
    // A restart starts this command; it does nothing.
    qputenv("VEMORA_RESTART_COMMAND", "true");
    // Joins once the application object exists, and acts once its loop runs.
    qAddPreRoutine([] { QTimer::singleShot(0, endOnceTheFirstWindowShows); });
    char *programArgv[] = {program, nullptr};
    const int status = zeClientMain(1, programArgv);
    // A user's quit (the tray's Exit, the session's end) goes through the watched quit; a restart
    // is no user's quit.
    const bool userQuit = g_mode != "restart";
    const int quits = userQuit ? 1 : 0;
    const long long armed = userQuit ? qint64(ZeShutdownWatchdog::kDelay.count()) : 0;
    std::printf("status=%d quits=%d armed=%lld\n", status, g_quits, g_armedAtLoopEnd);
    std::fflush(stdout);
    return status == 0 && g_quits == quits && g_armedAtLoopEnd == armed ? 0 : 1;
}

int parent(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    for (const char *mode : {"exit", "SIGTERM", "restart"}) {
        int crashes = 0;
        int failed = 0;
        QByteArray last;
        for (int run = 0; run < kEndsAtOnceRuns; ++run) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndsAtOnceOption + mode)});
            if (!process.waitForFinished(120000)) {
                process.kill();
                process.waitForFinished();
            }
            const QByteArray output = process.readAll();
            if (process.exitStatus() != QProcess::NormalExit) {
                ++crashes;
                last = output;
            } else if (process.exitCode() != 0) {
                ++failed;
                last = output;
            }
        }
        std::fprintf(stderr, "%s   : %s: %d runs, %d crashed, %d ended otherwise than with 0 or without the watched quit\n",
                     crashes + failed == 0 ? "PASS" : "FAIL!", mode, kEndsAtOnceRuns, crashes, failed);
        if (crashes + failed != 0) {
            std::fprintf(stderr, "the last failed run's output:\n%s\n", last.right(4000).constData());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int clientEndsAtOnce(int argc, char *argv[])
{
    const QByteArray option = argv[1];
    if (option.startsWith(kEndsAtOnceOption)) {
        g_mode = option.mid(kEndsAtOnceOption.size());
        return child(argv[0]);
    }
    return parent(argc, argv);
}
