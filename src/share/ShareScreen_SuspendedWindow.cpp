#include "ShareScreen_SuspendedWindow.h"

#include "HandupDialog.h"
#include "IMeetingController.h"
#include "MenuButton.h"
#include "OrvaSdkAdaptor.h"
#include "SuspendWaitRoomWidget.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeMeetingDataProvider.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeUiCompat.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char kSmallViewTag[] = "[SmallView]";
const char kSmallViewStyle[] = "QWidget#horizontalWidget{background-color: #242936;}"
                               "QWidget#ShareScreen_SuspendedWindow{background-color: #00000000;}";
constexpr int kSmallButtonWidth = 60;
constexpr int kSmallButtonHeight = 42;
constexpr int kSmallButtonFontPx = 10;
// The first show sits this far from the screen's right and bottom edges.
constexpr int kSmallRightGap = 20;
constexpr int kSmallBottomGap = 100;
// After a display change the window goes to the new layout's bottom-right corner.
constexpr int kSmallDisplayRightGap = 50;
constexpr int kSmallLevelTop = 9;

QString smallLevelIcon(int energy)
{
    // 0 for 0..9, 1 for 10..19, …, 9 from 90 on; a negative report reads as silence.
    const int level = energy <= 0 ? 0 : qMin(energy / 10, kSmallLevelTop);
    return QStringLiteral(":/res/meeting/mic_normal_lev%1@3x.png").arg(level);
}

const void *smallPtr(const QObject *object)
{
    return static_cast<const void *>(object);
}

} // namespace

ShareScreen_SuspendedWindow::ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent)
    : BaseFramelessWidget(parent)
    , ZeAbsLayoutWindow(controller)
{
    _buildForm();
    _initWindow();
    _initWidgets();
    _initSignalSlots();
}

ShareScreen_SuspendedWindow::~ShareScreen_SuspendedWindow()
{
    // The notice runs its own loop inside the microphone click; it must not outlive the meeting.
    if (_handupDialog)
        _handupDialog->done(0);
    _removeVideoCell();
}

