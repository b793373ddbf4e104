#include "ZeTestPointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTest>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace ZeTestPointer {

bool moveTo(const QPoint &global)
{
    Display *display = QX11Info::display();
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XFlush(display);
    return QTest::qWaitFor([global] { return QCursor::pos() == global; }, 10000);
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
