#include "ZeDualWindowGroup.h"

#include "AIFaceManager.h"
#include "AnnotationHandler.h"
#include "Annotation_ToolBar.h"
#include "DualWindow.h"
#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeEngineText.h"
#include "ZeFramelessEvent.h"
#include "ZeMeetingDataProvider.h"
#include "ZeRenderManager.h"
#include "annotation_toolbar_save.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using ZeEngineText::toQString;

namespace {

const char kDualTag[] = "[UIDual]";
constexpr int kDualModeSecond = 1;
constexpr int kDualModeContent = 2;
constexpr int kDualModeSecondSharing = 3;
constexpr int kDualModeNone = 4;
// Content windows cascade from the main window's video area by these steps.
constexpr int kDualCascadeX = 32;
constexpr int kDualCascadeStepX = 64;
constexpr int kDualCascadeY = 50;
constexpr int kDualCascadeStepY = 48;
// A window restored from the minimised main window is maximised again once the window manager
// has shown it normal.
constexpr int kDualRemaximizeDelayMs = 10;
const char kDualDuplicateProperty[] = "__ze_display_mode_duplicate";

} // namespace

ZeDualWindowGroup::ZeDualWindowGroup(IMeetingController *controller, QObject *parent)
    : QObject(parent)
    , ZeAbsLayoutWindow(controller)
{
    ZeMeetingDataProvider *data = _data();
    if (!data || data->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        // A share-join meeting has only its main window.
        _inert = true;
        return;
    }
    ZeCache *cache = ZeCache::instance();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    _dualScreenSetting = cache->getBool(ZeCacheKey::dualWindow(), false);
    _configMultiShare = cache->getBool(ZeCacheKey::multiShareWindow(), false) && bridge->multiContentAllowed();
    int count = bridge->multiContentWindowCount();
    if (count > kMaxWindowCount) {
        UILogImpl(kDualTag, 1, "%s, multiShareWindowCount %d taken as %d", "ZeDualWindowGroup", count,
                  kMaxWindowCount);
        count = kMaxWindowCount;
    }
    _multiShareWindowCount = count;
    if (_multiShareWindowCount < 1)
        _configMultiShare = false;

    if (_computeMode())
        _notifyModeChanged();
    _initWindows();
    _setScreenWatch(_dualScreenSetting);
    bridge->setEnableMutilContent(_configMultiShare);

    connect(AIFaceManager::instance(), &AIFaceManager::sigFDMode, this, [this](int mode) { _faceMode = mode; });
    _faceMode = AIFaceManager::instance()->getFdMode();

    UILogImpl(kDualTag, 2, "%s configMultiShare=%d,multiShareWindowCount=%d,echoLocalShare=%d", "ZeDualWindowGroup",
              _configMultiShare ? 1 : 0, _multiShareWindowCount, data->dualWindowInfo()->echoLocalShareWindow ? 1 : 0);
    bridge->setEnableDualScreenMode(_dualScreenSetting);
    if (annotation_toolbar_save *save = AnnotationHandler::getInstance()->getAnnotationToolbarSavePtr())
        connect(save, &annotation_toolbar_save::saveFileFolderPath, this,
                &ZeDualWindowGroup::_dualContentAnnotationSetSavePath);
}

ZeDualWindowGroup::~ZeDualWindowGroup()
{
    _setScreenWatch(false);
    _release();
}

ZeMeetingDataProvider *ZeDualWindowGroup::_data() const
{
    return _meetingController ? _meetingController->dataProvider() : nullptr;
}

int ZeDualWindowGroup::displayMode() const
{
    ZeMeetingDataProvider *data = _data();
    return data ? data->dualWindowInfo()->displayMode : kDualModeNone;
}

QList<DualWindowInfo *> ZeDualWindowGroup::records() const
{
    QList<DualWindowInfo *> list;
    for (const auto &record : _dualWindowInfos)
        list.append(record.get());
    return list;
}

bool ZeDualWindowGroup::containsWindowId(const QString &windowId)
{
    return _findByWindowId(windowId) != nullptr;
}

void ZeDualWindowGroup::destroyWindow()
{
    deleteLater();
}

