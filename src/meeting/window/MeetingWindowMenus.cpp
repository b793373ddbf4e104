// The main meeting window's "more" menu and what it opens directly: the DTMF keypad, apply to
// speak and the far-end camera parameters of the participant in the main cell.
#include "MeetingWindow.h"

#include "AIFaceManager.h"
#include "DtmfDialog.h"
#include "GroupHandler.h"
#include "IMManager.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "OrvaSdkAdaptor.h"
#include "RecordManager.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeMeetingDataProvider.h"
#include "ZeVideoContainerWidget.h"
#include "recordFinishNotice.h"

#include <QTimer>
#include <QToolButton>

namespace {

// The menu opens a little after the click, once the toolbar has finished its own handling.
constexpr int kMenuShowDelayMs = 100;
// The menu keeps this gap to the window's shadow and to the toolbar.
constexpr int kMenuMargin = 3;
// The far-end camera dialog's bottom-right corner keeps these distances from the window's right
// edge and from the top of the bottom bar.
constexpr int kFeccRightGap = 30;
constexpr int kFeccBottomGap = 41;
// A stored stream whose first two numbers are these carries no controllable camera.
constexpr int kNoFeccMuteReason = 0;
constexpr int kNoFeccVideoState = 1;

} // namespace

void MeetingWindow::initMeetingSettingMenu()
{
    if (_meetingSettings)
        return;
    _meetingSettings = new MeetingSettings(topLevelWidget(), _notifyWidget, this);
    _meetingSettings->setObjectName(QStringLiteral("MeetingSettings"));
    _meetingSettings->setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    _meetingSettings->hide();
    connect(_meetingSettings, &MeetingSettings::pushkeyboard, this, &MeetingWindow::showDtmfDialog);
    connect(_meetingSettings, &MeetingSettings::sigSendApplySpeakingRequest, this,
            &MeetingWindow::sendApplySpeakingRequest);
    connect(_meetingSettings, &MeetingSettings::popAiVideoWidget, this, &MeetingWindow::onPopAiVideoWidget);
    connect(_meetingSettings, &MeetingSettings::pushTranslate, this, &MeetingWindow::showTranlateDialog);
    connect(_meetingSettings, &MeetingSettings::pushAudioSet, this, &MeetingWindow::showAudioDialog);
    connect(_meetingSettings, &MeetingSettings::pushFaceOptions, this, &MeetingWindow::showFaceDialog);
    connect(_meetingSettings, &MeetingSettings::sigShowModifyDialog, this, &MeetingWindow::showModifyDialog);
    connect(_meetingSettings, &MeetingSettings::pushChat, this, &MeetingWindow::_imAction);
    connect(_meetingSettings, &MeetingSettings::pushAnnotation, this, &MeetingWindow::onPushAnnotation);
}

void MeetingWindow::_hideMenu()
{
    if (_meetingSettings && !_meetingSettings->isHidden())
        _meetingSettings->hide();
}

void MeetingWindow::_onMoreClicked()
{
    reloadRequesetSpeakBtn();
    if (!_meetingSettings)
        return;
    _meetingSettings->updateSettingButtonVisible(MeetingSettings::buttontype_modifyName, _renameAllowed);
    if (_meetingSettings->isHidden()) {
        _meetingSettings->updateSettingButtonVisible(MeetingSettings::buttontype_face,
                                                     AIFaceManager::instance()->getEnableFace());
        QTimer::singleShot(kMenuShowDelayMs, this, [this] {
            if (!_meetingSettings)
                return;
            _meetingSettings->show();
            _meetingSettings->raise();
            // A message's bubble over the button would lie over the open menu.
            IMManager::instance()->hideIMBubbleView();
            // Shown first: the menu's height is recomputed when it shows.
            const int shadow = shadowOffset();
            const int y =
                height() - _ui->bottom_bar->height() - _meetingSettings->height() - shadow - kMenuMargin;
            _meetingSettings->move(shadow + kMenuMargin, y);
            UILogImpl("UI", 3, "toolBarClickEvent, meetingsettings pos is,y:%d, px:%d, py:%d, pw:%d, ph:%d", y,
                      _notifyWidget->x(), _notifyWidget->y(), _notifyWidget->width(), _notifyWidget->height());
        });
    } else {
        _meetingSettings->hide();
        UILogImpl("UI", 3, "%s meetingsettings is hidden", "toolBarClickEvent");
    }
    _hideContentToolMenuAndTips();
}