void ShareScreen_SuspendedWindow::_buildForm()
{
    setObjectName(QStringLiteral("ShareScreen_SuspendedWindow"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    _verticalLayout = new QVBoxLayout(this);
    _verticalLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    _verticalLayout->setSpacing(0);
    _verticalLayout->setContentsMargins(0, 0, 0, 0);
    _videoWidget = new QWidget(this);
    _videoWidget->setObjectName(QStringLiteral("videoWidget"));
    _videoWidget->setMinimumSize(240, 135);
    _videoWidget->setMaximumHeight(135);
    _gridLayout = new QGridLayout(_videoWidget);
    _gridLayout->setObjectName(QStringLiteral("gridLayout_2"));
    _gridLayout->setSpacing(0);
    _gridLayout->setContentsMargins(0, 0, 0, 0);
    _verticalLayout->addWidget(_videoWidget);
    _horizontalWidget = new QWidget(this);
    _horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
    _horizontalWidget->setMinimumHeight(42);
    _horizontalWidget->setMaximumHeight(42);
    _horizontalLayout = new QHBoxLayout(_horizontalWidget);
    _horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    _horizontalLayout->setSpacing(0);
    const QMargins margins = _horizontalLayout->contentsMargins();
    _horizontalLayout->setContentsMargins(margins.left(), 3, margins.right(), 0);
    _verticalLayout->addWidget(_horizontalWidget, 0, Qt::AlignVCenter);
}

void ShareScreen_SuspendedWindow::_initWindow()
{
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("悬浮窗"));
    setBackgroundColor(QColor(0, 0, 0, 255));
    setFramelessAttribute(ZEFL::Effect, false);
    setFramelessAttribute(ZEFL::DisplayScreenChanged, true);
    // Dragging anywhere moves the window.
    setTitleBar(this, false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setStyleSheet(QString::fromLatin1(kSmallViewStyle));
}

void ShareScreen_SuspendedWindow::_initWidgets()
{
    const auto make = [this](const char *name, const char *icon, const char *hover, const char *disabled) {
        auto *button = new MenuButton(QString(), QString::fromLatin1(icon), QString::fromLatin1(hover),
                                      QString::fromLatin1(disabled), _horizontalWidget, kSmallButtonWidth,
                                      kSmallButtonHeight, kSmallButtonFontPx);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedHeight(_horizontalWidget->maximumHeight());
        _horizontalLayout->addWidget(button);
        return button;
    };
    _hideButton = make("hideButton", ":/res/meeting/hide_smallwindow_normal.png",
                       ":/res/meeting/hide_smallwindow_hover.png", "");
    _cameraButton = make("cameraButton", ":/res/meeting/camera_normal.png", ":/res/meeting/camera_hover.png",
                         ":/res/meeting/camera_disabled.png");
    _micButton = make("micButton", ":/res/meeting/mic_normal.png", ":/res/meeting/mic_normal.png", "");
    _restoreButton = make("restoreButton", ":/res/meeting/exit_smallwindow_normal.png",
                          ":/res/meeting/exit_smallwindow_hover.png", "");
    _waitRoom = new SuspendWaitRoomWidget(_videoWidget);
    _gridLayout->addWidget(_waitRoom, 0, 0);
    _waitRoom->hide();
    _showTimer = new QTimer(this);
    _showTimer->setObjectName(QStringLiteral("showTimer"));
    _showTimer->setSingleShot(true);
    _showTimer->setInterval(kShowDelayMs);
}

void ShareScreen_SuspendedWindow::_initSignalSlots()
{
    connect(_hideButton, &MenuButton::clicked, this, &QWidget::close);
    connect(_cameraButton, &MenuButton::clicked, this, &ShareScreen_SuspendedWindow::_onRefreshCamera);
    connect(_micButton, &MenuButton::clicked, this, &ShareScreen_SuspendedWindow::_onRefreshVoice);
    connect(_restoreButton, &MenuButton::clicked, this, &ShareScreen_SuspendedWindow::_restoreScreen);
    connect(_showTimer, &QTimer::timeout, this, &ShareScreen_SuspendedWindow::_onShowTimeout);
}

// ---------------------------------------------------------------------------------------------
// Layout-window contract

void ShareScreen_SuspendedWindow::_computeWindowId()
{
    _windowId = QByteArray::number(quint64(winId()));
}

bool ShareScreen_SuspendedWindow::_isActive()
{
    if (isVisible())
        return true;
    if (!_meetingController)
        return false;
    return _meetingController->dataProvider()->isEnableSuspendWindow()
           && _meetingController->testMeetingPendState(MPS_MainMinimized);
}

void ShareScreen_SuspendedWindow::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    if (!_isActive())
        return;
    _computeWindowId();
    OrvaSDK::ZeUnityLayoutRequest request;
    request.viewId = _windowId.constData();
    request.layoutMode = kLayoutMode;
    requests.append(request);
}

bool ShareScreen_SuspendedWindow::containsWindowId(const QString &windowId)
{
    if (_windowId.isEmpty())
        _computeWindowId();
    return windowId == QString::fromUtf8(_windowId);
}

void ShareScreen_SuspendedWindow::destroyWindow()
{
    close();
    deleteLater();
}

void ShareScreen_SuspendedWindow::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    if (!_meetingController || _meetingController->dataProvider()->isOnHold() || response.streamList.isEmpty())
        return;
    _refreshLayout(response.streamList.first());
}

void ShareScreen_SuspendedWindow::onVideoFrameReady(const QString &dataSourceId,
                                                   const SDKVideoFrameWrapper &videoFrame)
{
    if (!_currentCell || _currentCell->dataSourceId() != dataSourceId)
        return;
    const bool mirror = _currentCell->isLocalVideoSource() && _meetingController
                            ? _meetingController->dataProvider()->localVideoInfo().flipping
                            : videoFrame.flag;
    _currentCell->requestRender(videoFrame, mirror);
}

void ShareScreen_SuspendedWindow::onMeetingSateChanged(MeetingState state)
{
    switch (state) {
    case MS_MainMinimizedForShare:
        _standIn();
        break;
    case MS_MainShown:
    case MS_MainActivated:
    case MS_ShareClosed:
        if (isVisible())
            hide();
        break;
    default:
        break;
    }
}

