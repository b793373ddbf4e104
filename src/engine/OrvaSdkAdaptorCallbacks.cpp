#include "OrvaSdkAdaptor.h"
#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "IOrvaSDK.h"
#include "IZeWaylandCapturer.h"
#include "OrvaSdkEntry.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeHardware.h"
#include "ZeInstallSettings.h"
#include "ZeJson.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QtGlobal>
#include <cstring>
#include <new>
#include <utility>
#include "OrvaSdkAdaptorSupport.h"

using namespace OrvaSdkAdaptorSupport;

// ---------------------------------------------------------------------------------------------
// Callbacks with conversions and filters

void OrvaSdkAdaptor::onCallStateChanged(const OrvaSDK::ZeCallStateInfo &info)
{
    log(QStringLiteral("onCallState, callState : %1, number : %2").arg(info.callState).arg(utf8(info.number)));
    if (info.callState == OrvaSDK::ZeCallState_Disconnected)
        _isAIFaceStarted = false;
    if (info.callState == OrvaSDK::ZeCallState_Connected) {
        QMutexLocker locker(&_lock);
        _meetingNumber = utf8(info.number);
        _meetingId = utf8(info.meetingId);
    }
    Q_EMIT sigConfStateChanged(info);
    publish(ZEQUICKEVENT::sigConfStateChanged, info);
}

void OrvaSdkAdaptor::onVideoStreamChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeVideoStreamInfo> &streams)
{
    Q_EMIT sigStreamChanged(toVector(streams));
}

void OrvaSdkAdaptor::onConfInOutNotification(const OrvaSDK::ZeArray<OrvaSDK::ZeInOutInfo> &infos)
{
    Q_EMIT sigInOutReminder(toVector(infos));
}

void OrvaSdkAdaptor::onSyncMuteStatus(int callIndex, OrvaSDK::ZeArray<OrvaSDK::ZeSyncMuteStatus> &infos)
{
    Q_EMIT sigSyncMuteStatus(callIndex, toVector(infos));
}

void OrvaSdkAdaptor::onSpeakersChanged(OrvaSDK::ZeArray<OrvaSDK::ZeSpeakersInfoPut> &speakers)
{
    QVector<OrvaSDK::ZeSpeakersInfoPut> copies;
    copies.reserve(speakers.size());
    for (const OrvaSDK::ZeSpeakersInfoPut &speaker : speakers)
        copies.append(speaker);
    Q_EMIT sigSpeakerChanged(copies);
}

ZEUI::UILine OrvaSdkAdaptor::_convertFromZeLine(const OrvaSDK::IZePaintLineParam &param) const
{
    ZEUI::UILine line;
    line.seq = param.number1;
    line.color = utf8(param.color);
    line.width = param.number2;
    line.finished = param.flag;
    line.type = 2;
    line.lineKey = utf8(param.text2);
    line.targetUri = utf8(param.text3);
    if (isEraserColor(line.color))
        line.type = 3;
    line.points.reserve(param.points.size());
    for (const OrvaSDK::ZePaintPoint &point : param.points)
        line.points.append(QPoint(point.x, point.y));
    return line;
}

void OrvaSdkAdaptor::onWhiteboardReceiveLine(const OrvaSDK::IZePaintLineParam &line)
{
    Q_EMIT sigWhiteboardReceiveLine(_convertFromZeLine(line));
}

void OrvaSdkAdaptor::onAnnotationReceiveLine(const OrvaSDK::IZePaintLineParam &line)
{
    // The first line after annotation was switched off tells the engine that it is active again.
    if (!_isAnnotationActive.exchange(true))
        notifyAnnotationState(true);
    Q_EMIT sigAnnotationReceiveLine(_convertFromZeLine(line));
}

void OrvaSdkAdaptor::onGetThirdPlatformsResult(const OrvaSDK::ZeThirdPlatformsResult &result)
{
    if (result.code != 0 || std::strcmp(result.status.c_str(), kServiceSuccessStatus) != 0)
        return;
    Q_EMIT sigGetThirdCompanyInfo(toVector(result.platforms));
}