void MeetingWindow::showDtmfDialog()
{
    if (!_dtmfDialog) {
        _dtmfDialog = new DtmfDialog(nullptr);
        _dtmfDialog->setObjectName(QStringLiteral("DtmfDialog"));
        connect(_dtmfDialog, &DtmfDialog::sigDtmfDialogKeyChanged, this, &MeetingWindow::onDtmfDialogKeyChanged);
    }
    _dtmfDialog->reset();
    _dtmfDialog->show();
    _dtmfDialog->raise();
}

void MeetingWindow::onDtmfDialogKeyChanged(const QString &key)
{
    if (!_videoContainer || !_bridge)
        return;
    // A key for which the main cell names no participant is shown on the keypad but not sent.
    const OrvaSDK::ZeVideoStreamInfo main = _videoContainer->mainVideoInfo();
    if (main.callUri.length == 0) {
        UILogImpl("UI", 2, "%s, no participant in the main cell", "onDtmfDialogKeyChanged");
        return;
    }
    _mainStream = main;
    const std::string uri(main.callUri.c_str(), main.callUri.length);
    _bridge->dialDtmf(0, uri, key.toStdString());
}

QString MeetingWindow::getCallUri()
{
    const QString uri = ZEMK::toQString(_mainStream.callUri);
    return uri.isEmpty() && _bridge ? _bridge->getCallUri() : uri;
}

int MeetingWindow::feccOriOf(const OrvaSDK::ZeVideoStreamInfo &stream, bool onHold, int callMode)
{
    const int value = stream.number13;
    const bool noCamera = stream.muteReason == kNoFeccMuteReason && stream.videoState == kNoFeccVideoState;
    if (value < 0 || onHold || callMode == OrvaSDK::ZeCallMode_ContentOnly || noCamera || stream.callUri.length == 0)
        return 0;
    return value;
}

int MeetingWindow::getFeccOri()
{
    if (!_meetingController)
        return 0;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    return feccOriOf(_mainStream, provider->isOnHold(), int(provider->meetingInfo().callMode));
}

FeccParam MeetingWindow::feccParam()
{
    FeccParam param;
    param.capability = getFeccOri();
    param.callUri = getCallUri();
    param.parent = _notifyWidget;
    param.participantId = _mainStream.videoWidth;
    const QRect frame = geometry();
    param.x = frame.right() - kFeccRightGap;
    param.y = frame.bottom() - (_ui->bottom_bar_holder->height() - 1) - kFeccBottomGap;
    return param;
}

void MeetingWindow::_tickMenus()
{
    if (_recordNotice && --_recordNoticeTicks <= 0)
        _closeRecordFinishNotice();
    if (_meetingSettings && _meetingController && _videoContainer) {
        ZeMeetingDataProvider *provider = _meetingController->dataProvider();
        const bool enabled = !provider->shareInfo()->disableAnnotation && provider->memberInfo().hasContent
                             && _videoContainer->layoutMode() != 1;
        _meetingSettings->updateSettingButtonEnable(MeetingSettings::buttontype_notice, enabled);
    }
}

void MeetingWindow::_releaseMenus()
{
    _closeRecordFinishNotice();
    delete _groupHandler;
    if (_meetingSettings) {
        _meetingSettings->close();
        _meetingSettings->deleteLater();
    }
    if (_dtmfDialog) {
        _dtmfDialog->close();
        _dtmfDialog->deleteLater();
    }
    _hideNetworkTips();
    _hideLockTips();
}

void MeetingWindow::_initMenuConnections()
{
    connect(_bridge, &OrvaSdkAdaptor::sigNetworkIndicatorLevel, this, &MeetingWindow::onNetworkIndicatorLevel);
    connect(_bridge, &OrvaSdkAdaptor::sigHowlingDetected, this, &MeetingWindow::onHowlingDetected);
    connect(_bridge, &OrvaSdkAdaptor::sigMicStatusChangd, this, &MeetingWindow::_onMicStatusForHowling);
    connect(_bridge, &OrvaSdkAdaptor::sigRecordErrorResponse, this, &MeetingWindow::onSRecordErrorRecvdata);
    connect(_bridge, &OrvaSdkAdaptor::sigRecvLiveNotification, this, &MeetingWindow::onLiveStateChanged);
    connect(RecordManager::instance(), &RecordManager::sigLocalRecordResult, this,
            &MeetingWindow::onLocalRecordResult);
}
