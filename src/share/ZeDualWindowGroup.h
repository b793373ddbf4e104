#pragma once

#include "AnnotationAction.h"
#include "DualWindowInfo.h"
#include "ZeAbsLayoutWindow.h"
#include "ZeVideoFrameWatch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>
#include <vector>

class Annotation_ToolBar;
class DualWindow;
class QScreen;
class VideoCell;
class ZeMeetingDataProvider;

/// The meeting's windows on other displays, one of the meeting's layout windows (origin 3). It
/// chooses a display mode from the user's settings, the service's configuration, the monitors and
/// the share state: 1 (3 while content is shared) one window on the first screen that is not the
/// primary one, 2 one window per shared content over the main window, 4 none. Windows are rebuilt
/// from scratch whenever the mode, the main window or, in mode 1, the screens change. The window
/// controller makes it in a normal meeting and asks it to destroy itself at the meeting's end; it
/// owns its records and their windows. GUI thread only.
class ZeDualWindowGroup : public QObject, public ZeAbsLayoutWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeDualWindowGroup)
public:
    /// A content window count above this is taken as this (a damaged configuration).
    static constexpr int kMaxWindowCount = 8;

    ZeDualWindowGroup(IMeetingController *controller, QObject *parent);
    ~ZeDualWindowGroup() override;

    // ILayoutWindow
    void onMeetingSateChanged(MeetingState state) override;
    void onMeetingDataChanged(MeetingDataType type) override;
    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) override;
    void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) override;
    ZeRenderGetOrigin renderOrigin() override { return ZeRenderGetOrigin_DualWindowGroup; }
    bool containsWindowId(const QString &windowId) override;
    void destroyWindow() override;
    void onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame) override;

    /// The display mode computed last (stored in the meeting's dual-window record too).
    int displayMode() const;
    int windowCount() const { return _multiShareWindowCount; }
    bool multiContentAllowed() const { return _configMultiShare; }
    /// The records in list order (owned by the group).
    QList<DualWindowInfo *> records() const;
    QString echoWindowId() const { return _echoWindowId; }
    void setContentAnnotationState(Annotation_ToolBar *toolBar, bool on, bool secondFlag, DualWindowInfo *record);

public Q_SLOTS:
    void setVideoInfo(OrvaSDK::ZeVideoStreamInfo info);
    void screenAdded(QScreen *screen);
    void screenRemoved(const QScreen *screen);
    void dualWindowDisplayChanged();
    void dualWindowMinimizedChanged();
    void onCloseAction(bool initiative);
    void onAnnotationAction(AnnotationAction action, bool isRasied);
    void onAnnotationButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZeMeetingDataProvider *_data() const;
    /// Recomputes the mode and stores it; true when it changed.
    bool _computeMode();
    void _initWindows();
    void _release();
    void _releaseDualWindow(DualWindowInfo *record, bool drop);
    DualWindowInfo *_createDualInfo();
    DualWindow *_createDualWindow();
    void _setScreenWatch(bool on);
    void _notifyModeChanged() const;
    void _restoreMinimizedWindows();
    void _applyWatermark();
    void _findContentUnderMouse();
    void _onParentWindow();
    QPoint _cascadeOrigin() const;
    void _dualContentAnnotationSetSavePath(QString path);
    void _updateContentAnnotationState(DualWindowInfo *record);

    // Stream placement (ZeDualWindowGroupStreams.cpp)
    DualWindowInfo *_findDualWindowInfo(const QString &key) const;
    DualWindowInfo *_findDualWindowInfo(const QScreen *screen) const;
    DualWindowInfo *_findByWindowId(const QString &windowId) const;
    DualWindowInfo *_findLastDualWindowInfo(const QString &callUri) const;
    DualWindowInfo *_availableDualWindowInfo();
    void _mergeDualWindowInfo();
    void _handleDualWindowInfo();
    void _recycleDualWindowInfo(DualWindowInfo *record);
    void _updateVideoStream(DualWindowInfo *record, const OrvaSDK::ZeVideoStreamInfo &stream, bool newStream);
    void _afterStreamShown(DualWindowInfo *record, bool newStream);
    void _updateVolume();
    bool _owns(const DualWindowInfo *record) const;
    // The user's own content claims a window by its first pushed frame: its frames are watched
    // while a content window could show it and none does yet.
    void _refreshLocalContentWatch();

    bool _screenWatch = false;
    bool _allMinimized = false;
    bool _dualScreenSetting = false;
    bool _displayPermitted = true;
    bool _configMultiShare = false;
    int _multiShareWindowCount = 2;
    QPointer<QWidget> _parentWindow;
    bool _contentAnnotationOn = false;
    bool _contentAnnotationSecond = false;
    QPointer<Annotation_ToolBar> _annotationToolBar;
    int _faceMode = -1;
    QString _echoWindowId;
    QVector<OrvaSDK::ZeVideoStreamInfo> _streams;
    std::vector<std::unique_ptr<DualWindowInfo>> _dualWindowInfos;
    bool _inert = false; // a share-join meeting: nothing is built
    ZeVideoFrameWatch _localContentWatch;
};
