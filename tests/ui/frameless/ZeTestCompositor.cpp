#include "ZeTestCompositor.h"

#include <QStandardPaths>
#include <QTest>
#include <QX11Info>

ZeTestCompositor::~ZeTestCompositor()
{
    (void)stop();
}

bool ZeTestCompositor::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty();
}

bool ZeTestCompositor::isRunning()
{
    return QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning();
}

bool ZeTestCompositor::ensureRunning(int timeoutMs)
{
    if (isRunning())
        return true;
    if (_process.state() == QProcess::NotRunning) {
        // It reports every window that goes away before it has looked at it: noise for a test.
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.setStandardErrorFile(QProcess::nullDevice());
        _process.start(QStringLiteral("xcompmgr"), QStringList());
        if (!_process.waitForStarted(timeoutMs))
            return false;
    }
    // The application learns of the new selection owner from the X server's events.
    return QTest::qWaitFor([] { return isRunning(); }, timeoutMs);
}

bool ZeTestCompositor::stop(int timeoutMs)
{
    if (_process.state() == QProcess::NotRunning)
        return true;
    _process.terminate();
    if (!_process.waitForFinished(5000)) {
        _process.kill();
        _process.waitForFinished(5000);
    }
    return QTest::qWaitFor([] { return !isRunning(); }, timeoutMs);
}