void OrvaSdkAdaptor::onGetEnterpriseDomainNameResult(const OrvaSDK::ZeEnterpriseDomainNameResult &result)
{
    if (result.code != 0)
        return;
    if (std::strcmp(result.status.c_str(), kServiceSuccessStatus) == 0)
        Q_EMIT sigGetSSOInfo(result.ssoInfo, QString());
    else
        Q_EMIT sigGetSSOInfo(OrvaSDK::ZeSSOInfo(), utf8(result.text));
}

void OrvaSdkAdaptor::onGetSensitiveWordsResult(const OrvaSDK::ZeSensitiveWordsInfo &result)
{
    if (result.code != 0)
        return;
    QStringList words;
    for (const OrvaSDK::ZeString &word : result.words)
        words.append(utf8(word));
    if (!words.isEmpty())
        Q_EMIT sigSensitiveWords(words);
}

void OrvaSdkAdaptor::onNearExpiredVodNoticeInfo(OrvaSDK::ZeNearExpiredVodNoticeInfo &info)
{
    log(QStringLiteral("%1 popupNotice=%2, count=%3, name=%4, cleanDays=%5")
            .arg(QStringLiteral("onNearExpiredVodNoticeInfo"))
            .arg(flag(info.popupNotice))
            .arg(info.count)
            .arg(utf8(info.name))
            .arg(info.cleanDays));
    if (info.popupNotice)
        Q_EMIT sigNearExpiredVodNotice(utf8(info.name), info.count, info.cleanDays);
}

void OrvaSdkAdaptor::onDownloadStatusChanged(const OrvaSDK::ZeDownloadStatusInfo &info)
{
    OrvaSDK::ZeDownloadStatusInfo converted;
    converted.state = info.state;
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    const QString path = codec ? codec->toUnicode(info.filePath.c_str()) : utf8(info.filePath);
    converted.filePath = path.toUtf8().constData();
    converted.fileName = info.fileName;
    converted.url = info.url;
    Q_EMIT sigDownloadResult(converted);
}

void OrvaSdkAdaptor::onUpdateProfileResult(const OrvaSDK::ZeUpdateProfileResult &result)
{
    if (result.profileType == OrvaSDK::ZeUserProfileType_Avatar) {
        QByteArray path;
        {
            QMutexLocker locker(&_lock);
            path = _avatarUploadPath;
            _avatarUploadPath.clear();
        }
        if (!path.isEmpty() && !QFile::remove(QString::fromUtf8(path))) {
            log(QStringLiteral("%1 remove avatar temp file failed! fileName = %2")
                    .arg(QStringLiteral("onUpdateProfileResult"), QString::fromUtf8(path)));
        }
    }
    Q_EMIT sigUpdateProfileResult(result);
}

void OrvaSdkAdaptor::onLogUploadResult(const OrvaSDK::ZeLogUploadResult &result)
{
    if (result.code != 0) {
        Q_EMIT sigUplogResult(false);
        return;
    }
    Q_EMIT sigUplogResult(true);
    if (result.uploadType == OrvaSDK::ZeLogUploadType_CrashDump)
        ExceptionManager::instance()->didUploadCrashDump();
}

void OrvaSdkAdaptor::onGetExclusiveNameCharactersResult(const OrvaSDK::ZeExclusiveNameCharactersResult &result)
{
    // A failed answer carries no character list: the stored one stays.
    if (result.code == 0) {
        const QString characters = utf8(result.text);
        ZeCache::instance()->set(characters, ZeCacheKey::nameSupportCharacters());
        Q_EMIT sigUserServerConfigResult(characters);
    } else {
        log(QStringLiteral("%1 error = %2").arg(QStringLiteral("onGetExclusiveNameCharactersResult")).arg(result.code));
    }
    ExceptionManager::instance()->checkAndUpload();
}

