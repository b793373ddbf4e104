#include "ZeMeetingRecords.h"

namespace {

const char *bit(bool flag)
{
    return flag ? "1" : "0";
}

std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

namespace ZEMK {

// Built by concatenation rather than chained arg(): a name holding "%1" must stay as typed.
QString ZeMakeCallInfo::description() const
{
    const QString sep = QStringLiteral(", ");
    return QStringLiteral("makeCallInfo: {") + QStringLiteral("number:") + number + sep + QStringLiteral("name:\"")
        + name + QStringLiteral("\"") + sep + QStringLiteral("vm:") + QLatin1String(bit(videoMute)) + sep
        + QStringLiteral("am:") + QLatin1String(bit(audioMute)) + sep + QStringLiteral("liveId:\"") + liveId
        + QStringLiteral("\"") + sep + QStringLiteral("scheduleId:\"") + scheduleId + QStringLiteral("\"") + sep
        + QStringLiteral("callMode:") + QString::number(static_cast<int>(callMode)) + sep
        + QStringLiteral("ignoreAV:") + QLatin1String(bit(ignoreAV)) + QStringLiteral("}");
}

QString ZeVideoInfo::description() const
{
    const QString sep = QStringLiteral(", ");
    return QStringLiteral("videoInfo: {") + QStringLiteral("displayName:\"") + QString::fromUtf8(displayName.c_str())
        + QStringLiteral("\"") + sep + QStringLiteral("callUri:\"") + QString::fromUtf8(callUri.c_str())
        + QStringLiteral("\"") + sep + QStringLiteral("vm:") + QLatin1String(bit(videoMute)) + sep
        + QStringLiteral("am:") + QLatin1String(bit(isAudioMute)) + sep + QStringLiteral("flipping:")
        + QLatin1String(bit(flipping)) + sep + QStringLiteral("audioOnly:") + QLatin1String(bit(audioOnly)) + sep
        + QStringLiteral("}");
}

std::string ZeUiViewConfigData::description() const
{
    std::string out = "{";
    out += std::string("\"inviteVisible\": ") + bit(inviteVisible) + ", ";
    out += std::string("\"showInviteLink\": \"") + bit(showInviteLink) + "\", ";
    out += std::string("\"recordBtnVisible\": \"") + bit(recordBtnVisible) + "\", ";
    out += std::string("\"remoteControlCameraBtnVisible\": \"") + bit(remoteControlCameraBtnVisible) + "\", ";
    out += std::string("\"keyBoardBtnVisible\": \"") + bit(keyBoardBtnVisible) + "\", ";
    out += std::string("\"aiVirtualBGSelfUploadVisible\": ") + bit(aiVirtualBGSelfUploadVisible) + ", ";
    out += "}";
    return out;
}

std::string ZeMeetingConfigData::description() const
{
    std::string out = "{";
    out += "\"schemeTopic\": " + text(schemeTopic) + ", ";
    out += std::string("\"quitWhenCallFinish\": \"") + bit(quitWhenCallFinish) + "\", ";
    out += "\"whiteboardSavePath\": \"" + text(whiteboardSavePath) + "\", ";
    out += "\"strInviteLink\": \"" + text(strInviteLink) + "\", ";
    out += "\"meetingTitle\": \"" + text(meetingTitle) + "\", ";
    out += std::string("\"cameraFlip\": ") + bit(cameraFlip) + ", ";
    out += "\"startScheduledStartTime\": " + text(startScheduledStartTime) + ", ";
    out += "\"liveUrl\": " + text(liveUrl) + ", ";
    out += "}";
    return out;
}

} // namespace ZEMK
