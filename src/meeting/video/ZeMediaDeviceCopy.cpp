#include "ZeMediaDeviceCopy.h"

#include <QByteArray>
#include <QSet>

namespace {

// The shared data of a stored QByteArray never moves, so its pointer stays valid.
const char *kept(const char *text)
{
    static QSet<QByteArray> texts;
    const QByteArray value(text ? text : "");
    auto it = texts.constFind(value);
    if (it == texts.constEnd())
        it = texts.insert(value);
    return it->constData();
}

} // namespace

OrvaSDK::ZeMediaDevInfo ZeMediaDeviceCopy::make(const char *id, const char *name, bool selected, bool isDefault)
{
    OrvaSDK::ZeMediaDevInfo info;
    info.id = kept(id);
    info.name = kept(name);
    info.selected = selected;
    info.isDefault = isDefault;
    return info;
}

OrvaSDK::ZeMediaDevInfo ZeMediaDeviceCopy::copy(const OrvaSDK::ZeMediaDevInfo &info)
{
    return make(info.id, info.name, info.selected, info.isDefault);
}

QList<OrvaSDK::ZeMediaDevInfo> ZeMediaDeviceCopy::list(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *array)
{
    QList<OrvaSDK::ZeMediaDevInfo> result;
    if (!array)
        return result;
    for (const OrvaSDK::ZeMediaDevInfo &info : *array)
        result.append(copy(info));
    return result;
}

OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo>
ZeMediaDeviceCopy::array(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *array)
{
    OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> result;
    if (!array)
        return result;
    result.resize(array->size());
    for (int32_t i = 0; i < array->size(); ++i)
        result[i] = copy((*array)[i]);
    return result;
}
