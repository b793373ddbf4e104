#pragma once

#include "BaseFramelessWidget.h"
#include "SDKVideoFrameWrapper.h"
#include "ZeAbsLayoutWindow.h"

#include <QByteArray>
#include <QPointer>

class HandupDialog;
class MenuButton;
class QGridLayout;
class QHBoxLayout;
class QTimer;
class QVBoxLayout;
class SuspendWaitRoomWidget;
class VideoCell;

/// The small window (240 x 177) that stands in for the main meeting window while it is minimised
/// for sharing: one video tile (the engine's choice for this window, else the local camera) above
/// four buttons: hide, camera, microphone with its input level, and back to the main window. In
/// the waiting room the tile gives way to the waiting-room notice. Render origin 1: the window
/// controller makes it first in a normal meeting and asks it to destroy itself at the meeting's
/// end; it hears the states and data of scope 8. Its tile is a pooled cell it borrows and always
/// hands back. GUI thread only.
class ShareScreen_SuspendedWindow : public BaseFramelessWidget, public ZeAbsLayoutWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareScreen_SuspendedWindow)
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 177;
    /// The engine's layout mode of this window: one stream for the floating tile.
    static constexpr int kLayoutMode = 10;
    static constexpr int kShowDelayMs = 100;

    ShareScreen_SuspendedWindow(IMeetingController *controller, QWidget *parent = nullptr);
    ~ShareScreen_SuspendedWindow() override;

    // ILayoutWindow
    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) override;
    ZeRenderGetOrigin renderOrigin() override { return ZeRenderGetOrigin_SuspendedWindow; }
    bool containsWindowId(const QString &windowId) override;
    void destroyWindow() override;
    void onMeetingSateChanged(MeetingState state) override;
    void onMeetingDataChanged(MeetingDataType type) override;

    // Frameless hooks
    bool onScreenDisplayChanged(bool changed, QRect &geometry) override;
    void onScreenChanged(const QScreen *screen) override;

    // The window's parts and state, for tests.
    MenuButton *hideButton() const { return _hideButton; }
    MenuButton *cameraButton() const { return _cameraButton; }
    MenuButton *micButton() const { return _micButton; }
    MenuButton *restoreButton() const { return _restoreButton; }
    SuspendWaitRoomWidget *waitRoomWidget() const { return _waitRoom; }
    VideoCell *currentCell() const { return _currentCell; }
    QWidget *videoWidget() const { return _videoWidget; }
    QTimer *showTimer() const { return _showTimer; }
    bool needUpdate() const { return _needUpdate; }
    QByteArray windowId() const { return _windowId; }
    /// The hand-raise notice while the microphone click runs it.
    HandupDialog *handupDialog() const;

public Q_SLOTS:
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &videoFrame) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void _onRefreshCamera();
    void _onRefreshVoice();
    void _showSuspendWindow();
    void _updateLocalVideoView();

private:
    void _buildForm();
    void _initWindow();
    void _initWidgets();
    void _initSignalSlots();
    bool _isActive();
    void _standIn();
    void _showInternal();
    void _onShowTimeout();
    void _refreshView();
    void _refreshLayout(const OrvaSDK::ZeVideoStreamInfo &stream);
    void _refreshCameraBtn();
    void _refreshMicBtn();
    void _refreshMicVolume();
    void _restoreScreen();
    void _removeVideoCell();
    void _placeCell(VideoCell *cell);
    void _runHandupNotice();
    void _computeWindowId();

    // The form
    QVBoxLayout *_verticalLayout = nullptr; // verticalLayout_2
    QWidget *_videoWidget = nullptr;
    QGridLayout *_gridLayout = nullptr;     // gridLayout_2
    QWidget *_horizontalWidget = nullptr;
    QHBoxLayout *_horizontalLayout = nullptr;
    // Children
    MenuButton *_hideButton = nullptr;
    MenuButton *_cameraButton = nullptr;
    MenuButton *_micButton = nullptr;
    MenuButton *_restoreButton = nullptr;
    VideoCell *_currentCell = nullptr; // borrowed from the pool, handed back with setRecycle(true)
    SuspendWaitRoomWidget *_waitRoom = nullptr;
    QTimer *_showTimer = nullptr;      // child, single shot
    QPointer<HandupDialog> _handupDialog; // no parent; runs inside the microphone click
    bool _firstShow = true;
    QByteArray _windowId; // the native window id in decimal; requests point at its bytes
    bool _needUpdate = false;
};
