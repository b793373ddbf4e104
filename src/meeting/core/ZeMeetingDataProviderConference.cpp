// The data provider's conference side: properties, members and paging, management with the
// host's microphone control and renaming, watermark, instant-room texts, the meeting-control and
// call-centre addresses, sharing state and options, and the view and meeting configuration.
#include "ZeMeetingDataProvider.h"

#include "OrvaSdkAdaptor.h"
#include "TransLateAdapator.h"
#include "UILogImpl.h"
#include "ZeAIVideoManager.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingAddress.h"
#include "ZeStatisticsManager.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

using ZEMK::toQString;

namespace {

// Without unlimited paging the service pages through at most this many participants.
constexpr int kPagedParticipantLimit = 112;
constexpr int kShareStateWhiteboard = 1;

OrvaSdkAdaptor *conferenceBridge()
{
    return OrvaSdkAdaptor::getInstance();
}

// The host's word that mutes the local microphone.
bool isHostMute(const QString &muteMic)
{
    return muteMic == QLatin1String("mute") || muteMic == QLatin1String("forcemute");
}

ZeCache *conferenceStore()
{
    return ZeCache::instance();
}

QString currentLocale()
{
    return ZeApplication::currentLanguage().replace(QLatin1Char('_'), QLatin1Char('-'));
}

/// A JSON object from text; `ok` false (and an empty object) when the text is no JSON object.
QJsonObject jsonObject(const QString &text, bool *ok)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return *ok ? doc.object() : QJsonObject();
}

} // namespace

void ZeMeetingDataProvider::setConfProperty(const OrvaSDK::ZeConfProperty &property)
{
    _confProperty = property;
    _meetingInfo.cameraEnabled = !property.disableCamera;
    UILogImpl("UI", 2, "%s MeetingDisableVB: %d  onlyOwnerInvite: %d", __FUNCTION__,
              property.MeetingDisableVB ? 1 : 0, property.onlyOwnerInvite ? 1 : 0);
    ZeAIVideoManager::instance()->onMeetingDisableVirtualBackground(property.MeetingDisableVB);
}

void ZeMeetingDataProvider::setConfInfo(const OrvaSDK::ZeConfInfo &info)
{
    ZEMK::ZeConfMemberInfo &member = _meetingInfo.memberInfo;
    member.confInfo = info;
    member.hasContent = info.hasContent != 0;
    const QString chairman = toQString(info.chairman);
    member.chairmanIsOther = !chairman.isEmpty() && chairman != conferenceBridge()->getCallUri();
    member.displayCount = info.totalDisplayPeopleNum;
    member.hasConfTexts = info.texts.count > 0;
    member.lastContentSenderUri = member.contentSenderUri;
    member.contentSenderUri = toQString(info.contentSenderUri);
    member.lastContentValue = member.contentValue;
    member.contentValue = info.contentValue;
    if (info.totalEpCount == 0)
        member.confInfo.totalEpCount = 1;
    if (Translate::TransLateAdapator::getInstance()->getTranslation().isTranslator) {
        UILogImpl("UI", 2, "local is set as translator !");
        ++member.displayCount;
    }
    _updatePageCount();
}

void ZeMeetingDataProvider::_updatePageCount()
{
    ZEMK::ZeConfMemberInfo &member = _meetingInfo.memberInfo;
    if (member.displayCount < 2) {
        member.maxPage = 1;
        return;
    }
    int counted = member.displayCount;
    if (!_meetingInfo.unlimitedPaging)
        counted = std::min(counted, kPagedParticipantLimit);
    const int perPage = std::max(1, member.perPage);
    member.maxPage = (counted + perPage - 1) / perPage + 1;
}

bool ZeMeetingDataProvider::isConference() const
{
    return _meetingInfo.callType == QLatin1String("CONFERENCE");
}

void ZeMeetingDataProvider::setClientConfigResult(const OrvaSDK::ZeClientConfigResult &result)
{
    if (result.code != 0)
        return;
    _meetingInfo.unlimitedPaging = result.flag28; // the large-meeting flag
    _updatePageCount();
}

