// The engine's share lists: its monitors (the scenario's names, else one per screen of the
// application) and the windows it offers for sharing, and the control API that replaces them.
#include "StandinControl.h"
#include "StandinEngine.h"
#include "StandinEngineArgs.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>

using namespace OrvaSDK;

const ZeArray<ZeMonitorInfo> *StandinEngine::getMonitorList()
{
    QJsonObject args;
    _journal.record(83, "getMonitorList", args);
    Override answer;
    if (_override(83, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(_shareListsMutex);
    if (_hasPendingMonitors) {
        _monitorNames = std::move(_pendingMonitorNames);
        _hasPendingMonitors = false;
    }
    std::vector<std::string> names = _monitorNames;
    if (names.empty() && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The machine's own screens, as the real engine names its monitors.
        for (const QScreen *screen : QGuiApplication::screens())
            names.push_back(screen->name().toStdString());
    }
    _monitorList.resize(int32_t(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        _monitorList[int32_t(i)].id = names[i].c_str();
        _monitorList[int32_t(i)].value2 = i;
        _monitorList[int32_t(i)].value3 = 0;
    }
    return &_monitorList;
}

const ZeArray<ZeAppWindowInfo> *StandinEngine::getTopLevelAppList()
{
    QJsonObject args;
    _journal.record(101, "getTopLevelAppList", args);
    Override answer;
    if (_override(101, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(_shareListsMutex);
    if (_hasPendingAppWindows) {
        _appWindowStore = std::move(_pendingAppWindows);
        _hasPendingAppWindows = false;
    }
    _appWindows.resize(int32_t(_appWindowStore.size()));
    for (size_t i = 0; i < _appWindowStore.size(); ++i) {
        const StandinAppWindow &window = _appWindowStore[i];
        ZeAppWindowInfo &info = _appWindows[int32_t(i)];
        info.windowId = window.id;
        info.title = window.nullTitle ? nullptr : window.title.c_str();
        info.value3 = window.handle;
    }
    return &_appWindows;
}

bool StandinEngine::setMonitors(const std::string &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    std::vector<std::string> names;
    for (const QJsonValue &value : document.array()) {
        if (!value.isString())
            return false;
        names.push_back(value.toString().toStdString());
    }
    std::lock_guard<std::mutex> lock(_shareListsMutex);
    _pendingMonitorNames = std::move(names);
    _hasPendingMonitors = true;
    return true;
}

bool StandinEngine::setAppWindows(const std::string &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    std::vector<StandinAppWindow> windows;
    if (error.error != QJsonParseError::NoError || !document.isArray()
        || !StandinScenario::parseAppWindows(document.array(), &windows))
        return false;
    // The shared window's area follows the new list at once; the picker sees it on its next ask.
    _post([windows](StandinService &s) { s.setAppWindows(windows); });
    std::lock_guard<std::mutex> lock(_shareListsMutex);
    _pendingAppWindows = std::move(windows);
    _hasPendingAppWindows = true;
    return true;
}

bool standinSetMonitors(const char *json)
{
    return StandinEngine::instance().setMonitors(json ? json : "");
}

bool standinSetAppWindows(const char *json)
{
    return StandinEngine::instance().setAppWindows(json ? json : "");
}
