#pragma once

#include <QMetaType>
#include <QSharedPointer>

#include <cstdint>

/// A video frame copied out of the engine inside its frame callback. Copies of the wrapper share
/// the one byte buffer, which is freed with the last copy, so queued deliveries copy no pixels.
struct SDKVideoFrameWrapper
{
    QSharedPointer<uint8_t> data; ///< I420 bytes, `size` of them
    quint64 size = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 aspectNumerator = 0;
    qint32 aspectDenominator = 0;
    qint32 rotation = 0; ///< quarter turns, 0 to 3
    bool flag = false;
};
Q_DECLARE_METATYPE(SDKVideoFrameWrapper)
