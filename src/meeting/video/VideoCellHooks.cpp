// The video cell's operations that drive overlays owned elsewhere: annotation, watermark and
// face marks.
#include "VideoCell.h"

#include "AIFaceManager.h"
#include "Annotation.h"
#include "ZeFileNamePart.h"
#include "UILogImpl.h"
#include "ZeEngineText.h"
#include "ZeVideoCoverProxyWidget.h"
#include "ZeWatermark.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstring>

namespace {

// An overlay rebuilt right away would bind to the old content; give the stream a second.
constexpr int kAnnotationRebuildDelayMs = 1000;

using ZeEngineText::toQString;

} // namespace

void VideoCell::_closeAnnotation()
{
    if (!_annotation)
        return;
    _annotation->close();
    delete _annotation.data();
    _annotation = nullptr;
}

void VideoCell::setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent)
{
    UILogImpl("UI", 2, "[PAINT] %s _annotationFlag:%d  flag:%d  _videoInfo.isContent:%d", "setAnnotationState",
              _annotationFlag ? 1 : 0, on ? 1 : 0, _videoInfo.isContent ? 1 : 0);
    if (on != _annotationFlag) {
        _annotationFlag = on;
        _annotationMatchContent = matchContent;
        _annotationToolBar = toolBar;
        if (on && _videoInfo.isContent) {
            annotation(toolBar, matchContent);
        } else if (_annotation) {
            _closeAnnotation();
            _coverProxyWidget->lower();
        }
    }
    if (_annotationFlag && _videoInfo.isContent) {
        _annotationMatchContent = matchContent;
        _annotationToolBar = toolBar;
        if (!_annotation)
            annotation(toolBar, matchContent);
    }
}

Annotation *VideoCell::annotation(Annotation_ToolBar *toolBar, bool matchContent)
{
    if (!_annotation) {
        UILogImpl("UI", 2, "[PAINT] %s ", "annotation");
        _annotation = new Annotation(toolBar, false, nullptr, QPoint(0, 0));
        _coverProxyWidget->addWidget(_annotation, Qt::AlignCenter);
        updateAnnotationGeometry();
        qRegisterMetaType<AnnotationAction>("AnnotationAction");
        connect(_annotation, &Annotation::sigAnnotationRecvContentAction, this, &VideoCell::onAnnotationCellAction);
        _annotation->show();
        _annotation->setVideoCellContentInfo(toQString(_videoInfo.callUri), matchContent, true);
        _annotation->dualWindow = _dualWindowState;
    }
    _annotation->raise();
    annotationRaised();
    _coverProxyWidget->raise();
    return _annotation;
}

void VideoCell::annotationRaised()
{
    Q_EMIT sigAnnotationCellAction(AnnotationActionMouse, true);
}

void VideoCell::onAnnotationCellAction(AnnotationAction action)
{
    Q_EMIT sigAnnotationCellAction(action, false);
    if (action == AnnotationActionSavePicture && !_annotationMatchContent && _annotation) {
        // The tool bar must not be part of the saved picture's screen grab.
        _annotation->isToolbarHide(true);
        _annotation->isToolbarHide(false);
    }
}

void VideoCell::resumeAnnotationState()
{
    if (!_annotation || !_annotationFlag)
        return;
    _closeAnnotation();
    QTimer::singleShot(kAnnotationRebuildDelayMs, this,
                       [this] { annotation(_annotationToolBar, _annotationMatchContent); });
}

void VideoCell::setAnnotationMouseOrPan(bool pen)
{
    if (_annotation)
        _annotation->setVisible(pen);
}

void VideoCell::setDualWindowState(bool dual)
{
    _dualWindowState = dual;
    if (_annotation)
        _annotation->dualWindow = dual;
}

void VideoCell::setDualContentRecyle(bool recycled)
{
    _dualContentRecycled = recycled;
}

QString VideoCell::safeFileNamePart(const QString &name)
{
    return ZeFileNamePart::sanitize(name);
}

QString VideoCell::annotationPicturePath(const QString &directory, const QString &displayName,
                                         const QDateTime &time)
{
    // The display name is another participant's text: it must not steer the file elsewhere.
    const QString stem = directory + QStringLiteral("//") + safeFileNamePart(displayName) + QLatin1Char('_')
        + time.toString(QStringLiteral("yyyyMMddhhmmss"));
    QString path = stem + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("(%1).png").arg(n);
    const QString folder = QFileInfo(QDir::cleanPath(directory)).absoluteFilePath();
    if (QFileInfo(QDir::cleanPath(path)).absolutePath() != folder) {
        UILogImpl("UI", 1, "%s refuses a picture name outside %s", "setDualcontentAnnotationSavePath",
                  folder.toUtf8().constData());
        return QString();
    }
    return path;
}