void ZeMeetingDataProvider::_parseAuxProperties(const QString &commonStr)
{
    _meetingInfo.displayConfNo = false;
    if (commonStr.isEmpty())
        return;
    bool ok = false;
    const QJsonObject outer = jsonObject(commonStr, &ok);
    if (!ok) {
        UILogImpl("UI", 1, "%s, commonStr is no JSON object, no auxiliary properties", __FUNCTION__);
        return;
    }
    const QJsonValue aux = outer.value(QLatin1String("confAuxProperties"));
    if (!aux.isString())
        return;
    const QJsonObject inner = jsonObject(aux.toString(), &ok);
    if (!ok) {
        UILogImpl("UI", 1, "%s, confAuxProperties is no JSON object", __FUNCTION__);
        return;
    }
    _meetingInfo.displayConfNo = inner.value(QLatin1String("displayConfNo")).toBool(false);
}

void ZeMeetingDataProvider::setConfMgmtInfo(const OrvaSDK::ZeConfMgmtInfo &info)
{
    ZEMK::ZeConfMgmtData &mgmt = _meetingInfo.confMgmt;
    const bool handRaised = mgmt.micMuteFlag == ZEMK::CMF_RequestUnMute;
    const bool wasHostMute = isHostMute(toQString(mgmt.mgmtInfo.muteMic));
    mgmt.mgmtInfo = info;
    mgmt.muteChangedByHost = false;
    mgmt.muteLifted = false;
    mgmt.micMuteFlag = ZEMK::CMF_None;
    mgmt.hostGivenName.clear();

    ZEMK::ZeConfMemberInfo &member = _meetingInfo.memberInfo;
    member.confInfo.chairman = info.chirmanUri;
    const QString chairman = toQString(info.chirmanUri);
    member.chairmanIsOther = !chairman.isEmpty() && chairman != conferenceBridge()->getCallUri();

    if (!_meetingInfo.scheduleId.isEmpty()) {
        const QString url = ZeMeetingAddress::withQueryItem(toQString(info.confMgmtUrl),
                                                            QStringLiteral("scheduledMeetingId"),
                                                            _meetingInfo.scheduleId);
        mgmt.mgmtInfo.confMgmtUrl = url.toUtf8().constData();
    }

    if (!_callState.isOnHold) {
        // The microphone is shown as the engine has it: the engine reports no microphone state of
        // its own, so the service's word changes it only through a request to the engine. A mute
        // goes through. An "unmute" (the service's record at the start of every call says it, and
        // so does a host who lifts a mute) opens no microphone the user closed: it reopens only
        // the one the host's mute closed, and answers the user's own raised hand.
        OrvaSdkAdaptor *bridge = conferenceBridge();
        const QString muteMic = toQString(info.muteMic);
        if (isHostMute(muteMic)) {
            mgmt.hostMuted = true;
            mgmt.muteChangedByHost = true;
            if (!bridge->isMicMuted()) {
                bridge->setMicMute(true, true);
                mgmt.micClosedByHost = true;
            }
        } else if (muteMic == QLatin1String("unmute")) {
            mgmt.hostMuted = false;
            mgmt.muteChangedByHost = true;
            mgmt.muteLifted = wasHostMute;
            const bool reopen = mgmt.micClosedByHost || (info.disableMute && handRaised);
            if (reopen && bridge->isMicMuted())
                bridge->setMicMute(false, true);
            mgmt.micClosedByHost = false;
        } else {
            mgmt.muteChangedByHost = false;
            mgmt.hostMuted = bridge->isMicMuted();
        }
        _localVideo.isAudioMute = bridge->isMicMuted();
        if (!info.disableMute) {
            mgmt.micMuteFlag = ZEMK::CMF_None;
            if (mgmt.muteChangedByHost)
                ZeStatisticsManager::instance()->report(ZESTATSCAT_StaMsgCallback,
                                                        mgmt.hostMuted ? QStringLiteral("audioMute")
                                                                       : QStringLiteral("audioUnmute"));
        } else {
            // Participants must raise a hand to speak; a muted microphone, whatever the host's
            // word, is opened by raising it.
            mgmt.micMuteFlag = _localVideo.isAudioMute ? ZEMK::CMF_Mute : ZEMK::CMF_UnMute;
        }
    }

    _shareInfo.disableContent = info.disableContent;
    _shareInfo.disableWhiteboard = info.disableWhiteboard;
    _shareInfo.disableAnnotation = info.disableAnnotation;
    _applyHostRename(toQString(info.commonJson));
}

