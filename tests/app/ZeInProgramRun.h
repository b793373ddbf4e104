#pragma once

#include "ZeClientMain.h"
#include "ZeCutTextWatch.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"
#include "ZeTestWaits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <cstdio>

// What the tests share that run the program's own start-up (`zeClientMain`) in their process: the
// test object joins the program's event loop once the application object exists, and what the
// program did is checked after its function has returned.
namespace ZeInProgramRun {

template <typename Test> int &testStatus()
{
    static int status = -1;
    return status;
}

// A pre-routine (`qAddPreRoutine`): runs the test object in the program's loop. A test that did
// not end the program itself (it failed before its last step) ends the loop, so the run ends.
// Every window the run shows is noted (see ZeShownWindowRecorder), from the program's first one,
// and photographed when its content is there (ZeRoadWindowReadiness); a text that a window does not
// show whole fails the run as a failed step does (ZeCutTextWatch).
template <typename Test> void join()
{
    ZeShownWindowRecorder::install(ZeRoadWindowReadiness::rule);
    ZeCutTextWatch::install(ZeRoadText::isProgramText, ZeRoadText::chineseRun);
    QTimer::singleShot(0, [] {
        Test test;
        static char name[] = "in-program";
        char *argv[] = {name, nullptr};
        testStatus<Test>() = ZeTestRun::exec(&test, 1, argv);
        if (!ZeCutTextWatch::passed())
            testStatus<Test>() = 1;
        if (!Test::endedTheProgram())
            QCoreApplication::exit(1);
    });
}

// The names of the engine's journal entries, in order.
inline QStringList journalNames(const QString &path)
{
    QStringList names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    while (!file.atEnd())
        names << QJsonDocument::fromJson(file.readLine()).object().value(QStringLiteral("name")).toString();
    return names;
}

// The arguments of the last journal entry of this name (empty when there is none).
inline QJsonObject lastJournalArgs(const QString &path, const QString &name)
{
    QJsonObject last;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return last;
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        if (entry.value(QStringLiteral("name")).toString() == name)
            last = entry.value(QStringLiteral("args")).toObject();
    }
    return last;
}

// How many entries of this name the journal of this run's engine (RTCSDK_STANDIN_JOURNAL) holds so
// far.
inline int journalCount(const QString &name)
{
    return int(journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL")).count(name));
}

// The arguments of the last entry of this name in the journal of this run's engine.
inline QJsonObject lastJournalArgs(const QString &name)
{
    return lastJournalArgs(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"), name);
}

inline bool fail(const char *what)
{
    std::fprintf(stderr, "FAIL! after the program returned: %s\n", what);
    return false;
}

// The journal of the road's engine, in the test's home, named to the engine; its path.
inline QString useJournal()
{
    const QString journal = QDir::homePath() + QStringLiteral("/journal.jsonl");
    qputenv("RTCSDK_STANDIN_JOURNAL", journal.toUtf8());
    return journal;
}

// The stand-in's web server trusted in the test's home, for a road whose pages come from it; false,
// with the reason written out, when it cannot be.
inline bool trustStandinWeb()
{
    QString error;
    if (ZeTestEnv::trustStandinWeb(&error))
        return true;
    std::fprintf(stderr, "FAIL! the stand-in's web server is not trusted: %s\n", qPrintable(error));
    return false;
}

// Whether a road checks that the engine's journal shows its shutdown.
enum class Shutdown { Unchecked, Checked };

// A road's `main` after its own set-up: runs the program with the road test `Test` in its loop,
// then checks that the test passed, that it ended the program (`notEnded` says what not doing so
// means), that the status is 0 and, when asked, that the engine was shut down. Only the line
// `passed` counts as a pass: the shutdown watchdog ends a hanging shutdown with status 0 too. The
// exit handlers that follow tear down the program's singletons as the program's own exit does; a
// crash there fails the run.
template <typename Test>
int runRoad(char *program, Shutdown shutdown, const char *passed = "ROAD PASSED",
            const char *notEnded = "the road did not reach the tray's Exit")
{
    qAddPreRoutine(join<Test>);
    char *programArgv[] = {program, nullptr};
    const int status = zeClientMain(1, programArgv);

    bool ok = testStatus<Test>() == 0 || fail("the road test failed");
    ok = (Test::endedTheProgram() || fail(notEnded)) && ok;
    ok = (status == 0 || fail("the exit status is not 0")) && ok;
    if (shutdown == Shutdown::Checked) {
        const QStringList names = journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
        ok = (names.contains(QStringLiteral("shutdown")) || fail("the engine was not shut down")) && ok;
    }
    if (ok)
        std::fprintf(stderr, "%s\n", passed);
    std::fflush(stderr);
    return ok ? 0 : 1;
}

} // namespace ZeInProgramRun
