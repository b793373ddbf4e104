// Content held back for the host: the content-on-hold bubble over the participants button and
// the notice dialog, the live tips of the shared content's frame, and what the window tidies when
// the meeting itself goes on hold.
#include "MeetingWindow.h"

#include "FaceOptionsDialog.h"

#include "DialogFactory.h"
#include "DtmfDialog.h"
#include "IMeetingController.h"
#include "MeetingMuteRequestDialog.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "WaitingRoomBubbleView.h"
#include "ZeMeetingBubbleView.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"

#include <QMap>
#include <QTimer>
#include <QVariant>

namespace {

constexpr int kOnHoldBubbleLifeMs = 20000;
// The bubble is filled and shown a little after the report that asked for it.
constexpr int kOnHoldBubbleDelayMs = 500;
// A deferred placement waits for the toolbar's own move.
constexpr int kOnHoldBubbleMoveDelayMs = 10;
constexpr int kOnHoldDialogDelayMs = 300;

} // namespace

void MeetingWindow::showContentOnHoldBubbleView()
{
    if (!_meetingController || _meetingController->isCompereWindowVisible())
        return;
    const int count = _meetingController->dataProvider()->memberInfo().contentValue;
    if (!_isHost || count == 0) {
        if (_contentOnHoldBubble)
            _contentOnHoldBubble->hide();
        return;
    }
    if (!_contentOnHoldBubble) {
        _contentOnHoldBubble = new ZeMeetingBubbleView(_notifyWidget);
        _contentOnHoldBubble->setObjectName(QStringLiteral("contentOnHoldBubble"));
        _contentOnHoldBubble->setAutoHiddenTimeout(kOnHoldBubbleLifeMs);
        connect(_contentOnHoldBubble, &ZeMeetingBubbleView::sigCheckBtnClicked, this,
                &MeetingWindow::onWaitingRoomCheckBtnClicked);
    } else {
        _contentOnHoldBubble->reset();
    }
    if (_contentOnHoldBubble->isPromptVisible())
        return;
    QTimer::singleShot(kOnHoldBubbleDelayMs, this, [this] {
        if (!_contentOnHoldBubble || !_meetingController)
            return;
        // The count of the moment it shows: a report in between may have changed it.
        const int current = _meetingController->dataProvider()->memberInfo().contentValue;
        _contentOnHoldBubble->setupUi(current, tr("有%1人发起了内容共享"), tr("查看"));
        refreshContentOnHoldBubbleViewPos(false);
        _contentOnHoldBubble->show();
        _contentOnHoldBubble->raise();
    });
}

void MeetingWindow::refreshContentOnHoldBubbleViewPos(bool deferred)
{
    if (!_contentOnHoldBubble)
        return;
    auto place = [this] {
        if (!_contentOnHoldBubble || !_toolBarController || !_toolBarController->toolBar())
            return;
        const int x = int(_toolBarController->toolBar()->getXDependingOnArrow(ZeToolBarButton::TypeParticipants));
        const int bar = _ui->bottom_bar_holder->height();
        int y = _notifyWidget->height() - _contentOnHoldBubble->height();
        if (_toolBarShown)
            y -= bar;
        if (ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), false))
            y += bar;
        // The waiting-room bubble points at the same button: while it shows, this one queues
        // above it instead of covering it.
        if (_waitingRoomBubble && _waitingRoomBubble->isVisible() && _waitingRoomBubble->parentWidget()) {
            const int waitingTop =
                _notifyWidget->mapFromGlobal(_waitingRoomBubble->parentWidget()->mapToGlobal(_waitingRoomBubble->pos())).y();
            y = qMin(y, waitingTop - _contentOnHoldBubble->height());
        }
        _contentOnHoldBubble->move(x, y);
    };
    if (deferred)
        QTimer::singleShot(kOnHoldBubbleMoveDelayMs, this, place);
    else
        place();
}

void MeetingWindow::refreshContentOnHoldDialog(bool show)
{
    QTimer::singleShot(kOnHoldDialogDelayMs, this, [this, show] {
        _dialogFactory->destory(DialogStyleOnHold);
        if (show)
            _dialogFactory->create(DialogStyleOnHold, this, {{QStringLiteral("isHost"), _isHost}});
    });
}

void MeetingWindow::handleContentLiveTips()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const OrvaSDK::ZeConfProperty property = provider->confProperty();
    if (!property.enableContentLive)
        return;
    const ZEMK::ZeConfMemberInfo member = provider->memberInfo();
    QString name;
    QString text;
    bool hide = false;
    if (!property.flag3 && !member.confInfo.flag11) {
        hide = true;
    } else if (property.flag3 && member.contentSenderUri.isEmpty()) {
        text = tr("等待主持人指定内容共享");
    } else if (member.contentSenderUri == _bridge->getCallUri()) {
        name = tr("你");
        text = tr("的共享正在被远端查看");
    } else {
        name = ZEMK::toQString(member.confInfo.text12);
        text = tr("的共享正在被广播");
    }
    // The tips go into the frame around the shared content once that frame exists: there
    // hide ? hideContentOnHoldTips() : setContentOnHoldTips(name, text).
    UILogImpl("UI", 3, "%s, hide:%d, name:%s, text:%s", "handleContentLiveTips", hide ? 1 : 0,
              name.toUtf8().constData(), text.toUtf8().constData());
}

void MeetingWindow::_handleUIWhenOnHold(bool onHold)
{
    if (_faceDialog)
        _faceDialog->hide();
    if (onHold) {
        if (_meetingController)
            _meetingController->hideCompereWindow();
        _closeInviteLink(true);
        if (_dtmfDialog) {
            _dtmfDialog->close();
            _dtmfDialog->deleteLater();
        }
    }
    // The mute-request dialog lives as long as the window: it is closed, never deleted here.
    if (_muteRequestDialog)
        _muteRequestDialog->close();
}

void MeetingWindow::_hideContentToolMenuAndTips() {}
