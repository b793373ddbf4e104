#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/// One face known in the current call: who it is and the lines the overlays print.
struct FaceInfo
{
    int faceId = -1;
    QString name;
    QString text2;
    QString text3;
    QString text4;
    QString enterprise;
    QString text6;
    int trailingValue = 0;
};
Q_DECLARE_METATYPE(FaceInfo)
Q_DECLARE_METATYPE(QList<FaceInfo>)
