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
#include "OrvaSdkAdaptorSupport.h"

using namespace OrvaSdkAdaptorSupport;

// ---------------------------------------------------------------------------------------------
// Account and login

void OrvaSdkAdaptor::loginZeAccount(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->loginZeAccount(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::loginExtToken(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->loginExtToken(a.constData(), b.constData());
}

void OrvaSdkAdaptor::loginExtUserId(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->loginExtUserId(a.constData(), b.constData(), c.constData(), d.constData());
}

bool OrvaSdkAdaptor::_passwordStrength(const std::string &account, const std::string &password) const
{
    // A password of the migrated length is the stored form of an older client's password: its
    // strength cannot be read from the text, so the imported record says it. Automatic login
    // passes the remembered password and decides the same way as an interactive login.
    const QString passwordText = QString::fromStdString(password);
    if (passwordText.length() == kMigratedTextLength) {
        return ZeDataMigrationManager::instance()
            ->synchronizedUserInfo(QString::fromStdString(account))
            .enhancedPassword;
    }
    return ZeTools::isEnhancePassword(passwordText);
}

void OrvaSdkAdaptor::login(const std::string &account, const std::string &password)
{
    if (!_engine)
        return;
    const bool strong = _passwordStrength(account, password);
    _engine->login(account.c_str(), password.c_str(), boolText(strong));
    _isAnomousLogin = false;
    setLoginType(LoginTypePassword);
}

void OrvaSdkAdaptor::autoLogin(const std::string &account, const std::string &password)
{
    if (!_engine)
        return;
    const bool strong = _passwordStrength(account, password);
    _engine->autoLogin(account.c_str(), password.c_str(), strong);
    _isAnomousLogin = false;
}

void OrvaSdkAdaptor::loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag)
{
    if (!_engine)
        return;
    _engine->loginVemoraByVerifyCode(account, code, text3, flag);
    _isAnomousLogin = false;
    setLoginType(LoginTypeVerifyCode);
}

void OrvaSdkAdaptor::loginWithExtId(const std::string &text1, const std::string &text2, const std::string &text3,
                                    bool flag)
{
    if (_engine)
        _engine->loginWithExtId(text1.c_str(), text2.c_str(), text3.c_str(), flag);
}

void OrvaSdkAdaptor::anomousLogin(const std::string &displayName, bool flag)
{
    if (!_engine)
        return;
    _engine->anomousLogin(displayName.c_str(), flag);
    _isAnomousLogin = true;
}

void OrvaSdkAdaptor::login(const std::string &userName, OrvaSDK::ZeTokenLoginParam &param)
{
    if (!_engine)
        return;
    _engine->login(userName.c_str(), &param);
    _isAnomousLogin = false;
}

void OrvaSdkAdaptor::oauthCodeLogin(const QString &text1, const QString &text2, const QString &text3,
                                    const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->oauthCodeLogin(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::newUserRegistration(const char *text1, const char *phone, const char *displayName,
                                         const char *password, const char *code)
{
    if (!_engine)
        return;
    const bool strong = ZeTools::isEnhancePassword(QString::fromUtf8(OrvaSDK::zeText(password)));
    _engine->newUserRegistration(text1, phone, displayName, password, code, boolText(strong));
}

void OrvaSdkAdaptor::SSOLogin(const char *text1, const char *text2)
{
    if (!_engine)
        return;
    log(QStringLiteral("SSOLogin"));
    _engine->SSOLogin(text1, text2);
}

void OrvaSdkAdaptor::thirdPartyLogin(const char *text1, const char *text2, const char *text3)
{
    if (_engine)
        _engine->thirdPartyLogin(text1, text2, text3);
}

void OrvaSdkAdaptor::logout()
{
    if (!_engine)
        return;
    _engine->logout();
    if (_hooks.stopErrorCodeCycleCheck)
        _hooks.stopErrorCodeCycleCheck();
    QMutexLocker locker(&_lock);
    _enterpriseInfo = OrvaSDK::ZeEnterpriseInfoResult();
}

void OrvaSdkAdaptor::loginExtToken(const QString &token)
{
    if (!_engine)
        return;
    const QByteArray a = token.toUtf8();
    _engine->loginExtToken(a.constData());
}

void OrvaSdkAdaptor::sendVerifyCode(const char *phone, OrvaSDK::ZeVerificationCodeType &purpose, const char *extra,
                                    OrvaSDK::ZeVerificationCodeDevice channel)
{
    if (_engine)
        _engine->sendVerifyCode(phone, extra, &purpose, &channel);
}

void OrvaSdkAdaptor::checkVerifyCode(const char *account, const char *code)
{
    if (_engine)
        _engine->checkVerifyCode(account, code);
}

void OrvaSdkAdaptor::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                                          OrvaSDK::ZeVerificationCodeDevice channel)
{
    if (_engine)
        _engine->forgetCodeChangeCode(account, newPassword, code, &channel);
}

void OrvaSdkAdaptor::changePassword(const char *text1, const char *text2, const char *text3, const char *text4)
{
    if (_engine)
        _engine->changePassword(text1, text2, text3, text4);
}

void OrvaSdkAdaptor::updateProfile(OrvaSDK::ZeUserProfileType type, const char *value)
{
    if (!_engine)
        return;
    if (type != OrvaSDK::ZeUserProfileType_Avatar) {
        _engine->updateProfile(type, value);
        return;
    }
    log(QStringLiteral("%1 compress image start").arg(QStringLiteral("updateProfile")));
    const QPair<bool, QString> compressed = ZeTools::compressImage(QString::fromUtf8(OrvaSDK::zeText(value)),
                                                                   QSize(kAvatarSide, kAvatarSide), kAvatarByteLimit);
    log(QStringLiteral("%1 compress image end").arg(QStringLiteral("updateProfile")));
    if (compressed.first) {
        const QByteArray path = compressed.second.toUtf8();
        {
            QMutexLocker locker(&_lock);
            _avatarUploadPath = path;
        }
        _engine->updateProfile(type, path.constData());
    } else {
        _engine->updateProfile(type, value);
    }
}

QByteArray OrvaSdkAdaptor::avatarUploadPath() const
{
    QMutexLocker locker(&_lock);
    return _avatarUploadPath;
}

void OrvaSdkAdaptor::getSSOInfoWithEmail(const char *domain)
{
    if (_engine)
        _engine->getSSOInfoWithEmail(domain);
}

void OrvaSdkAdaptor::getEnterpriseConfig(const char *account)
{
    if (_engine)
        _engine->getEnterpriseConfig(account);
}

void OrvaSdkAdaptor::getUnreadNotificationMsgsCount()
{
    if (_engine)
        _engine->getUnreadNotificationMsgsCount();
}

void OrvaSdkAdaptor::getThirdLoginCompanyInfo()
{
    if (_engine)
        _engine->getThirdLoginCompanyInfo();
}

void OrvaSdkAdaptor::getAuthSync(const QString &server)
{
    if (!_engine)
        return;
    const QByteArray a = server.toUtf8();
    _engine->getAuthSync(a.constData());
}

void OrvaSdkAdaptor::synchronousLoginCacheInfo(const OrvaSDK::ZeSynchronousAccountInfo &info)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeSynchronousAccountInfo copy = info;
    _engine->synchronousLoginCacheInfo(&copy);
}

void OrvaSdkAdaptor::clearCacheLoginInfo()
{
    if (_engine)
        _engine->clearCacheLoginInfo();
}

bool OrvaSdkAdaptor::getMeetingInvitedPermission()
{
    return _engine ? _engine->getMeetingInvitedPermission() : false;
}

// ---------------------------------------------------------------------------------------------
// Server and client configuration

void OrvaSdkAdaptor::getClientConfig(const char *text)
{
    if (_engine)
        _engine->getClientConfig(text);
}

void OrvaSdkAdaptor::getServerConfig()
{
    if (_engine)
        _engine->getServerConfig();
}

void OrvaSdkAdaptor::getUserServerConfig()
{
    if (_engine)
        _engine->getUserServerConfig();
}

void OrvaSdkAdaptor::getDefaultServerConfig()
{
    if (_engine)
        _engine->getDefaultServerConfig();
}

void OrvaSdkAdaptor::getLiveDomainUrl()
{
    if (_engine)
        _engine->getLiveDomainUrl();
}

void OrvaSdkAdaptor::getMeetingRoomConfig()
{
    if (_engine)
        _engine->getMeetingRoomConfig();
}

void OrvaSdkAdaptor::updateConfConfig(const QString &configs, const QString &id)
{
    if (!_engine)
        return;
    QVariantMap changed = ZeJson::parse(configs).toMap(); // not an object: no changed settings
    QString roomNumber, displayName, password, controlPassword;
    int autoMute = 0;
    {
        QMutexLocker locker(&_lock);
        const OrvaSDK::ZeCloudMeetingRoomResult &room = userInfo.meetingRoomConfig;
        roomNumber = userInfo.meetingRoomNumber;
        displayName = QString::fromUtf8(room.roomName.c_str());
        password = QString::fromUtf8(room.roomPassword.c_str());
        controlPassword = QString::fromUtf8(room.controlPassword.c_str());
        autoMute = room.autoMute;
    }
    // Settings the caller did not change keep the room's current values.
    const auto take = [&changed](const QString &key, const QString &fallback) {
        return changed.contains(key) ? changed.take(key).toString() : fallback;
    };
    QVariantMap body;
    body.insert(QStringLiteral("displayName"), take(QStringLiteral("displayName"), displayName));
    body.insert(QStringLiteral("password"), take(QStringLiteral("password"), password));
    body.insert(QStringLiteral("meetingControlPassword"),
                take(QStringLiteral("meetingControlPassword"), controlPassword));
    body.insert(QStringLiteral("autoMute"), changed.contains(QStringLiteral("autoMute"))
                                                ? changed.take(QStringLiteral("autoMute")).toInt()
                                                : autoMute);
    body.insert(QStringLiteral("id"), id);
    body.insert(QStringLiteral("meetingNumber"), roomNumber);
    body.insert(QStringLiteral("configs"), changed);
    const QByteArray text = ZeJson::serialize(body);
    const QByteArray a = id.toUtf8();
    _engine->updateConfConfig(text.constData(), a.constData());
}

void OrvaSdkAdaptor::getConfigForChargeMeeting(const QString &number)
{
    if (!_engine)
        return;
    const QByteArray a = number.toUtf8();
    _engine->getConfigForChargeMeeting(a.constData());
}

void OrvaSdkAdaptor::updateConfigForChargeMeeting(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->updateConfigForChargeMeeting(a.constData(), b.constData());
}

void OrvaSdkAdaptor::getMeetingCapacity(const QString &number)
{
    if (!_engine || number.isEmpty())
        return;
    const QByteArray a = number.toUtf8();
    _engine->getMeetingCapacity(a.constData());
}

void OrvaSdkAdaptor::setEnableCallRecovery(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.callRecovery = enable;
    }
    _engine->setEnableCallRecovery(enable);
}

