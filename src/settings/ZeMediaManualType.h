#pragma once

#include <QMetaType>

/// Which panel of the manual media page: the audio or the video one.
enum ZeMediaManualType : int {
    ZeMediaManualType_Audio = 0,
    ZeMediaManualType_Video = 1,
};
Q_DECLARE_METATYPE(ZeMediaManualType)
