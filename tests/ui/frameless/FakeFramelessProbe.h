#pragma once

#include "IZeFramelessProbe.h"
#include "ZeFramelessProbe.h"

#include <memory>

// Platform answers chosen by a test. install() puts one in place for the kit; ZeFramelessProbe::install
// with null goes back to the real probe.
class FakeFramelessProbe : public IZeFramelessProbe
{
public:
    FakeFramelessProbe(bool x11, bool composition)
        : _x11(x11)
        , _composition(composition)
    {}
    bool isPlatformX11() const override { return _x11; }
    bool isCompositionEnabled() const override { return _composition; }

    static void install(bool x11, bool composition)
    {
        ZeFramelessProbe::install(std::make_unique<FakeFramelessProbe>(x11, composition));
    }

private:
    bool _x11;
    bool _composition;
};
