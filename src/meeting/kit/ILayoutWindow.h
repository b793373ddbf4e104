#pragma once

#include "IMeetingListener.h"
#include "ZeMeetingRecords.h"

#include "SDKVideoFrameWrapper.h"

#include <QString>
#include <QVector>

/// A layout window of one meeting (main window, floating share window, second-display group).
/// Owned by nobody but itself: the window controller lists it and asks it to destroy itself at
/// the meeting's end. GUI thread only.
class ILayoutWindow : public IMeetingListener
{
public:
    ~ILayoutWindow() override = default;
    /// Appends this window's entries to the shared list; never clears it.
    virtual void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) = 0;
    /// The streams assigned to this window by one stream change; may be empty.
    virtual void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) = 0;
    virtual void onMeetingModeChanged() = 0;
    virtual ZeRenderGetOrigin renderOrigin() = 0;
    /// Whether the native window a stream is drawn into is one of this window's.
    virtual bool containsWindowId(const QString &windowId) = 0;
    /// Destroys this window later, on the event loop.
    virtual void destroyWindow() = 0;
    virtual void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) = 0;
};
