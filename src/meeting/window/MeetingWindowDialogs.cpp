// The dialogs the main meeting window opens for the "more" menu and the toolbar: the in-meeting
// settings dialog with its sharing, dual-screen and toolbar options, the face options, the rename
// dialog and its answer, and the invitation window.
#include "MeetingWindow.h"

#include "AudioPageDialog.h"
#include "FaceOptionsDialog.h"
#include "IMeetingController.h"
#include "InviteLink.h"
#include "MeetingSettings.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeModifyNameDialog.h"
#include "ZeShareSelectionWidget.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeUiCompat.h"

AudioPageDialog *MeetingWindow::audioPageDialog() const
{
    return _audioPageDialog;
}

InviteLink *MeetingWindow::inviteLinkWindow() const
{
    return _inviteLink;
}

ZeModifyNameDialog *MeetingWindow::modifyNameDialog() const
{
    return _modifyNameDialog;
}

void MeetingWindow::_initDialogConnections()
{
    connect(_bridge, &OrvaSdkAdaptor::sigModifyUserNameInMeetingResult, this,
            &MeetingWindow::onModifyUserNameInMeetingResult);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingInvitedPermission, this,
            &MeetingWindow::on_sigMeetingInvitedPermission);
}

void MeetingWindow::_releaseDialogs()
{
    if (_audioPageDialog) {
        if (_bridge)
            _bridge->stopAudioCapture();
        _audioPageDialog->close();
        _audioPageDialog->deleteLater();
    }
    if (_faceDialog) {
        _faceDialog->close();
        _faceDialog->deleteLater();
    }
    _closeModifyNameDialog();
    _closeInviteLink(true);
}

void MeetingWindow::_closeInviteLink(bool destroy)
{
    if (!_inviteLink)
        return;
    _inviteLink->close();
    if (destroy)
        _inviteLink->deleteLater();
}

void MeetingWindow::_closeModifyNameDialog()
{
    if (!_modifyNameDialog)
        return;
    _modifyNameDialog->close();
    _modifyNameDialog->deleteLater();
    _modifyNameDialog = nullptr;
}

// ---- In-meeting settings ----------------------------------------------------------------------

void MeetingWindow::showAudioDialog()
{
    UILogImpl("UI", 3, "%s Enter", "showAudioDialog");
    if (!_audioPageDialog) {
        _audioPageDialog = new AudioPageDialog(nullptr);
        _audioPageDialog->setObjectName(QStringLiteral("AudioPageDialog"));
        _audioPageDialog->setMoveToCenterWhenVisible(false);
        connect(_audioPageDialog, &AudioPageDialog::sigAudioCaptureWhenShare, this,
                &MeetingWindow::_onAudioCaptureWhenShare);
        connect(
            _audioPageDialog, &AudioPageDialog::sigDualWindowDisplayChanged, this,
            [this](bool) { updateMeetingData(MDT_DualRecheckDisplay, ZeMeetingNotifyScope_Dual); },
            Qt::DirectConnection);
        connect(_audioPageDialog, &AudioPageDialog::sigToolBarAlwaysShow, this, [this](bool show) {
            if (_toolBarController && _toolBarController->toolBar())
                _toolBarController->toolBar()->setHiddenPolicy(show ? ZeToolBarHidenPolicyAlwaysShow
                                                                    : ZeToolBarHidenPolicyAutoHide);
            ZeCache::instance()->set(show, ZeCacheKey::alwaysShowToolbar());
            UILogImpl("UI", 2, "title bar always visible:%d", show ? 1 : 0);
            refreshFullScreenToolbarView();
        });
    }
    // The box shows the computer-sound option alone; the window's own echo restarts no share.
    _shareOptionEcho = true;
    _audioPageDialog->setShareAdioOption((shareItemsDefaultOptions() & OrvaSDK::ZeShareOption_ComputerSound) != 0);
    _shareOptionEcho = false;
    _audioPageDialog->moveToScreenCenter(ZeUiCompat::screen(this));
    _audioPageDialog->show();
    _audioPageDialog->raise();
}

void MeetingWindow::_onAudioCaptureWhenShare(bool capture)
{
    if (!_meetingController)
        return;
    _meetingController->updateShareOptions(OrvaSDK::ZeShareOption_ComputerSound, capture);
    if (_sharePicker)
        _sharePicker->refreshShareOptions();
    // A running share picks the new option up only when it starts again.
    if (_bridge && _bridge->isContentSharing() && !_shareOptionEcho)
        startShare();
    _shareOptionEcho = false;
}

void MeetingWindow::showFaceDialog()
{
    if (!_faceDialog) {
        _faceDialog = new FaceOptionsDialog(nullptr);
        _faceDialog->setObjectName(QStringLiteral("FaceOptionsDialog"));
    }
    _faceDialog->show();
    _faceDialog->raise();
    _faceDialog->center(this);
}

// ---- Rename -----------------------------------------------------------------------------------

void MeetingWindow::showModifyDialog()
{
    if (_meetingSettings)
        _meetingSettings->close();
    _closeModifyNameDialog();
    _modifyNameDialog = new ZeModifyNameDialog(nullptr);
    _modifyNameDialog->setObjectName(QStringLiteral("ZeModifyNameDialog"));
    _modifyNameDialog->center(this);
    if (_meetingController)
        _modifyNameDialog->setPlaceHolderName(ZEMK::toQString(_meetingController->dataProvider()->localVideoInfo().displayName));
    connect(_modifyNameDialog, &ZeModifyNameDialog::sigSureBtnClicked, this, &MeetingWindow::changeLocalUserName);
    _modifyNameDialog->exec();
}

void MeetingWindow::changeLocalUserName(const QString &name)
{
    if (!_renameAllowed || !_meetingController || !_bridge) {
        ZeToast::instance()->show(_notifyWidget, tr("本地不支持修改名称"), ZeToast::Info, QString());
        return;
    }
    const ZEMK::ZeMeetingInfo info = _meetingController->dataProvider()->meetingInfo();
    _bridge->setUserNameInMeeting(info.meetingId, info.number, _bridge->getCallUri(), name, info.mpvc);
}

void MeetingWindow::onModifyUserNameInMeetingResult(const OrvaSDK::ZeBaseResult &result)
{
    const QString name = _modifyNameDialog ? _modifyNameDialog->getDisplayName() : QString();
    _closeModifyNameDialog();
    UILogImpl("UI", 2, "%s, code:%d", "onModifyUserNameInMeetingResult", int(result.code));
    if (result.code != 0 || !_meetingController || name.isEmpty())
        return;
    ZEMK::ZeVideoInfo local = _meetingController->dataProvider()->localVideoInfo();
    local.displayName = name.toUtf8().constData();
    updateLocalVideoInfo(local, ZEMK::VIUT_Name);
    ZeToast::instance()->show(_notifyWidget, tr("改名成功"), ZeToast::Info, QString());
}

// ---- Invitation -------------------------------------------------------------------------------

void MeetingWindow::showInviteLink()
{
    if (!_meetingController)
        return;
    if (!_inviteLink) {
        _inviteLink = new InviteLink(nullptr);
        _inviteLink->setObjectName(QStringLiteral("InviteLink"));
    }
    _inviteLink->setHostStateChanged(_isHost || _invitePermission);
    _inviteLink->setConfig(_meetingController->dataProvider()->linkInviteInfo());
}

void MeetingWindow::on_sigMeetingInvitedPermission(bool permitted)
{
    _invitePermission = permitted;
    if (_inviteLink)
        _inviteLink->setHostStateChanged(_isHost || _invitePermission);
}