void ZeDualWindowGroup::_notifyModeChanged() const
{
    updateMeetingData(MDT_DualArrangement, ZeMeetingNotifyScope_Main);
}

// ---- Display mode

bool ZeDualWindowGroup::_computeMode()
{
    ZeMeetingDataProvider *data = _data();
    if (!data)
        return false;
    int mode = kDualModeNone;
    if (!_displayPermitted) {
        mode = kDualModeNone;
    } else if (!_dualScreenSetting) {
        mode = _configMultiShare ? kDualModeContent : kDualModeNone;
    } else {
        const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *monitors = OrvaSdkAdaptor::getInstance()->getMonitorList();
        const int monitorCount = monitors ? monitors->count : 0;
        const bool mirrored = qApp && qApp->property(kDualDuplicateProperty).toBool();
        if (monitorCount <= 1 || mirrored)
            mode = kDualModeNone;
        else
            mode = data->shareInfo()->shareState != 0 ? kDualModeSecondSharing : kDualModeSecond;
    }
    ZeDualWindowState *dual = data->dualWindowInfo();
    const int last = dual->displayMode;
    dual->displayMode = mode;
    if (last == mode)
        return false;
    UILogImpl(kDualTag, 2, "computeMode, lastMode:%d,newMode:%d", last, mode);
    return true;
}

// ---- Windows

void ZeDualWindowGroup::_initWindows()
{
    _release();
    _echoWindowId.clear();
    const int mode = displayMode();
    if (mode == kDualModeSecond) {
        if (_availableDualWindowInfo())
            OrvaSdkAdaptor::getInstance()->openOtherLocalPreview(
                ZeRenderManager::instance()->localRenderId(ZeRenderGetOrigin_DualWindowGroup));
    } else if (mode == kDualModeContent && _multiShareWindowCount >= 1) {
        const QPoint origin = _cascadeOrigin();
        for (int i = 0; i < _multiShareWindowCount; ++i) {
            DualWindowInfo *record = _createDualInfo();
            record->window->setInitialPosition(
                origin + QPoint(kDualCascadeX + kDualCascadeStepX * i, kDualCascadeY + kDualCascadeStepY * i));
            _dualWindowInfos.push_back(std::unique_ptr<DualWindowInfo>(record));
        }
    }
    _refreshLocalContentWatch();
    // The engine learns the new windows' ids only from a layout request.
    if (!_dualWindowInfos.empty())
        requestLayout();
}

QPoint ZeDualWindowGroup::_cascadeOrigin() const
{
    // Until the main window has reported its video area the cascade starts at the primary
    // screen's free area.
    if (_parentWindow)
        return _parentWindow->mapToGlobal(QPoint(0, 0));
    QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().topLeft() : QPoint();
}

DualWindowInfo *ZeDualWindowGroup::_createDualInfo()
{
    auto *record = new DualWindowInfo; // the caller puts it into the list, which owns it
    record->window = _createDualWindow();
    record->windowId = QString::number(quint64(record->window->winId()));
    record->windowIdText = record->windowId.toUtf8();
    return record;
}

DualWindow *ZeDualWindowGroup::_createDualWindow()
{
    ZeMeetingDataProvider *data = _data();
    const bool dual = displayMode() == kDualModeSecond;
    auto *window = new DualWindow(dual ? DualWindowType::Dual : DualWindowType::Multi,
                                  data && data->enableWindowTransparent()); // owned through its record
    window->setFaceMode(_faceMode);
    if (dual) {
        if (data)
            window->setTitle(data->dualWindowInfo()->text1);
        connect(window, &DualWindow::sigMinimizedChanged, this, &ZeDualWindowGroup::dualWindowMinimizedChanged);
        connect(window, &DualWindow::sigCloseAction, this, &ZeDualWindowGroup::onCloseAction);
        connect(window, &DualWindow::sigAnnotationButtonClicked, this, &ZeDualWindowGroup::onAnnotationButtonClicked);
    }
    window->hide();
    window->resizeDefaultSize();
    return window;
}

