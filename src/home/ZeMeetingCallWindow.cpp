#include "ZeMeetingCallWindow.h"

#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeMeetingDataProvider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ZEMK::toQString;

ZeWindowController::WindowMaker ZeMeetingCallWindow::maker()
{
    // The window owns itself: it is destroyed when the window controller asks.
    return [](IMeetingController *controller) -> ILayoutWindow * { return new ZeMeetingCallWindow(controller); };
}

ZeMeetingCallWindow::ZeMeetingCallWindow(IMeetingController *controller)
    : QWidget(nullptr, Qt::Window)
    , ZeAbsLayoutWindow(controller)
{
    setObjectName(QStringLiteral("ZeMeetingCallWindow"));
    setMinimumSize(420, 120);
    auto *column = new QVBoxLayout(this);
    _number = new QLabel(this);
    _number->setObjectName(QStringLiteral("lb_meeting"));
    _state = new QLabel(this);
    _state->setObjectName(QStringLiteral("lb_state"));
    _state->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    _accept = new QPushButton(this);
    _accept->setObjectName(QStringLiteral("bt_accept"));
    _decline = new QPushButton(this);
    _decline->setObjectName(QStringLiteral("bt_decline"));
    _leave = new QPushButton(this);
    _leave->setObjectName(QStringLiteral("bt_hangup"));
    buttons->addStretch(1);
    buttons->addWidget(_accept);
    buttons->addWidget(_decline);
    buttons->addWidget(_leave);
    column->addWidget(_number);
    column->addWidget(_state);
    column->addStretch(1);
    column->addLayout(buttons);
    _showInvitation(false);
    _retranslate();

    connect(_leave, &QPushButton::clicked, this, &ZeMeetingCallWindow::_onLeaveClicked);
    connect(_accept, &QPushButton::clicked, this, [this] {
        if (!_meetingController)
            return;
        const ZEMK::ZeMeetingInviteInfo invite = _meetingController->dataProvider()->inviteInfo();
        _meetingController->acceptCall(invite.videoMute, invite.audioMute);
    });
    connect(_decline, &QPushButton::clicked, this, [this] {
        if (_meetingController)
            _meetingController->rejectCall();
    });
}

ZeMeetingCallWindow::~ZeMeetingCallWindow() = default;

void ZeMeetingCallWindow::_retranslate()
{
    setWindowTitle(tr("会议"));
    _number->setText(_meetingNumber.isEmpty() ? QString() : tr("会议号：%1").arg(_meetingNumber));
    if (_invited) {
        const ZEMK::ZeMeetingInviteInfo invite = _meetingController->dataProvider()->inviteInfo();
        const QString from = invite.decodedText.isEmpty() ? toQString(invite.callInfo.callNumber) : invite.decodedText;
        _state->setText(tr("%1 邀请您加入会议").arg(from));
    } else if (_connected) {
        _state->setText(tr("会议中"));
    } else if (_callSeen) {
        _state->setText(tr("正在加入会议…"));
    } else {
        _state->clear();
    }
    _accept->setText(tr("接听"));
    _decline->setText(tr("拒绝"));
    _leave->setText(tr("离开会议"));
}

void ZeMeetingCallWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void ZeMeetingCallWindow::_showInvitation(bool pending)
{
    _invited = pending;
    _accept->setVisible(pending);
    _decline->setVisible(pending);
    // While only an invitation is shown there is no call to leave.
    _leave->setVisible(!pending || _callSeen);
}

void ZeMeetingCallWindow::onMeetingSateChanged(MeetingState state)
{
    if (_destroying)
        return;
    switch (state) {
    case MS_MakeCall:
    case MS_ShowMain:
    case MS_MainShown:
        show();
        break;
    case MS_ActivateMain:
    case MS_MainActivated:
        show();
        raise();
        activateWindow();
        break;
    case MS_HideMain:
        hide();
        break;
    case MS_Invited: {
        const ZEMK::ZeMeetingInviteInfo invite = _meetingController->dataProvider()->inviteInfo();
        if (_meetingNumber.isEmpty())
            _meetingNumber = toQString(invite.callInfo.callNumber);
        _showInvitation(true);
        show();
        raise();
        break;
    }
    case MS_Accepting:
        _meetingNumber = toQString(_meetingController->dataProvider()->inviteInfo().callInfo.callNumber);
        _showInvitation(false);
        break;
    case MS_RejectedInMeeting:
        _showInvitation(false);
        break;
    case MS_InviteWithdrawn:
    case MS_RejectedNoCall:
        // With no call of its own, the meeting was only this invitation: it is over.
        _showInvitation(false);
        if (!_callSeen)
            _finish(QString());
        break;
    default:
        break;
    }
    _retranslate();
}

void ZeMeetingCallWindow::onMeetingDataChanged(MeetingDataType type)
{
    if (_destroying || type != MDT_CallState)
        return;
    const OrvaSDK::ZeCallStateInfo call = _meetingController->dataProvider()->callStateInfo();
    switch (call.callState) {
    case OrvaSDK::ZeCallState_Connecting:
        _callSeen = true;
        _connected = false;
        if (!toQString(call.number).isEmpty())
            _meetingNumber = toQString(call.number);
        break;
    case OrvaSDK::ZeCallState_Connected:
        _callSeen = true;
        _connected = true;
        // The connecting report may have come before this window listened.
        if (_meetingNumber.isEmpty() && !toQString(call.number).isEmpty())
            _meetingNumber = toQString(call.number);
        break;
    case OrvaSDK::ZeCallState_Disconnected:
        if (_callSeen) {
            // The meeting's end lets go of the controller and this window: nothing after it is ours.
            _finish(toQString(call.disconnectReason));
            return;
        }
        UILogImpl("UI", 2, "%s, the end of an earlier call ignored", __FUNCTION__);
        break;
    default:
        break;
    }
    _showInvitation(_invited);
    _retranslate();
}

void ZeMeetingCallWindow::_finish(const QString &reason)
{
    if (_finished)
        return;
    _finished = true;
    hide();
    UILogImpl("UI", 2, "%s, reason:%s", __FUNCTION__, reason.toUtf8().constData());
    if (_meetingController)
        _meetingController->meetingFinished(reason);
}

void ZeMeetingCallWindow::_onLeaveClicked()
{
    // The engine reports the disconnect; the meeting ends then, with its reason.
    OrvaSdkAdaptor::getInstance()->dropCall();
}

void ZeMeetingCallWindow::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    Q_UNUSED(requests) // no video cells: no streams wanted
}

void ZeMeetingCallWindow::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    Q_UNUSED(response)
}

bool ZeMeetingCallWindow::containsWindowId(const QString &windowId)
{
    Q_UNUSED(windowId)
    return false;
}

void ZeMeetingCallWindow::onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame)
{
    Q_UNUSED(sourceId)
    Q_UNUSED(frame)
}

void ZeMeetingCallWindow::destroyWindow()
{
    if (_destroying)
        return;
    _destroying = true;
    hide();
    // A meeting closed while its call still runs would otherwise keep it running unseen.
    if (_callSeen && !_finished)
        OrvaSdkAdaptor::getInstance()->dropCall();
    _meetingController = nullptr;
    deleteLater();
}

#include "moc_ZeMeetingCallWindow.cpp"
