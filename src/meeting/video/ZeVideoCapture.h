#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// One camera as the pages show it.
struct ZeVideoCapture
{
    QString devId;
    QString devName;
    bool isSelected = false; ///< the current camera
    QString text4;           ///< not used by the camera service
};

Q_DECLARE_METATYPE(ZeVideoCapture)
Q_DECLARE_METATYPE(QList<ZeVideoCapture>)
