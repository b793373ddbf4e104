#include "ZeLayoutController.h"

#include "AIFaceManager.h"
#include "IMeetingController.h"
#include "MeetingNotifyWidget.h"
#include "UILogImpl.h"
#include "VideoLayoutRegion.h"
#include "ZeMeetingDataProvider.h"
#include "ZeStatisticsManager.h"
#include "ZeVideoContainerWidget.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

const char kTag[] = "UI";
const char kLocalPreviewId[] = "LocalPreviewID";
constexpr int kFirstView = 0;
constexpr int kGallery = 1;
constexpr int kChairman = 2;
constexpr int kContent5 = 5;
constexpr int kLocked = 8;
constexpr int kNoPageButtons = 9;
constexpr int kGalleryPaged = 12;
constexpr int kFullScreenCell = 14;
constexpr int kNoVideo = 16;
constexpr int kShareWhiteboard = 1;
constexpr int kShareScreen = 2;
constexpr int kDualNone = 4;
constexpr int kDualSharing = 3;
constexpr int kFirstPageVideos = 8;
// The engine needs a moment after an accepted call before it lays out the new meeting; the page
// buttons wait as long for the member count that decides them.
constexpr int kSettleMs = 1000;

} // namespace

ZeLayoutController::ZeLayoutController(ZeVideoContainerWidget *container)
    : _container(container)
{
    if (!_container)
        return;
    connect(_container, &ZeVideoContainerWidget::sigUnlockedCell, this,
            [this](bool requestLayout) { _unLockCell(requestLayout); });
    connect(_container, &ZeVideoContainerWidget::sigPrepareLayoutFinish, this, [this] { updatePageButtons(); });
}

ZeLayoutController::~ZeLayoutController() = default;

void ZeLayoutController::setMeetingController(IMeetingController *controller)
{
    const bool first = !_meetingController;
    _meetingController = controller;
    // Face marks need the engine to lay the pictures out again; connected once, however often the
    // controller is set.
    if (first)
        connect(AIFaceManager::instance(), &AIFaceManager::sigFDChanged, this, [this](bool) { _request(); });
}

void ZeLayoutController::setMeetingNotifyWidget(MeetingNotifyWidget *widget)
{
    _notifyWidget = widget;
    if (!widget)
        return;
    widget->onPreButton(false);
    widget->onNextButton(false);
    connect(widget, &MeetingNotifyWidget::sigPreHomeClicked, this, &ZeLayoutController::_pageToHome);
    connect(widget, &MeetingNotifyWidget::sigPrePageClicked, this, &ZeLayoutController::_updatePrePage);
    connect(widget, &MeetingNotifyWidget::sigNextPageClicked, this, &ZeLayoutController::_updateNextPage);
}

// ---- Meeting facts ----

void ZeLayoutController::_request() const
{
    if (_meetingController)
        _meetingController->requestLayout();
}

ZEMK::ZeConfMemberInfo ZeLayoutController::_members() const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    return data ? data->memberInfo() : ZEMK::ZeConfMemberInfo();
}

bool ZeLayoutController::_isOnHold() const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    return data && data->isOnHold();
}

bool ZeLayoutController::_sharesScreen() const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    return data && data->shareInfo()->shareState == kShareScreen;
}

int ZeLayoutController::_dualState() const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    return data ? data->dualWindowInfo()->displayMode : kDualNone;
}

bool ZeLayoutController::_isShareJoin() const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    return data && data->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;
}

void ZeLayoutController::_removeLockItem() const
{
    if (_notifyWidget)
        _notifyWidget->removeNotify(MeetingNotifyWidget::ScreenLockedNotify);
}

void ZeLayoutController::_changeLayoutMode(int mode) const
{
    if (!_container)
        return;
    _container->setLayoutMode(mode, false);
    _request();
}

// ---- Actions ----

void ZeLayoutController::changeLayout(ZeLayoutAction action) const
{
    if (!_container)
        return;
    switch (action) {
    case ZeLayoutAction_Initial:
        _initRequestLayoutMode();
        break;
    case ZeLayoutAction_Auto:
        _changeLayoutByAutoMode();
        break;
    case ZeLayoutAction_Recovery:
        _changeLayoutByRecoveryWindow();
        break;
    case ZeLayoutAction_AcceptCall:
        _changeLayoutByAcceptCall();
        break;
    case ZeLayoutAction_DualDisplayChanged:
        _changeLayoutByDualDisplayChanged();
        break;
    case ZeLayoutAction_StartShare:
        _changeLayoutByStartShare();
        break;
    case ZeLayoutAction_StopShare:
        _changeLayoutByStopShare();
        break;
    case ZeLayoutAction_Restore:
        _changeLayoutByRestore();
        break;
    default:
        UILogImpl(kTag, 2, "%s, unknown action:%d", __FUNCTION__, int(action));
        break;
    }
}