void ShareScreen_SuspendedWindow::onMeetingDataChanged(MeetingDataType type)
{
    if (!isVisible())
        return;
    switch (type) {
    case MDT_CallState:
        _refreshView();
        break;
    case MDT_ConfMgmt:
    case MDT_LocalVideoInfo:
        _updateLocalVideoView();
        break;
    case MDT_MicEnergy:
        _refreshMicVolume();
        break;
    case MDT_AudioOperationApplied:
        _refreshMicBtn();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Standing in for the main window

void ShareScreen_SuspendedWindow::_standIn()
{
    if (!_meetingController || !_meetingController->dataProvider()->isEnableSuspendWindow())
        return;
    _updateLocalVideoView();
    requestLayout();
    _showSuspendWindow();
}

void ShareScreen_SuspendedWindow::_showSuspendWindow()
{
    _refreshView();
    _showInternal();
}

void ShareScreen_SuspendedWindow::_showInternal()
{
    // The main window minimises meanwhile; a state 12 before the delay ends cancels the show.
    _showTimer->start();
}

void ShareScreen_SuspendedWindow::_onShowTimeout()
{
    if (!_isActive())
        return;
    if (_firstShow) {
        _firstShow = false;
        const QScreen *screen = ZeUiCompat::screen(this);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QSize area = screen->size();
            move(area.width() - width() - kSmallRightGap, area.height() - height() - kSmallBottomGap);
        }
    }
    show();
}

void ShareScreen_SuspendedWindow::_placeCell(VideoCell *cell)
{
    _gridLayout->addWidget(cell, 0, 0);
}

void ShareScreen_SuspendedWindow::_refreshView()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->isOnHold()) {
        if (_currentCell)
            _currentCell->hide();
        _waitRoom->show();
    } else {
        if (!_currentCell) {
            ZeRenderManager *pool = ZeRenderManager::instance();
            _currentCell =
                qobject_cast<VideoCell *>(pool->videoCell(pool->localRenderId(ZeRenderGetOrigin_SuspendedWindow)));
            UILogImpl(kSmallViewTag, 2, "%s,%p", "showAndUpdate", smallPtr(_currentCell));
            if (_currentCell) {
                _currentCell->setRecycle(false);
                _currentCell->setVideoInfo(provider->localVideoInfo(), false);
                _placeCell(_currentCell);
                _currentCell->setAudioNameViewVisible(true);
            }
        }
        if (isVisible() && _currentCell)
            _currentCell->show();
        _waitRoom->hide();
    }
    _refreshMicBtn();
    _refreshCameraBtn();
}

void ShareScreen_SuspendedWindow::_refreshLayout(const OrvaSDK::ZeVideoStreamInfo &stream)
{
    VideoCell *previous = _currentCell;
    VideoCell *cell = nullptr;
    const int localFlag = (stream.streamFlags & OrvaSDK::ZeStreamFlag_LocalPreview) ? 8 : 0;
    bool refresh = false;
    bool same = false;
    if (_currentCell
        && ((localFlag && _currentCell->isLocalVideoSource()) || _currentCell->videoRenderId() == stream.renderId)) {
        same = true;
        cell = _currentCell;
        refresh = _currentCell->getVideoInfo().videoState == 5 && stream.videoState != 5;
    } else {
        cell = qobject_cast<VideoCell *>(ZeRenderManager::instance()->videoCell(stream.renderId));
        if (!cell)
            return; // no cell of the pool draws that stream: the current one stays
        cell->setRecycle(false);
        cell->hide();
        cell->lower();
        _placeCell(cell);
        refresh = true;
    }
    cell->setVideoInfo(stream, false);
    cell->setFocusActiveSpeaker(false);
    cell->setAudioNameViewVisible(true);
    UILogImpl(kSmallViewTag, 2, "%s,equals:%d,pre:%p,new:%p,v:%d,isL:%d,refresh:%d", "refreshLayout", same ? 1 : 0,
              smallPtr(previous), smallPtr(cell), isVisible() ? 1 : 0, localFlag, refresh ? 1 : 0);
    if (!same) {
        _currentCell = cell;
        if (isVisible()) {
            cell->show();
            cell->raise();
            UILogImpl(kSmallViewTag, 2, "%s %p", "refreshLayout show 01", smallPtr(cell));
        }
        if (previous) {
            UILogImpl(kSmallViewTag, 2, "%s %p", "refreshLayout remove ", smallPtr(previous));
            previous->setRecycle(true);
            _gridLayout->removeWidget(previous);
        }
    }
    if (_currentCell) {
        UILogImpl(kSmallViewTag, 2, "%s %p,%d,%d", "refreshLayout", smallPtr(_currentCell),
                  _currentCell->isVisible() ? 1 : 0, isVisible() ? 1 : 0);
    }
    if (_currentCell && isVisible()) {
        _currentCell->show();
        _currentCell->raise();
        UILogImpl(kSmallViewTag, 2, "%s %p", "refreshLayout show 02", smallPtr(_currentCell));
    } else if (!isVisible()) {
        _needUpdate = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons

void ShareScreen_SuspendedWindow::_refreshCameraBtn()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->callStateInfo().flag14) {
        _cameraButton->resetEnableState(false);
        return;
    }
    _cameraButton->resetEnableState(true);
    if (provider->localVideoInfo().videoMute) {
        _cameraButton->setChecked(QString(), QStringLiteral(":/res/meeting/open_camera_click.png"),
                                  QStringLiteral(":/res/meeting/open_camera_hover.png"), false);
    } else {
        _cameraButton->setNormal(QString(), QStringLiteral(":/res/meeting/camera_normal.png"),
                                 QStringLiteral(":/res/meeting/camera_hover.png"));
    }
}

