// The data provider's call lifecycle: new calls, invitations, call states, the waiting-room mute
// memory, the microphone button under host control, call-mode changes and the CPU hint.
#include "ZeMeetingDataProvider.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeStatisticsManager.h"
#include "ZeTools.h"

#include <QByteArray>
#include <QDateTime>
#include <QTextCodec>

using ZEMK::toQString;

namespace {

// The CPU hint is for a machine that is busy for other reasons: this program light, the total high.
constexpr int kCpuHintMinMeetingSecs = 60;
constexpr int kCpuHintMaxAppCpu = 40;
constexpr int kCpuHintMinTotalCpu = 95;
constexpr quint64 kEnergyLogEvery = 100;

OrvaSdkAdaptor *providerBridge()
{
    return OrvaSdkAdaptor::getInstance();
}

ZeCache *store()
{
    return ZeCache::instance();
}

} // namespace

ZeMeetingDataProvider::ZeMeetingDataProvider()
    : _clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    _callState.callState = OrvaSDK::ZeCallState_Disconnected;
    _initLocalVideoInfo();
    _loadShareOptions();
    _dualWindowInfo.echoLocalShareWindow = store()->getBool(ZeCacheKey::echoLocalShareWindow(), false);
}

ZeMeetingDataProvider::~ZeMeetingDataProvider()
{
    providerBridge()->needSpeakerChanged(false);
}

void ZeMeetingDataProvider::setClock(Clock clock)
{
    if (clock)
        _clock = std::move(clock);
}

QString ZeMeetingDataProvider::_decodeBase64Text(const char *base64, const char *what)
{
    const QByteArray encoded(base64);
    if (encoded.isEmpty())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    QTextCodec::ConverterState state;
    const QString text = decoded ? QTextCodec::codecForName("UTF-8")->toUnicode(decoded.decoded.constData(),
                                                                                  decoded.decoded.size(), &state)
                                 : QString();
    if (!decoded || state.invalidChars > 0) {
        UILogImpl("UI", 1, "%s is no Base64 of a UTF-8 text, taken as empty", what);
        return QString();
    }
    return text;
}

const ZEMK::ZeMeetingInfo &ZeMeetingDataProvider::setMeetingInfo(const ZEMK::ZeMeetingInfo &info)
{
    _meetingInfo = info;
    return _meetingInfo;
}

void ZeMeetingDataProvider::_initDataByNewMeeting()
{
    _watermarkInfo = OrvaSDK::ZeWatermarkInfo();
    _resUsageHintPending = true;
    _meetingStartSecs = ZeTools::toSecsSinceEpoch(QDateTime::fromMSecsSinceEpoch(_clock()));
    _firstLocalApply = true;
    store()->set(_localVideo.videoMute, ZeCacheKey::videoMuteForWaitingRoom());
    store()->set(_localVideo.isAudioMute, ZeCacheKey::audioMuteForWaitingRoom());
}

void ZeMeetingDataProvider::setMakeCallInfo(const ZEMK::ZeMakeCallInfo &info)
{
    ZEMK::ZeMeetingInfo fresh;
    fresh.number = info.number;
    fresh.name = info.name;
    fresh.pwd = info.pwd;
    fresh.liveId = info.liveId;
    fresh.scheduleId = info.scheduleId;
    fresh.callMode = info.callMode;
    fresh.unlimitedPaging = _meetingInfo.unlimitedPaging;
    _meetingInfo = fresh;
    UILogImpl("UI", 2, "%s", info.description().toUtf8().constData());

    _localVideo.isAudioMute = info.audioMute;
    _localVideo.videoMute = info.videoMute;
    if (!info.ignoreAV && store()->getBool(ZeCacheKey::useMicCameraMuteDefault(), false)) {
        UILogImpl("UI", 2, "makeCall useAVDefault=true");
        _localVideo.videoMute = store()->getBool(ZeCacheKey::cameraMuteDefault(), false);
        _localVideo.isAudioMute = store()->getBool(ZeCacheKey::micMuteDefault(), false);
    }
    if (_meetingInfo.callMode == OrvaSDK::ZeCallMode_ContentOnly) {
        _localVideo.videoMute = true;
        _localVideo.isAudioMute = true;
    }
    const QString bridgeName = providerBridge()->userInfo.displayName;
    if (bridgeName.isEmpty()) {
        _localVideo.displayName = info.name.toUtf8().constData();
        UILogImpl("UI", 2, "namechanged");
    }
    _ownAudioMute = _localVideo.isAudioMute;
    _ownVideoMute = _localVideo.videoMute;
    _updateLocalVideoState();
    UILogImpl("UI", 2, "makeCall:%s %s", info.name.toUtf8().constData(), bridgeName.toUtf8().constData());
    _initDataByNewMeeting();
    UILogImpl("UI", 2, "%s", _localVideo.description().toUtf8().constData());
}