void OrvaSdkAdaptor::setNoDisturbInCall(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.noDisturbInCall = enable;
    }
    _engine->setNoDisturbInCall(enable);
}

void OrvaSdkAdaptor::setNoDisturbInHosting(bool enable)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        _deviceConfig.noDisturbInHosting = enable;
    }
    _engine->setNoDisturbInHosting(enable);
}

void OrvaSdkAdaptor::reportAppInfo(qint64 value)
{
    if (_engine)
        _engine->reportAppInfo(value);
}

void OrvaSdkAdaptor::reportCapability(const QVector<OrvaSDK::ZeAbilityType> &abilities)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> array = toZeArray(abilities);
    _engine->reportCapability(&array);
}

void OrvaSdkAdaptor::getCloudConfig(const QString &enterpriseId, bool afterLogin)
{
    if (!_engine)
        return;
    const QByteArray a = enterpriseId.toUtf8();
    _engine->getCloudConfig(a.constData(), afterLogin);
}

void OrvaSdkAdaptor::setLowPerfMode(bool enable)
{
    if (_engine)
        _engine->setLowPerfMode(enable);
}

// ---------------------------------------------------------------------------------------------
// Calls and meetings

void OrvaSdkAdaptor::callHistory()
{
    if (_engine)
        _engine->callHistory();
}

