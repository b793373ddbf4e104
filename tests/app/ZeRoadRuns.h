#pragma once

#include "ZeClientMain.h"
#include "ZeCutTextWatch.h"
#include "ZeInProgramRun.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestChildProcess.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// The road tables whose rows each run the program once in a process of their own: the test
// executable starts itself again with "--steps" naming the test functions of a run class (`Run`,
// with `quitChosen`/`endedTheProgram()` as the in-program roads have) that make up the row, in a
// private home, and the row passes when that run prints its verdict line. A row may run the program
// twice in the same home (a restart), each run with its own steps.
namespace ZeRoadRuns {

inline const char *verdict()
{
    return "ROAD RUN PASSED";
}

// A run that has not ended by then hangs: the program must never do so.
constexpr int kRunLimitMs = 240000;

// The run's steps, handed from `main` to the test object that joins the program's loop.
inline QStringList &runSteps()
{
    static QStringList steps;
    return steps;
}

// A pre-routine (`qAddPreRoutine`): runs the listed steps in the program's loop, in their order.
template <typename Run> void joinTheProgram()
{
    // Every window the run shows is noted, from the program's first one, and every text it does not
    // show whole.
    ZeShownWindowRecorder::install(ZeRoadWindowReadiness::rule);
    ZeCutTextWatch::install(ZeRoadText::isProgramText, ZeRoadText::chineseRun);
    QTimer::singleShot(0, [] {
        Run test;
        QList<QByteArray> arguments{QByteArrayLiteral("in-program")};
        for (const QString &step : qAsConst(runSteps()))
            arguments << step.toUtf8();
        std::vector<char *> argv;
        for (QByteArray &argument : arguments)
            argv.push_back(argument.data());
        ZeInProgramRun::testStatus<Run>() = ZeTestRun::exec(&test, int(argv.size()), argv.data());
        if (!ZeCutTextWatch::passed())
            ZeInProgramRun::testStatus<Run>() = 1;
        if (!Run::endedTheProgram())
            QCoreApplication::exit(1);
    });
}

// One run of the program in this process, with the home the parent made; does not return.
template <typename Run> [[noreturn]] void runTheProgram(char *program, const char *steps)
{
    runSteps() = QString::fromUtf8(steps).split(QLatin1Char(','), Qt::SkipEmptyParts);
    qAddPreRoutine(joinTheProgram<Run>);
    char *programArgv[] = {program, nullptr};
    const int status = zeClientMain(1, programArgv);

    bool ok = ZeInProgramRun::testStatus<Run>() == 0 || ZeInProgramRun::fail("a step failed");
    ok = (Run::quitChosen || ZeInProgramRun::fail("the run did not reach the tray's Exit")) && ok;
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    const QStringList names = ZeInProgramRun::journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
    ok = (names.contains(QStringLiteral("shutdown")) || ZeInProgramRun::fail("the engine was not shut down")) && ok;
    if (ok)
        std::fprintf(stderr, "%s\n", verdict());
    std::fflush(stderr);
    // As on the road: the verdict is out, and the exit handlers' teardown is not the user's road.
    std::_Exit(ok ? 0 : 1);
}

// A private home for one row, with the default scenario without the ring after sign-in, changed by
// `change`, in it.
inline QString makeHome(const QString &name, const std::function<void(QJsonObject &)> &change = {})
{
    const QString home = ZeTestEnv::home() + QLatin1Char('/') + name;
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/.local/state", "/.runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    chmod(QFile::encodeName(home + QStringLiteral("/.runtime")).constData(), 0700);
    // The stand-in's certificate authority, trusted by the parent (`ZeTestEnv::trustStandinWeb`),
    // is trusted in the row's home too: the service's own pages come from its web server.
    const QDir trusted(ZeTestEnv::home() + QStringLiteral("/.pki/nssdb"));
    const QString certificates = home + QStringLiteral("/.pki/nssdb");
    QDir().mkpath(certificates);
    const QStringList databases = trusted.entryList(QDir::Files);
    for (const QString &file : databases)
        QFile::copy(trusted.filePath(file), certificates + QLatin1Char('/') + file);
    return ZeScenarioWithoutRing::write(home + QStringLiteral("/scenario.json"), change) ? home : QString();
}

// Starts this executable as a run of the program in `home` with `steps`.
inline void start(QProcess &run, const QString &home, const QStringList &steps)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/.runtime"));
    environment.insert(QStringLiteral("RTCSDK_STANDIN_JOURNAL"), home + QStringLiteral("/journal.jsonl"));
    environment.insert(QStringLiteral("RTCSDK_STANDIN_SCENARIO"), home + QStringLiteral("/scenario.json"));
    run.setProcessEnvironment(environment);
    // The cloud configuration's local override is read from the working folder.
    run.setWorkingDirectory(home);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--steps"), steps.join(QLatin1Char(','))});
}

// Waits for the run's end; false (with its output shown) when it hung, failed or gave no verdict.
inline bool passed(QProcess &run, const char *what)
{
    const bool ended = run.waitForFinished(kRunLimitMs);
    if (!ended) {
        run.kill();
        run.waitForFinished();
    }
    // The page bridge's warnings about properties without a notify signal, one per property of
    // every view, would push the run's own lines out of what is shown.
    QByteArray output;
    const QList<QByteArray> lines = run.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.contains("has no notify signal and is not constant"))
            output += line + '\n';
    }
    const bool ok =
        ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && output.contains(verdict());
    if (!ok) {
        std::fprintf(stderr, "---- the run \"%s\" %s (%s, code %d); its output:\n%s\n----\n", what,
                     ended ? "failed" : "hung and was killed",
                     run.exitStatus() == QProcess::CrashExit ? "crashed" : "exited", run.exitCode(),
                     output.right(20000).constData());
    }
    return ok;
}

// Each run of a row in turn, in one home; false at the first that did not pass.
inline bool runsPass(const QString &home, const QList<QStringList> &runs, const char *what)
{
    for (const QStringList &steps : runs) {
        ZeTestChildProcess run; // a run outlives no table that gave up on it
        start(run, home, steps);
        if (!passed(run, what))
            return false;
    }
    return true;
}

// A road table's `main`: a run of the program (`Run`) when the parent gave it its home, its
// scenario and its steps, else the table `Table` itself. With `passed`, only that closing line is
// a pass: a table ended early by a watchdog could still exit with 0.
template <typename Run, typename Table> int tableMain(int argc, char *argv[], const char *passed = nullptr)
{
    if (argc == 3 && qstrcmp(argv[1], "--steps") == 0)
        runTheProgram<Run>(argv[0], argv[2]);
    ZeTestEnv::setUp();
    QApplication app(argc, argv);
    Table test;
    const int status = ZeTestRun::exec(&test, argc, argv);
    if (passed && status == 0)
        std::fprintf(stderr, "%s\n", passed);
    return status;
}

} // namespace ZeRoadRuns
