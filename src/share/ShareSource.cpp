#include "ShareSource.h"

#include <QCoreApplication>

ShareSource::ShareSource(ShareSourceType sourceType)
    : type(sourceType)
{
    // The captions stay untranslated here: the picker cell translates them each time it shows one,
    // so a language change reaches tiles that exist already.
    switch (sourceType) {
    case ShareSourceType_Region:
        name = QStringLiteral(QT_TRANSLATE_NOOP("ZeShareSelectionCell", "屏幕的部分区域"));
        icon = QStringLiteral(":/res/meeting/regionCapture.png");
        break;
    case ShareSourceType_Whiteboard:
        name = QStringLiteral(QT_TRANSLATE_NOOP("ZeShareSelectionCell", "白板"));
        icon = QStringLiteral(":/res/whiteboard/white_icon.png");
        break;
    case ShareSourceType_MediaFile:
        name = QStringLiteral(QT_TRANSLATE_NOOP("ZeShareSelectionCell", "音视频文件"));
        icon = QStringLiteral(":/res/meeting/share_mediaFile.png");
        break;
    case ShareSourceType_OtherVideo:
        name = QStringLiteral(QT_TRANSLATE_NOOP("ZeShareSelectionCell", "其他视频源"));
        icon = QStringLiteral(":/res/meeting/share_otherMediaFile.png");
        break;
    default:
        break;
    }
}