void OrvaSdkAdaptor::makeCall(const std::string &number, const std::string &password, OrvaSDK::ZeCallMode callMode,
                              const std::string &displayName, const std::string &liveId, const std::string &scheduleId,
                              bool cameraOff, bool micMuted)
{
    if (!_engine)
        return;
    log(QStringLiteral("makeCall : %1").arg(QString::fromStdString(number)));
    _engine->makeCall(number.c_str(), password.c_str(), callMode, displayName.c_str(), liveId.c_str(),
                      scheduleId.c_str(), cameraOff, micMuted);
    _engine->setAudioPeakMeterEnabled(true);
}

void OrvaSdkAdaptor::dropCall()
{
    if (_engine)
        _engine->dropCall();
}

void OrvaSdkAdaptor::endMeeting(const std::string &text1, const std::string &text2)
{
    if (_engine)
        _engine->endMeeting(text1.c_str(), text2.c_str());
}

void OrvaSdkAdaptor::acceptCall(bool flag1, bool flag2)
{
    if (!_engine)
        return;
    {
        QMutexLocker locker(&_lock);
        userInfo.isHost = false;
    }
    _engine->acceptCall(flag1, flag2);
}

void OrvaSdkAdaptor::rejectCall()
{
    if (_engine)
        _engine->rejectCall();
}