QString VideoCell::setDualcontentAnnotationSavePath(QString &directory)
{
    if (!_annotation || _dualContentRecycled)
        return QString();
    return annotationPicturePath(directory, toQString(_videoInfo.displayName), QDateTime::currentDateTime());
}

void VideoCell::updateAnnotationGeometry()
{
    if (!_annotation)
        return;
    const QSize proxy = _coverProxyWidget->size();
    _annotation->setContentGeometry(proxy, QSize(_videoInfo.contentWidth, _videoInfo.contentHeight));
    const QRect view(0, 0, proxy.width(), proxy.height());
    const QRect content = (_videoInfo.contentWidth != 0 && _videoInfo.contentHeight != 0)
        ? QRect(0, 0, _videoInfo.contentWidth, _videoInfo.contentHeight)
        : QRect(0, 0, _videoInfo.videoWidth, _videoInfo.videoHeight);
    _annotation->setRect(view, content);
    _annotation->raise();
    annotationRaised();
    _coverProxyWidget->raise();
}

void VideoCell::setWaterMarkString(const QString &watermark, bool always)
{
    _waterMarkAlways = always;
    _waterMark->setWatermark(watermark);
    setWaterMaskVisible(true);
    _waterMark->raise();
    if (_annotation)
        _annotation->raise();
}

void VideoCell::setWaterMaskVisible(bool show) const
{
    bool wanted = false;
    if (!show)
        setFixWaterMarkOffset(false);
    else
        wanted = _waterMarkAlways || _videoInfo.isContent;
    const bool before = !_waterMark->isHidden();
    if (wanted == before)
        return;
    _waterMark->setVisible(wanted);
    if (!_waterMark->isHidden() != before)
        _waterMark->lower();
}

QRect VideoCell::_waterMarkCorner() const
{
    const double w = width();
    const double h = height();
    return QRect(QPoint(0, qRound(0.75 * h)), QPoint(qRound(0.25 * w) - 1, qRound(0.75 * h + 0.25 * h) - 1));
}

void VideoCell::setFixWaterMarkOffset(bool fixed) const
{
    if (fixed && getVideoInfo().isContent)
        _waterMark->setFilterMask(_waterMarkCorner());
    else
        _waterMark->setFilterMask(QRect());
    _waterMark->update();
}

FaceView *VideoCell::faceView()
{
    if (!_faceView) {
        _faceView = new FaceView(nullptr);
        _coverProxyWidget->addWidget(_faceView, Qt::AlignCenter);
        _faceView->setFixedSize(_coverProxyWidget->size());
        _faceView->hide();
        _faceView->setVideoHeight(_videoInfo.videoHeight);
        _faceView->setVideoWidth(_videoInfo.videoWidth);
    }
    return _faceView;
}

void VideoCell::updateFacePositions(const OrvaSDK::ZeFace &face, FaceView::Level level, FaceView::Mode mode)
{
    if (face.faceType == OrvaSDK::ZeFaceType_FarEndDetection && !AIFaceManager::instance()->isDetectingFace())
        return;
    const OrvaSDK::ZeVideoStreamInfo info = getVideoInfo();
    if (info.isContent || info.videoState != kVideoShown)
        return;
    if (face.isLocal) {
        if (std::strcmp(info.dataSourceId.c_str(), "LocalPreviewID") != 0)
            return;
    } else if (std::strcmp(face.sourceId.c_str(), info.callUri.c_str()) != 0) {
        return;
    }
    faceView()->updateFacePositions(face, level, mode);
}

void VideoCell::updateFaceInfos(const QList<FaceInfo> &infos)
{
    faceView()->updateFaceInfos(infos);
}

void VideoCell::clearUI(bool all)
{
    faceView()->clearUI(all);
}

void VideoCell::setMuteReason(OrvaSDK::ZeMuteReason /*reason*/)
{
    if (_faceView)
        _faceView->hide();
}

void VideoCell::_faceHookOnStream(const QString &oldCallUri, bool oldContent)
{
    if (!_faceView)
        return;
    _faceView->setVideoWidth(_videoInfo.videoWidth);
    _faceView->setVideoHeight(_videoInfo.videoHeight);
    const bool sameCamera = toQString(_videoInfo.callUri) == oldCallUri && !oldContent && !_videoInfo.isContent
        && _videoInfo.videoState == kVideoShown;
    if (!sameCamera) {
        _faceView->clearUI(true);
        _faceView->hide();
    }
    UILogImpl("UI", 3, "Face => clear all UI, for change layout, new state %d", _videoInfo.videoState);
}

void VideoCell::_faceHookOnGeometry()
{
    if (_faceView)
        _faceView->setFixedSize(_coverProxyWidget->size());
}
