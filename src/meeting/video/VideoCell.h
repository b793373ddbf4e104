#pragma once

#include "Annotation.h"
#include "AnnotationAction.h"
#include "Annotation_ToolBar.h"
#include "FaceInfo.h"
#include "FaceView.h"
#include "ZeCallRecords.h"
#include "ZeVideoCell.h"
#include "ZeVideoCoverProxyWidget.h"

#include <QDateTime>
#include <QPointer>

class AudioNameView;
class CellState;
class ZeBlueRectWidget;
class ZeVideoRenderWidget;
class ZeWatermark;

/// One video tile of a meeting, made once by the pool and lent to windows: it shows one engine
/// stream through its render host, or, without a picture, an avatar and a state text. Every overlay
/// lives in one transparent cover layer that moves into a host above native video while video is
/// shown. GUI thread only; its timers use the cell as context and die with it.
class VideoCell : public ZeVideoCell
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoCell)
public:
    /// A stream's video state while its picture is shown.
    static constexpr int kVideoShown = 5;

    VideoCell(QWidget *parent, bool flag);
    ~VideoCell() override;

    void requestRender(const SDKVideoFrameWrapper &frame, bool mirror) override;
    quint64 videoRenderId() override;
    void setRecycle(bool recycled) override;
    void setLocalPreview(bool on) override;

    // Stream records and the pool's protocol
    void setVideoInfo(OrvaSDK::ZeVideoStreamInfo info, bool flag = false);
    OrvaSDK::ZeVideoStreamInfo getVideoInfo() const;
    void prepare();
    void updateVideoInfo();
    bool videoGeometryRatioChanged() const;
    bool asChanged() const;
    bool contentChanged() const;
    void setPrepareRecycle(bool prepare) { _prepareRecycle = prepare; }
    bool prepareRecycle() const { return _prepareRecycle; }
    bool isRecycled() const { return _isRecycled; }
    QString dataSourceId() const;
    bool isLocalVideoSource() const { return _isLocalVideoSource; }

    // Display
    void setCellName(const QString &name);
    void setLocalAudioMute(bool muted);
    void updateVolume(int level);
    void setAudioNameViewVisible(bool visible);
    /// Raises the name strip this many pixels above the cell's bottom edge (0: on it), so that a
    /// caption bar laid over the cell's bottom leaves the name in sight. A recycled cell drops it.
    void setNameStripLift(int pixels);
    int nameStripLift() const { return _nameStripLift; }
    void setAvatarVisible(bool visible);
    void setEnableAvatar(bool enable);
    void setFocusActiveSpeaker(bool focus);
    void refreshActiveSpeakerFocusState() const;
    void setShowBackGroundFlag(bool on);
    bool showBackGroundFlag() const { return _showBackGroundFlag; }
    void resetView();

    // Geometry and visibility
    void setVideoGeometry(const QRect &area);
    void updateContainerGeometry();
    void updateVisible();
    void updateVideoRenderVisible(bool visible);
    void raiseTop();
    void attachProxyWidget();
    void detachProxyWidget();

    // Annotation
    void setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent);
    Annotation *annotation(Annotation_ToolBar *toolBar, bool matchContent);
    void resumeAnnotationState();
    void setAnnotationMouseOrPan(bool pen);
    void setDualWindowState(bool dual);
    void setDualContentRecyle(bool recycled);
    /// Forms the annotated picture's file name in `directory`; empty when none may be formed.
    QString setDualcontentAnnotationSavePath(QString &directory);
    void updateAnnotationGeometry();
    void annotationRaised();

    // Watermark
    void setWaterMarkString(const QString &text, bool always);
    void setWaterMaskVisible(bool show) const;
    void setFixWaterMarkOffset(bool fixed) const;

    // Face marks
    FaceView *faceView();
    void updateFacePositions(const OrvaSDK::ZeFace &face, FaceView::Level level, FaceView::Mode mode);
    void updateFaceInfos(const QList<FaceInfo> &infos);
    void clearUI(bool all);
    void setMuteReason(OrvaSDK::ZeMuteReason reason);
    FaceView *existingFaceView() const { return _faceView; }

    // For the windows and tests that look at the cell's parts
    ZeVideoRenderWidget *renderWidget() const { return _renderWidget; }
    ZeVideoCoverProxyWidget *coverProxyWidget() const { return _coverProxyWidget.data(); }
    CellState *cellState() const { return _cellState; }
    AudioNameView *audioNameView() const { return _audioNameView; }
    ZeWatermark *waterMark() const { return _waterMark; }
    ZeBlueRectWidget *blueRectWidget() const { return _blueRectWidget; }
    Annotation *annotationOverlay() const { return _annotation; }
    bool isVideoRenderVisible() const { return _videoRenderVisible; }
    /// How many frames the cell was handed to draw (requestRender) since it was made: what the
    /// windows that push frames gave it, whether its renderer draws them or pulls its own.
    quint64 framesHanded() const { return _framesHanded; }

    /// A participant's display name made safe as part of a file name.
    static QString safeFileNamePart(const QString &name);
    /// "<directory>//<name>_<time>.png", with "(n)" before ".png" while that file exists; empty
    /// (and logged) when the result would leave the directory.
    static QString annotationPicturePath(const QString &directory, const QString &displayName,
                                         const QDateTime &time);

public Q_SLOTS:
    void onAnnotationCellAction(AnnotationAction action);
    void onAvatarCacheFinished(QString callUri);

Q_SIGNALS:
    void sigAnnotationCellAction(AnnotationAction action, bool isRaised);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _queryAndSetAvatar();
    void _showState(const QString &text, bool topAligned, bool icon);
    void _hideState();
    void _closeAnnotation();
    // Face marks follow the stream and the cover layer's size.
    void _faceHookOnStream(const QString &oldCallUri, bool oldContent);
    void _faceHookOnGeometry();
    QRect _waterMarkCorner() const;

    ZeVideoRenderWidget *_renderWidget = nullptr;
    // Owned by the cell, but a host that dies while it holds the layer takes it along.
    QPointer<ZeVideoCoverProxyWidget> _coverProxyWidget;
    CellState *_cellState = nullptr;
    ZeWatermark *_waterMark = nullptr;
    AudioNameView *_audioNameView = nullptr;
    ZeBlueRectWidget *_blueRectWidget = nullptr;
    FaceView *_faceView = nullptr;
    QPointer<Annotation> _annotation;
    QPointer<Annotation_ToolBar> _annotationToolBar;
    QPointer<QWidget> _filteredWindow;

    OrvaSDK::ZeVideoStreamInfo _videoInfo;
    OrvaSDK::ZeVideoStreamInfo _pendingVideoInfo;
    bool _videoInfoApplied = true;
    bool _isLocalVideoSource = false;
    bool _videoRenderVisible = false;
    bool _localPreview = false;
    bool _enableAvatar = true;
    bool _audioNameViewVisibleSet = false;
    int _nameStripLift = 0;
    bool _showBackGroundFlag = false;
    bool _focusActiveSpeaker = false;
    bool _raisedTop = false;
    bool _isRecycled = false;
    bool _prepareRecycle = false;
    bool _annotationFlag = false;
    bool _annotationMatchContent = false;
    bool _dualWindowState = false;
    bool _dualContentRecycled = false;
    bool _waterMarkAlways = false;
    quint64 _framesHanded = 0;
};
