// Annotation of shared content in the main meeting window: switching it on and off, the one
// shared tool bar, actions from the content cells and from the sharer's own overlay, the picture
// names of a save, the overlay over a shared application window and the cursor over content.

#include "MeetingWindow.h"

#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "AnnotationHandler.h"
#include "CloseMeetingAlert.h"
#include "ICompereWindow.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "ShareItemFocusWidget.h"
#include "ShareToolbar.h"
#include "ShareToolbarButton.h"
#include "ShareToolbarInfoWidget.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "VideoLayoutRegion.h"
#include "ZeFileNamePart.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeVideoContainerWidget.h"
#include "annotation_toolbar_save.h"
#include "annotationdelegate.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kAnnotationToolbarSetupMs = 1000; // the window has its final geometry by then
constexpr int kAnnotationCloseDebounceMs = 1000;
constexpr int kAnnotationRaiseSettleMs = 500;
constexpr int kAnnotationOffScreen = 5000; // a minimised window reports about -32000
constexpr int kAnnotationAreaProbe = 28;
constexpr int kAnnotationWithdrawnCloseMs = 1000;

bool annotationShareHasOwnBar(ShareSourceType type)
{
    return type == ShareSourceType_Screen || type == ShareSourceType_Region || type == ShareSourceType_AppWindow;
}

QCursor annotationWindowCursor(const char *path, bool penHotSpot)
{
    const QPixmap picture = QPixmap(QLatin1String(path)).scaled(20, 20, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return penHotSpot ? QCursor(picture, 3, 3) : QCursor(picture);
}

} // namespace

void MeetingWindow::initAnnotationHandle()
{
    connect(_bridge, &OrvaSdkAdaptor::sigAppArea, this, &MeetingWindow::appAnnotationHandle);
    connect(_bridge, &OrvaSdkAdaptor::sigAnnotationStart, this, &MeetingWindow::onAnnotationStart);
    connect(_bridge, &OrvaSdkAdaptor::sigAnnotationStoped, this, &MeetingWindow::onAnnotationStop);
    AnnotationHandler *handler = AnnotationHandler::getInstance();
    QTimer::singleShot(kAnnotationToolbarSetupMs, this, [this, handler] {
        const QPoint pos = _ui->video_holder->mapToGlobal(QPoint(0, 0)) + QPoint(0, _ui->titlebar->height());
        handler->moveAnnotationToolbarPos(pos);
        handler->resumeAnnotationInitAction();
    });
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    connect(handler->getAnnotattationToolbarPtr(), &Annotation_ToolBar::sigAnnotationAction, this,
            &MeetingWindow::_onAnnotationToolbarAction);
    connect(_bridge, &OrvaSdkAdaptor::sigEnableContentLive, this, [this](bool live) {
        if (_meetingController)
            _meetingController->dataProvider()->annotationInfo()->flag = live;
        // The share's frame asks its own question on a save unless this window asks for the
        // folder: both read the flag of the moment.
        if (annotationdelegate *delegate = _shareFocusWidget ? _shareFocusWidget->annotationDelegate() : nullptr)
            delegate->setContentAnnotation(live);
    });
    connect(handler->getAnnotationToolbarSavePtr(), &annotation_toolbar_save::saveFileFolderPath, this,
            &MeetingWindow::onAnnotationSaveFolder);
}

bool MeetingWindow::isAnnotationActive() const
{
    return _meetingController && _meetingController->dataProvider()->annotationInfo()->on;
}

