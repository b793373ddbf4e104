#pragma once

#include <QMetaType>
#include <QString>

/// The choice of the other-video-source picker: a network stream's address as the user typed it
/// (kind 1) or the device id of a second camera (kind 0). An empty value means nothing to share.
struct shareOtherSourceMsg
{
    static constexpr int kCaptureDevice = 0;
    static constexpr int kNetworkStream = 1;

    int type = kCaptureDevice;
    QString value;
};

Q_DECLARE_METATYPE(shareOtherSourceMsg)
