#include "MeetingWindow.h"

#include "AudioModeDialog.h"
#include "DialogFactory.h"
#include "IMeetingController.h"
#include "MeetingMuteRequestDialog.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeFramelessHelper.h"
#include "ZeMeetingDataProvider.h"
#include "ZeStatisticsManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"

#include <QJsonDocument>
#include <QJsonObject>

using ZEMK::toQString;

namespace {

void showHostNotice(const QString &text, QWidget *parent)
{
    ZeToast::instance()->showCustomToast(text, parent, ZeToast::Top, QStringLiteral("#4A4A4A"),
                                         QStringLiteral("white"), true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The window's own mute requests

void MeetingWindow::onVideoMute(bool mute, bool forced)
{
    ZEMK::ZeVideoInfo info = _meetingController->dataProvider()->localVideoInfo();
    info.videoMute = mute;
    info.audioOnly = mute ? forced : false; // a mute the audio-only call imposed
    updateLocalVideoInfo(info, ZEMK::VIUT_Video);
}

void MeetingWindow::onAudioMute(bool mute)
{
    _toolBarController->setMicButtonStatus(mute ? ZeMicButtonStatusMuted : ZeMicButtonStatusOpen);
    ZEMK::ZeVideoInfo info = _meetingController->dataProvider()->localVideoInfo();
    info.isAudioMute = mute;
    updateLocalVideoInfo(info, ZEMK::VIUT_Audio);
}

// ---------------------------------------------------------------------------------------------
// Notifications from the controller

void MeetingWindow::_handleAudioOperation(bool unmuted)
{
    switch (_meetingController->dataProvider()->meetingConfMgmtInfo().lastMicMuteFlag) {
    case ZEMK::CMF_None:
        _toolBarController->setMicButtonStatus(_bridge->isMicMuted() ? ZeMicButtonStatusMuted : ZeMicButtonStatusOpen);
        if (unmuted && _shareToolbar)
            _shareToolbar->updateMicState(!_bridge->isMicMuted());
        break;
    case ZEMK::CMF_Mute:
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusHandsDown);
        if (unmuted && _shareToolbar)
            _shareToolbar->forceMute(MicForceState_LowerHand);
        showHostNotice(tr("发言请求已发送，请等待主持人同意"), _notifyWidget);
        break;
    case ZEMK::CMF_RequestUnMute:
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusHandsUp);
        if (_shareToolbar)
            _shareToolbar->forceMute(MicForceState_RaiseHand);
        break;
    case ZEMK::CMF_UnMute:
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusHandsUp);
        if (_shareToolbar)
            _shareToolbar->forceMute(MicForceState_EndSpeaking);
        break;
    default:
        break;
    }
}

void MeetingWindow::_handleLocalVideoChanged()
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeVideoInfo info = provider->localVideoInfo();
    const ZEMK::ZeVideoInfoUpdateType type = provider->videoInfoUpdateType();
    _videoContainer->updateLocalInfo(info);
    if (type == ZEMK::VIUT_Default || type == ZEMK::VIUT_Audio || type == ZEMK::VIUT_AudioVideo
        || type == ZEMK::VIUT_SyncUi)
        _updateAudioMuteStateUi(info.isAudioMute);
    if (type == ZEMK::VIUT_Default || type == ZEMK::VIUT_Video || type == ZEMK::VIUT_AudioVideo
        || type == ZEMK::VIUT_Connected)
        _updateVideoMuteStateUi(info.videoMute);
}

void MeetingWindow::_updateAudioMuteStateUi(bool muted)
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    // A muted microphone shows as muted too, unless the host's management shows a hand there.
    if (_shareToolbar && (!muted || provider->meetingConfMgmtInfo().micMuteFlag == ZEMK::CMF_None))
        _shareToolbar->updateMicState(!muted);
    if (provider->isOnHold()) {
        _stateWidget->setMicMute(muted);
        return;
    }
    // A host-controlled microphone keeps the button the management state gave it.
    if (provider->meetingConfMgmtInfo().micMuteFlag == ZEMK::CMF_None)
        _toolBarController->setMicButtonStatus(muted ? ZeMicButtonStatusMuted : ZeMicButtonStatusOpen);
}

