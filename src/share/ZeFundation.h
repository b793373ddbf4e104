#pragma once

#include "ShareSource.h"

#include <QString>
#include <QVector>

/// Small helpers of the share picker and the meeting window: the engine's shareable windows as
/// share sources, and the device-type words of call records as numbers.
class ZeFundation
{
public:
    /// Appends one application-window source per window the engine reports, in the engine's order,
    /// and keeps what `list` held. Touches nothing but `list` and the bridge call, so it may run on
    /// a pool thread.
    static void GetWindowAppTopList(QVector<ShareSource> &list);
    /// The device-type number of a device-type word ("SOFT" 1, "DESK" 6, ...); 0 for any other
    /// word, an empty one included. Exact and case-sensitive.
    static int GetDeviceTypebyType(const QString &type);
};
