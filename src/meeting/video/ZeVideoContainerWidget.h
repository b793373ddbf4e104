#pragma once

#include "AnnotationAction.h"
#include "IZeMeetingRecordLayout.h"
#include "SDKVideoFrameWrapper.h"
#include "VideoLayoutRegion.h"
#include "ZeCallRecords.h"
#include "ZeMeetingRecords.h"

#include <QWidget>

class Annotation_ToolBar;
class MeetingLayout;

/// The video area of a meeting window. It turns the window's inputs into cell work: a layout
/// response's streams become pooled cells handed to its `MeetingLayout`, the local video
/// information updates the local cell, frames go to cells by data source id. It holds the layout
/// mode and page with the rules for moving between them, which the layout controller drives, and
/// tells local recording where the cells are. GUI thread only.
class ZeVideoContainerWidget : public QWidget, public IZeMeetingRecordLayout
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeVideoContainerWidget)
public:
    explicit ZeVideoContainerWidget(QWidget *parent = nullptr);
    ~ZeVideoContainerWidget() override;

    MeetingLayout *meetingLayout() const { return _layout; }

    // Mode and page
    void setLayoutMode(int mode, bool pageLayout);
    int layoutMode() const;
    int lastLayoutMode() const { return _lastLayoutMode; }
    void setLayoutPageNum(int pageNum);
    int layoutPageNum() const;
    void setLayoutMaxPageNum(int max);
    int layoutMaxPageNum() const;
    bool isPageLayoutMode() const;
    bool updateNextPage();
    bool updatePrePage();
    void updateHomePage();
    bool autoLayoutMode();
    void unLockLayout(int mode, bool requestLayout);
    int lockedViewId() const { return _lockedViewId; }
    void setLockedViewId(int viewId) { _lockedViewId = viewId; }

    // Streams, cells and frames
    void setVideoStreamList(const QVector<OrvaSDK::ZeVideoStreamInfo> &streams);
    void setLocalVideoPreview(const ZEMK::ZeVideoInfo &info);
    void updateLocalInfo(const ZEMK::ZeVideoInfo &info);
    void updateVideoFrame(const QString &sourceId, const SDKVideoFrameWrapper &frame) const;
    OrvaSDK::ZeVideoStreamInfo mainVideoInfo() const;
    OrvaSDK::ZeVideoStreamInfo contentVideoInfo() const;
    int videoCount() const;
    void findVideoLayoutRegion(VideoLayoutRegion &region) const;
    void clearVideos();

    // Forwarded to the layout
    void setDelayUpdateGeometry(bool delay);
    void setTopLevelWindowMinimized(bool minimized);
    void setHasContent(bool hasContent);
    void clearFaceUI();
    void setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent);

    // Annotation on cells
    void resumeAnnotationsState();
    void setDualContentAnnotationSavePath(QString &path);

    void setWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info);
    /// The cover widget the layout repaints after a pass.
    void setVideoCoverProxyWidget(QWidget *widget);

    // Local recording
    RectProportion recordVideoCellRectProportion(const QString &callUri, bool isContent) override;
    VideoCell *recordFullScreenVideoCell() override;
    QVector<VideoCell *> recordVideoCells() override;

Q_SIGNALS:
    void sigVideoLayoutFinished();
    void sigPrepareLayoutFinish();
    void sigUnlockedCell(bool requestLayout);
    void sigAnnotationCellAction(AnnotationAction action, bool isRaised);

private:
    void _unLockLayout(bool stepping, bool requestLayout);
    bool _isFocusActiveSpeaker(bool hasContent) const;
    QString _watermarkText() const;

    MeetingLayout *_layout = nullptr;
    int _lastLayoutMode = 16;
    OrvaSDK::ZeWatermarkInfo _watermark;
    ZEMK::ZeVideoInfo _localVideoInfo;
    int _lockedViewId = -1;
    bool _pageLayout = false;
    int _lastPage = 0;
};