void OrvaSdkAdaptor::queryParticipantInfo(const char *callUri)
{
    if (_engine)
        _engine->queryParticipantInfo(callUri);
}

void OrvaSdkAdaptor::requestingTheLatestMeetingInterFace()
{
    if (_engine)
        _engine->requestingTheLatestMeetingInterFace();
}

void OrvaSdkAdaptor::queryMeetingConlictInfo()
{
    if (_engine)
        _engine->queryMeetingConlictInfo();
}

void OrvaSdkAdaptor::endConlictMeeting(const char *meetingId)
{
    if (_engine)
        _engine->endConlictMeeting(meetingId);
}

void OrvaSdkAdaptor::setAudioPeakMeterEnabled(bool enable)
{
    if (_engine)
        _engine->setAudioPeakMeterEnabled(enable);
}

void OrvaSdkAdaptor::sendSpeakingRequest()
{
    if (_engine)
        _engine->sendSpeakingRequest(true);
}

void OrvaSdkAdaptor::cancelSpeakingRequest()
{
    if (_engine)
        _engine->sendSpeakingRequest(false);
}

void OrvaSdkAdaptor::sendSpeakingEnd()
{
    if (_engine)
        _engine->sendSpeakingEnd();
}

void OrvaSdkAdaptor::applySpeaking(const OrvaSDK::ZeApplySpeaking &apply)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeApplySpeaking copy = apply;
    _engine->applySpeaking(&copy);
}

void OrvaSdkAdaptor::submitSignatureInfos(const char *text1, const char *text2)
{
    if (_engine)
        _engine->submitSignatureInfos(text1, text2);
}

void OrvaSdkAdaptor::getMeetingRoomInfoForInstant(const QString &number, const QString &meetingId,
                                                  const QString &scheduleId, bool flag)
{
    if (!_engine)
        return;
    const QByteArray a = toGbk(number), b = toGbk(meetingId), c = toGbk(scheduleId);
    _engine->getMeetingRoomInfoForInstant(a.constData(), b.constData(), c.constData(), flag);
    log(QStringLiteral("%1 number = %2, meetingId = %3, scheduleId = %4")
            .arg(QStringLiteral("getMeetingRoomInfoForInstant"), number, meetingId, scheduleId));
}

void OrvaSdkAdaptor::getSensitiveWords()
{
    if (_engine)
        _engine->getSensitiveWords();
}

void OrvaSdkAdaptor::getWatermarkInformation(const std::string &text)
{
    if (_engine)
        _engine->getWatermarkInformation(text.c_str());
}

void OrvaSdkAdaptor::setUserNameInMeeting(const QString &text1, const QString &text2, const QString &text3,
                                          const QString &text4, const QString &text5)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8(), e = text5.toUtf8();
    _engine->setUserNameInMeeting(a.constData(), b.constData(), c.constData(), d.constData(), e.constData());
}

void OrvaSdkAdaptor::dialDtmf(int callIndex, const std::string &key, const std::string &text3)
{
    if (_engine)
        _engine->dialDtmf(callIndex, key.c_str(), text3.c_str());
}

void OrvaSdkAdaptor::farEndHardwareControlForUri(const char *callUri, OrvaSDK::ZeFECCCommand command, int value)
{
    if (_engine)
        _engine->farEndHardwareControlForUri(callUri, command, value);
}

void OrvaSdkAdaptor::changeCallMode(int callIndex, OrvaSDK::ZeCallMode callMode, bool flag1, bool flag2)
{
    if (_engine)
        _engine->changeCallMode(callIndex, callMode, flag1, flag2);
}