void OrvaSdkAdaptor::onGetDefaultNameCharactersResult(const OrvaSDK::ZeDefaultNameCharactersResult &result)
{
    if (result.code != 0) {
        log(QStringLiteral("%1 error = %2").arg(QStringLiteral("onGetDefaultNameCharactersResult")).arg(result.code));
        return;
    }
    const QString characters = utf8(result.text);
    ZeCache::instance()->set(characters, ZeCacheKey::nameDefaultSupportCharacters());
    Q_EMIT sigUDefaultServerConfigResult(characters);
}

const char *OrvaSdkAdaptor::_keptGroupName(const char *name)
{
    QMutexLocker locker(&_lock);
    return _groupNames.insert(std::string(OrvaSDK::zeText(name))).first->c_str();
}

void OrvaSdkAdaptor::onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info)
{
    log(QStringLiteral("onConfMgmtChanged, chairman : %1").arg(utf8(info.chirmanUri)));
    // Group records copy their name pointer; point them at texts the bridge keeps, not at the
    // engine's, which are gone when this callback returns.
    OrvaSDK::ZeConfMgmtInfo copy = info;
    for (OrvaSDK::ZeGroupInfo &group : copy.groups)
        group.name = _keptGroupName(group.name);
    Q_EMIT sigConfMgmtChanged(copy);
}

// ---------------------------------------------------------------------------------------------
// Pass-through callbacks

void OrvaSdkAdaptor::onError(OrvaSDK::ZeError error)
{
    log(QStringLiteral("onSDKError : %1").arg(static_cast<int>(error)));
    Q_EMIT initResult(error);
}

void OrvaSdkAdaptor::onSocksProxyValidateResult(const char *errorCode)
{
    Q_EMIT sigSocksProxyValidateCompleted(utf8(errorCode));
}

void OrvaSdkAdaptor::onWsConnectStateChanged(bool connected, const char *text)
{
    Q_UNUSED(connected)
    Q_UNUSED(text)
}

void OrvaSdkAdaptor::onNetTestResult(const OrvaSDK::ZeNetTestResult &result)
{
    Q_EMIT sigNetTestJson(result);
}

void OrvaSdkAdaptor::onGetRouteListResult(const OrvaSDK::ZeRouteListResult &result)
{
    if (!result.sites.isEmpty())
        Q_EMIT sigGetRouteListResult(result);
}

void OrvaSdkAdaptor::onSaveRouteCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigSaveRouteCodeResult(result.code);
}

void OrvaSdkAdaptor::onDeleteRouteCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigDeleteRouteCodeResult(result.code);
}

void OrvaSdkAdaptor::onRegisterNewUserError(const OrvaSDK::ZeNewRegisterResult &result)
{
    Q_EMIT sigRegisterNewUserError(result);
}

void OrvaSdkAdaptor::onSendVerifyCodeShortMessageResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigVerifyCodeResult(result.code, utf8(result.text));
}

void OrvaSdkAdaptor::onCheckVerifyCodeResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigCheckVerifyCodeResult(result.code);
}

void OrvaSdkAdaptor::onChangePasswordResult(const OrvaSDK::ZeBaseResult &result)
{
    if (result.code == 0) {
        Q_EMIT sigPasswordChange(true, QStringLiteral("0"));
        return;
    }
    log(QStringLiteral("changepassword error"));
    Q_EMIT sigPasswordChange(false, QString::number(result.code));
}

void OrvaSdkAdaptor::onAuthCompositeResult(const OrvaSDK::ZeBaseResult &result)
{
    log(QStringLiteral("onAuthCompositeResult code = %1").arg(result.code));
    Q_EMIT sigAuthCompositeCode(result.code);
}

void OrvaSdkAdaptor::onGetEnterpriseConfigResult(bool strongPassword)
{
    Q_EMIT sigGetEnterpriseConfigResponse(strongPassword);
}

void OrvaSdkAdaptor::onGetUnreadNotificationMsgsCountResult(int count, const char *json)
{
    Q_EMIT sigGetUnreadNotificationMsgsCountResponse(count, utf8(json));
}

void OrvaSdkAdaptor::onUpdateConfConfigResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpdateConfConfigJson(result.code);
}