void ZeLayoutController::_initRequestLayoutMode() const
{
    if (_isOnHold() || _container->layoutMode() != kNoVideo)
        return;
    const bool minimized = _meetingController && _meetingController->testMeetingPendState(MPS_MainMinimized);
    if (!minimized)
        _container->setLayoutMode(_isShareJoin() ? kContent5 : kFirstView, false);
    _request();
}

void ZeLayoutController::_changeLayoutByAutoMode() const
{
    if (_sharesScreen() && _dualState() != kDualSharing)
        return;
    if (_members().confInfo.totalEpCount < 2)
        return;
    const bool stepped = _container->autoLayoutMode();
    UILogImpl(kTag, 2, "onLayoutClicked, autoLayoutMode:%d, layoutMode:%d", stepped ? 1 : 0, _container->layoutMode());
    if (stepped)
        _request();
    ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation, QStringLiteral("layout"));
}

void ZeLayoutController::_changeLayoutByRecoveryWindow() const
{
    if (_sharesScreen()) {
        if (_dualState() == kDualSharing)
            _changeLayoutMode(kFirstView);
        else
            _changeLayoutMode(_isShareJoin() ? kContent5 : kGallery);
        return;
    }
    if (!_isOnHold())
        _request();
}

void ZeLayoutController::_changeLayoutByAcceptCall() const
{
    QTimer::singleShot(kSettleMs, this, [this] { _changeLayoutMode(kFirstView); });
}

void ZeLayoutController::_changeLayoutByDualDisplayChanged() const
{
    const int mode = _container->layoutMode();
    const int dual = _dualState();
    if (mode == kFirstView) {
        if (_sharesScreen() && dual == kDualNone)
            _container->setLayoutMode(kGallery, false);
        _request();
    } else if (dual == kDualNone) {
        if (mode == kLocked) {
            _container->unLockLayout(kNoVideo, true); // the unlock handler asks for the layout
        } else if (mode == kGallery) {
            _container->setLayoutMode(kGalleryPaged, false);
            _request();
        } else {
            _request();
        }
    } else if (_members().chairmanIsOther) {
        _request();
    } else {
        _pageToHome();
    }
    updatePageButtons();
}

void ZeLayoutController::_changeLayoutByStartShare() const
{
    _container->unLockLayout(kNoVideo, false);
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    const bool whiteboard = data && data->shareInfo()->shareState == kShareWhiteboard;
    if (!whiteboard && !_isShareJoin() && _dualState() != kDualSharing)
        _container->setLayoutMode(kGallery, false);
    if (!(data && data->isEnableSuspendWindow()))
        _request();
}

void ZeLayoutController::_changeLayoutByStopShare() const
{
    if (_members().chairmanIsOther) {
        _changeLayoutMode(kChairman);
        return;
    }
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    if (_isShareJoin()) {
        _changeLayoutMode(kContent5);
    } else if (data && data->shareInfo()->lastShareKind == kShareScreen) {
        _container->unLockLayout(kNoVideo, false);
        _changeLayoutMode(kFirstView);
    } else {
        _request();
    }
}

void ZeLayoutController::_changeLayoutByRestore() const
{
    if (_container->layoutMode() == kLocked)
        _removeLockItem();
    _container->setLayoutMode(kNoVideo, false);
}

// ---- Unlock and pages ----

void ZeLayoutController::unLockLayout(int mode, bool requestLayout) const
{
    if (_container)
        _container->unLockLayout(mode, requestLayout);
}

void ZeLayoutController::_unLockCell(bool requestLayout) const
{
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    if (data && data->annotationInfo()->state == 1)
        data->annotationInfo()->state = 2;
    _removeLockItem();
    if (!requestLayout)
        return;
    if (_sharesScreen() && _dualState() != kDualSharing)
        _container->setLayoutMode(kGallery, false);
    _request();
}

void ZeLayoutController::_updateNextPage() const
{
    if (!_container)
        return;
    if (_container->layoutMode() == kLocked)
        _removeLockItem();
    if (_container->updateNextPage()) {
        updatePageButtons();
        _request();
    }
}

void ZeLayoutController::_updatePrePage() const
{
    if (!_container)
        return;
    if (_container->layoutMode() == kLocked)
        _removeLockItem();
    if (_container->updatePrePage()) {
        updatePageButtons();
        _request();
    }
}

void ZeLayoutController::_pageToHome() const
{
    if (!_container)
        return;
    _container->updateHomePage();
    updatePageButtons();
    _request();
}

// ---- Double click ----

void ZeLayoutController::lockLayoutByDblClick(const QMouseEvent *event, VideoLayoutRegion &region) const
{
    if (!_container || !event)
        return;
    if (_container->videoCount() == 0 || _container->layoutMode() == kFullScreenCell)
        return;
    if (_container->layoutMode() == kLocked) {
        // A second double click takes the lock off again.
        _container->unLockLayout(kNoVideo, true);
        return;
    }
    if (_members().confInfo.totalEpCount < 2)
        return;
    region.x = qRound(event->localPos().x());
    region.y = qRound(event->localPos().y());
    _container->findVideoLayoutRegion(region);
    if (region.id.isEmpty()) {
        UILogImpl(kTag, 2, "locked layout, no video found, point(%d,%d)", region.x, region.y);
        return;
    }
    if (region.id == QLatin1String(kLocalPreviewId) && _container->layoutPageNum() > 2)
        return;
    _container->setLockedViewId(region.index);
    _changeLayoutMode(kLocked);
    if (_notifyWidget)
        _notifyWidget->addNotify(MeetingNotifyWidget::ScreenLockedNotify);
}