void MeetingWindow::_onAnnotationToolbarAction(AnnotationAction action)
{
    if (action != AnnotationActionClose || !_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const bool otherContent = provider->memberInfo().contentValue >= 1;
    if (!otherContent
        && (_shareSource.type == ShareSourceType_MediaFile || _shareSource.type == ShareSourceType_OtherVideo))
        closeAnnotationState(false);
    // The sharer's overlay ends the user's own annotation through its delegate; without one the
    // tool bar's close must end it here, or nothing would.
    const annotationdelegate *delegate = _shareFocusWidget ? _shareFocusWidget->annotationDelegate() : nullptr;
    if (!otherContent && provider->shareInfo()->shareState == 2 && annotationShareHasOwnBar(_shareSource.type)
        && (!delegate || !delegate->overlay()) && isAnnotationActive()) {
        closeAnnotationState(false);
        if (_shareToolbar)
            _shareToolbar->transparentInputMouseEvent(false);
    }
}

void MeetingWindow::onPushAnnotation()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeConfMemberInfo member = provider->memberInfo();
    if (!member.hasContent && member.contentValue < 1 && provider->shareInfo()->shareState != 2)
        return;
    ZeAnnotationState *annotation = provider->annotationInfo();
    annotation->on = !annotation->on;
    UILogImpl("UI", 2, "%s on:%d", "onPushAnnotation", annotation->on ? 1 : 0);
    if (_shareToolbar)
        _shareToolbar->transparentInputMouseEvent(annotation->on);
    if (annotation->on) {
        _bridge->startAnnotation();
        if (_layoutController)
            _layoutController->updatePageButtons();
    } else {
        closeAnnotationState(false);
    }
    _refreshContentAnnotationSate(false);
    if (_shareFocusWidget) {
        if (annotationdelegate *delegate = _shareFocusWidget->annotationDelegate()) {
            // The sharer's overlay is made the first time the sharer switches annotation on. The
            // delegate learnt the switch at share start, when it was still off, so the new overlay
            // is switched on here unless it came up drawing.
            if (!delegate->overlay() && annotation->on) {
                delegate->createAnnotation(AnnotationHandler::getInstance()->getAnnotattationToolbarPtr());
                if (delegate->overlay() && !delegate->overlay()->annotating)
                    delegate->onAnnotationSwitch(true);
            } else {
                delegate->onAnnotationSwitch(annotation->on);
            }
        }
    }
    // The overlay lies over the whole share: the share bar stays over it, within reach.
    if (_shareToolbar && annotation->on) {
        _shareToolbar->raise();
        if (QWidget *strip = _shareToolbar->infoWidget(); strip && strip->isWindow())
            strip->raise();
    }
    showOrHideAnnotationToolbar();
}

void MeetingWindow::onDualWindowAnnotationButtonClicked()
{
    if (_meetingController && !_meetingController->dataProvider()->shareInfo()->disableAnnotation)
        onPushAnnotation();
}

void MeetingWindow::showOrHideAnnotationToolbar()
{
    AnnotationHandler *handler = AnnotationHandler::getInstance();
    if (isAnnotationActive())
        handler->showAnnotationToolbar();
    else
        handler->hideAnnotationToolbar();
}

void MeetingWindow::closeAnnotationState(bool fromDual)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (fromDual && provider->dualWindowInfo()->displayMode != 4)
        return;
    _appAnnotationLowered = true;
    provider->annotationInfo()->on = false;
    if (_stateWidget)
        _stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    showOrHideAnnotationToolbar();
    if (!fromDual)
        _refreshContentAnnotationSate(true);
    if (_layoutController)
        _layoutController->updatePageButtons();
    if (_shareFocusWidget && provider->shareInfo()->shareState == 2) {
        if (annotationdelegate *delegate = _shareFocusWidget->annotationDelegate())
            delegate->onAnnotationSwitch(false);
    }
    if (ICompereWindow *compere = _meetingController->compereWindow())
        compere->setIsTop(false);
}

void MeetingWindow::onAnnotationStart()
{
    _engineAnnotationStarted = true;
}

void MeetingWindow::onAnnotationStop()
{
    closeAnnotationState(false);
}

void MeetingWindow::_refreshContentAnnotationSate(bool detach)
{
    if (!_meetingController || !_videoContainer)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->dualWindowInfo()->displayMode != 4) {
        updateMeetingState(MS_ContentAnnotationRefreshed, ZeMeetingNotifyScope_Dual);
        return;
    }
    const ZeAnnotationState *annotation = provider->annotationInfo();
    _videoContainer->setAnnotationState(detach ? nullptr : AnnotationHandler::getInstance()->getAnnotattationToolbarPtr(),
                                        annotation->on, annotation->flag);
}

void MeetingWindow::onStreamChangedWatermarkAndAnnotationHandle()
{
    if (!_meetingController || !_videoContainer)
        return;
    const OrvaSDK::ZeVideoStreamInfo content = _videoContainer->contentVideoInfo();
    if (!content.isContent)
        return;
    ZeAnnotationState *annotation = _meetingController->dataProvider()->annotationInfo();
    const QString sourceId = QString::fromUtf8(content.dataSourceId.c_str());
    if (annotation->on && sourceId == _annotationSourceId)
        _videoContainer->setAnnotationState(AnnotationHandler::getInstance()->getAnnotattationToolbarPtr(), true,
                                            annotation->flag);
    if (annotation->state == 2) {
        // A double-click lock ended annotation; the unlock brings it back with the next content.
        annotation->state = 0;
        annotation->on = true;
        _annotationSourceId = sourceId;
        showOrHideAnnotationToolbar();
        _refreshContentAnnotationSate(false);
    }
}

