#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

// The picture of a whole X screen, for the share picker's screen tile: the root window of X screen 0,
// read over a connection of its own that is opened for the capture and closed after it, so that no
// caller keeps a display open. The root image covers every monitor of that X screen. The same for
// one window, for the picker's window tiles.
class XRootGrabber
{
public:
    // The root window as a 32-bit RGB image; a null image without a display, when the server's
    // pixels are not 32 bits wide, or when the server reports an error (which never ends the
    // process). `displayName` empty: the default display.
    static QImage grabRootWindow(const QByteArray &displayName = QByteArray());
    // The picture of one window by its X id, as the window itself holds it (without a compositing
    // manager, parts other windows cover may show them): null for an id that names no window,
    // a window not shown, or pixels that are not 32 bits wide.
    static QImage grabWindow(unsigned long window, const QByteArray &displayName = QByteArray());
    // The pictures of several windows, in their order, over one connection (a page of the picker's
    // tiles at once): each as `grabWindow` gives it.
    static QVector<QImage> grabWindows(const QVector<unsigned long> &windows,
                                       const QByteArray &displayName = QByteArray());
    // How many windows' pictures were asked of a display since the process started (an id of 0 is
    // not asked): how often the picker's tiles cost the server a read.
    static int windowReads();
};
