#include "ZeTestPointer.h"

#include <QGuiApplication>
#include <QCursor>
#include <QTest>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ZeTestPointer {

bool moveTo(const QPoint &global)
{
    // The server counts device pixels; the application sees logical ones, rounded.
    const qreal ratio = qApp->devicePixelRatio();
    Display *display = QX11Info::display();
    XTestFakeMotionEvent(display, -1, qRound(global.x() * ratio), qRound(global.y() * ratio), CurrentTime);
    XFlush(display);
    const int slack = ratio == 1.0 ? 0 : 1;
    return QTest::qWaitFor([global, slack] { return (QCursor::pos() - global).manhattanLength() <= slack; }, 10000);
}

void button(bool down)
{
    Display *display = QX11Info::display();
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

bool dragTo(const QPoint &from, const QPoint &to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        if (!moveTo(from + (to - from) * i / steps))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace ZeTestPointer
