#include "ZeFundation.h"

#include "OrvaSdkAdaptor.h"

#include <QHash>

void ZeFundation::GetWindowAppTopList(QVector<ShareSource> &list)
{
    // A copy of the engine's records, released at the end of this scope; the titles belong to the
    // engine and are copied at once.
    const OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> windows = OrvaSdkAdaptor::getInstance()->getTopLevelAppList();
    list.reserve(list.size() + windows.size());
    for (const OrvaSDK::ZeAppWindowInfo &window : windows) {
        ShareSource source(ShareSourceType_AppWindow);
        source.name = window.title ? QString::fromUtf8(window.title) : QString();
        source.id = window.windowId;
        source.handle = window.value3;
        list.append(source);
    }
}

int ZeFundation::GetDeviceTypebyType(const QString &type)
{
    static const QHash<QString, int> kTypes = {
        {QStringLiteral("SOFT"), 1},  {QStringLiteral("APP"), 1},   {QStringLiteral("ORVA"), 2},
        {QStringLiteral("VIRTUALORVA"), 2}, {QStringLiteral("CONFERENCE"), 3}, {QStringLiteral("PSTN"), 4},
        {QStringLiteral("DESK"), 6},  {QStringLiteral("H323"), 7},  {QStringLiteral("TILDO"), 8},
        {QStringLiteral("TVBOX"), 9},
    };
    return kTypes.value(type, 0);
}