void MeetingWindow::onRecvAnnotationAction(AnnotationAction action, bool isRaised)
{
    if (!_meetingController)
        return;
    if (isRaised) {
        QTimer::singleShot(0, this, [this] { _ui->bottom_bar_holder->raise(); });
        return;
    }
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    switch (action) {
    case AnnotationActionMouse:
        provider->dualWindowInfo()->annotationPen = false;
        updateMeetingState(MS_AnnotationActionReceived, ZeMeetingNotifyScope_Dual);
        if (_stateWidget)
            _stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        _cellAnnotating = false;
        break;
    case AnnotationActionPencil:
    case AnnotationActionHighlighter:
    case AnnotationActionEraser:
        provider->dualWindowInfo()->annotationPen = true;
        _cellAnnotating = true;
        _cellAnnotationTool = action;
        updateMeetingState(MS_AnnotationActionReceived, ZeMeetingNotifyScope_Dual);
        break;
    case AnnotationActionClose:
        if (_annotationCloseDebounce)
            break;
        _annotationCloseDebounce = true;
        closeAnnotationState(false);
        if (_shareToolbar)
            _shareToolbar->transparentInputMouseEvent(false);
        QTimer::singleShot(kAnnotationCloseDebounceMs, this, [this] { _annotationCloseDebounce = false; });
        break;
    case AnnotationActionSavePicture:
        _askAnnotationSaveFolder();
        break;
    default:
        break;
    }
}

void MeetingWindow::_askAnnotationSaveFolder()
{
    AnnotationHandler *handler = AnnotationHandler::getInstance();
    if (!_meetingController->dataProvider()->annotationInfo()->flag || handler->saveIsShow())
        return;
    QString number = _meetingController->dataProvider()->meetingInfo().number;
    handler->saveSetFileFolderName(number);
    handler->saveShowDialog();
}

void MeetingWindow::onSponsorAnnotationAction(AnnotationAction action)
{
    if (!_meetingController)
        return;
    ICompereWindow *compere = _meetingController->compereWindow();
    if (action == AnnotationActionMouse || action == AnnotationActionClose) {
        if (compere && _meetingController->isCompereWindowVisible())
            compere->setIsTop(true);
    } else if (compere) {
        compere->setIsTop(false);
    }
    if (action <= AnnotationActionEraser)
        _sponsorAnnotationTool = action;
    if (_shareToolbar)
        _shareToolbar->transparentInputMouseEvent(action >= AnnotationActionPencil && action <= AnnotationActionClear);
    if (action == AnnotationActionClose)
        closeAnnotationState(false);
    else if (action == AnnotationActionSavePicture)
        _askAnnotationSaveFolder();
}

QString MeetingWindow::ownContentPicturePath(const QString &folder, const QString &displayName, const QDateTime &time)
{
    // The display name is the user's own, but still text: it must not leave the chosen folder.
    const QString path = folder + QStringLiteral("//") + ZeFileNamePart::sanitize(displayName) + QLatin1Char('_')
                         + time.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".png");
    QString candidate = path;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = path.left(path.size() - 4) + QStringLiteral("(%1)").arg(n) + path.right(4);
    return candidate;
}

void MeetingWindow::onAnnotationSaveFolder(const QString &folder)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (!folder.isEmpty() && _videoContainer) {
        QString path = folder;
        _videoContainer->setDualContentAnnotationSavePath(path);
    }
    if (provider->shareInfo()->shareState != 2)
        return;
    annotationdelegate *delegate = _shareFocusWidget ? _shareFocusWidget->annotationDelegate() : nullptr;
    if (!delegate)
        return;
    if (folder.isEmpty()) {
        delegate->setDualcontentAnnotationSaveInfos(QString());
        return;
    }
    delegate->setDualcontentAnnotationSaveInfos(ownContentPicturePath(
        folder, ZEMK::toQString(provider->localVideoInfo().displayName), QDateTime::currentDateTime()));
}