void ZeMeetingDataProvider::adapterMakeCall() const
{
    providerBridge()->makeCall(_meetingInfo.number.toStdString(), _meetingInfo.pwd.toStdString(), _meetingInfo.callMode,
                       _meetingInfo.name.toStdString(), _meetingInfo.liveId.toStdString(),
                       _meetingInfo.scheduleId.toStdString(), _localVideo.videoMute, _localVideo.isAudioMute);
    ZeStatisticsManager::instance()->setJoinMeetingType(ZESTATS_InitiativeJoin);
}

ZEMK::ZeMakeCallInfo ZeMeetingDataProvider::newMakeCallInfo(ZeAwakeEvent *request) const
{
    ZEMK::ZeMakeCallInfo info;
    if (!request) {
        info.number = _meetingInfo.number;
        info.name = _meetingInfo.name;
        info.liveId = _meetingInfo.liveId;
        info.scheduleId = _meetingInfo.scheduleId;
        info.callMode = _meetingInfo.callMode;
        info.videoMute = _localVideo.videoMute;
        info.audioMute = _localVideo.isAudioMute;
    } else {
        // A link may switch the camera or the microphone off, never on: the new call starts with
        // them as the user last set them, and neither a stored default nor a record of the service
        // (a start-of-call "unmute") switches one back on. In the waiting room its own buttons
        // hold the user's choice.
        const bool waiting = isOnHold();
        const bool ownVideoMute =
            waiting ? store()->getBool(ZeCacheKey::videoMuteForWaitingRoom(), _ownVideoMute) : _ownVideoMute;
        const bool ownAudioMute =
            waiting ? store()->getBool(ZeCacheKey::audioMuteForWaitingRoom(), _ownAudioMute) : _ownAudioMute;
        info.videoMute = ownVideoMute || (request->autoVideoValid() && request->autoVideoMute());
        info.audioMute = ownAudioMute || (request->autoAudioValid() && request->autoAudioMute());
        info.ignoreAV = true;
        info.number = request->number();
        // The user keeps their own name; a link's name counts only where the user has none.
        const QString ownName = providerBridge()->userInfo.displayName;
        info.name = !ownName.isEmpty()             ? ownName
                    : !_meetingInfo.name.isEmpty() ? _meetingInfo.name
                                                   : request->displayName();
        info.pwd = request->pwd();
        info.callMode = request->contentOnlyMode() ? OrvaSDK::ZeCallMode_ContentOnly : OrvaSDK::ZeCallMode_Normal;
    }
    UILogImpl("UI", 2, "newMakeCallInfo %s", info.description().toUtf8().constData());
    return info;
}

void ZeMeetingDataProvider::setMeetingInviteInfo(const ZEMK::ZeMeetingInviteInfo &info)
{
    _inviteInfo = info;
    _inviteInfo.decodedText = _decodeBase64Text(info.callInfo.inviterName.c_str(), "invitation name");
    _inviteInfo.plainText = toQString(info.callInfo.text1);
}

void ZeMeetingDataProvider::setAcceptCallInfo(bool audioMute, bool videoMute)
{
    ZEMK::ZeMeetingInfo fresh;
    fresh.meetingId = _meetingInfo.meetingId;
    fresh.unlimitedPaging = _meetingInfo.unlimitedPaging;
    fresh.number = toQString(_inviteInfo.callInfo.callNumber);
    fresh.name = _inviteInfo.displayName;
    _meetingInfo = fresh;
    _localVideo.displayName = fresh.name.toUtf8().constData();
    UILogImpl("UI", 2, "namechanged2 Scheme: %s %s", __FUNCTION__, fresh.name.toUtf8().constData());
    _localVideo.isAudioMute = audioMute;
    _localVideo.videoMute = videoMute;
    _ownAudioMute = audioMute;
    _ownVideoMute = videoMute;
    ZeStatisticsManager::instance()->setJoinMeetingType(ZESTATS_PassiveJoin);
    _initDataByNewMeeting();
}

OrvaSDK::ZeCallStateInfo ZeMeetingDataProvider::callStateInfo(bool *meetingSwitched) const
{
    if (meetingSwitched)
        *meetingSwitched = _meetingSwitched;
    return _callState;
}

