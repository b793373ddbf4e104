#include "StandinDevices.h"

#include "StandinControl.h"
#include "StandinEngine.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace OrvaSDK;

ZeArray<ZeMediaDevInfo> StandinDevices::deviceArray(const std::vector<StandinDevice> &devices)
{
    ZeArray<ZeMediaDevInfo> array;
    array.resize(int32_t(devices.size()));
    for (size_t i = 0; i < devices.size(); ++i) {
        ZeMediaDevInfo &info = array[int32_t(i)];
        info.id = devices[i].id.c_str();
        info.name = devices[i].name.c_str();
        info.selected = devices[i].selected;
        info.isDefault = devices[i].isDefault;
    }
    return array;
}

bool StandinDevices::parse(const std::string &json, std::vector<StandinDevice> *devices)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    std::vector<StandinDevice> list;
    for (const QJsonValue &value : document.array()) {
        if (!value.isObject())
            return false;
        const QJsonObject o = value.toObject();
        StandinDevice device;
        device.id = o.value(QLatin1String("id")).toString().toStdString();
        device.name = o.value(QLatin1String("name")).toString().toStdString();
        device.selected = o.value(QLatin1String("selected")).toBool();
        device.isDefault = o.value(QLatin1String("default")).toBool();
        list.push_back(device);
    }
    *devices = std::move(list);
    return true;
}

// ---- The engine's side of the control API ----

void StandinEngine::setRemoteContent(const std::string &callUri, bool on)
{
    _post([callUri, on](StandinService &s) { s.setRemoteContent(callUri, on); });
}

bool StandinEngine::setDevices(int kind, const std::string &json)
{
    std::vector<StandinDevice> devices;
    if (kind < 0 || kind > 2 || !StandinDevices::parse(json, &devices))
        return false;
    {
        std::lock_guard<std::mutex> lock(_devicesMutex);
        _pendingStore[kind] = std::move(devices);
        _hasPending[kind] = true;
    }
    inject([kind](IOrvaSDKCallbacks *cb) { cb->onDeviceChanged(static_cast<ZeMediaDevType>(kind)); });
    return true;
}

void standinSetRemoteContent(const char *callUri, bool on)
{
    StandinEngine::instance().setRemoteContent(callUri ? callUri : "", on);
}

bool standinSetDevices(int kind, const char *json)
{
    return StandinEngine::instance().setDevices(kind, json ? json : "");
}
