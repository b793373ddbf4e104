#pragma once

/// The platform facts the frameless kit decides on. The application may install its own probe (for
/// example one backed by ZeSystemInfo and ZeHDPIScaling) with ZeFramelessProbe::install; tests install
/// fakes. Called on the GUI thread only; answers must have no side effects.
class IZeFramelessProbe
{
public:
    virtual ~IZeFramelessProbe() = default;
    // True when window-manager requests can go out as X11 messages: the platform is xcb and the
    // display connection is open. False on Wayland and other platforms, where the kit uses Qt's calls.
    virtual bool isPlatformX11() const = 0;
    // True when translucent top-level windows are composited, so the kit draws a shadow; false
    // makes it draw a thin border.
    virtual bool isCompositionEnabled() const = 0;
};
