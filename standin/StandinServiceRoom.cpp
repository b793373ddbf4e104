// The signed-in user's own cloud meeting room as the service stores it: its settings, the
// scheduled-call rules and its capacity, which the client's settings pages read and change.
#include "StandinService.h"
#include "StandinWorker.h"

#include "ZeCloudMeetingRoomFields.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

using namespace OrvaSDK;

namespace {

// The service's answer to an update it refuses: text that is no object, a wrong room or a key it
// does not know. Nothing of such an update is stored.
constexpr int32_t kRoomInvalidRequest = 8005;
// An update is stored and answered a moment later, as the service takes its time.
constexpr int kRoomAnswerDelayMs = 200;
const char kRoomUpgradePage[] = "https://meeting.vemora.localhost:%1/upgrade";

// The display switches and resolution texts that only the service sets.
struct RoomShowSwitch
{
    const char *key;
    bool ZeCloudMeetingRoomResult::*flag;
};
const RoomShowSwitch kRoomShowSwitches[] = {
    {"showForceVideoOn", &ZeCloudMeetingRoomResult::showForceVideoOn},
    {"showSubtitle", &ZeCloudMeetingRoomResult::showSubtitle},
    {"showTranslate", &ZeCloudMeetingRoomResult::showTranslate},
    {"showMultipleRecord", &ZeCloudMeetingRoomResult::showMultipleRecord},
    {"showSeparateRecordAudio", &ZeCloudMeetingRoomResult::showSeparateRecordAudio},
    {"showAllowSeparateRecord", &ZeCloudMeetingRoomResult::showAllowSeparateRecord},
    {"showForceRecord", &ZeCloudMeetingRoomResult::showForceRecord},
    {"showTranscription", &ZeCloudMeetingRoomResult::showTranscription},
    {"showOnlyAudioRecord", &ZeCloudMeetingRoomResult::showOnlyAudioRecord},
};

ZeString roomText(const QJsonValue &value)
{
    const QByteArray text = value.toString().toUtf8();
    return ZeString(text.constData(), text.size());
}

// Writes one setting from JSON; false when the value is of no kind the field takes.
bool applyRoomValue(ZeCloudMeetingRoomResult *room, const ZeCloudMeetingRoomField &field, const QJsonValue &value)
{
    switch (field.kind) {
    case ZeCloudMeetingRoomField::Flag:
        if (!value.isBool() && !value.isDouble())
            return false;
        room->*field.flag = value.isBool() ? value.toBool() : value.toDouble() != 0;
        return true;
    case ZeCloudMeetingRoomField::Number:
        if (!value.isBool() && !value.isDouble())
            return false;
        room->*field.number = value.isBool() ? int32_t(value.toBool()) : value.toInt();
        return true;
    case ZeCloudMeetingRoomField::Text:
        if (!value.isString())
            return false;
        room->*field.text = roomText(value);
        return true;
    }
    return false;
}

bool roomSwitchText(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Applies every member of `object` that names a setting; false, with `room` partly written, at
// the first member that does not.
bool applyRoomObject(ZeCloudMeetingRoomResult *room, const QJsonObject &object, const QStringList &skipped)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (skipped.contains(it.key()))
            continue;
        const ZeCloudMeetingRoomField *field = findCloudMeetingRoomField(it.key().toUtf8().constData());
        if (!field || !applyRoomValue(room, *field, it.value()))
            return false;
    }
    return true;
}

// The room store: one object of accepted settings by their update keys, per account. A store
// that is not there yet holds nothing; one that is no JSON object is said so and holds nothing.
QJsonObject readRoomStore(const std::string &path, const StandinLocalScene::Log &log)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject() && log)
        log("standin: the room store is no JSON object; the scenario's room settings apply");
    return document.object();
}

bool writeRoomStore(const std::string &path, const QJsonObject &store)
{
    QSaveFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(store).toJson()) > 0 && file.commit();
}

} // namespace

StandinService::RoomState &StandinService::_room()
{
    auto found = _rooms.find(_account.account);
    if (found != _rooms.end())
        return found->second;
    const QJsonObject entry = _account.roomConfig;
    RoomState state;
    ZeCloudMeetingRoomResult &r = state.record;
    r.roomId = ("room-" + _account.roomNumber).c_str();
    r.roomNumber = _account.roomNumber.c_str();
    r.roomName = _account.roomName.c_str();
    r.roomPassword = _account.roomPassword.c_str();
    r.controlPassword = _account.roomControlPassword.c_str();
    r.mediaEncrypt = "AUTO";
    r.allowCallScope = 1;
    r.resolutionLimit = "1080P";
    for (const RoomShowSwitch &s : kRoomShowSwitches)
        r.*s.flag = entry.value(QLatin1String(s.key)).toBool(true);
    r.resolutionLimit = roomText(entry.value(QLatin1String("resolutionLimit")).toString(QStringLiteral("1080P")));
    r.resolutionCeiling = roomText(entry.value(QLatin1String("resolutionCeiling")));
    // The scenario writes the editable settings by their update keys, the scheduled-call switch
    // as the service's text.
    if (!applyRoomObject(&r, entry, {QStringLiteral("onlyScheduledCall")}))
        if (_log)
            _log("standin: roomConfig holds a setting of the wrong kind or an unknown key; the rest is ignored");
    r.onlyScheduledCall = roomSwitchText(entry.value(QLatin1String("onlyScheduledCall")).toString());
    // What an earlier run of the service accepted comes after the scenario's defaults.
    const QJsonObject stored =
        readRoomStore(_scenario.roomStore, _log).value(QString::fromStdString(_account.account)).toObject();
    if (applyRoomObject(&r, stored, {})) {
        _account.roomName = r.roomName.c_str();
        _account.roomPassword = r.roomPassword.c_str();
        _account.roomControlPassword = r.controlPassword.c_str();
    } else if (_log) {
        _log("standin: the room store holds a setting of the wrong kind or an unknown key; the rest is ignored");
    }
    state.approval = entry.value(QLatin1String("approval")).toString(QStringLiteral("false")).toStdString();
    const QJsonObject capacity = entry.value(QLatin1String("capacity")).toObject();
    ZeMeetingCapacityInfo &c = state.capacity;
    c.capacityZhCN = roomText(capacity.value(QLatin1String("zhCN")).toString(QStringLiteral("100方")));
    c.capacityZhTW = roomText(capacity.value(QLatin1String("zhTW")).toString(QStringLiteral("100方")));
    c.capacityEn = roomText(capacity.value(QLatin1String("en")).toString(QStringLiteral("100 participants")));
    c.upgradeAllowed = capacity.value(QLatin1String("upgradeAllowed")).toInt(1);
    c.upgradeUrl = roomText(capacity.value(QLatin1String("upgradeUrl"))
                                .toString(QString::fromLatin1(kRoomUpgradePage).arg(_scenario.webPort)));
    return _rooms.emplace(_account.account, std::move(state)).first->second;
}