void ZeMeetingDataProvider::setCallStateInfo(const OrvaSDK::ZeCallStateInfo &info)
{
    _callState = info;
    _meetingSwitched = false;
    _parseAuxProperties(toQString(info.commonStr));
    switch (info.callState) {
    case OrvaSDK::ZeCallState_Disconnected:
        _onDisconnected();
        break;
    case OrvaSDK::ZeCallState_Connected:
        _onConnected();
        break;
    case OrvaSDK::ZeCallState_Connecting:
        _onConnecting();
        break;
    default:
        break;
    }
}

void ZeMeetingDataProvider::_onConnecting()
{
    if (!_callState.invalidpwd)
        _localVideo.enableAvatar = false;
    store()->set(QString(), ZeCacheKey::meetingResumeNum());
}

void ZeMeetingDataProvider::_onDisconnected()
{
    store()->set(toQString(_callState.disconnectReason), ZeCacheKey::meetingResumeEndReason());
    store()->set(static_cast<unsigned int>(_nowSecs()), ZeCacheKey::meetingResumeLastTime());
    UserInfo &user = providerBridge()->userInfo;
    user.isHost = false;
    user.isCochair = false;
    user.clientConfig.meetingControlFlag1 = false;
}

void ZeMeetingDataProvider::_onConnected()
{
    const OrvaSDK::ZeCallStateInfo &s = _callState;
    ZEMK::ZeMeetingInfo &m = _meetingInfo;
    const bool wasOnHold = m.memberInfo.onHold;

    const int pageSize = providerBridge()->getDeviceConfig().number3;
    if (pageSize > 0)
        m.memberInfo.perPage = pageSize;

    const QString displayName = toQString(s.displayName);
    if (!displayName.isEmpty())
        m.name = displayName;
    if (s.hasHoldState && toQString(s.confNoUri).contains(QLatin1String("@CONFNO")) && m.name.isEmpty())
        m.name = _inviteInfo.displayName;

    const QString stateMeetingId = toQString(s.meetingId);
    _meetingSwitched = !m.meetingId.isEmpty() && m.meetingId != stateMeetingId;

    const QString oldNumber = m.number;
    m.number = toQString(s.number);
    m.callType = toQString(s.numberType);
    m.mpvc = toQString(s.mpvc);
    m.meetingId = stateMeetingId;
    bool isNumber = false;
    const int watermark = toQString(s.watermarkSetting).toInt(&isNumber);
    m.watermarkSetting = isNumber ? watermark : 0;
    m.memberInfo.onHold = s.isOnHold;

    m.remoteName = displayName;
    if (m.remoteName.isEmpty() && !_inviteInfo.plainText.isEmpty())
        m.remoteName = _inviteInfo.decodedText;

    if (m.number.isEmpty()) {
        store()->set(QString(), ZeCacheKey::meetingResumeNum());
    } else {
        m.callType = QStringLiteral("CONFERENCE");
        store()->set(m.number, ZeCacheKey::meetingResumeNum());
    }
    store()->set(providerBridge()->userInfo.loginText1, ZeCacheKey::meetingResumeAccount());
    store()->set(static_cast<unsigned int>(_nowSecs()), ZeCacheKey::meetingResumeLastTime());
    store()->set(QString(), ZeCacheKey::meetingResumeEndReason());

    providerBridge()->getSensitiveWords();
    QString number = m.number;
    QString scheduleId = m.scheduleId;
    providerBridge()->getMeetingControlConfig(number, scheduleId);
    _speakerHintShown = false;
    providerBridge()->needSpeakerChanged(true);

    if (m.watermarkSetting == 1 || m.watermarkSetting == 3)
        providerBridge()->getWatermarkInformation(m.number.toUtf8().toStdString());

    if (isConference()) {
        providerBridge()->getMeetingRoomInfoForInstant(m.number, m.meetingId, m.scheduleId, true);
    } else {
        m.dialledNumber = oldNumber.isEmpty() ? toQString(s.dialledName) : oldNumber;
        m.displayTitle = m.remoteName + QLatin1Char('(') + m.dialledNumber + QLatin1Char(')');
    }

    m.isCustomerService = !m.number.isEmpty()
        && (m.number == ZeConfig::preSaleCustomerService() || m.number == ZeConfig::afterSaleCustomerService());

    // Without displayConfNo the title stays as the instant-room answer or the caller set it.
    if (s.callnewtype == 1)
        m.displayTitle = m.name + QLatin1Char('(') + m.number + QLatin1Char(')');
    else if (m.isCustomerService)
        m.displayTitle = QLatin1Char('(') + m.number + QLatin1Char(')');
    else if (m.displayConfNo && m.number.isEmpty())
        m.displayTitle = m.remoteName;
    else if (m.displayConfNo)
        m.displayTitle = m.remoteName + QLatin1Char('(') + m.number + QLatin1Char(')');

    _dualWindowInfo.inMeeting = !s.isOnHold;
    syncOnHoldMuteStatus(s.isOnHold);
    if (wasOnHold && !s.isOnHold) {
        // Admitted: what the user chose with the waiting room's buttons is their own choice.
        _ownVideoMute = _localVideo.videoMute;
        _ownAudioMute = _localVideo.isAudioMute;
    }

    _firstLocalApply = true;
    setLocalVideoInfo(_localVideo, ZEMK::VIUT_Connected);
}

