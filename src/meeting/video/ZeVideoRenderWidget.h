#pragma once

#include "ZeVideoFrameWatch.h"

#include <QString>
#include <QWidget>

class ZeVideoRender;
struct SDKVideoFrameWrapper;

/// The render target of one video cell. Its address is the render id the engine draws into; the
/// drawing child is the native GL widget when the machine renders directly, the painted label
/// otherwise. GUI thread only.
class ZeVideoRenderWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeVideoRenderWidget)
public:
    explicit ZeVideoRenderWidget(QWidget *parent = nullptr);

    void initRender(bool previewLocked);
    quint64 renderId() const { return reinterpret_cast<quintptr>(this); }
    void setVideoInfo(const QString &sourceId, bool isContent, int width, int height);
    void requestRender(const SDKVideoFrameWrapper &frame, bool mirror) const;
    void setLocalPreviewMode(bool on);
    void clearDraw() {}
    /// Where the native render window must be re-parented around shows and hides; not here.
    void refreshRenderWindowParent(bool /*on*/) {}

    /// Makes `child` the drawing child; initRender() picks the child, a push renderer can be
    /// given here directly.
    void adoptRender(QWidget *child, ZeVideoRender *render);
    QWidget *renderChild() const { return _render; }
    bool refreshParent() const { return _refreshParent; }

Q_SIGNALS:
    void sigContentZoomRect(QSize &rect);
    void sigContentZoomMove(QPoint &point);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Watches the source's pushed frames while a push renderer shows them.
    void _updateFrameWatch();

    QWidget *_render = nullptr;
    ZeVideoRender *_renderInterface = nullptr;
    bool _refreshParent = false;
    bool _previewLocked = false;
    QString _sourceId;
    ZeVideoFrameWatch _frameWatch;
};
