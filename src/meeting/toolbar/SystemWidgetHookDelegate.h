#pragma once

/// What the meeting window would hear from a hook on other programs' windows while sharing.
/// Nothing calls it on this platform.
class SystemWidgetHookDelegate
{
public:
    virtual ~SystemWidgetHookDelegate() = default;
    virtual void widgetCreatedOrDestroyed() = 0;
    virtual void widgetStateChanged() = 0;
};