void ZeMeetingDataProvider::syncOnHoldMuteStatus(bool save)
{
    if (save) {
        store()->set(_localVideo.videoMute, ZeCacheKey::videoMuteForWaitingRoom());
        store()->set(_localVideo.isAudioMute, ZeCacheKey::audioMuteForWaitingRoom());
    } else {
        _localVideo.videoMute = store()->getBool(ZeCacheKey::videoMuteForWaitingRoom(), false);
        _localVideo.isAudioMute = store()->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false);
    }
}

void ZeMeetingDataProvider::audioOperation(bool sync)
{
    ZEMK::ZeConfMgmtData &mgmt = _meetingInfo.confMgmt;
    ZEMK::ZeConfMicMuteFlag flag = mgmt.micMuteFlag;
    mgmt.lastMicMuteFlag = flag;
    UILogImpl("UI", 2, "%s, sync %d Muteflag %d", __FUNCTION__, sync ? 1 : 0, int(flag));
    switch (flag) {
    case ZEMK::CMF_None: {
        providerBridge()->setMicMute(!providerBridge()->isMicMuted(), true);
        // The local record takes the toggled state so engine, bridge and windows agree.
        ZEMK::ZeVideoInfo local = localVideoInfo();
        local.isAudioMute = providerBridge()->isMicMuted();
        setLocalVideoInfo(local, ZEMK::VIUT_Audio);
        ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation,
                                                local.isAudioMute ? QStringLiteral("audioMute")
                                                                  : QStringLiteral("audioUnmute"));
        break;
    }
    case ZEMK::CMF_Mute:
        providerBridge()->sendSpeakingRequest();
        flag = ZEMK::CMF_RequestUnMute;
        break;
    case ZEMK::CMF_RequestUnMute:
        providerBridge()->cancelSpeakingRequest();
        flag = ZEMK::CMF_Mute;
        break;
    case ZEMK::CMF_UnMute:
        providerBridge()->sendSpeakingEnd();
        flag = ZEMK::CMF_Mute;
        break;
    }
    mgmt.micMuteFlag = flag;
}

void ZeMeetingDataProvider::setMeetingConfMgmtMuteFlag(ZEMK::ZeConfMicMuteFlag flag)
{
    _meetingInfo.confMgmt.micMuteFlag = flag;
}

void ZeMeetingDataProvider::needChangeCallMode(int callIndex, OrvaSDK::ZeCallMode mode, const std::string &reason)
{
    _meetingInfo.callMode = mode;
    _callModeReason = ZEMK::CR_None;
    if (reason == "SIG::717" && mode == OrvaSDK::ZeCallMode_AudioOnly) {
        _meetingInfo.cameraEnabled = false;
        _callModeReason = ZEMK::CR_SIG_717;
        providerBridge()->changeCallMode(callIndex, OrvaSDK::ZeCallMode_AudioOnly, providerBridge()->isMicMuted(), true);
    } else if (reason == "SIG::718") {
        _meetingInfo.cameraEnabled = true;
        _callModeReason = ZEMK::CR_SIG_718;
        providerBridge()->changeCallMode(callIndex, mode, providerBridge()->isMicMuted(), true);
    }
}

void ZeMeetingDataProvider::setMicEnergyReported(int energy)
{
    _localVideo.micVolume = energy;
    ++_energyReports;
    if (_energyReports % kEnergyLogEvery == 0) {
        const qint64 now = _clock();
        UILogImpl("UI", 2, "%s, %lld", __FUNCTION__, static_cast<long long>(now - _lastEnergyLogMs));
        _lastEnergyLogMs = now;
    }
}

bool ZeMeetingDataProvider::needResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem)
{
    Q_UNUSED(appMem)
    Q_UNUSED(totalMem)
    if (!_resUsageHintPending)
        return false;
    const qint64 elapsed = _nowSecs() - _meetingStartSecs;
    if (elapsed < kCpuHintMinMeetingSecs || appCpu > kCpuHintMaxAppCpu || totalCpu <= kCpuHintMinTotalCpu)
        return false;
    UILogImpl("UI", 2, "show cpu high level info count: %d", int(elapsed));
    _resUsageHintPending = false;
    return true;
}
