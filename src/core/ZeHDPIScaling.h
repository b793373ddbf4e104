#pragma once

// The toolkit's scaling for the detected platform, and whether windows may use a translucent,
// composited background. Static members only.
class ZeHDPIScaling
{
public:
    /// Switches on high-DPI scaling and pixmaps and sets "QT_SCALE_FACTOR" and
    /// "QT_AUTO_SCREEN_SCALE_FACTOR" for the operating system, display protocol, processor and
    /// desktop DPI. Call once, before the application object exists: the toolkit reads both only
    /// while it is being built.
    static void initDpiScaling();
    /// The environment half of initDpiScaling: the scale variables alone.
    static void applyScaleEnvironment();

    /// Whether an X11 compositing manager runs for the default screen. Needs the application object.
    static bool isWMCompositionEnable();
    /// Whether translucent top-level widgets can be used: the window manager composites and no
    /// screen is scaled (device pixel ratio at most 1). Needs the application object.
    static bool isWidgetCompositionEnabled();
    static bool isCompositionEnabled() { return isWidgetCompositionEnabled(); }

private:
    ZeHDPIScaling() = delete;
};
