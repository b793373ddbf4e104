#include "XRootGrabber.h"

#include "ZeFramelessLog.h"

#include <QString>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Errors met by the running capture; Xlib's default handler would end the process instead.
int g_rootGrabErrors = 0;

int countRootGrabError(Display *, XErrorEvent *)
{
    ++g_rootGrabErrors;
    return 0;
}

} // namespace

QImage XRootGrabber::grabRootWindow(const QByteArray &displayName)
{
    Display *display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display) {
        ZeFramelessLog::print(QStringLiteral("grabRootWindow: no X display"));
        return QImage();
    }
    // The handler is process-wide: Qt's own is put back before returning.
    const XErrorHandler previous = XSetErrorHandler(countRootGrabError);
    g_rootGrabErrors = 0;
    QImage picture;
    const Window root = RootWindow(display, 0);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, root, &attributes) && attributes.width > 0 && attributes.height > 0) {
        XImage *image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        XSync(display, False);
        if (image && g_rootGrabErrors == 0 && image->bits_per_pixel == 32 && image->data) {
            // The server's buffer goes with the image; the picture keeps a copy.
            picture = QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height,
                             image->bytes_per_line, QImage::Format_RGB32)
                          .copy();
        } else if (image) {
            ZeFramelessLog::print(QStringLiteral("grabRootWindow: %1 bits per pixel, no picture").arg(image->bits_per_pixel));
        }
        if (image)
            XDestroyImage(image);
    }
    XSync(display, False);
    if (g_rootGrabErrors > 0)
        ZeFramelessLog::print(QStringLiteral("grabRootWindow: the server refused the capture"));
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return picture;
}
