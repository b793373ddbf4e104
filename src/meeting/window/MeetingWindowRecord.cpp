#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "OrvaSdkAdaptor.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeAICaptionHandler.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"

RecordParam MeetingWindow::recordParam()
{
    RecordParam param;
    if (!_meetingController)
        return param;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    param.rect = QRect(QPoint(0, 0), _ui->video_holder->size());
    param.onHold = provider->isOnHold();
    param.isContentSponsor = provider->shareInfo()->shareState == 2;
    param.isMyMeetingRoom = _bridge && _bridge->isMyMeetingRoom(provider->meetingInfo().number);
    param.menuPos = _getRecordingSelectionMenuPos();
    param.anchorWidget = _toolBarController && _toolBarController->toolBar()
                             ? _toolBarController->toolBar()->button(ZeToolBarButton::TypeRecord)
                             : nullptr;
    param.menuParent = topLevelWidget();
    return param;
}

QPoint MeetingWindow::_getRecordingSelectionMenuPos() const
{
    ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr;
    const int x = toolBar ? int(toolBar->getXDependingOnArrow(ZeToolBarButton::TypeRecord)) : 0;
    const QWidget *top = topLevelWidget();
    const int y = top->height() - 1 - contentsMargins().bottom() - 55;
    return QPoint(x, y);
}

void MeetingWindow::on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state)
{
    _cloudRecordState = state;
}

void MeetingWindow::on_sigSetMeetingwindowRecordAction(QString type, bool flag)
{
    UILogImpl("UI", 2, "%s, type:%s, flag:%d", "on_sigSetMeetingwindowRecordAction", type.toUtf8().constData(),
              flag ? 1 : 0);
    if (type == QLatin1String("resetRecordButtonStateToNormalDisabled")) {
        _lastRecordAction = type;
        _resetRecordButtonStateToNormalDisabled();
    } else if (type == QLatin1String("resetRecordButtonStateToSelected")) {
        _lastRecordAction = type;
        _resetRecordButtonStateToSelected();
    } else if (type == QLatin1String("resetRecordButtonStateToNormal")) {
        _lastRecordAction = type;
        _resetRecordButtonStateToNormal();
    } else if (type == QLatin1String("realCloseMeeting")) {
        realCloseMeeting(flag);
    } else if (type == QLatin1String("refreshToolBarPolicy")) {
        ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr;
        if (!toolBar)
            return;
        // An open "more" menu or caption language menu keeps the bar.
        const bool menuShown = (_meetingSettings && _meetingSettings->isVisible())
            || (_aiCaptionHandler && _aiCaptionHandler->captionMenu() && _aiCaptionHandler->captionMenu()->isVisible());
        const bool autoHide =
            !flag && !menuShown && !ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true);
        toolBar->setHiddenPolicy(autoHide ? ZeToolBarHidenPolicyAutoHide : ZeToolBarHidenPolicyAlwaysShow);
    } else if (type == QLatin1String("LocalRecordStatusChanged")) {
        if (flag)
            _notifyWidget->addNotify(MeetingNotifyWidget::LocalRecordNotify);
        else
            _notifyWidget->removeNotify(MeetingNotifyWidget::LocalRecordNotify);
    }
}

// The share toolbar's record button follows: its state first, because re-applying the state
// would undo a disabled look given before it.
void MeetingWindow::_resetRecordButtonStateToNormal()
{
    _toolBarController->setRecordstart(true);
    _toolBarController->setRecordEnabled(true);
    if (_shareToolbar) {
        _shareToolbar->updateRecordState(false);
        _shareToolbar->enableWithType(STBType_Record, true);
    }
}

void MeetingWindow::_resetRecordButtonStateToNormalDisabled()
{
    _toolBarController->setRecordstart(true);
    _toolBarController->setRecordEnabled(false);
    if (_shareToolbar) {
        _shareToolbar->updateRecordState(false);
        _shareToolbar->enableWithType(STBType_Record, false);
    }
}

void MeetingWindow::_resetRecordButtonStateToSelected()
{
    _toolBarController->setRecordstart(false);
    _toolBarController->setRecordEnabled(true);
    if (_shareToolbar) {
        _shareToolbar->updateRecordState(true);
        _shareToolbar->enableWithType(STBType_Record, true);
    }
}