void OrvaSdkAdaptor::onGetConfConfigAboutScheduledCallResult(const OrvaSDK::ZeOnlySchemeMeetingInfo &info)
{
    Q_EMIT sigGetChargeMeetingConfConfigJson(info);
}

void OrvaSdkAdaptor::onUpdateConfConfigAboutScheduledCallResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpdateChargeMeetingConfConfigJson(result);
}

void OrvaSdkAdaptor::onGetConfCapacityResult(const OrvaSDK::ZeMeetingCapacityInfo &info)
{
    Q_EMIT sigGetMeetingCapacityJson(info);
}

void OrvaSdkAdaptor::onSetRecoveryConfAfterReconnectionResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onSetNoDisturbInHostingResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onSetNoDisturbInCallResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_UNUSED(result)
}

void OrvaSdkAdaptor::onUserHasValidateEmail()
{
    Q_EMIT sigValidateMailSuccess();
}

void OrvaSdkAdaptor::onKeepAliveTimeOut()
{
    Q_EMIT sigKeepAliveTimeOut();
}

void OrvaSdkAdaptor::onUserInfoByNumberResult(const OrvaSDK::ZeCallUserInfo &info)
{
    Q_EMIT sigUserInfoByNumberResult(info);
}

void OrvaSdkAdaptor::onCallInvited(bool invited, const OrvaSDK::ZeCallInfo &info)
{
    if (invited)
        Q_EMIT sigCallInvited(info);
    else
        Q_EMIT sigInvitedCanceled();
}

void OrvaSdkAdaptor::onMeetingInvited(const char *callNumber, const char *displayName)
{
    Q_EMIT sigInvitedToMeeting(utf8(callNumber), utf8(displayName));
}

void OrvaSdkAdaptor::onMeetingLocked(const char *meetingId, bool locked)
{
    log(QStringLiteral("meeting id:%1, locked status:%2").arg(utf8(meetingId)).arg(flag(locked)));
}

void OrvaSdkAdaptor::onCallError(int error)
{
    Q_EMIT sigCallError(error);
}

void OrvaSdkAdaptor::onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri)
{
    Q_EMIT sigRecvLiveNotification(callIndex, isStart, utf8(uri), utf8(callUri));
}

void OrvaSdkAdaptor::onGetParticipantInfoResult(const OrvaSDK::ZeCallableInfo &info)
{
    Q_EMIT sigGetParticipantInfo(info);
}

void OrvaSdkAdaptor::onGetScheduledMeetingInfoResult(const OrvaSDK::ZeTheLatestMeetingResult &result)
{
    Q_EMIT sigLatestMeeting(result);
}

void OrvaSdkAdaptor::onGetMeetingConlictInfoResult(const OrvaSDK::ZeMeetingConlictInfo &info)
{
    Q_EMIT sigQueryMeetingConlictInfo(info);
}

void OrvaSdkAdaptor::onEndMeetingConflictResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigEndConlictMeeting(result.code);
}

void OrvaSdkAdaptor::onScheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    Q_EMIT sigScheduleMeetingNotification(info);
}

void OrvaSdkAdaptor::onScheduleMeetingChanged(OrvaSDK::ZeScheduleEvent event, bool live)
{
    log(QStringLiteral("ScheduleMeetingChanged"));
    Q_EMIT sigScheduledEvent(event, live);
}

void OrvaSdkAdaptor::onMicEnergyChanged(int energy)
{
    Q_EMIT sigMicEnergyReported(energy);
}

void OrvaSdkAdaptor::onAudioVolumeChanged(OrvaSDK::ZeAudioDataType type, bool changedBySelf)
{
    Q_EMIT sigAudioVolumeChanged(type, changedBySelf);
}

void OrvaSdkAdaptor::onHowlingDetected(bool detected)
{
    log(QStringLiteral("%1 (ManualMedia) detected: %2").arg(QStringLiteral("onHowlingDetected")).arg(flag(detected)));
    Q_EMIT sigHowlingDetected(detected);
}

void OrvaSdkAdaptor::onVideoStatusChanged(OrvaSDK::ZeVideoStatus status)
{
    Q_EMIT sigVideoStateChanged(status);
}

