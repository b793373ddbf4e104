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
QImage rootGrabPicture(const XImage *image)
{
    return QImage(reinterpret_cast<const uchar *>(image->data), image->width, image->height, image->bytes_per_line,
                  QImage::Format_RGB32)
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
    XWindowAttributes attributes{};
    const bool sized =
        XGetWindowAttributes(display, root, &attributes) && attributes.width > 0 && attributes.height > 0;
    if (sized)
        picture = rootGrabShared(display, root, attributes);
    if (sized && picture.isNull()) {
        XImage *image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                  AllPlanes, ZPixmap);
        XSync(display, False);
        if (image && g_rootGrabErrors == 0 && image->bits_per_pixel == 32 && image->data) {
            // The server's buffer goes with the image; the picture keeps a copy.
            picture = rootGrabPicture(image);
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