void StandinService::requestMeetingRoomConfig()
{
    if (!_loggedIn)
        return;
    // An account without a room of its own (a single sign-on user, say) is answered all the same:
    // a successful answer that names no room.
    const ZeCloudMeetingRoomResult room = _account.roomNumber.empty() ? ZeCloudMeetingRoomResult() : _room().record;
    deliver([&room](IOrvaSDKCallbacks *cb) { cb->onMeetingRoomConfigResult(room); });
}

void StandinService::deliverLater(int delayMs, const Answer &answer)
{
    if (!answer)
        return;
    _worker.postDelayed(delayMs, [this, answer] { deliver(answer); });
}

void StandinService::updateMeetingRoom(const std::string &json, const std::string &roomId)
{
    int32_t code = kRoomInvalidRequest;
    if (_loggedIn && !_account.roomNumber.empty()) {
        RoomState &state = _room();
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
        const QJsonObject body = document.object();
        const std::string id = state.record.roomId.c_str();
        const QStringList packed = {QStringLiteral("id"), QStringLiteral("meetingNumber"), QStringLiteral("configs")};
        ZeCloudMeetingRoomResult changed = state.record;
        if (document.isObject() && roomId == id && body.value(QLatin1String("id")).toString().toStdString() == id
            && body.value(QLatin1String("configs")).isObject() && applyRoomObject(&changed, body, packed)
            && applyRoomObject(&changed, body.value(QLatin1String("configs")).toObject(), {})) {
            state.record = changed;
            _account.roomName = changed.roomName.c_str();
            _account.roomPassword = changed.roomPassword.c_str();
            _account.roomControlPassword = changed.controlPassword.c_str();
            code = 0;
            if (!_scenario.roomStore.empty()) {
                QJsonObject store = readRoomStore(_scenario.roomStore, _log);
                const QString account = QString::fromStdString(_account.account);
                QJsonObject kept = store.value(account).toObject();
                const QJsonObject configs = body.value(QLatin1String("configs")).toObject();
                for (auto it = body.begin(); it != body.end(); ++it) {
                    if (!packed.contains(it.key()))
                        kept.insert(it.key(), it.value());
                }
                for (auto it = configs.begin(); it != configs.end(); ++it)
                    kept.insert(it.key(), it.value());
                store.insert(account, kept);
                if (!writeRoomStore(_scenario.roomStore, store) && _log)
                    _log("standin: the room store could not be written");
            }
        }
    }
    deliverLater(kRoomAnswerDelayMs, [code](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = code;
        cb->onUpdateConfConfigResult(result);
    });
}

void StandinService::requestChargeMeetingConfig(const std::string &number)
{
    ZeOnlySchemeMeetingInfo info;
    if (_loggedIn && !number.empty() && number == _account.roomNumber) {
        const RoomState &state = _room();
        info.onlyScheduledCall = state.record.onlyScheduledCall ? "true" : "false";
        info.approval = state.approval.c_str();
    } else {
        info.code = kRoomInvalidRequest;
    }
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onGetConfConfigAboutScheduledCallResult(info); });
}

void StandinService::updateChargeMeetingConfig(const std::string &json, const std::string &number)
{
    int32_t code = kRoomInvalidRequest;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    const QJsonValue value = document.object().value(QLatin1String("onlyScheduledCall"));
    if (_loggedIn && !number.empty() && number == _account.roomNumber && value.isBool()) {
        _room().record.onlyScheduledCall = value.toBool();
        code = 0;
    }
    deliverLater(kRoomAnswerDelayMs, [code](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = code;
        cb->onUpdateConfConfigAboutScheduledCallResult(result);
    });
}

void StandinService::requestMeetingCapacity(const std::string &number)
{
    ZeMeetingCapacityInfo info;
    if (_loggedIn && !number.empty() && number == _account.roomNumber)
        info = _room().capacity;
    else
        info.code = kRoomInvalidRequest;
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onGetConfCapacityResult(info); });
}
