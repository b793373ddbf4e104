#pragma once

#include "ZeCutTextWatch.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestRun.h"
#include "ZeTestWaits.h"

#include <QCoreApplication>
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

inline bool fail(const char *what)
{
    std::fprintf(stderr, "FAIL! after the program returned: %s\n", what);
    return false;
}

} // namespace ZeInProgramRun