void MeetingWindow::_updateVideoMuteStateUi(bool muted)
{
    // Turned off from the bar or elsewhere, the bar's camera shows off as well.
    if (_shareToolbar)
        _shareToolbar->updateCameraState(!muted);
    if (_meetingController->dataProvider()->isOnHold())
        _stateWidget->setVideoMute(muted);
    else
        _toolBarController->setOpenCamera(muted);
}

void MeetingWindow::updateCameraBtnState(bool isMute)
{
    _toolBarController->setOpenCamera(isMute);
}

void MeetingWindow::onSyncMuteStatus(int callIndex, const std::vector<OrvaSDK::ZeSyncMuteStatus> &infos)
{
    Q_UNUSED(callIndex)
    ZEMK::ZeVideoInfo info = _meetingController->dataProvider()->localVideoInfo();
    for (const OrvaSDK::ZeSyncMuteStatus &entry : infos) {
        // Only the audio part of an entry is synchronised; the camera follows its own reports.
        if (entry.audioMute) {
            UILogImpl("UI", 2, "%s mute", "onSyncMuteStatus");
            _toolBarController->setMicButtonStatus(ZeMicButtonStatusMuted);
        } else {
            UILogImpl("UI", 2, "%s unMute", "onSyncMuteStatus");
            _toolBarController->setMicButtonStatus(ZeMicButtonStatusOpen);
        }
        info.isAudioMute = entry.audioMute;
        updateLocalVideoInfo(info, ZEMK::VIUT_SyncUi);
    }
}

// ---------------------------------------------------------------------------------------------
// The host's requests

void MeetingWindow::onMeetingControlMuteChange(const QString &operation)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(operation.toUtf8(), &error);
    if (!document.isObject()) {
        // Nothing to answer: a notice that is not an object names no meeting or participant.
        UILogImpl("UI", 1, "%s, dropped a notice that is not a JSON object: %s", "onMeetingControlMuteChange",
                  error.errorString().toUtf8().constData());
        return;
    }
    if (!_muteRequestDialog)
        return;
    _muteRequestDialog->loadMuteData(document.object().toVariantMap());
    ZeFramelessHelper::moveToFrameLessCenter(_muteRequestDialog, this);
    QPointer<MeetingWindow> self(this);
    _muteRequestDialog->exec();
    if (!self)
        return;
}

void MeetingWindow::onSgUnmuteAction(const QVariantMap &info)
{
    if (_muteRequestDialog)
        _muteRequestDialog->close();
    if (_bridge->isMicMuted()) {
        _bridge->setMicMute(false, true);
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusOpen);
        ZeToast::instance()->show(_notifyWidget,
                                  _bridge->isMeetingHost() ? tr("您已被主持人取消静音") : tr("麦克风已开启"));
    }
    if (_shareToolbar)
        _shareToolbar->updateMicState(true);
    ZEMK::ZeVideoInfo local = _meetingController->dataProvider()->localVideoInfo();
    local.isAudioMute = _bridge->isMicMuted();
    updateLocalVideoInfo(local, ZEMK::VIUT_Audio);
    ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation,
                                            _bridge->isMicMuted() ? QStringLiteral("audioMute")
                                                                  : QStringLiteral("audioUnmute"));
    _bridge->meetingControlMuteRequest(info.value(QStringLiteral("meetingId")).toString(),
                                       info.value(QStringLiteral("confUri")).toString(),
                                       info.value(QStringLiteral("uri")).toString(),
                                       info.value(QStringLiteral("encryption")).toString());
}

