#include "XRootGrabber.h"

#include "ZeFramelessLog.h"

#include <QString>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// Errors met by the running capture; Xlib's default handler would end the process instead.
int g_rootGrabErrors = 0;

int countRootGrabError(Display *, XErrorEvent *)
{
    ++g_rootGrabErrors;
    return 0;
}

// A 32-bit image as a picture of its own (the server's or the segment's buffer goes with the image).
QImage rootGrabPicture(const XImage *image, QImage::Format format = QImage::Format_RGB32)
{
    return QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height, image->bytes_per_line,
                  format)
        .copy();
}

// The root window through a shared memory segment: the server writes the pixels straight into
// it, instead of sending the 8 MB of a full-HD screen over the socket. Null when
// the server cannot share memory with this process (a display on another machine, no MIT-SHM),
// and the caller falls back to the plain request.
QImage rootGrabShared(Display *display, Window root, const XWindowAttributes &attributes)
{
    if (!XShmQueryExtension(display) || attributes.depth != 24)
        return QImage();
    XShmSegmentInfo segment{};
    XImage *image = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr, &segment,
                                    unsigned(attributes.width), unsigned(attributes.height));
    if (!image)
        return QImage();
    QImage picture;
    segment.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(image->height), IPC_CREAT | 0600);
    if (segment.shmid >= 0) {
        segment.shmaddr = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
        if (segment.shmaddr != reinterpret_cast<char *>(-1)) {
            image->data = segment.shmaddr;
            segment.readOnly = False;
            const int errorsBefore = g_rootGrabErrors;
            if (XShmAttach(display, &segment)) {
                XSync(display, False);
                const bool attached = g_rootGrabErrors == errorsBefore;
                if (attached && XShmGetImage(display, root, image, 0, 0, AllPlanes)) {
                    XSync(display, False);
                    if (g_rootGrabErrors == errorsBefore && image->bits_per_pixel == 32)
                        picture = rootGrabPicture(image);
                }
                if (attached) {
                    XShmDetach(display, &segment);
                    XSync(display, False);
                }
            }
            // An attach the server refused is not the capture's failure: the plain request follows.
            g_rootGrabErrors = errorsBefore;
            shmdt(segment.shmaddr);
        }
        shmctl(segment.shmid, IPC_RMID, nullptr);
    }
    image->data = nullptr;
    XDestroyImage(image);
    return picture;
}

// A connection of its own for one capture, opened for it and closed after it. The server's errors
// are counted instead of ending the process (the handler is process-wide: Qt's own comes back when
// the connection closes).
class GrabConnection
{
public:
    GrabConnection(const QByteArray &displayName, const char *caller)
        : _display(XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData()))
    {
        if (!_display) {
            ZeFramelessLog::print(QStringLiteral("%1: no X display").arg(QLatin1String(caller)));
            return;
        }
        _previous = XSetErrorHandler(countRootGrabError);
        g_rootGrabErrors = 0;
    }
    ~GrabConnection()
    {
        if (!_display)
            return;
        XSync(_display, False);
        XSetErrorHandler(_previous);
        XCloseDisplay(_display);
    }
    GrabConnection(const GrabConnection &) = delete;
    GrabConnection &operator=(const GrabConnection &) = delete;

    Display *display() const { return _display; }
    bool refused() const { return g_rootGrabErrors > 0; }

private:
    Display *_display = nullptr;
    XErrorHandler _previous = nullptr;
};

// The pixels of a window of `attributes`' size through a plain request; null when the server
// refuses or its pixels are not 32 bits wide (`bitsPerPixel` tells which).
QImage grabPlain(const GrabConnection &connection, Window window, const XWindowAttributes &attributes,
                 QImage::Format format, int *bitsPerPixel)
{
    XImage *image = XGetImage(connection.display(), window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    XSync(connection.display(), False);
    QImage picture;
    *bitsPerPixel = image ? image->bits_per_pixel : 0;
    // The server's buffer goes with the image; the picture keeps a copy.
    if (image && !connection.refused() && image->bits_per_pixel == 32 && image->data)
        picture = rootGrabPicture(image, format);
    if (image)
        XDestroyImage(image);
    return picture;
}

} // namespace

QImage XRootGrabber::grabRootWindow(const QByteArray &displayName)
{
    const GrabConnection connection(displayName, "grabRootWindow");
    Display *display = connection.display();
    if (!display)
        return QImage();
    QImage picture;
    const Window root = RootWindow(display, 0);
    XWindowAttributes attributes{};
    const bool sized =
        XGetWindowAttributes(display, root, &attributes) && attributes.width > 0 && attributes.height > 0;
    if (sized)
        picture = rootGrabShared(display, root, attributes);
    if (sized && picture.isNull()) {
        int bitsPerPixel = 0;
        picture = grabPlain(connection, root, attributes, QImage::Format_RGB32, &bitsPerPixel);
        if (picture.isNull() && bitsPerPixel != 0 && bitsPerPixel != 32)
            ZeFramelessLog::print(QStringLiteral("grabRootWindow: %1 bits per pixel, no picture").arg(bitsPerPixel));
    }
    XSync(display, False);
    if (connection.refused())
        ZeFramelessLog::print(QStringLiteral("grabRootWindow: the server refused the capture"));
    return picture;
}

namespace {

int g_windowReads = 0;

// One window's picture over an open connection; an id from elsewhere may name no window: the
// server's refusal is counted, not fatal.
QImage grabOneWindow(const GrabConnection &connection, unsigned long window)
{
    if (!window)
        return QImage();
    ++g_windowReads;
    Display *display = connection.display();
    const int errorsBefore = g_rootGrabErrors;
    XWindowAttributes attributes{};
    const bool shown = XGetWindowAttributes(display, Window(window), &attributes) && !connection.refused()
                       && attributes.map_state == IsViewable && attributes.width > 0 && attributes.height > 0;
    int bitsPerPixel = 0;
    const QImage picture =
        shown ? grabPlain(connection, Window(window), attributes,
                          attributes.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
                          &bitsPerPixel)
              : QImage();
    // One window's refusal leaves the next window's read on the same connection untouched.
    XSync(display, False);
    g_rootGrabErrors = errorsBefore;
    return picture;
}

} // namespace

QImage XRootGrabber::grabWindow(unsigned long window, const QByteArray &displayName)
{
    return window ? grabWindows({window}, displayName).constFirst() : QImage();
}

QVector<QImage> XRootGrabber::grabWindows(const QVector<unsigned long> &windows, const QByteArray &displayName)
{
    QVector<QImage> pictures(windows.size());
    bool any = false;
    for (const unsigned long window : windows)
        any = any || window != 0;
    if (!any)
        return pictures;
    const GrabConnection connection(displayName, "grabWindow");
    if (!connection.display())
        return pictures;
    for (int i = 0; i < windows.size(); ++i)
        pictures[i] = grabOneWindow(connection, windows.at(i));
    return pictures;
}

int XRootGrabber::windowReads()
{
    return g_windowReads;
}