void ZeDualWindowGroup::_releaseDualWindow(DualWindowInfo *record, bool drop)
{
    if (!record)
        return;
    const bool wasOn = _contentAnnotationOn;
    if (wasOn) {
        // Switch annotation off for this record only, then keep the group's state.
        _contentAnnotationOn = false;
        _updateContentAnnotationState(record);
        _contentAnnotationOn = wasOn;
    }
    if (DualWindow *window = record->window) {
        disconnect(window, nullptr, this, nullptr);
        window->hide();
        window->setVideoCell(nullptr);
        window->takeClose();
        window->deleteLater();
        record->window = nullptr;
    }
    if (!drop)
        return;
    for (auto it = _dualWindowInfos.begin(); it != _dualWindowInfos.end(); ++it) {
        if (it->get() == record) {
            _dualWindowInfos.erase(it);
            break;
        }
    }
}

void ZeDualWindowGroup::_release()
{
    for (const auto &record : _dualWindowInfos)
        _releaseDualWindow(record.get(), false);
    _dualWindowInfos.clear();
    _localContentWatch.close();
}

// ---- Screens

void ZeDualWindowGroup::_setScreenWatch(bool on)
{
    if (on == _screenWatch || !qApp)
        return;
    _screenWatch = on;
    if (on) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::screenAdded, this, &ZeDualWindowGroup::screenAdded);
        connect(qApp, &QGuiApplication::screenRemoved, this, &ZeDualWindowGroup::screenRemoved);
    } else {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QGuiApplication::screenAdded, this, &ZeDualWindowGroup::screenAdded);
        disconnect(qApp, &QGuiApplication::screenRemoved, this, &ZeDualWindowGroup::screenRemoved);
    }
}

void ZeDualWindowGroup::screenAdded(QScreen *screen)
{
    Q_UNUSED(screen)
    if (_inert)
        return;
    const bool changed = _computeMode();
    if (displayMode() == kDualModeSecond)
        _initWindows();
    if (changed)
        _notifyModeChanged();
}

void ZeDualWindowGroup::screenRemoved(const QScreen *screen)
{
    if (_inert)
        return;
    if (displayMode() == kDualModeSecond) {
        if (DualWindowInfo *record = _findDualWindowInfo(screen))
            _releaseDualWindow(record, true);
    }
    // A record may still name the screen in another mode; it is forgotten before anything reads it.
    for (const auto &record : _dualWindowInfos) {
        if (record->screen == screen)
            record->screen = nullptr;
    }
    if (_computeMode())
        _notifyModeChanged();
}

bool ZeDualWindowGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == ZeFramelessEvent::eventType(ZeFramelessEvent::FE_DisplayModeChanged)
        && !_inert) {
        const bool changed = _computeMode();
        if (changed) {
            _initWindows();
            _notifyModeChanged();
        }
        UILogImpl(kDualTag, 2, "display mode changed, mode:%d, update:%d", displayMode(), changed ? 1 : 0);
    }
    return QObject::eventFilter(watched, event);
}

// ---- Notifications

void ZeDualWindowGroup::onMeetingSateChanged(MeetingState state)
{
    ZeMeetingDataProvider *data = _data();
    if (_inert || !data || displayMode() == kDualModeNone)
        return;
    switch (state) {
    case MS_Accepting:
        data->shareInfo()->flag = false;
        _initWindows();
        break;
    case MS_Closing:
        _release();
        break;
    case MS_ShareStateChanged:
        _echoWindowId.clear();
        if (data->shareInfo()->shareState == 0)
            data->shareInfo()->flag = false;
        if (_computeMode())
            _initWindows();
        break;
    case MS_MainRecovered:
        _restoreMinimizedWindows();
        break;
    case MS_AnnotationActionReceived: {
        const bool pen = data->dualWindowInfo()->annotationPen;
        for (const auto &record : _dualWindowInfos) {
            VideoCell *cell = record->window ? record->window->videoCell() : nullptr;
            if (!cell)
                continue;
            cell->setAnnotationMouseOrPan(pen);
            if (!pen)
                cell->setCursor(Qt::ArrowCursor);
        }
        break;
    }
    case MS_ContentAnnotationRefreshed: {
        const ZeAnnotationState *annotation = data->annotationInfo();
        setContentAnnotationState(AnnotationHandler::getInstance()->getAnnotattationToolbarPtr(), annotation->on,
                                  annotation->flag, nullptr);
        break;
    }
    default:
        break;
    }
}

