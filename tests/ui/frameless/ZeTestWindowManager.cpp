#include "ZeTestWindowManager.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QX11Info>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// The window named by the root's _NET_SUPPORTING_WM_CHECK, or 0.
unsigned long supportingWindow(Display *display, Window window)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    unsigned long result = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data)
            == Success
        && data) {
        if (format == 32 && count == 1)
            result = *reinterpret_cast<unsigned long *>(data);
        XFree(data);
    }
    return result;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}
} // namespace

ZeTestWindowManager::~ZeTestWindowManager()
{
    stop();
}

bool ZeTestWindowManager::isCi()
{
    const QByteArray value = qgetenv("CI").trimmed().toLower();
    return value == "true" || value == "1";
}

bool ZeTestWindowManager::isOpenboxInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

bool ZeTestWindowManager::isRunning()
{
    Display *display = QX11Info::display();
    if (!display)
        return false;
    const unsigned long root = QX11Info::appRootWindow();
    const unsigned long check = supportingWindow(display, root);
    if (!check)
        return false;
    // A stale property from a window manager that is gone names a window that no longer exists; the
    // live one repeats the property on its own window. Errors for a missing window are expected here.
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    const bool alive = supportingWindow(display, check) == check;
    XSync(display, False);
    XSetErrorHandler(previous);
    return alive;
}

bool ZeTestWindowManager::ensureRunning(int timeoutMs)
{
    if (isRunning())
        return true;
    if (_process.state() == QProcess::NotRunning) {
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!_process.waitForStarted(timeoutMs))
            return false;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    if (!QTest::qWaitFor([]() { return isRunning(); }, timeoutMs))
        return false;
    // Openbox announces itself before it has finished starting, and a window mapped in between is
    // never managed (its map request is lost and it is never exposed): wait until a probe window
    // gets through, mapping a new one each time.
    while (elapsed.elapsed() < timeoutMs) {
        QWidget probe;
        probe.setWindowTitle(QStringLiteral("window manager probe"));
        probe.setGeometry(0, 0, 64, 64);
        probe.show();
        if (QTest::qWaitForWindowExposed(&probe, 1000))
            return true;
    }
    return false;
}

void ZeTestWindowManager::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    if (!_process.waitForFinished(5000)) {
        _process.kill();
        _process.waitForFinished(5000);
    }
}
