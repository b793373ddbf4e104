#include "ZeFramelessProbe.h"

#include "ZeHDPIScaling.h"

#include <QX11Info>

namespace {
std::unique_ptr<IZeFramelessProbe> &installedProbe()
{
    static std::unique_ptr<IZeFramelessProbe> probe;
    return probe;
}
} // namespace

bool ZeFramelessProbe::isPlatformX11() const
{
    return QX11Info::isPlatformX11() && QX11Info::display() != nullptr;
}

bool ZeFramelessProbe::isCompositionEnabled() const
{
    return ZeHDPIScaling::isCompositionEnabled();
}

const IZeFramelessProbe &ZeFramelessProbe::current()
{
    static const ZeFramelessProbe builtIn;
    const std::unique_ptr<IZeFramelessProbe> &probe = installedProbe();
    return probe ? *probe : static_cast<const IZeFramelessProbe &>(builtIn);
}

void ZeFramelessProbe::install(std::unique_ptr<IZeFramelessProbe> probe)
{
    installedProbe() = std::move(probe);
}
