#pragma once

#include "IDesktopBus.h"

#include <memory>

// Entry to the platform seams that higher layers use instead of talking to the desktop directly.
class ZePlatform
{
public:
    /// The desktop bus in use: the real session bus unless a replacement was installed. Never null.
    static IDesktopBus *desktopBus();
    /// Replaces the desktop bus (tests install a fake); null goes back to the real session bus.
    static void setDesktopBus(std::unique_ptr<IDesktopBus> bus);

private:
    ZePlatform() = delete;
};
