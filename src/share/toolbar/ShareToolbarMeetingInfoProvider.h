#pragma once

#include <QString>

/// What the share toolbar asks the window that shows it for its tips and its pause button: the
/// main meeting window implements it. The bar does not own it; the window outlives the bar. GUI
/// thread only.
class ShareToolbarMeetingInfoProvider
{
public:
    virtual ~ShareToolbarMeetingInfoProvider() = default;
    /// The lock icon's tip: the encryption in use, empty without one.
    virtual QString toolbarEncryptInfo() = 0;
    /// The network icon's tip.
    virtual QString toolbarNetworkInfo() = 0;
    virtual QString toolbarMeetingNumber() = 0;
    /// The shared application window is minimised: a pause would have nothing to resume.
    virtual bool isSharedAppIconic() = 0;
};
