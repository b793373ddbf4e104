#include "ZeVideoRenderWidget.h"

#include "NativeGLRenderWidget.h"
#include "SDKVideoFrameWrapper.h"
#include "UILogImpl.h"
#include "YUVDisplayLabel.h"
#include "ZeSystemInfo.h"

#include <QResizeEvent>
#include <QTimer>

namespace {
// In local preview mode the drawing child appears late, after the preview has its first frame.
constexpr int kLatePreviewShowMs = 200;
} // namespace

ZeVideoRenderWidget::ZeVideoRenderWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZeVideoRenderWidget::initRender(bool previewLocked)
{
    if (_render)
        return;
    _refreshParent = ZeSystemInfo::isWindows7();
    _previewLocked = previewLocked;
    if (!ZeSystemInfo::isSupportDirectRendering()) {
        UILogImpl("UI", 2, "%s", "UIRender not support direct rendering use painter");
        auto *label = new YUVDisplayLabel(this);
        adoptRender(label, label);
    } else {
        UILogImpl("UI", 2, "%s", "UIRender support direct rendering use glew");
        auto *native = new NativeGLRenderWidget(this);
        adoptRender(native, native);
    }
    // The probe runs a command; the answer cannot change while the program runs.
    static const int systemOS = ZeSystemInfo::systemOS();
    if (systemOS == 2)
        _render->setAttribute(Qt::WA_TranslucentBackground);
}

void ZeVideoRenderWidget::adoptRender(QWidget *child, ZeVideoRender *render)
{
    if (_render && _render != child)
        delete _render;
    _render = child;
    _renderInterface = render;
    child->setParent(this);
    child->setGeometry(rect());
    child->setVisible(isVisible());
    _updateFrameWatch();
}

void ZeVideoRenderWidget::setVideoInfo(const QString &sourceId, bool isContent, int width, int height)
{
    _sourceId = sourceId;
    if (ZeVideoRender *render = _renderInterface)
        render->setVideoInfo(sourceId, isContent, width, height);
    _updateFrameWatch();
}

void ZeVideoRenderWidget::_updateFrameWatch()
{
    // A pulling renderer asks the engine itself; a hidden one draws nothing.
    const bool drawsPushedFrames = _renderInterface && _renderInterface->takesPushedFrames() && isVisible();
    _frameWatch.watch(drawsPushedFrames ? _sourceId : QString());
}

void ZeVideoRenderWidget::requestRender(const SDKVideoFrameWrapper &frame, bool mirror) const
{
    ZeVideoRender *render = _renderInterface;
    if (!render || !render->takesPushedFrames())
        return;
    render->requestRender(frame.data, int(frame.size), frame.width, frame.height, frame.aspectNumerator,
                          frame.aspectDenominator, frame.rotation, mirror);
}

void ZeVideoRenderWidget::setLocalPreviewMode(bool on)
{
    if (!_previewLocked)
        _refreshParent = on;
    else if (on)
        _refreshParent = false;
}

void ZeVideoRenderWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_render)
        _render->resize(event->size());
}

void ZeVideoRenderWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The cell keeps its host at its own origin, so the host's geometry is also the child's.
    if (_render)
        _render->setGeometry(geometry());
}

void ZeVideoRenderWidget::showEvent(QShowEvent *event)
{
    _updateFrameWatch();
    if (!_render) {
        QWidget::showEvent(event);
        return;
    }
    if (_refreshParent) {
        refreshRenderWindowParent(true);
        QWidget::showEvent(event);
        QTimer::singleShot(kLatePreviewShowMs, this, [this] {
            if (_render->parentWidget())
                _render->show();
        });
        return;
    }
    QWidget::showEvent(event);
    _render->show();
}

void ZeVideoRenderWidget::hideEvent(QHideEvent *event)
{
    if (_render)
        _render->hide();
    QWidget::hideEvent(event);
    _updateFrameWatch();
    if (_refreshParent)
        refreshRenderWindowParent(false);
}

#include "moc_ZeVideoRenderWidget.cpp"