void OrvaSdkAdaptor::setVideoMute(bool mute)
{
    if (!_engine)
        return;
    log(QStringLiteral("setVideoMute : %1").arg(mute ? 1 : 0));
    _engine->setVideoMute(mute);
    _isVideoMuted = mute;
}

void OrvaSdkAdaptor::setMicMute(bool mute, bool toEngine)
{
    if (!_engine)
        return;
    log(QStringLiteral("setMicMute : %1").arg(mute ? 1 : 0));
    if (toEngine)
        _engine->setMicMute(mute);
    _isMicMuted = mute;
    Q_EMIT sigMicStatusChangd(mute);
}

void OrvaSdkAdaptor::changeLayout(const QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeUnityLayoutRequest> array = toZeArray(requests);
    _engine->changeLayout(&array);
}

void OrvaSdkAdaptor::endGroup(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->endGroup(a.constData(), b.constData());
}

void OrvaSdkAdaptor::eventReport(const QString &text1, const QString &text2, const QString &text3)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8();
    _engine->eventReport(a.constData(), b.constData(), c.constData());
}

void OrvaSdkAdaptor::getHostMeetingUrl(const QString &text)
{
    if (!_engine)
        return;
    const QByteArray a = text.toUtf8();
    _engine->getHostMeetingUrl(a.constData());
}

void OrvaSdkAdaptor::meetingControlMuteRequest(const QString &text1, const QString &text2, const QString &text3,
                                               const QString &text4)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8(), c = text3.toUtf8(), d = text4.toUtf8();
    _engine->meetingControlMuteRequest(a.constData(), b.constData(), c.constData(), d.constData());
}

void OrvaSdkAdaptor::getMeetingControlConfig(QString &text1, QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->getMeetingControlConfig(a.constData(), b.constData());
}

void OrvaSdkAdaptor::updateEnableUnmuteQuerySettings(bool enable)
{
    if (_engine)
        _engine->updateEnableUnmuteQuerySettings(enable);
}

void OrvaSdkAdaptor::replyMeetingControlMuteAction(bool accept, const char *text)
{
    if (_engine)
        _engine->replyMeetingControlMuteAction(accept, text);
}

void OrvaSdkAdaptor::orientationChanged(int orientation)
{
    if (_engine)
        _engine->orientationChanged(orientation);
}

void OrvaSdkAdaptor::sendCallBinaryMessage(const char *data, int &length)
{
    // The engine has no binary call messages; kept for its callers.
    Q_UNUSED(data)
    Q_UNUSED(length)
}

// ---------------------------------------------------------------------------------------------
// Recording

void OrvaSdkAdaptor::startCloudRecord(bool flag)
{
    if (_engine)
        _engine->startCloudRecord(flag);
}

void OrvaSdkAdaptor::stopCloudRecord()
{
    if (_engine)
        _engine->stopCloudRecord();
}

void OrvaSdkAdaptor::startLocalRecord(const char *path, OrvaSDK::ZeLocalRecordType type,
                                      OrvaSDK::ZeLocalRecordMode mode, OrvaSDK::ZeVideoResolution resolution, bool flag,
                                      OrvaSDK::ZeLocalRecordBusinessInfo &info)
{
    if (_engine)
        _engine->startLocalRecord(path, type, mode, resolution, flag, &info);
}

void OrvaSdkAdaptor::stopLocalRecord(const char *text)
{
    if (_engine)
        _engine->stopLocalRecord(text);
}

void OrvaSdkAdaptor::updateLocalRecordLayout(OrvaSDK::ZeLocalRecordLayout &layout)
{
    if (!_engine)
        return;
    log(QStringLiteral("%1 layout = %2")
            .arg(QStringLiteral("updateLocalRecordLayout"), QString::fromStdString(layout.description())));
    _engine->updateLocalRecordLayout(&layout);
}

void OrvaSdkAdaptor::setRecordingsFilePath(OrvaSDK::ZeLocalRecordStorePath &path)
{
    if (_engine)
        _engine->setRecordingsFilePath(&path);
}

void OrvaSdkAdaptor::nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3)
{
    if (_engine)
        _engine->nearExpireVodNoticeRequest(flag1, flag2, flag3);
}

// ---------------------------------------------------------------------------------------------
// Whiteboard and annotation

void OrvaSdkAdaptor::startWhiteboard()
{
    if (_engine)
        _engine->startWhiteboard();
}

