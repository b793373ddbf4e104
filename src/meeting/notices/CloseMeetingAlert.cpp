#include "CloseMeetingAlert.h"

#include "UILogImpl.h"

CloseMeetingAlert::CloseMeetingAlert(QWidget *parent) : ZeDialog(ContentMessage, BottomButtons, parent, false)
{
    connect(this, &ZeDialog::clickedButton, this, &CloseMeetingAlert::btnClickAction);
}

CloseMeetingAlert::~CloseMeetingAlert()
{
    UILogImpl("UI", 2, "CloseMeetingAlert delloc");
}

void CloseMeetingAlert::showWithType(CloseMeetingAlertType type, Callback callback)
{
    UILogImpl("UI", 2, "%s enter", "showWithType");
    _callback = std::move(callback);
    _type = type;
    switch (type) {
    case CloseMeetingAlertLeave:
        _setLeaveUI();
        break;
    case CloseMeetingAlertEnd:
        _setEndUI();
        break;
    case CloseMeetingAlertHostLeave:
        _setPWHostLeaveUI();
        break;
    case CloseMeetingAlertJoinNewMeeting:
        _setJoinNewMeetingUI();
        break;
    }
    showCenter(nullptr, true);
    UILogImpl("UI", 2, "%s end", "showWithType");
}

CloseMeetingAlertClickedType CloseMeetingAlert::answerFor(int type, int index)
{
    if (index == 0)
        return CloseMeetingAlertClickedCancel;
    switch (type) {
    case CloseMeetingAlertEnd:
        return index == 1 ? CloseMeetingAlertClickedEnd : CloseMeetingAlertClickedLeave;
    case CloseMeetingAlertLeave:
    case CloseMeetingAlertHostLeave:
    case CloseMeetingAlertJoinNewMeeting:
        return CloseMeetingAlertClickedLeave;
    default:
        return CloseMeetingAlertClickedCancel;
    }
}

void CloseMeetingAlert::btnClickAction(int index)
{
    close();
    if (_callback)
        _callback(answerFor(_type, index));
}

void CloseMeetingAlert::_setSubject(const QString &subject)
{
    setSubTitle(subject);
    // A window list names the question by what it asks about, not by the program alone.
    setWindowTitle(subject);
}

void CloseMeetingAlert::_setLeaveUI()
{
    _setSubject(tr("退出会议"));
    setMessage(tr("关闭窗口退出会议，是否确认"));
    addButton(tr("取消"), ZeDialogButton::Secondary);
    addButton(tr("确定"), ZeDialogButton::Primary);
}

void CloseMeetingAlert::_setEndUI()
{
    _setSubject(tr("离开会议"));
    setMessage(tr("离开会议前，您可以在会控中设置联席主持人继续主持会议"));
    addButton(tr("取消"), ZeDialogButton::Secondary);
    addButton(tr("结束全体会议"), ZeDialogButton::Secondary);
    addButton(tr("离开会议"), ZeDialogButton::Danger);
}

void CloseMeetingAlert::_setPWHostLeaveUI()
{
    _setSubject(tr("离开会议"));
    setMessage(tr("离开会议前，您可以在会控中设置联席主持人继续主持会议"));
    addButton(tr("取消"), ZeDialogButton::Secondary);
    addButton(tr("离开会议"), ZeDialogButton::Danger);
}

void CloseMeetingAlert::_setJoinNewMeetingUI()
{
    _setSubject(tr("加入会议"));
    setMessage(tr("您已经在会议中，是否离开当前会议，加入新会议"));
    addButton(tr("取消"), ZeDialogButton::Secondary);
    addButton(tr("离开会议"), ZeDialogButton::Primary);
}

#include "moc_CloseMeetingAlert.cpp"
