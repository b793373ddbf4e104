#include "ZeSharedGLContext.h"

#include "UILogImpl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <X11/Xlib.h>

// The toolkit's own set-up of the shared context; the web engine uses the same pair. A context
// present before the application object is built keeps both the toolkit and the web engine from
// making one of their own.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

QOpenGLContext *g_unmadeSharedContext = nullptr; // owned by the application's exit routine

void deleteUnmadeSharedContext()
{
    if (qt_gl_global_share_context() == g_unmadeSharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete g_unmadeSharedContext;
    g_unmadeSharedContext = nullptr;
}

} // namespace

void ZeSharedGLContext::installUnmade()
{
    if (g_unmadeSharedContext || QCoreApplication::instance() || qt_gl_global_share_context())
        return;
    g_unmadeSharedContext = new QOpenGLContext(); // no parent: made before any object could own it
    qt_gl_set_global_share_context(g_unmadeSharedContext);
    // The widgets (QOpenGLWidget) and the web engine read the attribute to share with it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Read as each window is made: a window ready for GL children has its visual chosen through
    // GL, which loads the driver.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    qAddPostRoutine(deleteUnmadeSharedContext);
}

bool ZeSharedGLContext::ensureMade()
{
    QOpenGLContext *shared = qt_gl_global_share_context();
    if (!g_unmadeSharedContext || shared != g_unmadeSharedContext)
        return shared && shared->isValid();
    if (g_unmadeSharedContext->isValid())
        return true;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        Q_ASSERT(false);
        return false;
    }
    static bool tried = false;
    if (tried)
        return false;
    tried = true;
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    g_unmadeSharedContext->setScreen(QGuiApplication::primaryScreen());
    g_unmadeSharedContext->setFormat(QSurfaceFormat::defaultFormat());
    const bool made = g_unmadeSharedContext->create();
    UILogImpl("UI", made ? 2 : 1, "%s, shared OpenGL context %s", "ZeSharedGLContext",
              made ? "made" : "cannot be made: web pages and video draw without it");
    return made;
}

void ZeSharedGLContext::readyForGLChildren(QWidget *window)
{
    QWidget *top = window ? window->window() : nullptr;
    if (!top || !ensureMade())
        return;
    QWindow *handle = top->windowHandle();
    if (!handle || handle->surfaceType() != QSurface::RasterSurface)
        return;
    const bool shown = top->isVisible();
    handle->destroy();
    handle->setSurfaceType(QSurface::RasterGLSurface);
    if (shown)
        handle->setVisible(true); // made again, with the toolkit's set-up of its native window
    UILogImpl("UI", 2, "%s, %s made again for GL children", "ZeSharedGLContext", top->metaObject()->className());
}

bool ZeSharedGLContext::softwareRendererOnly()
{
    static const bool software = [] {
        const QByteArray forced = qgetenv("LIBGL_ALWAYS_SOFTWARE");
        if (!forced.isEmpty() && forced != "0" && forced.toLower() != "false")
            return true;
        if (!QX11Info::isPlatformX11() || !QX11Info::display())
            return false;
        Display *display = QX11Info::display();
        const auto offers = [display](const char *name) {
            int opcode = 0;
            int event = 0;
            int error = 0;
            return XQueryExtension(display, name, &opcode, &event, &error) != 0;
        };
        // Mesa renders in hardware only through DRI3 or DRI2; a vendor's own GLX (NVIDIA's) names
        // itself among the extensions.
        const bool hardware = offers("DRI3") || offers("DRI2") || offers("NV-GLX");
        UILogImpl("UI", 2, "%s, OpenGL of this display: %s", "ZeSharedGLContext",
                  hardware ? "direct rendering offered" : "a software renderer only");
        return !hardware;
    }();
    return software;
}

bool ZeSharedGLContext::isMade()
{
    const QOpenGLContext *shared = qt_gl_global_share_context();
    return shared && shared->isValid();
}
