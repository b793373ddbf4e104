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
int g_styleSheetWarningsOutsideTests = 0;
QByteArray g_lastFailedRow; // one failure per test row, however many sheets it set

void failOnStyleSheetWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The page bridge warns once for every property of a registered view that has no notify
    // signal: some fifty lines per page load, which push a failing test's own lines out of the
    // part of its output that a CI log keeps.
    if (type == QtWarningMsg && message.contains(QLatin1String("has no notify signal and is not constant")))
        return;
    if (g_testLogHandler)
        g_testLogHandler(type, context, message);
    if (type != QtWarningMsg || !message.contains(QLatin1String("QCssParser")))
        return;
    const char *function = QTest::currentTestFunction();
    if (!function) {
        // Between test functions no test can fail: the run as a whole does.
        ++g_styleSheetWarningsOutsideTests;
        std::fprintf(stderr, "FAIL!  : Qt could not read a style sheet: %s\n", message.toLocal8Bit().constData());
        return;
    }
    const char *tag = QTest::currentDataTag();
    const QByteArray row = QByteArray(function) + '/' + (tag ? tag : "");
    if (row == g_lastFailedRow)
        return;
    g_lastFailedRow = row;
    const QByteArray text = "Qt could not read a style sheet: " + message.toLocal8Bit();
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

int ZeTestRun::exec(QObject *testObject, int argc, char **argv)
{
    // qInit installs the test log's own handler; this one goes in front of it for the run.
    QTest::qInit(testObject, argc, argv);
    g_testLogHandler = qInstallMessageHandler(failOnStyleSheetWarning);
    g_lastFailedRow.clear();
    const int failed = QTest::qRun();
    deleteLeftWebPages();
    qInstallMessageHandler(g_testLogHandler);
    g_testLogHandler = nullptr;
    QTest::qCleanup();
    return failed + g_styleSheetWarningsOutsideTests;
}
