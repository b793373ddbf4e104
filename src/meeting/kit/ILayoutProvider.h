#pragma once

#include "ZeEngineMetaTypes.h"

#include "SDKVideoFrameWrapper.h"

#include <QString>

#include <vector>

/// The layout side of the meeting controller: windows ask for a layout, the engine answers with
/// streams, pushed frames are fanned out.
class ILayoutProvider
{
public:
    virtual ~ILayoutProvider() = default;
    virtual void requestLayout() = 0;
    virtual void onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &streams) = 0;
    virtual void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) = 0;
};