void OrvaSdkAdaptor::onDeviceChanged(OrvaSDK::ZeMediaDevType type)
{
    Q_EMIT sigDeviceChanged(type);
}

void OrvaSdkAdaptor::onMediaDeviceError(const OrvaSDK::ZeMediaDevErrorParam &param)
{
    Q_EMIT sigDeviceError(param);
}

void OrvaSdkAdaptor::onUpgradeCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result)
{
    Q_EMIT sigUpgradeCheckResult(result);
}

void OrvaSdkAdaptor::onUpgradeDownloadResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigUpgradeDownloadResult(result.code, utf8(result.text));
}

void OrvaSdkAdaptor::onUpgradeDownloadProgressChanged(double percent)
{
    Q_EMIT sigUpgradeDownloadPercent(percent);
}

void OrvaSdkAdaptor::onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(QStringLiteral("onAppWindowCaptureStateChanged"))
            .arg(flag(isClosed))
            .arg(flag(isOccluded))
            .arg(flag(isPaused)));
    Q_EMIT sigOnAppWindowCaptureState(isClosed, isOccluded, isPaused);
}

void OrvaSdkAdaptor::onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded, bool isPaused)
{
    log(QStringLiteral("%1 isClosed = %2, isOccluded = %3, isPaused = %4")
            .arg(QStringLiteral("onAppWindowCapture_noExternalScreenStateChanged"))
            .arg(flag(isClosed))
            .arg(flag(isOccluded))
            .arg(flag(isPaused)));
    Q_EMIT sigOnAppWindowCaptureState_NoExternalScreen(isClosed, isOccluded, isPaused);
}

void OrvaSdkAdaptor::onShareMediaFileStatusChanged(OrvaSDK::ZeMediaFileEventType type,
                                                   const OrvaSDK::ZeMediaFileEventArg &arg)
{
    log(QStringLiteral("%1, share media file - type:%2, error; %3")
            .arg(QStringLiteral("onShareMediaFileStatusChanged"))
            .arg(static_cast<int>(type))
            .arg(arg.errorCode));
    Q_EMIT sigMediaFileEvent(type, arg);
}

void OrvaSdkAdaptor::onMediaFileStart(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video; %3")
            .arg(QStringLiteral("onMediaFileStart"))
            .arg(flag(hasAudio))
            .arg(flag(hasVideo)));
    Q_EMIT sigMediaFileStart(hasAudio, hasVideo);
}

void OrvaSdkAdaptor::onMediaFileStop(bool hasAudio, bool hasVideo)
{
    log(QStringLiteral("%1, share media file - has audio:%2, has video; %3")
            .arg(QStringLiteral("onMediaFileStop"))
            .arg(flag(hasAudio))
            .arg(flag(hasVideo)));
    Q_EMIT sigMediaFileStop(hasAudio, hasVideo);
}

void OrvaSdkAdaptor::onAppWindowVisibleArea(int x, int y, int w, int h)
{
    Q_EMIT sigAppArea(x, y, w, h);
}

void OrvaSdkAdaptor::onWhiteboardStart(const OrvaSDK::ZeWhiteBoardInfo &info)
{
    Q_EMIT sigWhiteboardStart(info);
}

void OrvaSdkAdaptor::onWhiteboardStop()
{
    Q_EMIT sigWhiteboardStop();
}

void OrvaSdkAdaptor::onWhiteboardClean()
{
    Q_EMIT sigWhiteboardClean();
}

void OrvaSdkAdaptor::onAnnotationStart()
{
    Q_EMIT sigAnnotationStart();
}

void OrvaSdkAdaptor::onAnnotationStop()
{
    Q_EMIT sigAnnotationStoped();
}

void OrvaSdkAdaptor::onAnnotationClean()
{
    Q_EMIT sigAnnotationClean();
}

void OrvaSdkAdaptor::onAnnotationLineRecvFeedback(const char *uuid)
{
    Q_EMIT sigAnnotationLineRecvFeedback(stdText(uuid));
}

