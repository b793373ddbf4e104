#include "annotationdelegate.h"

#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeHDPIScaling.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeUiCompat.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

constexpr int kDelegateRestoreMs = 500; // the tool bar comes back this long after a save
constexpr int kDelegateScreenProbe = 28; // a point just inside a window whose corner lies off-screen
// The X server, and a compositing manager where one runs, have drawn the screen without the
// program's windows by then.
constexpr int kDelegatePictureSettleMs = 200;

QScreen *delegateScreenNear(QPoint pos)
{
    if (QScreen *screen = QGuiApplication::screenAt(pos))
        return screen;
    return QGuiApplication::screenAt(pos + QPoint(kDelegateScreenProbe, kDelegateScreenProbe));
}

} // namespace

annotationdelegate::annotationdelegate(QWidget *frame, int sideBarWidth, int topBarWidth, bool appShare)
    : QObject(frame)
    , _frame(frame)
    , _sideBarWidth(sideBarWidth)
    , _topBarWidth(topBarWidth)
    , _appShare(appShare)
{
    setObjectName(QStringLiteral("annotationdelegate"));
}

annotationdelegate::~annotationdelegate()
{
    _showOwnWindows();
    if (_fileQuestion)
        _fileQuestion->reject();
    if (_overlay) {
        _overlay->close();
        delete _overlay;
    }
}

QFileDialog *annotationdelegate::fileQuestion() const
{
    return _fileQuestion.data();
}

QString annotationdelegate::annotationSaveDir()
{
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::annotationSaveDir());
    if (!stored.isEmpty())
        return stored;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() || !QFileInfo(pictures).isDir() ? QDir::homePath() : pictures;
}

void annotationdelegate::updateAnnotation(int x, int y, int width, int height)
{
    _area = QRect(x, y, width, height);
    if (_overlay)
        _overlay->setGeometry(_area);
}

void annotationdelegate::updateMonitorName(const QString &name)
{
    _monitorName = name;
}

void annotationdelegate::isMonitorShare(Annotation_ToolBar * /*toolBar*/, bool wholeMonitor, bool contentAnnotation,
                                        bool active)
{
    _wholeMonitor = wholeMonitor;
    _contentAnnotation = contentAnnotation;
    _annotationOn = contentAnnotation && active;
}

void annotationdelegate::setContentAnnotation(bool contentAnnotation)
{
    _contentAnnotation = contentAnnotation;
}

void annotationdelegate::createAnnotation(Annotation_ToolBar *toolBar)
{
    if (_overlay)
        return;
    _toolBar = toolBar;
    timedelayNewAnnotation();
    if (_annotationOn)
        onAnnotationSwitch(true);
}

void annotationdelegate::timedelayNewAnnotation()
{
    if (_overlay)
        return;
    _overlay = new Annotation(_toolBar, true, nullptr, QPoint(0, 0));
    _overlay->setShareItemFocusContentInfo(_contentAnnotation, true);
    if (!_area.isNull()) {
        _overlay->setGeometry(_area);
    } else if (_frame) {
        const QRect g = _frame->geometry();
        _overlay->setGeometry(g.adjusted(_sideBarWidth / 2, _topBarWidth / 2, -_sideBarWidth / 2, -_sideBarWidth / 2));
    }
    // Without a compositing manager a see-through window shows black: the overlay is cut to its
    // strokes there instead.
    if (ZeHDPIScaling::isWMCompositionEnable())
        _overlay->setAttribute(Qt::WA_TranslucentBackground);
    else
        _overlay->setCutToStrokes(true);
    _setOverlayFlags(true);
    connect(_overlay, &Annotation::sigAnnotationRecvContentAction, this, &annotationdelegate::onAnnotationCellAction);
    _overlay->annotating = _annotationOn;
    _overlay->show();
    // The overlay is kept over every window of the shared screen; a question the program asks
    // meanwhile (it takes the focus) goes over it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &annotationdelegate::_keepUnderModalQuestion);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setNotIgnoreCaptureWnd(_overlay->winId());
    bridge->setNotExcludeWnd(_overlay->winId());
}

void annotationdelegate::_setOverlayFlags(bool onTop)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    // A shared window lives among the other windows; a screen overlay must stay over everything.
    if (onTop && !_appShare)
        flags |= Qt::X11BypassWindowManagerHint;
    _overlay->setWindowFlags(flags);
}

