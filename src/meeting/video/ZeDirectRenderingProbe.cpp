#include "ZeDirectRenderingProbe.h"

#include "UILogImpl.h"
#include "ZeSharedGLContext.h"
#include "ZeSystemInfo.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

bool ZeDirectRenderingProbe::canCreateContext()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid())
        return false;
    const bool current = context.makeCurrent(&surface);
    if (current)
        context.doneCurrent();
    return current;
}

bool ZeDirectRenderingProbe::probeOnce()
{
    static const bool supported = [] {
        // The cells' contexts share with the web views' one, which must exist before them.
        ZeSharedGLContext::ensureMade();
        const bool ok = canCreateContext();
        if (!ok) {
            ZeSystemInfo::_bSupportDirectRendering = false;
            UILogImpl("UI", 1, "%s", "no OpenGL context can be made: video is painted without direct rendering");
        }
        return ZeSystemInfo::isSupportDirectRendering();
    }();
    return supported;
}
