#include "MeetingWindow.h"

#include "AudioPageDialog.h"

#include "ICompereWindow.h"
#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "ShareConfidentialityTipsWidget.h"
#include "ShareItemFocusWidget.h"
#include "ShareMediaPlayer.h"
#include "ShareToolbar.h"
#include "SystemWidgetHook.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeFundation.h"
#include "ZeHDPIScaling.h"
#include "ZeMeetingDataProvider.h"
#include "ZeNetworkDetector.h"
#include "ZeShareSelectionWidget.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeUiCompat.h"
#include "ZeVideoContainerWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <utility>

// The meeting window's side of sharing: the share picker's data source, opening and closing the
// picker, the safety warning before a share, the option bits, the capture reports of a shared
// window and the end of a share. Starting a share is in MeetingWindowShareStart.cpp.

void MeetingWindow::initShareConnections()
{
    connect(_bridge, &OrvaSdkAdaptor::sigOnAppWindowCaptureState, this, &MeetingWindow::onAppWindowCaptureState);
    connect(_bridge, &OrvaSdkAdaptor::sigOnAppWindowCaptureState_NoExternalScreen, this,
            &MeetingWindow::onAppWindowCaptureState_NoExternalScreen);
    connect(_bridge, &OrvaSdkAdaptor::sigContentStateChanged, this, &MeetingWindow::onContentStateChagend);
    connect(_bridge, &OrvaSdkAdaptor::sigSensitiveWords, this, &MeetingWindow::onGetSensitiveWords);
    connect(_notifyWidget, &MeetingNotifyWidget::sigContentShareClicked, this, &MeetingWindow::_onContentShareClicked);
}

// ---------------------------------------------------------------------------------------------
// The picker's data source

QVector<ShareSource> MeetingWindow::shareItemsMonitorDataSource()
{
    QVector<ShareSource> screens;
    if (!_meetingController || _meetingController->dataProvider()->shareInfo()->disableContent)
        return screens;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> all = QGuiApplication::screens();
    for (int i = 0; i < all.size(); ++i) {
        ShareSource screen(ShareSourceType_Screen);
        screen.name = all.at(i)->name();
        screen.icon = QStringLiteral(":/res/meeting/share_monitor.png");
        // A first screen that is not the primary one is numbered 1, as the second one is.
        screen.title = primary && screen.name == primary->name() ? tr("当前屏幕") : tr("共享屏幕%1").arg(i == 0 ? 1 : i);
        screens.append(screen);
    }
    return screens;
}

QVector<ShareSource> MeetingWindow::shareItemsMediaDataSource()
{
    QVector<ShareSource> sources;
    if (!_meetingController)
        return sources;
    const ZeShareInfo *share = _meetingController->dataProvider()->shareInfo();
    // The region frame is a translucent window: without a compositing manager it would hide the region.
    if (!share->disableContent && ZeHDPIScaling::isWMCompositionEnable())
        sources.append(ShareSource(ShareSourceType_Region));
    if (!share->disableWhiteboard)
        sources.append(ShareSource(ShareSourceType_Whiteboard));
    if (!share->disableContent)
        sources.append(ShareSource(ShareSourceType_MediaFile));
    // The picker lists no other video source of its own; its tile opens the other-source picker.
    if (!share->disableContent)
        sources.append(ShareSource(ShareSourceType_OtherVideo));
    return sources;
}

QVector<ShareSource> MeetingWindow::shareItemsAppDataSource()
{
    QVector<ShareSource> windows;
    if (!_meetingController || _meetingController->dataProvider()->shareInfo()->disableContent || _mediaFileDialogOpen)
        return windows;
    ZeFundation::GetWindowAppTopList(windows);
    return windows;
}

int MeetingWindow::shareItemsDefaultOptions()
{
    const int options = _meetingController ? _meetingController->dataProvider()->shareInfo()->shareOptions : 0;
    UILogImpl("UI", 3, "track audio capture value, get share options value:%d", options);
    return options;
}