void OrvaSdkAdaptor::stopWhiteboard()
{
    if (_engine)
        _engine->stopWhiteboard();
}

void OrvaSdkAdaptor::cleanWhiteboard()
{
    if (!_engine)
        return;
    log(QStringLiteral("(whiteboard Log) OrvaSdkAdaptor clean whiteboard"));
    _engine->cleanWhiteboard();
}

void OrvaSdkAdaptor::sendWhiteboardLine(OrvaSDK::ZeLine &line)
{
    if (_engine)
        _engine->sendWhiteboardLine(&line);
}

void OrvaSdkAdaptor::startAnnotation()
{
    if (_engine)
        _engine->startAnnotation();
}

void OrvaSdkAdaptor::stopAnnotation()
{
    if (_engine)
        _engine->stopAnnotation();
}

void OrvaSdkAdaptor::cleanAnnotation()
{
    if (!_engine)
        return;
    log(QStringLiteral("(whiteboard Log) OrvaSdkAdaptor clean whiteboard"));
    _engine->cleanAnnotation();
}

void OrvaSdkAdaptor::sendAnnotationLine(OrvaSDK::ZeLine &line)
{
    if (_engine)
        _engine->sendAnnotationLine(&line);
}

void OrvaSdkAdaptor::notifyAnnotationState(bool active)
{
    if (!_engine)
        return;
    if (!active)
        _isAnnotationActive = false;
    _engine->notifyAnnotationState(active);
}

// ---------------------------------------------------------------------------------------------
// Captions and interpretation

void OrvaSdkAdaptor::sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3,
                                                   const char *text4)
{
    if (_engine)
        _engine->sendTranslationLanguageConfig(text1, text2, text3, text4);
}

int OrvaSdkAdaptor::setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage language)
{
    return _engine ? _engine->setAICaptionLanguage(language) : 0;
}

void OrvaSdkAdaptor::openLanguageChannel(int languageId, const char *text, bool flag1, bool flag2)
{
    if (_engine)
        _engine->openLanguageChannel(languageId, text, flag1, flag2);
}

void OrvaSdkAdaptor::openLanguageTranslatorChanel(int languageId, const char *text, bool flag)
{
    if (_engine)
        _engine->openLanguageTranslatorChanel(languageId, text, flag);
}

void OrvaSdkAdaptor::resetLanguageChannel(bool flag)
{
    if (_engine)
        _engine->resetLanguageChannel(flag);
}

int OrvaSdkAdaptor::getLastLanguageId()
{
    return _engine ? _engine->getLastLanguageId() : 0;
}

void OrvaSdkAdaptor::refeshTranslateConfig(bool flag1, bool flag2)
{
    if (_engine)
        _engine->refeshTranslateConfig(flag1, flag2);
}

void OrvaSdkAdaptor::refreshTranslatorConfig(bool flag)
{
    if (_engine)
        _engine->refreshTranslatorConfig(flag);
}

// ---------------------------------------------------------------------------------------------
// Upgrade, web packages and downloads

void OrvaSdkAdaptor::upgradeCheck(const char *text1, const char *text2, const char *text3)
{
    if (_engine)
        _engine->upgradeCheck(text1, text2, text3);
}

void OrvaSdkAdaptor::upgradeDownload()
{
    if (_engine)
        _engine->upgradeDownload();
}

void OrvaSdkAdaptor::upgradeStopDownload()
{
    if (_engine)
        _engine->upgradeStopDownload();
}

void OrvaSdkAdaptor::setDynUpsModuleFilePath(const QString &folder)
{
    if (!_engine)
        return;
    const QByteArray a = folder.toLocal8Bit();
    _engine->setDynUpsModuleFilePath(a.constData());
}

void OrvaSdkAdaptor::requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text)
{
    if (!_engine)
        return;
    const QByteArray a = text.toUtf8();
    _engine->requestDynUpsModuleWithType(type, a.constData());
}

OrvaSDK::ZeDynUpsInfo OrvaSdkAdaptor::getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text)
{
    if (!_engine)
        return OrvaSDK::ZeDynUpsInfo();
    const QByteArray a = text.toUtf8();
    const OrvaSDK::ZeDynUpsInfo *info = _engine->getDynUpsModuleInfoWithType(type, a.constData());
    return info ? *info : OrvaSDK::ZeDynUpsInfo();
}