void OrvaSdkAdaptor::onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    Q_EMIT sigMeetingRoomInfoForInstant(info);
}

void OrvaSdkAdaptor::onConfHandupCancelledResult()
{
    Q_EMIT sigConfHandupCancelled();
}

void OrvaSdkAdaptor::onConfCaptionChanged(const OrvaSDK::ZeConfCaption &caption)
{
    Q_EMIT sigConfCaptionChanged(caption);
}

void OrvaSdkAdaptor::onSignInResult(const OrvaSDK::ZeSubmitSignResult &result)
{
    Q_EMIT sigSubmitSignatureInfosResult(result);
}

void OrvaSdkAdaptor::onApplySpeakingResult(int callIndex, const OrvaSDK::ZeApplySpeakInfo &info)
{
    Q_EMIT sigOnInformation(callIndex, info);
}

void OrvaSdkAdaptor::onSetUserNameInMeetingResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigModifyUserNameInMeetingResult(result);
}

void OrvaSdkAdaptor::onConfCallModeChanged(int callIndex, OrvaSDK::ZeCallMode callMode, const char *reason)
{
    log(QStringLiteral("[Qt][needChangeCallMode] => callIndex=%1, callMode=%2, reason=%3")
            .arg(callIndex)
            .arg(static_cast<int>(callMode))
            .arg(utf8(reason)));
    Q_EMIT sigNeedChangeCallMode(callIndex, callMode, stdText(reason));
}

void OrvaSdkAdaptor::onInteractiveToolInfoResult(const OrvaSDK::ZeInteractiveToolInfo &info)
{
    Q_EMIT sigInteractiveToolInfoResult(info);
}

void OrvaSdkAdaptor::onGetWatermarkResult(const OrvaSDK::ZeWatermarkInfo &info)
{
    Q_EMIT sigWatermarkInformationg(info);
}

void OrvaSdkAdaptor::onMicStatusChanged(bool muted)
{
    Q_UNUSED(muted)
}

void OrvaSdkAdaptor::onNetworkIndicatorLevelChanged(int level)
{
    Q_EMIT sigNetworkIndicatorLevel(level);
}

void OrvaSdkAdaptor::onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property)
{
    Q_EMIT sigConfPropertyChanged(property);
    Q_EMIT sigEnableContentLive(property.enableContentLive);
}

void OrvaSdkAdaptor::onIMPermissionChanged(const OrvaSDK::ZeIMPermission &permission)
{
    Q_EMIT sigIMPermissionDidChanged(permission);
}

void OrvaSdkAdaptor::onReceiveNotificationMsg(const char *json)
{
    Q_EMIT sigReceiveNotificationMsg(utf8(json));
}

void OrvaSdkAdaptor::onModifyNameAuthority(const char *meetingId, bool changeable)
{
    Q_EMIT sigMeetingControlNameModify(utf8(meetingId), changeable);
}

void OrvaSdkAdaptor::onMeetingControlEnableSort(const char *meetingId)
{
    Q_EMIT sigMeetingControlEnableSort(QString::fromLocal8Bit(OrvaSDK::zeText(meetingId)));
}

void OrvaSdkAdaptor::onMeetingControlMuteActionChange(const char *operation)
{
    Q_EMIT sigMeetingControlMuteChange(QString::fromLocal8Bit(OrvaSDK::zeText(operation)));
}

void OrvaSdkAdaptor::onMeetingControlVideoMuteActionChange(const OrvaSDK::ZeMeetingControlMuteChangeParam &param)
{
    Q_EMIT sigMeetingControlVideoMuteActionChange(param);
}

void OrvaSdkAdaptor::onRosterChanged(const OrvaSDK::ZeRosterInfo &roster)
{
    log(QStringLiteral("onRosterChanged, totalNum : %1, rosterType : %2").arg(roster.totalNum).arg(roster.rosterType));
    // Copied here on the engine's thread, once for every receiver, and only when one is there.
    // The copy before is released here too, once its receivers are through with it.
    QSharedPointer<const OrvaSDK::ZeRosterInfo> snapshot;
    if (isSignalConnected(QMetaMethod::fromSignal(&OrvaSdkAdaptor::sigRosterChanged)))
        snapshot = QSharedPointer<OrvaSDK::ZeRosterInfo>::create(roster);
    QSharedPointer<const OrvaSDK::ZeRosterInfo> previous;
    {
        QMutexLocker locker(&_lock);
        previous = std::exchange(_latestRoster, snapshot);
    }
    if (snapshot)
        Q_EMIT sigRosterChanged(snapshot);
}