bool MeetingWindow::isShareConflicted(ShareSource source)
{
    return _meetingController
           && _meetingController->dataProvider()->isShareConflicted(source.type == ShareSourceType_Whiteboard);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing the picker

void MeetingWindow::shareButtonClicked()
{
    showShareWidget();
}

void MeetingWindow::showShareWidget()
{
    if (!_meetingController)
        return;
    if (!ZeNetworkDetector::instance()->isOnline()) {
        ZeToast::instance()->show(_notifyWidget, tr("当前网络已断开，请稍后重试"), ZeToast::Info, QString());
        return;
    }
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (_sensitiveWordState != 2 && !_sensitiveWords.isEmpty()) {
        const QString text = provider->meetingInfo().participantsText;
        for (const QString &word : qAsConst(_sensitiveWords)) {
            // An empty word is found in every text; the engine sends one for a null entry.
            if (word.isEmpty())
                continue;
            if (text.contains(word, Qt::CaseSensitive)) {
                UILogImpl("UI", 2, "sw => contains %s", word.toUtf8().constData());
                _sensitiveWordState = 1;
                break;
            }
        }
    }
    if (!_sharePicker) {
        _sharePicker =
            new ZeShareSelectionWidget(nullptr, this, geometry().center(), provider->annotationInfo()->flag);
        _sharePicker->disableContent(provider->shareInfo()->disableContent);
        connect(_sharePicker, &ZeShareSelectionWidget::onShareClick, this, &MeetingWindow::_onShareSourceChosen);
        connect(_sharePicker, &ZeShareSelectionWidget::onCloseClick, this, &MeetingWindow::onCloseShareSelectionWidget);
        connect(_sharePicker, &ZeShareSelectionWidget::onShareOptionChanged, this,
                &MeetingWindow::_onShareOptionChanged);
        _sharePicker->moveToScreenCenter(nullptr);
    }
    _sharePicker->show();
    _widgetHook->registerHook(quint64(winId()));
}

void MeetingWindow::onCloseShareSelectionWidget()
{
    UILogImpl("UI", 2, "%s", "onCloseShareSelectionWidget");
    if (_meetingController && _notifyWidget
        && _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        ZeMeetingDataProvider *provider = _meetingController->dataProvider();
        _notifyWidget->setLocked(provider->shareInfo()->shareState == 0 ? provider->memberInfo().hasContent : false);
    }
    if (_widgetHook)
        _widgetHook->unregisterHook();
    if (_sharePicker) {
        // A closed picker reports nothing more, even from a question still on the screen.
        _sharePicker->detachDataSource();
        _sharePicker->close();
        _sharePicker->deleteLater();
        _sharePicker = nullptr;
    }
}

void MeetingWindow::_onShareOptionChanged(int options)
{
    if (!_meetingController)
        return;
    _meetingController->dataProvider()->shareInfo()->shareOptions = options;
    ZeCache::instance()->set(options, ZeCacheKey::shareContentOptions());
    UILogImpl("UI", 3, "track audio capture value, share options changed:%d", options);
    // The settings dialog's box follows the picker; the echo itself restarts no share.
    if (_audioPageDialog) {
        _shareOptionEcho = true;
        _audioPageDialog->setShareAdioOption((options & OrvaSDK::ZeShareOption_ComputerSound) != 0);
        _shareOptionEcho = false;
    }
}

void MeetingWindow::widgetCreatedOrDestroyed()
{
    if (!_mediaFileDialogOpen)
        _refreshSharePicker();
}

void MeetingWindow::widgetStateChanged()
{
    // A hidden shared window changes state often; its tile keeps its picture meanwhile.
    if (_bridge->isContentSharing() && _shareSource.type == ShareSourceType_AppWindow && _appWindowOccluded)
        return;
    _refreshSharePicker();
}

void MeetingWindow::_refreshSharePicker()
{
    if (!_sharePicker)
        return;
    _sharePicker->updateDataSource();
    _sharePicker->reloadItems();
}

void MeetingWindow::_onContentShareClicked()
{
    if (!_meetingController)
        return;
    const int kind = _meetingController->dataProvider()->shareInfo()->shareState;
    if (kind != 1 && !_bridge->isContentSharing())
        shareButtonClicked();
    else if (kind == 1)
        stopWhiteboard();
    else
        onCloseShare(0);
}

// ---------------------------------------------------------------------------------------------
// The choice and the safety warning

void MeetingWindow::onGetSensitiveWords(QStringList words)
{
    if (words != _sensitiveWords)
        _sensitiveWords = words;
}

bool MeetingWindow::needPromptWarn(ShareSourceType type)
{
    const bool warn = type == ShareSourceType_Screen || type == ShareSourceType_Region
                      || type == ShareSourceType_MediaFile || type == ShareSourceType_AppWindow
                      || type == ShareSourceType_OtherVideo;
    UILogImpl("UI", 2, "sw => check %d %d", int(type), warn ? 1 : 0);
    return warn;
}

void MeetingWindow::_onShareSourceChosen(const ShareSource &source)
{
    _shareSource = source;
    if (_sensitiveWordState == 1 && needPromptWarn(source.type)) {
        showConfidentialityTipsWidget();
        return;
    }
    _startChosenShare();
}

void MeetingWindow::_startChosenShare()
{
    switch (_shareSource.type) {
    case ShareSourceType_MediaFile:
        _pickMediaFiles();
        break;
    case ShareSourceType_OtherVideo:
        _closeMediaPlayer();
        startShareOtherSource();
        break;
    default:
        _closeMediaPlayer();
        startShare();
        break;
    }
}

void MeetingWindow::showConfidentialityTipsWidget()
{
    if (_shareWarning) {
        _shareWarning->close();
        _shareWarning->deleteLater();
    }
    _shareWarning = new ShareConfidentialityTipsWidget(nullptr, _sharePicker);
    connect(_shareWarning, &ShareConfidentialityTipsWidget::confirm, this, &MeetingWindow::_onShareWarningConfirmed);
    _shareWarning->show();
    _sensitiveWordState = 2;
}

void MeetingWindow::_onShareWarningConfirmed()
{
    _startChosenShare();
    if (_shareWarning) {
        // The click that confirmed is still being delivered to the dialog.
        _shareWarning->close();
        _shareWarning->deleteLater();
        _shareWarning = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Capture reports of a shared application window

void MeetingWindow::onAppWindowCaptureState(bool isClosed, bool isOccluded, bool isPaused)
{
    Q_UNUSED(isPaused)
    if (_shareSource.type != ShareSourceType_AppWindow)
        return;
    _noExternalScreen = false;
    _appWindowOccluded = isOccluded;
    if (isClosed) {
        onCloseShare(0);
        return;
    }
    if (_sharePaused)
        return;
    if (_shareFocusWidget)
        _shareFocusWidget->updateState(isOccluded ? ShareItemFocusState_Paused : ShareItemFocusState_Sharing);
    if (_shareToolbar) {
        // A folded composited bar stops repainting; the new look must show.
        _shareToolbar->setUpdatesEnabled(true);
        if (isOccluded)
            _shareToolbar->pauseShare();
        else
            _shareToolbar->resumeShare();
    }
}

void MeetingWindow::onAppWindowCaptureState_NoExternalScreen(bool isClosed, bool isOccluded, bool isPaused)
{
    Q_UNUSED(isClosed)
    Q_UNUSED(isPaused)
    if (_shareSource.type != ShareSourceType_AppWindow)
        return;
    _appWindowOccluded = isOccluded;
    _noExternalScreen = true;
}

// ---------------------------------------------------------------------------------------------
// Ending a share

void MeetingWindow::onCloseShare(int reason)
{
    if (_shareFocusWidget) {
        UILogImpl("UI", 2, "line: %d, func: %s _shareFocusWidget: %p", 1933, "onCloseShare",
                  static_cast<void *>(_shareFocusWidget.data()));
        // Closed first, so that the frame's annotation overlay goes with it; deleted once the
        // events of the close are delivered.
        _shareFocusWidget->close();
        _shareFocusWidget->deleteLater();
        _shareFocusWidget = nullptr;
    }
    if (_meetingController) {
        if (ICompereWindow *compere = _meetingController->compereWindow())
            compere->setIsTop(false);
    }
    updateMeetingState(MS_ShareClosed, ZeMeetingNotifyScope_Floating);
    _closeShareToolbar("sharetool hide 6");
    _closeOtherSourcePreview();
    // The player asks for the share on its own timers; a start the engine has not confirmed yet
    // would otherwise begin after the player is gone.
    const bool mediaShareRequested = _mediaPlayer && _mediaPlayer->hasRequestedSharing();
    _closeMediaPlayer();

    if (reason == 1 || reason == 2) {
        _meetingClosing = true;
        if (_finished)
            return;
        if (reason == 1) {
            _bridge->stopCamera(1);
            _bridge->dropCall();
            finishedMeeting(QStringLiteral("STATE:200"));
        } else {
            // A kick-out ends the meeting with its own end reason, so that the next start does not
            // take it for an abnormal end and offer to rejoin the meeting the account left.
            _bridge->logout();
            _bridge->stopCamera(1);
            finishedMeeting(QStringLiteral("hangup"));
        }
        return;
    }
    if (reason != 0 || !_meetingController)
        return;

    const bool closedForHold = std::exchange(_shareClosedForHold, false);
    ZeShareInfo *share = _meetingController->dataProvider()->shareInfo();
    if (_bridge->isContentSharing() || mediaShareRequested) {
        _bridge->stopContentCapture();
        _bridge->stopContentSharing();
    }
    if (share->shareState == 2) {
        share->shareState = 0;
        if (_videoContainer)
            _videoContainer->setLayoutMode(0, false);
    }
    if (!_meetingClosing && !_finished && !_hungUpFromShareBar && !closedForHold) {
        if (!isFullScreen() && !isMaximized()) {
            showNormal();
            if (share->shareState != 1)
                activateWindow();
        } else if (_shareSource.type != ShareSourceType_Whiteboard) {
            const QRect normal = normalGeometry();
            if (ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr)
                toolBar->reload(ZeToolBarButton::TypeFullScreen);
            showNormal();
            setGeometry(normal);
            _ui->bt_min->show();
            _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
        }
    }
    setStartShareUI();
}

void MeetingWindow::setStartShareUI()
{
    if (!_meetingController || _meetingController->dataProvider()->meetingMode() != ZEMK::ZeMeetingMode_ShareJoinMeeting)
        return;
    if (_notifyWidget)
        _notifyWidget->setShareStatus(false);
    if (!_isOnHold())
        _ui->bottom_bar_holder->show();
}

void MeetingWindow::stopScreenCapture()
{
    _bridge->stopContentSharing();
    setStartShareUI();
}

QString MeetingWindow::shareScreenName() const
{
    if (_shareSource.type == ShareSourceType_Screen)
        return _shareSource.name;
    if (_shareSource.type == ShareSourceType_MediaFile) {
        if (const QScreen *screen = ZeUiCompat::screenAt(geometry().center()))
            return screen->name();
    }
    return QString();
}

ZeShareSelectionWidget *MeetingWindow::sharePicker() const
{
    return _sharePicker;
}

ShareItemFocusWidget *MeetingWindow::shareFocusWidget() const
{
    return _shareFocusWidget;
}

ShareConfidentialityTipsWidget *MeetingWindow::shareWarning() const
{
    return _shareWarning;
}

QUrl MeetingWindow::_defaultMediaFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0));
}