void ZeDualWindowGroup::_restoreMinimizedWindows()
{
    ZeMeetingDataProvider *data = _data();
    if (displayMode() != kDualModeSecond || !data->dualWindowInfo()->allMinimized)
        return;
    for (const auto &record : _dualWindowInfos) {
        DualWindow *window = record->window;
        if (record->callUri.isEmpty() || !window)
            continue;
        const bool maximized = window->windowState().testFlag(Qt::WindowMaximized);
        const QRect normal = window->normalGeometry();
        window->showNormal();
        if (normal.isValid())
            window->setGeometry(normal);
        window->setWindowState(Qt::WindowNoState);
        if (maximized) {
            QPointer<DualWindow> alive(window);
            QTimer::singleShot(kDualRemaximizeDelayMs, this, [alive] {
                if (alive)
                    alive->showMaximized();
            });
        }
    }
}

void ZeDualWindowGroup::onMeetingDataChanged(MeetingDataType type)
{
    ZeMeetingDataProvider *data = _data();
    if (!data)
        return;
    if (type == MDT_DualRecheckDisplay) {
        dualWindowDisplayChanged();
        return;
    }
    if (_inert)
        return;
    if (type == MDT_Connected) {
        _displayPermitted = data->dualWindowInfo()->inMeeting;
        if (_computeMode()) {
            _initWindows();
            _notifyModeChanged();
        }
        return;
    }
    if (displayMode() == kDualModeNone)
        return;
    switch (type) {
    case MDT_Watermark:
        _applyWatermark();
        break;
    case MDT_MicEnergy:
        _updateVolume();
        break;
    case MDT_LocalVideoInfo:
        setVideoInfo(data->localVideoInfo());
        break;
    case MDT_MeetingTitle:
        if (displayMode() == kDualModeSecond) {
            for (const auto &record : _dualWindowInfos) {
                if (record->window)
                    record->window->setTitle(data->dualWindowInfo()->text1);
            }
        }
        break;
    case MDT_MainWindowHandle:
        _onParentWindow();
        break;
    case MDT_ContentPointerRetest:
        _findContentUnderMouse();
        break;
    default:
        break;
    }
}

void ZeDualWindowGroup::dualWindowDisplayChanged()
{
    ZeMeetingDataProvider *data = _data();
    if (!data)
        return;
    _dualScreenSetting = ZeCache::instance()->getBool(ZeCacheKey::dualWindow(), false);
    if (_inert) {
        UILogImpl(kDualTag, 2, "dualWindowDisplayChanged, isShareJoinMeeting, display:%d", _dualScreenSetting ? 1 : 0);
        return;
    }
    if (_computeMode()) {
        _initWindows();
        _setScreenWatch(_dualScreenSetting);
        OrvaSdkAdaptor::getInstance()->setEnableDualScreenMode(_dualScreenSetting);
        _notifyModeChanged();
    } else {
        _setScreenWatch(_dualScreenSetting);
    }
}

void ZeDualWindowGroup::_applyWatermark()
{
    const OrvaSDK::ZeWatermarkInfo info = _data()->watermarkInfo();
    const QString text = toQString(info.text);
    for (const auto &record : _dualWindowInfos) {
        VideoCell *cell = record->window ? record->window->videoCell() : nullptr;
        if (record->callUri.isEmpty() || !cell)
            continue;
        if (info.kind == 1)
            cell->setWaterMarkString(text, true);
        else if (record->isContent)
            cell->setWaterMarkString(text, false);
        else
            cell->setWaterMarkString(QString(), false);
    }
}

void ZeDualWindowGroup::_onParentWindow()
{
    ZeDualWindowState *dual = _data()->dualWindowInfo();
    QWidget *parent = dual->windows.isEmpty() ? nullptr : dual->windows.first();
    if (parent && parent == _parentWindow) {
        for (const auto &record : _dualWindowInfos) {
            if (!record->callUri.isEmpty() && record->window)
                record->window->activateWindow();
        }
        return;
    }
    _parentWindow = parent;
    _initWindows();
}