void OrvaSdkAdaptor::onConfInfoChanged(const OrvaSDK::ZeConfInfo &info)
{
    log(QStringLiteral("onConfInfoChanged, pcount : %1, chairman : %2")
            .arg(info.totalPeopleNum)
            .arg(utf8(info.chairman)));
    Q_EMIT sigConfMemberChanged(info);
}

void OrvaSdkAdaptor::onEndDynamicGroupResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigEndGroupResponse(result);
}

void OrvaSdkAdaptor::onCanUseFaceRecognition(bool canUse, const char *enterprise)
{
    Q_EMIT sigCanUseFaceRecognition(canUse, utf8(enterprise));
}

void OrvaSdkAdaptor::onAIFaceInfoResult(const OrvaSDK::ZeFace &face)
{
    Q_EMIT sigAIFaceInfoResult(face);
}

void OrvaSdkAdaptor::onRecordResult(OrvaSDK::ZeCloudRecordState state, int error, const char *text1, const char *text2)
{
    const QString first = utf8(text1);
    const QString second = utf8(text2);
    Q_EMIT sigRecvCloudRecordResponse(state, error, second);
    publish(ZEQUICKEVENT::sigRecvCloudRecordResponse, state, error, second, first);
}

void OrvaSdkAdaptor::onRecordErrorResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigRecordErrorResponse(result);
    publish(ZEQUICKEVENT::sigRecordErrorResponse, result);
}

void OrvaSdkAdaptor::onLocalRecordStatusChanged(bool isInRecord, const char *bizId)
{
    log(QStringLiteral("%1 isInRecord=%2, bizId=%3")
            .arg(QStringLiteral("onLocalRecordStatusChanged"))
            .arg(flag(isInRecord))
            .arg(utf8(bizId)));
    Q_EMIT sigLocalRecordStatusChanged(isInRecord, utf8(bizId));
}

void OrvaSdkAdaptor::onLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, const char *filePath,
                                         const char *bizId)
{
    log(QStringLiteral("%1 isSuccess=%2, code=%3, filePath=%4, bizId=%5")
            .arg(QStringLiteral("onLocalRecordResult"))
            .arg(flag(isSuccess))
            .arg(static_cast<int>(code))
            .arg(utf8(filePath), utf8(bizId)));
    Q_EMIT sigLocalRecordResult(isSuccess, code, utf8(filePath), utf8(bizId));
}

void OrvaSdkAdaptor::onLocalRecordDbChanged(const std::vector<OrvaSDK::ZeLocalRecording> &records)
{
    Q_EMIT sigLocalRecordDbChanged(records);
}

void OrvaSdkAdaptor::onTranslationLanguageConfigResult(const OrvaSDK::ZeTranslationLanguageConfigResult &result)
{
    log(QStringLiteral("onTranslationLanguageConfigResult code = %1").arg(result.code));
    Q_EMIT sigTranslationLanguageConfigResult(result.code, utf8(result.text));
}

const char *OrvaSdkAdaptor::_keptTranslationText(const char *text)
{
    if (!text)
        return nullptr;
    QMutexLocker locker(&_lock);
    return _translationTexts.insert(std::string(text)).first->c_str();
}