void MeetingWindow::appAnnotationHandle(int x, int y, int w, int h)
{
    if (!_shareFocusWidget)
        return;
    annotationdelegate *delegate = _shareFocusWidget->annotationDelegate();
    if (!delegate)
        return;
    QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) {
        if (std::abs(x) > kAnnotationOffScreen || std::abs(y) > kAnnotationOffScreen) {
            delegate->updateAnnotation(0, 0, 0, 0); // a minimised window
            return;
        }
        screen = QGuiApplication::screenAt(QPoint(x + kAnnotationAreaProbe, y + kAnnotationAreaProbe));
    }
    if (screen) {
        const QPoint origin = screen->geometry().topLeft();
        const qreal d = screen->devicePixelRatio();
        const int left = static_cast<int>(std::floor(origin.x() + (x - origin.x()) / d + 0.5));
        const int top = static_cast<int>(std::floor(origin.y() + (y - origin.y()) / d + 0.5));
        delegate->updateAnnotation(left, top, static_cast<int>(w / d), static_cast<int>(h / d));
    }
    if (_sharePaused)
        return;
    const QRect area(x, y, w, h);
    if (_appAnnotationLowered && delegate->setAPPShareAnnotationOnTheTop(true))
        _appAnnotationLowered = false;
    if (_raiseAnnotation) {
        _raiseAnnotation = false;
        _appAnnotationRaising = true;
        QTimer::singleShot(kAnnotationRaiseSettleMs, this, [this] { _appAnnotationRaising = false; });
    }
    if (area != _appAnnotationArea) {
        _appAnnotationArea = area;
        _appAnnotationAreaChanging = true;
    } else if (_appAnnotationAreaChanging) {
        _appAnnotationAreaChanging = false;
        delegate->setAPPShareAnnotationOnTheTop(true);
    }
}

void MeetingWindow::_closeFrameAnnotationLater()
{
    QTimer::singleShot(kAnnotationWithdrawnCloseMs, this, [this] {
        if (_shareFocusWidget && _meetingController
            && _meetingController->dataProvider()->shareInfo()->disableAnnotation) {
            if (annotationdelegate *delegate = _shareFocusWidget->annotationDelegate())
                delegate->onAnnotationSwitch(false);
        }
    });
}

void MeetingWindow::_refreshAnnotationOpeners()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const bool allowed = !provider->shareInfo()->disableAnnotation;
    if (_shareToolbar) {
        const bool sharing = provider->shareInfo()->shareState == 2 && annotationShareHasOwnBar(_shareSource.type);
        if (ShareToolbarButton *annotate = _shareToolbar->button(1)) {
            if (annotate->isHidden() == (sharing && allowed)) {
                annotate->setVisible(sharing && allowed);
                if (sharing && allowed)
                    _shareToolbar->enableWithType(STBType_Annotate, true);
                _shareToolbar->buttonsChanged();
            }
        }
    }
    if (_meetingSettings && _videoContainer) {
        const bool shown = allowed && provider->memberInfo().hasContent && _videoContainer->layoutMode() != 1;
        _meetingSettings->updateSettingButtonVisible(MeetingSettings::buttontype_notice, shown);
    }
}

void MeetingWindow::_annotationMouseStateCheck()
{
    _refreshAnnotationOpeners();
    if (!_meetingController || !_videoContainer)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    QWidget *target = _notifyWidget;
    auto setState = [this](QWidget *widget, int state, const QCursor &cursor) {
        if (!widget || (_annotationCursorState == state && _annotationCursorTarget == widget))
            return;
        widget->setCursor(cursor);
        _annotationCursorState = state;
        _annotationCursorTarget = widget;
    };
    const bool chooserUp = _closeAlert && _closeAlert->isVisible();
    if (!provider->annotationInfo()->on || !provider->annotationInfo()->flag || chooserUp) {
        if (_annotationCursorState != 2 || _annotationCursorTarget != target) {
            if (_stateWidget)
                _stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
        setState(target, 2, QCursor(Qt::ArrowCursor));
        return;
    }
    if (provider->dualWindowInfo()->displayMode != 4)
        return; // the second display's group keeps its own cursors
    VideoLayoutRegion region;
    const QPoint local = _videoContainer->mapFromGlobal(QCursor::pos());
    region.x = local.x();
    region.y = local.y();
    _videoContainer->findVideoLayoutRegion(region);
    if (region.id.isEmpty() || region.id == QLatin1String("LocalPreviewID") || !region.isContent) {
        setState(target, 2, QCursor(Qt::ArrowCursor));
        return;
    }
    if (_stateWidget)
        _stateWidget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    if (!_cellAnnotating)
        return;
    if (_cellAnnotationTool == AnnotationActionEraser)
        setState(target, 1, annotationWindowCursor(":/res/AnnotationBoard/mouseeraser.png", false));
    else
        setState(target, 0, annotationWindowCursor(":/res/AnnotationBoard/mousepen.png", true));
}