void annotationdelegate::onAnnotationSwitch(bool on)
{
    _annotationOn = on;
    if (!_overlay)
        return;
    _overlay->annotating = on;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (!on) {
        _overlay->update();
        _overlay->setCursorMouse();
        _overlay->transparentMouseInputEvent(true);
        _sharerTool = AnnotationActionMouse;
        bridge->notifyAnnotationState(false);
        return;
    }
    bridge->notifyAnnotationState(true);
    _overlay->setShareItemFocusContentInfo(_contentAnnotation, false);
}

void annotationdelegate::onAnnotationCellAction(AnnotationAction action)
{
    Q_EMIT sigSponsorAnnotationAction(action);
    UILogImpl("UI", 2, "onAnnotationCellAction%s", QByteArray::number(static_cast<int>(action)).constData());
    switch (action) {
    case AnnotationActionMouse:
        _sharerTool = AnnotationActionMouse;
        if (_overlay) {
            _overlay->update();
            _overlay->transparentMouseInputEvent(true);
        }
        break;
    case AnnotationActionPencil:
    case AnnotationActionHighlighter:
    case AnnotationActionEraser:
        _inToolBarZone = false;
        _sharerTool = action;
        if (_overlay) {
            _overlay->update();
            _overlay->transparentMouseInputEvent(false);
        }
        break;
    case AnnotationActionSavePicture:
        _saveFromOverlay();
        break;
    default:
        break;
    }
}

QImage annotationdelegate::_grabArea(bool relativeToScreen) const
{
    if (_wholeMonitor) {
        QImage picture;
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->name() == _monitorName)
                picture = screen->grabWindow(0).toImage();
        }
        return picture;
    }
    QScreen *screen = nullptr;
    if (!relativeToScreen && _overlay) {
        screen = QGuiApplication::screenAt(_overlay->geometry().center());
        if (!screen) {
            UILogImpl("UI", 1, "%s, app annotation save get screen is null , add rect to calc", "onAnnotationCellAction");
            screen = QGuiApplication::screenAt(_overlay->pos() + QPoint(kDelegateScreenProbe, kDelegateScreenProbe));
        }
    } else {
        screen = delegateScreenNear(_area.topLeft());
    }
    if (!screen)
        return QImage();
    const QRect onScreen = _area.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height()).toImage();
}

void annotationdelegate::_keepUnderModalQuestion(QWindow *focused)
{
    QWidget *question = QApplication::activeModalWidget();
    if (!focused || !question || !_overlay || !_overlay->isVisible() || question->windowHandle() != focused)
        return;
    ZeUiCompat::stackUnder(_overlay, question);
}

void annotationdelegate::_takePicture(bool relativeToScreen, std::function<void(const QImage &)> done)
{
    const QRect area = _wholeMonitor ? QRect() : _area;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == _overlay || !window->isVisible() || window->isMinimized()
            || (!area.isNull() && !window->frameGeometry().intersects(area)))
            continue;
        // Masked rather than hidden: the windows and what follows them notice nothing. A
        // compositing desktop learns of a managed window's new shape only through its window
        // manager, which may leave the frame as it was; the window manager also hands the
        // opacity on to the frame, and the compositor repaints for either, so both are set.
        _hiddenWindows.append({window, window->mask(), window->windowOpacity()});
        window->setMask(QRegion(-1, -1, 1, 1));
        window->setWindowOpacity(0.0);
    }
    _pictureRelativeToScreen = relativeToScreen;
    _pictureDone = std::move(done);
    if (!_pictureTimer) {
        _pictureTimer = new QTimer(this);
        _pictureTimer->setObjectName(QStringLiteral("pictureTimer"));
        _pictureTimer->setSingleShot(true);
        _pictureTimer->setInterval(kDelegatePictureSettleMs);
        connect(_pictureTimer, &QTimer::timeout, this, [this] {
            const QImage picture = _grabArea(_pictureRelativeToScreen);
            _showOwnWindows();
            const std::function<void(const QImage &)> done = std::move(_pictureDone);
            _pictureDone = nullptr;
            if (done)
                done(picture);
        });
    }
    QGuiApplication::sync();
    _pictureTimer->start();
}

void annotationdelegate::_showOwnWindows()
{
    for (const HiddenWindow &hidden : qAsConst(_hiddenWindows)) {
        if (!hidden.window)
            continue;
        hidden.window->setWindowOpacity(hidden.opacity);
        hidden.window->setMask(hidden.mask);
    }
    _hiddenWindows.clear();
}

void annotationdelegate::_writePicture(const QImage &picture, const QString &file) const
{
    if (picture.isNull() || !picture.save(file, "PNG")) {
        // Saying nothing would leave the user believing the picture is there.
        UILogImpl("UI", 1, "%s cannot write the picture %s", "annotationdelegate", file.toUtf8().constData());
        ZeToast::instance()->show(nullptr, tr("图片保存失败"), ZeToast::Info);
    }
}