void OrvaSdkAdaptor::onTranslatioWSMessageRecieved(const OrvaSDK::ZeTranlationSource &message)
{
    // The message's plain texts are the engine's and gone when this callback returns: its receivers
    // read copies the bridge keeps (a meeting's language names are few). An absent text stays
    // absent, which marks the end of a language list shorter than its count.
    OrvaSDK::ZeTranlationSource copy;
    copy.type = message.type;
    copy.text1 = message.text1;
    copy.interpreterUri = message.interpreterUri;
    int present = 0;
    const int count = message.languages.size();
    while (present < count && (message.languages[present].chineseName || message.languages[present].englishName))
        ++present;
    copy.languages.resize(present);
    for (int i = 0; i < present; ++i) {
        copy.languages[i].languageId = message.languages[i].languageId;
        copy.languages[i].chineseName = _keptTranslationText(message.languages[i].chineseName);
        copy.languages[i].englishName = _keptTranslationText(message.languages[i].englishName);
    }
    copy.flag5 = message.flag5;
    copy.text6 = _keptTranslationText(OrvaSDK::zeText(message.text6));
    copy.text7 = _keptTranslationText(OrvaSDK::zeText(message.text7));
    copy.listenerLanguageId = message.listenerLanguageId;
    copy.listenerOriginalSound = message.listenerOriginalSound;
    copy.listenerChineseName = _keptTranslationText(OrvaSDK::zeText(message.listenerChineseName));
    copy.listenerEnglishName = _keptTranslationText(OrvaSDK::zeText(message.listenerEnglishName));
    copy.interpreterFirstLanguageId = message.interpreterFirstLanguageId;
    copy.interpreterSecondLanguageId = message.interpreterSecondLanguageId;
    copy.closeListenerChannel = message.closeListenerChannel;
    copy.isInterpreter = message.isInterpreter;
    log(QStringLiteral("onTranslatioWSMessageRecieved type = %1, languages = %2 of %3")
            .arg(message.type)
            .arg(present)
            .arg(message.languages.count));
    Q_EMIT sigTranslatioWSMessageRecieved(copy);
}

void OrvaSdkAdaptor::onHostMeetingUrlResult(const char *url, const char *displayName)
{
    Q_EMIT sigHostMeetingUrl(utf8(url), utf8(displayName));
}

void OrvaSdkAdaptor::onMeetingControlMuteResult(const OrvaSDK::ZeBaseResult &result)
{
    Q_EMIT sigMeetingControlMuteResult(result);
}

void OrvaSdkAdaptor::onDynUpsDidFinishDownloadModule(OrvaSDK::ZeDynUpsModuleType type,
                                                     const OrvaSDK::ZeDynUpsInfo &info)
{
    publish(ZEQUICKEVENT::sigDynUpsDidFinishDownloadModule, type, info);
}

void OrvaSdkAdaptor::onDownloadProgressChanged(const OrvaSDK::ZeDownloadProgress &progress)
{
    Q_EMIT sigDownloadProgress(progress);
}

void OrvaSdkAdaptor::onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result)
{
    Q_EMIT sigReportCapabilityResult(result);
}

void OrvaSdkAdaptor::onAuthSyncResult(const OrvaSDK::ZeAuthSyncResult &result)
{
    Q_EMIT sigAuthSyncResult(result);
}

void OrvaSdkAdaptor::onCloudRecordPermissionChanged(bool authorized)
{
    Q_EMIT sigCloudRecordPermissionChanged(authorized);
    publish(ZEQUICKEVENT::sigCloudRecordPermissionChanged, authorized);
}

void OrvaSdkAdaptor::onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem)
{
    Q_EMIT sigResUsageReport(appCpu, totalCpu, appMem, totalMem);
}

void OrvaSdkAdaptor::onGetIMPermissionsResult(bool enabled)
{
    publish(ZEQUICKEVENT::sigIMPermissionResult, enabled);
}

void OrvaSdkAdaptor::onAICaptionLanguageSupportResult(bool support)
{
    Q_EMIT sigAICaptionLanguageSupportResult(support);
}

void OrvaSdkAdaptor::onAICaptionInfoChanged(const OrvaSDK::ZeAICaptionInfo &info)
{
    Q_EMIT sigAICaptionInfoChanged(info);
}

void OrvaSdkAdaptor::onGetCloudConfig(const OrvaSDK::ZeCloudConfigResult &result)
{
    Q_EMIT sigCloudConfigResult(result);
}