void ZeDualWindowGroup::_findContentUnderMouse()
{
    ZeDualWindowState *dual = _data()->dualWindowInfo();
    dual->underMouseCallUri.clear();
    dual->underMouseWidget = nullptr;
    for (const auto &record : _dualWindowInfos) {
        DualWindow *window = record->window;
        if (record->callUri.isEmpty() || !record->isContent || !window || !window->isVisible() || !window->videoCell())
            continue;
        QWidget *container = window->videoTopLevelWidget();
        if (!container || !container->isVisible() || !container->rect().contains(container->mapFromGlobal(QCursor::pos())))
            continue;
        dual->underMouseCallUri = record->callUri;
        dual->underMouseWidget = container;
        return;
    }
}

// ---- Window signals

void ZeDualWindowGroup::dualWindowMinimizedChanged()
{
    bool all = true;
    for (const auto &record : _dualWindowInfos) {
        if (record->window && !record->window->isMinimized())
            all = false;
    }
    if (all == _allMinimized)
        return;
    _allMinimized = all;
    _data()->dualWindowInfo()->allMinimized = displayMode() == kDualModeSecond ? all : true;
    updateMeetingState(MS_DualMinimizedOrRestored, ZeMeetingNotifyScope_All);
}

void ZeDualWindowGroup::onCloseAction(bool initiative)
{
    _data()->dualWindowInfo()->closedByUser = initiative;
    updateMeetingState(MS_DualClosed, ZeMeetingNotifyScope_All);
}

void ZeDualWindowGroup::onAnnotationButtonClicked()
{
    updateMeetingState(MS_DualAnnotationClicked, ZeMeetingNotifyScope_All);
}

void ZeDualWindowGroup::onAnnotationAction(AnnotationAction action, bool isRasied)
{
    ZeAnnotationCellAction *cellAction = _data()->annotationCellAction();
    cellAction->action = int(action);
    cellAction->flag = isRasied;
    updateMeetingData(MDT_ContentAnnotationAction, ZeMeetingNotifyScope_All);
}

// ---- Content annotation

void ZeDualWindowGroup::setContentAnnotationState(Annotation_ToolBar *toolBar, bool on, bool secondFlag,
                                                  DualWindowInfo *record)
{
    _annotationToolBar = toolBar;
    if (on == _contentAnnotationOn)
        return;
    _contentAnnotationOn = on;
    _contentAnnotationSecond = secondFlag;
    if (displayMode() == kDualModeNone)
        return;
    if (record) {
        _updateContentAnnotationState(record);
        return;
    }
    for (const auto &each : _dualWindowInfos)
        _updateContentAnnotationState(each.get());
}

void ZeDualWindowGroup::_updateContentAnnotationState(DualWindowInfo *record)
{
    DualWindow *window = record ? record->window : nullptr;
    VideoCell *cell = window ? window->videoCell() : nullptr;
    if (!record || record->callUri.isEmpty() || !record->isContent || !window->isVisible() || !cell)
        return;
    if (_contentAnnotationOn) {
        connect(cell, &VideoCell::sigAnnotationCellAction, this, &ZeDualWindowGroup::onAnnotationAction,
                Qt::UniqueConnection);
    } else {
        cell->setCursor(Qt::ArrowCursor);
        disconnect(cell, &VideoCell::sigAnnotationCellAction, this, &ZeDualWindowGroup::onAnnotationAction);
    }
    cell->setAnnotationState(_annotationToolBar.data(), _contentAnnotationOn, _contentAnnotationSecond);
}

void ZeDualWindowGroup::_dualContentAnnotationSetSavePath(QString path)
{
    if (path.isEmpty())
        return;
    for (const auto &record : _dualWindowInfos) {
        if (VideoCell *cell = record->window ? record->window->videoCell() : nullptr)
            cell->setDualcontentAnnotationSavePath(path);
    }
}

#include "moc_ZeDualWindowGroup.cpp"
