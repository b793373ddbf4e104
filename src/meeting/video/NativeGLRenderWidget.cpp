#include "NativeGLRenderWidget.h"

#include "OrvaSdkAdaptor.h"
#include "ZeSharedGLContext.h"

namespace {
// 25 pictures a second at most for each visible cell.
constexpr int kRepaintIntervalMs = 40;
} // namespace

NativeGLRenderWidget::NativeGLRenderWidget(QWidget *parent)
    : QOpenGLWidget(parent)
    , _repaintTimer(this)
{
    // Its window's contexts share with the shared one, which must be made before them.
    ZeSharedGLContext::ensureMade();
    _repaintTimer.setInterval(kRepaintIntervalMs);
    connect(&_repaintTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
}

NativeGLRenderWidget::~NativeGLRenderWidget()
{
    if (_glRender) {
        // The engine frees its GL objects in the context they were made in.
        makeCurrent();
        OrvaSdkAdaptor::getInstance()->destoryGLRender(_glRender);
        doneCurrent();
    }
}

void NativeGLRenderWidget::setVideoInfo(const QString &sourceId, bool isContent, int width, int height)
{
    _sourceId = sourceId;
    _contentFlag = isContent;
    _hintWidth = width;
    _hintHeight = height;
}

void NativeGLRenderWidget::initializeGL()
{
    _glRender = OrvaSdkAdaptor::getInstance()->createGLRender();
}

void NativeGLRenderWidget::paintGL()
{
    if (_sourceId.isEmpty())
        return;
    OrvaSdkAdaptor::getInstance()->drawGLFrame(_glRender, _sourceId.toStdString(), _contentFlag, width(), height());
}

void NativeGLRenderWidget::showEvent(QShowEvent *event)
{
    QOpenGLWidget::showEvent(event);
    if (!_repaintTimer.isActive()) {
        update();
        _repaintTimer.start();
    }
}

void NativeGLRenderWidget::hideEvent(QHideEvent *event)
{
    _repaintTimer.stop();
    QOpenGLWidget::hideEvent(event);
}

#include "moc_NativeGLRenderWidget.cpp"
