#include "StandinScenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>

namespace {

std::string text(const QJsonObject &object, const char *key, const char *fallback = "")
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString().toStdString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 0).toStdString();
    return fallback;
}

int64_t number(const QJsonObject &object, const char *key, int64_t fallback = 0)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        return static_cast<int64_t>(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const qlonglong parsed = value.toString().toLongLong(&ok);
        return ok ? parsed : fallback;
    }
    return fallback;
}

bool flag(const QJsonObject &object, const char *key, bool fallback = false)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

std::vector<std::string> texts(const QJsonValue &value)
{
    std::vector<std::string> list;
    for (const QJsonValue &item : value.toArray())
        list.push_back(item.toString().toStdString());
    return list;
}

std::vector<StandinDevice> devices(const QJsonValue &value)
{
    std::vector<StandinDevice> list;
    for (const QJsonValue &item : value.toArray()) {
        const QJsonObject o = item.toObject();
        StandinDevice device;
        device.id = text(o, "id");
        device.name = text(o, "name");
        device.selected = flag(o, "selected");
        device.isDefault = flag(o, "default");
        list.push_back(device);
    }
    return list;
}

QByteArray builtInScenario()
{
    QFile file(QStringLiteral(":/standin/default.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("{}");
    return file.readAll();
}

} // namespace

bool StandinScenario::fromJson(const QByteArray &json, StandinScenario *scenario)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        scenario->error = parseError.error != QJsonParseError::NoError
                              ? parseError.errorString().toStdString() + " at offset " + std::to_string(parseError.offset)
                              : std::string("the scenario is not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    StandinScenario &s = *scenario;

    const QJsonObject timing = root.value(QLatin1String("timing")).toObject();
    s.connectMs = static_cast<int>(number(timing, "connectMs", 200));
    s.frameIntervalMs = static_cast<int>(number(timing, "frameIntervalMs", 66));
    s.mediaProgressMs = static_cast<int>(number(timing, "mediaProgressMs", 200));
    s.speakerReportMs = static_cast<int>(number(timing, "speakerReportMs", 1000));
    s.resUsageReportMs = static_cast<int>(number(timing, "resUsageReportMs", 10000));
    s.remoteVideoCount = static_cast<int32_t>(number(root, "remoteVideoCount", 9));
    s.callRecovery = flag(root.value(QLatin1String("deviceConfig")).toObject(), "callRecovery", false);
    s.newNumberSmsCode = text(root, "newNumberSmsCode", "246810");

    for (const QJsonValue &item : root.value(QLatin1String("accounts")).toArray()) {
        const QJsonObject o = item.toObject();
        const QJsonObject room = o.value(QLatin1String("meetingRoom")).toObject();
        StandinAccount a;
        a.account = text(o, "account");
        a.password = text(o, "password");
        a.phone = text(o, "phone");
        a.smsCode = text(o, "smsCode");
        a.loginToken = text(o, "loginToken");
        a.displayName = text(o, "displayName", a.account.c_str());
        a.userId = number(o, "userId");
        a.deviceId = static_cast<uint64_t>(number(o, "deviceId"));
        a.callUri = text(o, "callUri");
        a.securityKey = text(o, "securityKey");
        a.roomNumber = text(room, "number");
        a.roomName = text(room, "name");
        a.roomPassword = text(room, "password");
        a.roomControlPassword = text(room, "controlPassword");
        a.roomConfig = o.value(QLatin1String("roomConfig")).toObject();
        a.avatarUrl = text(o, "avatarUrl");
        a.inEnterprise = o.value(QLatin1String("inEnterprise")).toBool();
        a.canManage = o.value(QLatin1String("canManage")).toBool();
        a.mustChangePassword = o.value(QLatin1String("mustChangePassword")).toBool();
        a.strongPassword = o.value(QLatin1String("strongPassword")).toBool();
        a.emailVerified = o.value(QLatin1String("emailVerified")).toBool();
        a.email = text(o, "email", a.account.find('@') != std::string::npos ? a.account.c_str() : "");
        a.enterpriseId = text(o, "enterpriseId");
        a.passwordExpired = o.value(QLatin1String("passwordExpired")).toBool();
        a.twoStep = o.value(QLatin1String("twoStep")).toBool();
        s.accounts.push_back(a);
    }

    for (const QJsonValue &item : root.value(QLatin1String("meetings")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinMeeting m;
        m.number = text(o, "number");
        m.password = text(o, "password");
        m.subject = text(o, "subject", m.number.c_str());
        m.meetingId = text(o, "meetingId", ("m-" + m.number).c_str());
        m.host = text(o, "host");
        for (const QJsonValue &p : o.value(QLatin1String("participants")).toArray()) {
            const QJsonObject po = p.toObject();
            StandinParticipant participant;
            participant.name = text(po, "name");
            participant.callUri = text(po, "callUri");
            participant.camera = flag(po, "camera", true);
            participant.microphone = flag(po, "microphone", true);
            participant.joinAfterMs = static_cast<int>(number(po, "joinAfterMs"));
            participant.leaveAfterMs = static_cast<int>(number(po, "leaveAfterMs"));
            participant.repeatEveryMs = std::max(0, static_cast<int>(number(po, "repeatEveryMs")));
            const QJsonObject video = po.value(QLatin1String("video")).toObject();
            // Even sizes only: the I420 chroma planes cover two by two pixels.
            const int width = static_cast<int>(number(video, "width", participant.videoWidth)) & ~1;
            const int height = static_cast<int>(number(video, "height", participant.videoHeight)) & ~1;
            if (width >= 2 && width <= 7680 && height >= 2 && height <= 4320) {
                participant.videoWidth = width;
                participant.videoHeight = height;
            }
            participant.videoRotation = ((static_cast<int>(number(video, "rotation")) % 4) + 4) % 4;
            m.participants.push_back(participant);
        }
        m.requireCamera = flag(o, "requireCamera", false);
        m.notStarted = flag(o, "notStarted", false);
        const QJsonObject conflict = o.value(QLatin1String("conflict")).toObject();
        m.conflict.active = !conflict.isEmpty();
        m.conflict.meetingId = text(conflict, "meetingId");
        m.conflict.number = text(conflict, "number");
        m.conflict.title = text(conflict, "title");
        m.howlingAfterMs = static_cast<int>(number(o, "howlingAfterMs"));
        m.hostCameraRequestAfterMs = static_cast<int>(number(o, "hostCameraRequestAfterMs"));
        m.scheduledStartMs = static_cast<int64_t>(number(o, "scheduledStartMs"));
        m.mpvc = text(o, "mpvc");
        m.watermarkSetting = text(o, "watermarkSetting", "0");
        m.displayConfNo = flag(o, "displayConfNo", true);
        m.watermarkText = text(o, "watermarkText");
        m.watermarkKind = static_cast<int32_t>(number(o, "watermarkKind"));
        m.inviteTitle = text(o, "inviteTitle", m.subject.c_str());
        m.inviteDetail = StandinLocalizedText::fromJson(o.value(QLatin1String("inviteDetail")));
        m.inviteLink = text(o, "inviteLink");
        m.inviteExtra1 = text(o, "inviteExtra1");
        m.inviteExtra2 = text(o, "inviteExtra2");
        m.inviteExtra3 = text(o, "inviteExtra3");
        m.waitingRoomMs = static_cast<int>(number(o, "waitingRoomMs"));
        m.holdText = StandinLocalizedText::fromJson(o.value(QLatin1String("holdText")));
        m.forceVideoOn = flag(o, "forceVideoOn");
        m.callCentre = flag(o, "callCentre");
        m.endAfterMs = static_cast<int>(number(o, "endAfterMs"));
        m.endReason = text(o, "endReason");
        m.recordMode = text(o, "recordMode");
        m.cloudRecordPermitted = flag(o, "cloudRecordPermitted", true);
        m.othersRecordAfterMs = static_cast<int>(number(o, "othersRecordAfterMs"));
        m.othersStopAfterMs = static_cast<int>(number(o, "othersStopAfterMs"));
        m.failRecordStart = flag(o, "failRecordStart");
        m.disableRecord = flag(o, "disableRecord");
        m.disableContent = flag(o, "disableContent");
        m.disableWhiteboard = flag(o, "disableWhiteboard");
        s.meetings.push_back(m);
    }
    // Every account's own room can be joined, empty unless the scenario lists it as a meeting.
    for (const StandinAccount &a : s.accounts) {
        if (a.roomNumber.empty() || s.findMeeting(a.roomNumber))
            continue;
        StandinMeeting room;
        room.number = a.roomNumber;
        room.password = a.roomPassword;
        room.subject = a.roomName.empty() ? a.roomNumber : a.roomName;
        room.meetingId = "m-" + a.roomNumber;
        room.host = a.displayName;
        s.meetings.push_back(room);
    }
    // A meeting's invitation carries its password and the service's dial-in lines unless the
    // scenario names its own.
    for (StandinMeeting &m : s.meetings) {
        if (m.inviteDetail.empty())
            m.inviteDetail = StandinLocalizedText(m.password);
        if (m.inviteExtra1.empty())
            m.inviteExtra1 = kStandinClickToDial + m.number + "#";
        if (m.inviteExtra2.empty())
            m.inviteExtra2 = m.number + "#";
        if (m.inviteExtra3.empty())
            m.inviteExtra3 = kStandinOtherDialIn + m.number + "#";
    }

    readSessionEntries(root, &s);

    for (const QJsonValue &item : root.value(QLatin1String("incomingCalls")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinIncomingCall call;
        call.afterLoginMs = static_cast<int>(number(o, "afterLoginMs"));
        call.cancelAfterMs = static_cast<int>(number(o, "cancelAfterMs"));
        call.number = text(o, "number");
        call.displayName = text(o, "displayName");
        s.incomingCalls.push_back(call);
    }
    readNoticeEntries(root, &s);
    readFaceEntries(root, &s);
    readHomeNoticeEntries(root, &s);
    readEntryPageEntries(root, &s);
    readCallerCardEntries(root, &s);
    readChatEntries(root, &s);
    readWebEntries(root, &s);
    readHomePageEntries(root, &s);
    readSsoEntries(root, &s);
    readCaptionEntries(root, &s);
    readToolEntries(root, &s);
    readDiagnosticsEntries(root, &s);
    readGroupEntries(root, &s);
    readHostActionEntries(root, &s);
    readUpgradeEntries(root, &s);
    readShareEntries(root, &s);
    readWhiteboardEntries(root, &s);
    readAnnotationEntries(root, &s);

    const QJsonObject devicesObject = root.value(QLatin1String("devices")).toObject();
    s.cameras = devices(devicesObject.value(QLatin1String("cameras")));
    s.microphones = devices(devicesObject.value(QLatin1String("microphones")));
    s.speakers = devices(devicesObject.value(QLatin1String("speakers")));
    s.monitors = texts(root.value(QLatin1String("monitors")));

    const QJsonObject server = root.value(QLatin1String("server")).toObject();
    s.serverTexts = texts(server.value(QLatin1String("texts")));
    s.serverTexts.resize(14);
    s.liveDomainUrl = text(server, "liveDomainUrl");
    s.accessToken = text(server, "accessToken");
    s.signSecret = text(server, "signSecret");
    s.nameCharacters = text(server, "nameCharacters");
    s.defaultNameCharacters = text(server, "defaultNameCharacters");

    const QJsonObject client = root.value(QLatin1String("clientConfig")).toObject();
    s.avatarMode = static_cast<int32_t>(number(client, "avatarMode", 1));
    s.largeMeeting = flag(client, "largeMeeting");
    s.multiContent = flag(client, "multiContent");
    s.multiContentCount = static_cast<int32_t>(number(client, "multiContentCount", 0));
    s.virtualBgUrls = texts(client.value(QLatin1String("virtualBgUrls")));
    s.virtualBgDefault = flag(client, "virtualBgDefault", true);
    const QJsonObject switches = client.value(QLatin1String("switches")).toObject();
    for (auto it = switches.begin(); it != switches.end(); ++it)
        s.switches[it.key().toStdString()] = it.value().toBool();
    for (const char *key : {"showPreSalesService", "showProfileGuidance", "showFeedbackService",
                            "showFeedbackServiceNumber", "showProfileEnterprise", "showStartMeetingInvite",
                            "showInMeetingInvite"})
        s.displaySwitches[key] = flag(client, key, true);
    s.hiddenInviteChannels = texts(client.value(QLatin1String("hiddenInviteChannels")));

    for (const QJsonValue &item : root.value(QLatin1String("capabilities")).toArray())
        s.capabilities.push_back(item.toInt());
    if (root.contains(QLatin1String("refusedNames")))
        s.refusedNames = texts(root.value(QLatin1String("refusedNames")));
    s.customLogoUrl = text(root, "customLogoUrl");
    const QJsonValue cloud = root.value(QLatin1String("cloudConfig"));
    if (cloud.isObject())
        s.cloudConfigJson = QJsonDocument(cloud.toObject()).toJson(QJsonDocument::Compact).toStdString();

    for (const QJsonValue &item : root.value(QLatin1String("callHistory")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinHistoryEntry entry;
        entry.name = text(o, "name");
        entry.number = text(o, "number");
        entry.callType = static_cast<int32_t>(number(o, "callType"));
        entry.deviceType = text(o, "deviceType");
        entry.time = text(o, "time");
        s.callHistory.push_back(entry);
    }
    s.sensitiveWords = texts(root.value(QLatin1String("sensitiveWords")));
    return true;
}

StandinScenario StandinScenario::load(const std::function<int(int)> &choosePort)
{
    StandinScenario scenario;
    int port = 0;
    const char *path = std::getenv("RTCSDK_STANDIN_SCENARIO");
    if (path && *path) {
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::ReadOnly)) {
            scenario.source = path;
            if (fromJson(withWebPort(file.readAll(), choosePort, &port), &scenario)) {
                scenario.webPort = port;
                return scenario;
            }
            const std::string error = scenario.error;
            scenario = StandinScenario();
            scenario.error = std::string(path) + ": " + error;
        } else {
            scenario.error = std::string(path) + ": cannot be read";
        }
    }
    const std::string error = scenario.error;
    scenario = StandinScenario();
    fromJson(withWebPort(builtInScenario(), choosePort, &port), &scenario);
    scenario.webPort = port;
    scenario.source = "built-in default";
    scenario.error = error;
    return scenario;
}

const StandinAccount *StandinScenario::findAccount(const std::string &accountOrPhone) const
{
    if (accountOrPhone.empty())
        return nullptr;
    for (const StandinAccount &a : accounts) {
        if (a.account == accountOrPhone || a.phone == accountOrPhone)
            return &a;
    }
    return nullptr;
}

const StandinMeeting *StandinScenario::findMeeting(const std::string &number) const
{
    for (const StandinMeeting &m : meetings) {
        if (m.number == number)
            return &m;
    }
    return nullptr;
}

StandinCue StandinScenario::readCue(const QJsonObject &entry)
{
    StandinCue cue;
    cue.request = text(entry, "afterRequest");
    cue.count = static_cast<int>(std::clamp<int64_t>(number(entry, "requestCount", 1), 1, 1000000));
    // Up to a day; anything else is no delay.
    const int64_t afterMs = number(entry, "afterRequestMs");
    cue.afterMs = afterMs > 0 && afterMs < 24LL * 3600 * 1000 ? static_cast<int>(afterMs) : 0;
    return cue;
}

void StandinScenario::readSessionEntries(const QJsonObject &root, StandinScenario *scenario)
{
    StandinScenario &s = *scenario;
    const QJsonArray accounts = root.value(QLatin1String("accounts")).toArray();
    for (int i = 0; i < accounts.size() && i < int(s.accounts.size()); ++i) {
        const QJsonObject o = accounts.at(i).toObject();
        StandinAccount &a = s.accounts[size_t(i)];
        a.resumeAccount = text(o, "resumeAccount", a.account.c_str());
        a.recordingAccount = text(o, "recordingAccount");
        a.fullInfoError = flag(o, "fullInfoError");
    }
    for (const QJsonValue &item : root.value(QLatin1String("invitations")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinInvitation invitation;
        invitation.afterLoginMs = static_cast<int>(number(o, "afterLoginMs"));
        invitation.number = text(o, "number");
        invitation.displayName = text(o, "displayName");
        if (!invitation.number.empty())
            s.invitations.push_back(invitation);
    }
    for (const QJsonValue &item : root.value(QLatin1String("scheduleEvents")).toArray()) {
        const QJsonObject o = item.toObject();
        StandinScheduleEvent event;
        event.afterLoginMs = static_cast<int>(number(o, "afterLoginMs"));
        event.event = static_cast<int32_t>(number(o, "event"));
        event.live = flag(o, "live");
        s.scheduleEvents.push_back(event);
    }
    const QJsonObject kickOut = root.value(QLatin1String("kickOut")).toObject();
    s.kickOutAfterLoginMs = static_cast<int>(number(kickOut, "afterLoginMs", -1));
    s.kickOutReason = static_cast<int32_t>(number(kickOut, "reason", 4001));
    s.keepAliveTimeOutAfterLoginMs = static_cast<int>(number(root, "keepAliveTimeOutAfterLoginMs", -1));
    s.virtualBackground = flag(root, "virtualBackground", true);
    s.roomStore = text(root, "roomStore");
}