void annotationdelegate::_saveFromOverlay()
{
    if (_toolBar)
        _toolBar->hide();
    if (_overlay)
        _overlay->update();
    if (_contentAnnotation)
        return; // the meeting window asks for a folder and calls setDualcontentAnnotationSaveInfos
    _takePicture(false, [this](const QImage &picture) { _askWhereToSave(picture); });
}

void annotationdelegate::_askWhereToSave(const QImage &picture)
{
    if (_pauseState == 0)
        OrvaSdkAdaptor::getInstance()->pauseContentCapture();
    auto *question = new QFileDialog(_frame, tr("另存为"), annotationSaveDir(), QStringLiteral("*.png"));
    question->setAcceptMode(QFileDialog::AcceptSave);
    question->setOption(QFileDialog::DontUseNativeDialog);
    // The picture is written as PNG: a name typed without its extension gets it.
    question->setDefaultSuffix(QStringLiteral("png"));
    _fileQuestion = question;
    if (question->exec() == QDialog::Accepted && !question->selectedFiles().isEmpty())
        _writePicture(picture, question->selectedFiles().first());
    QTimer::singleShot(kDelegateRestoreMs, this, &annotationdelegate::timedelayShowToolBar);
    question->deleteLater();
    _fileQuestion = nullptr;
}

void annotationdelegate::setDualcontentAnnotationSaveInfos(const QString &file)
{
    if (file.size() >= 2) {
        if (_overlay && !_overlay->isHidden())
            _overlay->raise();
        _takePicture(true, [this, file](const QImage &picture) {
            _writePicture(picture, file);
            QTimer::singleShot(kDelegateRestoreMs, this, &annotationdelegate::timedelayShowToolBar);
        });
        return;
    }
    QTimer::singleShot(kDelegateRestoreMs, this, &annotationdelegate::timedelayShowToolBar);
}

void annotationdelegate::timedelayShowToolBar()
{
    if (_pauseState == 0)
        OrvaSdkAdaptor::getInstance()->resumeContentCapture();
    if (_overlay) {
        if (_toolBar)
            _toolBar->show();
        _overlay->saving = false;
        _overlay->update();
    }
    Q_EMIT saveAnnotationDone();
}

bool annotationdelegate::setAPPShareAnnotationOnTheTop(bool top)
{
    if (top && _stacking != 0) {
        _stacking = 0;
        if (_overlay) {
            _setOverlayFlags(true);
            _overlay->show();
        }
        return true;
    }
    if (!top && _stacking != 1) {
        _stacking = 1;
        if (_overlay) {
            _setOverlayFlags(false);
            _overlay->show();
        }
        return true;
    }
    return false;
}

void annotationdelegate::setAppShareAnnotationLower()
{
    if (_overlay)
        _overlay->lower();
}

void annotationdelegate::isEnterShareToolBarZone(bool enter)
{
    if (_wholeMonitor && !_appShare)
        return;
    const bool drawing = _sharerTool >= AnnotationActionPencil && _sharerTool <= AnnotationActionEraser;
    if (!drawing)
        return;
    if (enter && !_inToolBarZone) {
        _inToolBarZone = true;
        Q_EMIT sigSponsorAnnotationAction(AnnotationActionMouse);
        if (_overlay) {
            _overlay->update();
            _overlay->transparentMouseInputEvent(true);
        }
    } else if (!enter && _inToolBarZone) {
        _inToolBarZone = false;
        Q_EMIT sigSponsorAnnotationAction(static_cast<AnnotationAction>(_sharerTool));
        if (_overlay) {
            _overlay->update();
            _overlay->transparentMouseInputEvent(false);
        }
    }
}

void annotationdelegate::appShareMouseHandle(QPoint pos)
{
    if (!_appShare || !_overlay)
        return;
    QScreen *screen = delegateScreenNear(pos);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QPoint logical(static_cast<int>(std::lround(pos.x() / ratio)), static_cast<int>(std::lround(pos.y() / ratio)));
    isEnterShareToolBarZone(!_overlay->geometry().contains(logical));
}

void annotationdelegate::updateAppShareState(bool appShare)
{
    _appShare = appShare;
}

void annotationdelegate::setContentPause(int state)
{
    _pauseState = state;
    ++_pauseCalls;
}

void annotationdelegate::closeReady()
{
    _closed = true;
    if (_fileQuestion)
        _fileQuestion->reject();
}

#include "moc_annotationdelegate.cpp"