void ZeMeetingDataProvider::_applyHostRename(const QString &commonJson)
{
    ZEMK::ZeConfMgmtData &mgmt = _meetingInfo.confMgmt;
    mgmt.hostGivenName.clear();
    if (commonJson.isEmpty())
        return;
    bool ok = false;
    const QJsonObject outer = jsonObject(commonJson, &ok);
    if (!ok) {
        UILogImpl("UI", 1, "%s, commonJson is no JSON object, no renaming", __FUNCTION__);
        return;
    }
    const QJsonValue rename = outer.value(QLatin1String("rename"));
    if (!rename.isString())
        return;
    const QJsonObject inner = jsonObject(rename.toString(), &ok);
    if (!ok) {
        UILogImpl("UI", 1, "%s, rename is no JSON object", __FUNCTION__);
        return;
    }
    const QString uri = inner.value(QLatin1String("uri")).toString();
    const QString tmpName = inner.value(QLatin1String("tmpName")).toString();
    if (uri.isEmpty() || tmpName.isEmpty() || uri != conferenceBridge()->getCallUri())
        return;
    const QString name = _decodeBase64Text(tmpName.toLatin1().constData(), "rename tmpName");
    if (name.isEmpty())
        return;
    mgmt.hostGivenName = name;
    _localVideo.displayName = name.toUtf8().constData();
}

void ZeMeetingDataProvider::setWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info)
{
    _watermarkInfo = info;
    QString text = toQString(info.text);
    if (!text.isEmpty()) {
        // The dialling prefix of a phone number is noise on the watermark.
        static const QRegularExpression prefix(QStringLiteral("\\+\\d{1,4}-"));
        text.remove(prefix);
    } else {
        text = conferenceBridge()->userInfo.displayName + QLatin1Char(' ') + conferenceBridge()->userInfo.loginText1;
    }
    _watermarkInfo.text = text.toUtf8().constData();
}

void ZeMeetingDataProvider::setMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    _roomInfo = info;
    if (!isConference())
        return;
    InviteInfo &invite = _meetingInfo.inviteInfo;
    invite.inviteTitle = _decodeBase64Text(info.text11.c_str(), "instant-room title");
    invite.inviteLink = toQString(info.text6);
    invite.inviteDetail = _decodeBase64Text(info.text10.c_str(), "instant-room detail");
    invite.inviteExtra1 = toQString(info.text4);
    invite.inviteExtra2 = toQString(info.text5);
    invite.inviteExtra3 = toQString(info.text7);
    invite.inviteNumber = _meetingInfo.number;
    _meetingInfo.displayTitle = invite.inviteTitle.isEmpty() ? _meetingInfo.name : invite.inviteTitle;
}

InviteInfo ZeMeetingDataProvider::linkInviteInfo() const
{
    InviteInfo invite = _meetingInfo.inviteInfo;
    if (!_meetingConfig.strInviteLink.isEmpty())
        invite.inviteLink = _meetingConfig.strInviteLink;
    invite.showLink = _viewConfig.showInviteLink;
    invite.inviteNumber = _meetingInfo.number;
    if (invite.inviteTitle.isEmpty())
        invite.inviteTitle = _meetingInfo.name;
    return invite;
}

QString ZeMeetingDataProvider::meetingName() const
{
    return _meetingConfig.schemeTopic.isEmpty() ? _meetingInfo.inviteInfo.inviteTitle : _meetingConfig.schemeTopic;
}

QString ZeMeetingDataProvider::meetingDisplayNumber() const
{
    if (!_meetingInfo.number.isEmpty())
        return _meetingInfo.number;
    return _meetingInfo.dialledNumber.isEmpty() ? _meetingInfo.name : _meetingInfo.dialledNumber;
}

bool ZeMeetingDataProvider::showInviteInfoVisible() const
{
    return !_meetingInfo.inviteInfo.inviteTitle.isEmpty() && !_meetingInfo.inviteInfo.inviteLink.isEmpty();
}