void ShareScreen_SuspendedWindow::_refreshMicBtn()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const bool muted = provider->localVideoInfo().isAudioMute;
    if (muted) {
        _micButton->setChecked(QString(), QStringLiteral(":/res/meeting/open_mic_click.png"),
                               QStringLiteral(":/res/meeting/open_mic_click_hover.png"), false);
    } else if (provider->isOnHold()) {
        _micButton->resetState(QString(), QStringLiteral(":/res/meeting/mic_normal.png"),
                               QStringLiteral(":/res/meeting/mic_hover.png"), false);
    } else if (_micButton->isHovered()) {
        _micButton->setNormal(QString(), smallLevelIcon(0), QStringLiteral(":/res/meeting/mic_hover.png"));
    } else {
        _refreshMicVolume();
    }
}

void ShareScreen_SuspendedWindow::_refreshMicVolume()
{
    if (!_meetingController || _micButton->isHovered())
        return;
    const ZEMK::ZeVideoInfo local = _meetingController->dataProvider()->localVideoInfo();
    if (local.isAudioMute)
        return;
    _micButton->setNormal(QString(), smallLevelIcon(local.micVolume), QStringLiteral(":/res/meeting/mic_hover.png"));
}

void ShareScreen_SuspendedWindow::_onRefreshCamera()
{
    if (!_meetingController)
        return;
    ZEMK::ZeVideoInfo local = _meetingController->dataProvider()->localVideoInfo();
    local.videoMute = !local.videoMute;
    updateLocalVideoInfo(local, ZEMK::VIUT_Video);
}

void ShareScreen_SuspendedWindow::_onRefreshVoice()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeMeetingInfo meeting = provider->meetingInfo();
    const int flag = int(meeting.confMgmt.micMuteFlag);
    const bool onHold = meeting.memberInfo.onHold;
    UILogImpl("UI", 2, "Audio: little click _bNeedHandup:%d _inWait:%d muteflag:%d", flag == ZEMK::CMF_Mute ? 1 : 0,
              onHold ? 1 : 0, flag);
    if (flag == ZEMK::CMF_Mute) {
        _runHandupNotice();
    } else if (onHold || flag == ZEMK::CMF_None) {
        ZEMK::ZeVideoInfo local = provider->localVideoInfo();
        local.isAudioMute = !local.isAudioMute;
        updateLocalVideoInfo(local, ZEMK::VIUT_Audio);
    } else if (flag == ZEMK::CMF_UnMute) {
        OrvaSdkAdaptor::getInstance()->sendSpeakingEnd();
    }
    // A pending request to speak (2): nothing to do.
}

void ShareScreen_SuspendedWindow::_runHandupNotice()
{
    if (_handupDialog)
        return;
    auto *dialog = new HandupDialog(nullptr);
    const QRect area = geometry();
    dialog->move(area.right() - dialog->width(), (area.top() + area.bottom()) / 2 - dialog->height() / 2);
    _handupDialog = dialog;
    QPointer<ShareScreen_SuspendedWindow> self(this);
    QPointer<HandupDialog> guard(dialog);
    // The meeting can end inside this loop and destroy this window, which then ends the notice.
    dialog->exec();
    delete guard.data();
    if (self)
        _handupDialog = nullptr;
}

HandupDialog *ShareScreen_SuspendedWindow::handupDialog() const
{
    return _handupDialog;
}

