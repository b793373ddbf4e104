#include "ZeTestRun.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

QtMessageHandler g_testLogHandler = nullptr;
int g_failuresOutsideTests = 0;
QByteArray g_lastFailedRow; // one failure per test row, however many lines it caused
bool g_pageErrorsExpected = false;

// What fails the running test: a style sheet Qt cannot read, and a script error of a web page (the
// web engine reports an uncaught exception as a critical line of the category "js").
const char *failureOf(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("QCssParser")))
        return "Qt could not read a style sheet: ";
    if (type == QtCriticalMsg && context.category && qstrcmp(context.category, "js") == 0
        && message.startsWith(QLatin1String("Uncaught")) && !g_pageErrorsExpected)
        return "a web page's script failed: ";
    return nullptr;
}

void failOnBadLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The page bridge warns once for every property of a registered view that has no notify
    // signal: some fifty lines per page load, which push a failing test's own lines out of the
    // part of its output that a CI log keeps.
    if (type == QtWarningMsg && message.contains(QLatin1String("has no notify signal and is not constant")))
        return;
    if (g_testLogHandler)
        g_testLogHandler(type, context, message);
    const char *failure = failureOf(type, context, message);
    if (!failure)
        return;
    const char *function = QTest::currentTestFunction();
    if (!function) {
        // Between test functions no test can fail: the run as a whole does.
        ++g_failuresOutsideTests;
        std::fprintf(stderr, "FAIL!  : %s%s\n", failure, message.toLocal8Bit().constData());
        return;
    }
    const char *tag = QTest::currentDataTag();
    const QByteArray row = QByteArray(function) + '/' + (tag ? tag : "");
    if (row == g_lastFailedRow)
        return;
    g_lastFailedRow = row;
    QByteArray text = failure + message.toLocal8Bit();
    // A page's line names its script's address: which page failed.
    if (context.category && qstrcmp(context.category, "js") == 0 && context.file)
        text += QByteArray(" (") + context.file + ':' + QByteArray::number(context.line) + ')';
    QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.file ? context.line : __LINE__);
}

} // namespace

// The web engine's pages still held by windows go while the application object exists, as the
// program's shutdown lets them go: left to the engine's own end after it, they are torn down
// without it (under the software scene graph the process crashes on its way out).
static void deleteLeftWebPages()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QList<QPointer<QObject>> pages;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const QList<QObject *> children = window->findChildren<QObject *>();
        for (QObject *child : children) {
            if (child->inherits("QWebEnginePage"))
                pages << child;
        }
    }
    for (const QPointer<QObject> &page : qAsConst(pages))
        delete page.data();
}

void ZeTestRun::setPageErrorsExpected(bool expected)
{
    g_pageErrorsExpected = expected;
}

int ZeTestRun::exec(QObject *testObject, int argc, char **argv)
{
    // qInit installs the test log's own handler; this one goes in front of it for the run.
    QTest::qInit(testObject, argc, argv);
    g_testLogHandler = qInstallMessageHandler(failOnBadLines);
    g_lastFailedRow.clear();
    const int failed = QTest::qRun();
    deleteLeftWebPages();
    qInstallMessageHandler(g_testLogHandler);
    g_testLogHandler = nullptr;
    QTest::qCleanup();
    return failed + g_failuresOutsideTests;
}