QString ZeMeetingDataProvider::confMgmtUrl() const
{
    const QString stored = toQString(_meetingInfo.confMgmt.mgmtInfo.confMgmtUrl);
    if (isMeetingHost(true)) {
        QUrl url(stored);
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("locale"));
        query.addQueryItem(QStringLiteral("locale"), currentLocale());
        url.setQuery(query);
        const QString result = url.toString(QUrl::FullyEncoded);
        // A host console address may carry a token: only its shape goes to the log.
        UILogImpl("UI", 2, "%s, url:%s, meeting confMgmtUrl:%s", __FUNCTION__,
                  ZeMeetingAddress::forLog(result).toUtf8().constData(),
                  ZeMeetingAddress::forLog(stored).toUtf8().constData());
        return result;
    }

    const QString members = toQString(conferenceBridge()->serverConfig().text2);
    ZeMeetingAddress address(members + QLatin1Char('?') + QString::number(conferenceBridge()->userInfo.userId));
    address.add(QStringLiteral("version"), ZeApp::appVersion());
    address.add(QStringLiteral("platform"), QStringLiteral("pc"));
    address.add(QStringLiteral("securityKey"), conferenceBridge()->getSecurityKey());
    address.add(QStringLiteral("random"), QString::number(QRandomGenerator::global()->bounded(10000) + 1000));
    address.add(QStringLiteral("locale"), currentLocale());
    address.addIfSet(QStringLiteral("conferenceNo"), _meetingInfo.number);
    address.addIfSet(QStringLiteral("scheduledMeetingId"), _meetingInfo.scheduleId);
    address.addIfSet(QStringLiteral("meetingId"), _meetingInfo.meetingId);
    address.addIfSet(QStringLiteral("mpvc"), _meetingInfo.mpvc);
    UILogImpl("UI", 2, "%s, url:%s, meeting confMgmtUrl:%s,confMgmtMemebersUrl:%s", __FUNCTION__,
              address.text(QStringLiteral("securityKey")).toUtf8().constData(),
              ZeMeetingAddress::forLog(stored).toUtf8().constData(), members.toUtf8().constData());
    return address.text();
}

QString ZeMeetingDataProvider::cccUrl() const
{
    QString uri = conferenceBridge()->userInfo.callUri;
    if (uri.isEmpty())
        uri = conferenceBridge()->getCallUri();
    return QStringLiteral("%1?uri=%2&customer_number=%3&t=%4&buttonType=windows")
        .arg(toQString(conferenceBridge()->serverConfig().text10), uri, _meetingInfo.number, QString::number(_nowSecs()));
}

bool ZeMeetingDataProvider::isMeetingHost(bool includeChair) const
{
    OrvaSdkAdaptor *engine = conferenceBridge();
    if (engine->isMyMeetingRoom(_meetingInfo.number))
        return true;
    if (includeChair)
        return engine->isMeetingHost();
    return engine->isMeetingHost() && !engine->isChairHost();
}

bool ZeMeetingDataProvider::needAlertCloseDialog() const
{
    return isMeetingHost(false) && !_meetingInfo.meetingId.isEmpty() && !_meetingInfo.number.isEmpty()
        && _meetingInfo.memberInfo.displayCount > 1;
}

bool ZeMeetingDataProvider::isShareConflicted(bool specialSource) const
{
    if (_confProperty.enableContentLive)
        return false;
    if (_meetingInfo.memberInfo.hasContent)
        return true;
    if (_shareInfo.shareState != kShareStateWhiteboard)
        return false;
    return !(specialSource || _shareInfo.shareFlag);
}

void ZeMeetingDataProvider::_loadShareOptions()
{
    _shareInfo.shareOptions = conferenceStore()->getInt32(ZeCacheKey::shareContentOptions(), 0);
    UILogImpl("UI", 3, "track audio capture value, set cache options:%d", _shareInfo.shareOptions);
}

void ZeMeetingDataProvider::updateShareOptions(OrvaSDK::ZeShareOption option, bool on)
{
    if (on)
        _shareInfo.shareOptions |= int(option);
    else
        _shareInfo.shareOptions &= ~int(option);
    UILogImpl("UI", 3, "track audio capture value, meeting window received:%d, options=%d", on ? 1 : 0,
              _shareInfo.shareOptions);
    conferenceStore()->set(_shareInfo.shareOptions, ZeCacheKey::shareContentOptions());
}

void ZeMeetingDataProvider::setViewConfig(const ZEMK::ZeUiViewConfigData &config)
{
    _viewConfigLast = _viewConfig;
    _viewConfig = config;
    UILogImpl("UI", 2, "%s, ui config:%s", __FUNCTION__, config.description().c_str());
    if (_viewConfigLast.aiVirtualBGSelfUploadVisible != config.aiVirtualBGSelfUploadVisible)
        ZeAIVideoManager::instance()->setAddUploadBtnVisible(config.aiVirtualBGSelfUploadVisible);
}

void ZeMeetingDataProvider::setMeetingConfig(const ZEMK::ZeMeetingConfigData &config)
{
    _meetingConfigLast = _meetingConfig;
    _meetingConfig = config;
    UILogImpl("UI", 2, "%s, meeting config:%s", __FUNCTION__, config.description().c_str());
    if (_meetingConfigLast.cameraFlip != config.cameraFlip) {
        conferenceBridge()->setLocalPreviewFlip(!config.cameraFlip);
        conferenceStore()->set(config.cameraFlip, ZeCacheKey::videoMirror());
    }
}
