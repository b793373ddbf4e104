#pragma once

#include "FaceInfo.h"
#include "IZeMeetingRecordLayout.h"
#include "ZeEngineMetaTypes.h"

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QVector>

class Annotation_ToolBar;
class VideoCell;

/// Places the pooled video cells of one video area. The engine decides every stream's rectangle as
/// fractions of a 16:9 canvas; this layout decides where that canvas lies in the widget, which
/// cells stay, leave (back to the pool) or move to the engine's positions, which cell is the local,
/// speaker and content cell, and where face results are drawn. It owns its items, never the cells.
/// GUI thread only.
class MeetingLayout : public QLayout
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingLayout)
public:
    MeetingLayout(QWidget *parent, int margin);
    ~MeetingLayout() override;

    // QLayout
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    VideoCell *valueAt(int index) const;
    VideoCell *valueAt(QLayoutItem *item) const;
    VideoCell *firstVideoCell() const { return valueAt(0); }

    // Mode and page
    void setLayoutMode(int mode);
    int currentLayoutMode() const { return _layoutMode; }
    void setLayoutPageNum(int pageNum);
    int layoutPageNum() const { return _pageNum; }
    void setLayoutMaxPageNum(int max);
    int layoutMaxPageNum() const { return _maxPageNum; }

    // Cells
    /// One layout pass over the cells of a new stream list, in the engine's order, each already
    /// given its new stream record.
    void setVideoCells(QVector<VideoCell *> &cells);
    QVector<VideoCell *> videoCells(bool withLocal) const;
    VideoCell *localVideoCell() const;
    VideoCell *asVideoCell() const;
    VideoCell *contentVideoCell() const;
    VideoCell *fullScreen() const;
    void clearItems();
    void removeVideoCells();

    // Geometry
    void updateAvailableRect();
    void updateAvailableRectByCell(VideoCell *cell, int count);
    QRect availableRect() const { return _availableRect; }
    void updateLayout(bool invalidate);
    void layoutVideoCells();
    void prepareLayoutVideoCells(const QVector<VideoCell *> &cells);
    void layoutVideoCell(VideoCell *cell);
    void invalidateLayout();
    void invalidateProxyParent();

    // Flags and queries
    void setMeetingwindowMin(bool minimized) { _windowMinimized = minimized; }
    void setHasContent(bool hasContent) { _hasContent = hasContent; }
    bool hasContent() const { return _hasContent; }
    void setDelayUpdateGeometry(bool delay) { _delayGeometry = delay; }
    void setFaceMode(int mode) { _faceMode = mode; }
    int faceMode() const { return _faceMode; }
    void findRegionParam(const QPoint &point, QString &id, bool &isContent, int &index);
    RectProportion getVideoCellRectProportion(const QString &callUri, bool isContent) const;

    // Face overlays and annotation
    void clearFaceUI();
    void setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent);

public Q_SLOTS:
    void onFaceChanged(const OrvaSDK::ZeFace &face);
    void onFaceInfoChanged(const QList<FaceInfo> &infos);
    void onFDModeChanged(int mode);
    void onFDChanged(bool on);
    void onEBChanged(bool on);

Q_SIGNALS:
    void sigPrepareLayoutFinish();
    void sigDoLayoutFinished();

private:
    void _connectFaceManager(bool connectIt);
    void _applyGeometry();

    QList<QLayoutItem *> _items;
    int _layoutMode = 16;
    int _pageNum = 1;
    int _maxPageNum = 1;
    bool _localPreviewHit = false;
    int _faceMode = 0;
    QRect _availableRect;
    QRect _geometry; // the last geometry the layout was given
    // The pool may replace remote cells while they are shown, so these never dangle.
    QPointer<VideoCell> _localCell;
    QPointer<VideoCell> _asCell;
    QPointer<VideoCell> _contentCell;
    bool _windowMinimized = false;
    bool _passRunning = false; // geometry updates inside a pass would place a half-built list
    bool _hasContent = false;
    bool _delayGeometry = false;
};