void OrvaSdkAdaptor::downloadFile(const QString &url, const QString &saveFolder)
{
    if (!_engine)
        return;
    if (!QFileInfo(saveFolder).isDir()) {
        log(QStringLiteral("%1 is not dir, fileSaveDir = %2").arg(QStringLiteral("downloadFile"), saveFolder));
        return;
    }
    if (!QUrl(url).isValid()) {
        log(QStringLiteral("%1 url is invalid, url = %2").arg(QStringLiteral("downloadFile"), url));
        return;
    }
    const QByteArray a = url.toUtf8(), b = toGbk(saveFolder);
    _engine->downloadFile(a.constData(), b.constData());
}

void OrvaSdkAdaptor::cancelDownload(const std::string &id)
{
    if (_engine)
        _engine->cancelDownload(id.c_str());
}

void OrvaSdkAdaptor::clearDynUpsCache()
{
    log(QStringLiteral("%1 enter").arg(QStringLiteral("clearDynUpsCache")));
    const QString folder = ZeConfig::dynUpsDirectory();
    QDir dir(folder);
    if (!dir.exists()) {
        log(QStringLiteral("%1 dir is not exists, dir = %2").arg(QStringLiteral("clearDynUpsCache"), folder));
        return;
    }
    if (dir.removeRecursively())
        log(QStringLiteral("%1 success").arg(QStringLiteral("clearDynUpsCache")));
    else
        log(QStringLiteral("%1 failed, dir = %2").arg(QStringLiteral("clearDynUpsCache"), folder));
}

// ---------------------------------------------------------------------------------------------
// Diagnostics, logs and dumps

OrvaSDK::ZeStatistics *OrvaSdkAdaptor::getStatistics()
{
    return _engine ? _engine->getStatistics() : nullptr;
}

OrvaSDK::ZeDetailStatistics *OrvaSdkAdaptor::getDetailStatistics()
{
    return _engine ? _engine->getDetailStatistics() : nullptr;
}

void OrvaSdkAdaptor::logUpload(const char *text)
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_Log, text);
}

void OrvaSdkAdaptor::crashUpload()
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_CrashDump, "");
}

void OrvaSdkAdaptor::AElogUpload()
{
    if (_engine)
        _engine->logUpload(OrvaSDK::ZeLogUploadType_AudioDump, "");
}

uint32_t OrvaSdkAdaptor::getDumpFlagValue(OrvaSDK::ZeDumpType type)
{
    return _engine ? _engine->getDumpFlagValue(type) : 0;
}

void OrvaSdkAdaptor::setMediaDumpMask(uint32_t mask)
{
    if (_engine)
        _engine->setMediaDumpMask(mask);
}

void OrvaSdkAdaptor::saveDump()
{
    if (_engine)
        _engine->saveDump();
}

void OrvaSdkAdaptor::saveAudioDump()
{
    if (_engine)
        _engine->saveAudioDump();
}

void OrvaSdkAdaptor::enableAudioDump()
{
    if (_engine)
        _engine->enableAudioDump();
}

void OrvaSdkAdaptor::disableAEDumper()
{
    if (_engine)
        _engine->disableAEDumper();
}

void OrvaSdkAdaptor::markAEDumper()
{
    if (_engine)
        _engine->markAEDumper();
}

void OrvaSdkAdaptor::enableAEDumper(const char *path, uint32_t value)
{
    if (_engine)
        _engine->enableAEDumper(path, value);
}

// ---------------------------------------------------------------------------------------------
// Decryption and encryption

int OrvaSdkAdaptor::AESCTR_decrypt(const uint8_t *key, int keyLength, const uint8_t *input, int inputLength,
                                   uint8_t *output, int &outputLength)
{
    return _engine ? _engine->AESCTR_decrypt(key, keyLength, input, inputLength, output, &outputLength) : 0;
}

void OrvaSdkAdaptor::cryptoInit(const QString &text1, const QString &text2)
{
    if (!_engine)
        return;
    const QByteArray a = text1.toUtf8(), b = text2.toUtf8();
    _engine->cryptoInit(a.constData(), b.constData());
}

void OrvaSdkAdaptor::setEncryptor(qint64 encryptor)
{
    if (!_engine)
        return;
    log(QStringLiteral("%1, encryptor:%2").arg(QStringLiteral("setEncryptor")).arg(encryptor));
    _engine->setEncryptor(encryptor);
}