// ---- The engine's answer and this window's request ----

void ZeLayoutController::updateLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    if (!_container)
        return;
    if (!response.streamList.isEmpty())
        _updateMeetingLayoutMode(response.layoutMode);
    _container->setVideoStreamList(response.streamList);
}

void ZeLayoutController::_updateMeetingLayoutMode(const int &mode)
{
    if (_isOnHold()) {
        _container->setLayoutMode(kNoVideo, false);
        return;
    }
    if (_container->layoutMode() == kLocked && mode != kLocked) {
        _removeLockItem();
        _container->unLockLayout(kNoVideo, false);
    }
    _container->setLayoutMode(mode, mode == kGallery && _container->isPageLayoutMode());
    if (_container->layoutMode() != kFirstView)
        return;
    QTimer::singleShot(kSettleMs, this, [this] {
        if (!_container || (_meetingController && _meetingController->isMeetingFinished())
            || _container->layoutMode() != kFirstView)
            return;
        updatePageButtons();
    });
}

void ZeLayoutController::onLayoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests,
                                         const std::string &viewId) const
{
    if (!_container)
        return;
    // A minimised window asks for no video.
    if (_meetingController && _meetingController->testMeetingPendState(MPS_MainMinimized))
        return;
    const ZEMK::ZeConfMemberInfo members = _members();
    const int mode = _container->layoutMode();
    const int page = _container->layoutPageNum();
    OrvaSDK::ZeUnityLayoutRequest entry;
    entry.viewId = viewId.c_str();
    if (!members.chairmanIsOther && _container->isPageLayoutMode()) {
        entry.layoutMode = kGalleryPaged;
        entry.pageIndex = page < 1 ? -1 : page - 1;
    } else {
        entry.layoutMode = mode;
        entry.pageIndex = -1;
    }
    entry.videoCount = page <= 1 ? kFirstPageVideos : members.perPage;
    entry.lockedViewId = mode == kLocked ? _container->lockedViewId() : -1;
    if (mode == kNoVideo)
        entry.layoutMode = kFirstView;
    entry.shareJoin = _isShareJoin();
    requests.append(entry);
}

// ---- Page buttons ----

void ZeLayoutController::updatePageButtons() const
{
    if (!_container || !_notifyWidget)
        return;
    const ZEMK::ZeConfMemberInfo members = _members();
    const int mode = _container->layoutMode();
    const bool chairman = members.confInfo.chairman.length > 0;
    const bool ccc = _meetingController && _meetingController->dataProvider()
                     && _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_CCC;
    ZeMeetingDataProvider *data = _meetingController ? _meetingController->dataProvider() : nullptr;
    const bool hide = members.displayCount <= 1 || _isOnHold() || mode == kNoPageButtons || mode == kFullScreenCell
                      || (data && data->annotationInfo()->on) || (chairman && members.chairmanIsOther)
                      || (_sharesScreen() && _dualState() != kDualSharing)
                      || (mode == kLocked && _container->lastLayoutMode() == kChairman && chairman)
                      || (mode == kFirstView && ccc && _meetingController
                          && !_meetingController->testMeetingPendState(MPS_CallCentreViewUp))
                      || (_isShareJoin() && !members.hasContent);
    if (hide) {
        _notifyWidget->onNextButton(false);
        _notifyWidget->onPreButton(false);
        _notifyWidget->setPreHomeButton(false);
        _notifyWidget->setNextButtontype(Qt::ToolButtonIconOnly);
        UILogImpl(kTag, 2, "%s, hide next,pre button", __FUNCTION__);
        return;
    }
    const int page = _container->layoutPageNum();
    const int max = _container->layoutMaxPageNum();
    if (page > 1 && max > 2 && members.displayCount > members.perPage && !members.chairmanIsOther
        && (mode == kGallery || mode == kLocked)) {
        _notifyWidget->setPreHomeButton(page > 2);
        // The first view counts as page 1, so gallery page p shows as p - 1 of M - 1.
        _notifyWidget->setNextButtonText(QStringLiteral("%1/%2").arg(page - 1).arg(max - 1));
        _notifyWidget->setNextButtontype(Qt::ToolButtonTextUnderIcon);
    } else {
        _notifyWidget->setPreHomeButton(false);
        _notifyWidget->setNextButtontype(Qt::ToolButtonIconOnly);
        _notifyWidget->setNextButtonText(QString());
    }
    _notifyWidget->onNextButton(page < max);
    _notifyWidget->onPreButton(page > 1);
    UILogImpl(kTag, 2, "%s, max:%d, page:%d", __FUNCTION__, max, page);
}

#include "moc_ZeLayoutController.cpp"