void ShareScreen_SuspendedWindow::_updateLocalVideoView()
{
    _refreshCameraBtn();
    _refreshMicBtn();
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->isOnHold()) {
        UILogImpl(kSmallViewTag, 2, "%s", "_updateLocalVideoView");
        return;
    }
    if (isVisible() && _currentCell && _currentCell->isLocalVideoSource())
        _currentCell->setVideoInfo(provider->localVideoInfo(), false);
}

void ShareScreen_SuspendedWindow::_restoreScreen()
{
    _removeVideoCell();
    hide();
    updateMeetingState(MS_RestoreMainFromFloating, ZeMeetingNotifyScope_Main);
    UILogImpl(kSmallViewTag, 2, "Restore Screen Button clicked");
}

void ShareScreen_SuspendedWindow::_removeVideoCell()
{
    if (!_currentCell)
        return;
    UILogImpl(kSmallViewTag, 2, "%s,%p", "removeVideoCell", smallPtr(_currentCell));
    VideoCell *cell = _currentCell;
    _currentCell = nullptr;
    cell->setRecycle(true);
    _gridLayout->removeWidget(cell);
}

// ---------------------------------------------------------------------------------------------
// Screens, show and hide

bool ShareScreen_SuspendedWindow::onScreenDisplayChanged(bool changed, QRect &geometry)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, geometry);
    if (changed && isVisible()) {
        const double ratio = devicePixelRatioF();
        const int right = int(std::lround(geometry.right() / ratio));
        const int bottom = int(std::lround(geometry.bottom() / ratio));
        move(right - width() - kSmallDisplayRightGap, bottom - height() - kSmallBottomGap);
    }
    return false;
}

void ShareScreen_SuspendedWindow::onScreenChanged(const QScreen *screen)
{
    BaseFramelessWidget::onScreenChanged(screen);
    // The native video surface is laid out again only when its size changes.
    QTimer::singleShot(0, this, [this] {
        const QSize own = size();
        resize(own.width() + 1, own.height() + 1);
        resize(own);
        if (_currentCell) {
            const QSize area = _videoWidget->size();
            _currentCell->resize(area.width() + 1, area.height() + 1);
            _currentCell->resize(area);
        }
    });
}

void ShareScreen_SuspendedWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    const QScreen *screen = ZeUiCompat::screen(this);
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    UILogImpl(kSmallViewTag, 2,
              "ratio track log - %s,%p,needUpdate:%d, ratio:%f, ratio1:%f, ratio2:%f, scale:%s", "showEvent",
              smallPtr(_currentCell), _needUpdate ? 1 : 0, screen ? screen->devicePixelRatio() : 1.0,
              qApp->devicePixelRatio(), ZeSystemInfo::systemScaleRatio(), scale.constData());
    if (_currentCell && (_currentCell->isHidden() || _needUpdate)) {
        _needUpdate = false;
        VideoCell *cell = _currentCell;
        const OrvaSDK::ZeVideoStreamInfo stream = cell->getVideoInfo();
        cell->setRecycle(true);
        _gridLayout->removeWidget(cell);
        cell->setRecycle(false);
        _placeCell(cell);
        if (_meetingController && !_meetingController->dataProvider()->isOnHold()) {
            cell->show();
            cell->raise();
            cell->setVideoInfo(stream, false);
            cell->setAudioNameViewVisible(true);
        }
        if (const QWidget *parent = cell->parentWidget()) {
            UILogImpl(kSmallViewTag, 2, "%s, visible cell, r:%d, p:%s,v:%d", "showEvent", cell->isRecycled() ? 1 : 0,
                      parent->objectName().toUtf8().constData(), cell->isVisible() ? 1 : 0);
        } else {
            UILogImpl(kSmallViewTag, 2, "%s, visible cell, r:%d,v:%d", "showEvent", cell->isRecycled() ? 1 : 0,
                      cell->isVisible() ? 1 : 0);
        }
    }
    resize(kWidth, kHeight);
}

void ShareScreen_SuspendedWindow::hideEvent(QHideEvent *event)
{
    UILogImpl(kSmallViewTag, 2, "%s", "hideEvent");
    _removeVideoCell();
    BaseFramelessWidget::hideEvent(event);
    _needUpdate = false;
}

#include "moc_ShareScreen_SuspendedWindow.cpp"
