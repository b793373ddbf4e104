#pragma once

// The OpenGL context that the web views and the GL video widgets share. The web engine makes it
// while the application object is being built, and making a context loads the graphics driver
// (under a software renderer its compiler alone is over 40 MB), although the first windows draw
// no GL at all; so does every window that is made ready for GL children, since its visual is
// chosen through GL. The program installs the context unmade instead, before the application
// object, with plain windows until then, and makes it for the first window part that draws GL:
// from then on new windows can hold GL children again. The windows made before (the privacy
// notice and the login window) never hold any. Static members only.
class QWidget;

class ZeSharedGLContext
{
public:
    /// Installs the shared context unmade, asks the toolkit to share contexts and to make plain
    /// (raster) windows until the context is made. Call once, before the application object
    /// exists; later calls change nothing.
    static void installUnmade();
    /// Makes the installed context when it is still unmade, and lets windows made from now on hold
    /// GL children: call on the GUI thread before making a web view, a GL widget or a context of
    /// one's own. Without an installed context (a
    /// program whose context the web engine made) nothing is done. True when a made shared
    /// context exists afterwards.
    static bool ensureMade();
    /// Whether the shared context has been made (the graphics driver is then loaded).
    static bool isMade();
    /// Makes the context (ensureMade) and readies `window`'s top level for GL children: a window
    /// made plain before the context was made gets its native window again, GL-ready. For windows
    /// made before the first GL part that hold one later (the home window's settings preview).
    static void readyForGLChildren(QWidget *window);
    /// Whether every OpenGL context of this display would be drawn by a software renderer: on X,
    /// when the server offers no direct rendering (neither DRI3 nor DRI2, as Xvfb or a remote
    /// display) and no GLX of a vendor's own, or when LIBGL_ALWAYS_SOFTWARE asks for it. Read
    /// from the X server's extension list, without loading a driver; answered once, on the GUI
    /// thread once the application object exists. False off X (nothing is known there).
    static bool softwareRendererOnly();

private:
    ZeSharedGLContext() = delete;
};
