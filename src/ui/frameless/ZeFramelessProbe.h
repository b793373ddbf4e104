#pragma once

#include "IZeFramelessProbe.h"

#include <memory>

// Holds the probe the kit asks, and is the probe used until another is installed: it asks Qt's X11
// connection and ZeHDPIScaling.
class ZeFramelessProbe : public IZeFramelessProbe
{
public:
    bool isPlatformX11() const override;
    bool isCompositionEnabled() const override;

    // The installed probe, or the built-in one.
    static const IZeFramelessProbe &current();
    // Replaces the installed probe; null goes back to the built-in one.
    static void install(std::unique_ptr<IZeFramelessProbe> probe);
};