void MeetingWindow::onMeetingControlMuteResult(const OrvaSDK::ZeBaseResult &result)
{
    if (result.code != 0)
        return;
    if (_bridge->isMicMuted()) {
        _bridge->setMicMute(false, true);
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusOpen);
    }
    if (_shareToolbar)
        _shareToolbar->updateMicState(true);
}

void MeetingWindow::meetingControlVideoMuteAction(const OrvaSDK::ZeMeetingControlMuteChangeParam &param)
{
    if (!ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityMeetingControlVideo)) {
        UILogImpl("UI", 1, "%s dose not have meeting control video mute ability!", "meetingControlVideoMuteAction");
        return;
    }
    const QString language = ZeApplication::currentLanguage();
    if (!param.notices.isEmpty()) {
        const int index = language == QLatin1String("zh_CN") ? 0 : language == QLatin1String("en_US") ? 2 : 1;
        if (index < param.notices.size())
            showHostNotice(toQString(param.notices[index]), _notifyWidget);
    } else if (param.forcedOff) {
        showHostNotice(_bridge->isMeetingHost() ? tr("主持人已强制关闭您的摄像头") : tr("摄像头已关闭"),
                       _notifyWidget);
        onVideoMute(true, false);
    } else if (param.autoAccept) {
        _bridge->replyMeetingControlMuteAction(true, "");
        if (_bridge->isCameraClosed())
            onVideoMute(false, false);
    } else {
        _dialogFactory->create(DialogStyleMuteVideoQuery, this,
                               {{QStringLiteral("isEnUS"), language == QLatin1String("en_US")}});
    }
}

// ---------------------------------------------------------------------------------------------
// Devices and network

void MeetingWindow::onDeviceChangedForMeeting(OrvaSDK::ZeMediaDevType type, const OrvaSDK::ZeMediaDevInfo &device,
                                              const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &list)
{
    Q_UNUSED(list)
    QString name = QString::fromUtf8(device.name ? device.name : "");
    if (name.isEmpty())
        name = tr("系统默认");
    if (type == OrvaSDK::ZeMediaDevType_Microphone)
        ZeToast::instance()->show(_notifyWidget, tr("设备已切换为: 麦克风(") + name + QStringLiteral(")"));
    else if (type == OrvaSDK::ZeMediaDevType_Speaker)
        ZeToast::instance()->show(_notifyWidget, tr("设备已切换为: 扬声器(") + name + QStringLiteral(")"));
    UILogImpl("UI", 2, "Audio: %s type:%d devId:%s", "onDeviceChangedForMeeting", int(type),
              device.id ? device.id : "");
    if (type == OrvaSDK::ZeMediaDevType_Microphone)
        _bridge->startAudioCapture();
    // The audio settings dialog, raised here when shown, comes with the menus.
}

void MeetingWindow::onVideoStateChanged(OrvaSDK::ZeVideoStatus status)
{
    const int value = int(status);
    // The strip shows no item for this kind yet; the notice is passed on all the same.
    if (value == 0)
        _notifyWidget->onNotificationChanged(MeetingNotifyWidget::NotifyMode(1), false, QString());
    else if (value == 1)
        _notifyWidget->onNotificationChanged(MeetingNotifyWidget::NotifyMode(1), true, tr("本地网络不佳"));
    else if (value >= 2 && value <= 5)
        _notifyWidget->onNotificationChanged(MeetingNotifyWidget::NotifyMode(1), true, tr("网络状况不佳"));
}

void MeetingWindow::showAudioModeDialog(int type)
{
    if (!_audioModeDialog) {
        _audioModeDialog = new AudioModeDialog(nullptr);
        connect(this, &QObject::destroyed, _audioModeDialog, &QObject::deleteLater);
    }
    _audioModeDialog->setDialogType(type == 1 ? AudioModeDialog::AudioModeLimited : AudioModeDialog::AudioModeLifted);
    _audioModeDialog->show();
    _audioModeDialog->raise();
}
