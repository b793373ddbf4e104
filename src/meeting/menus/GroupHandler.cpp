#include "GroupHandler.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeDialog.h"
#include "ZeMeetingRecords.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QLabel>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <cstring>

namespace {

// An admin grant that follows the entry within this time is folded into the enter notice.
constexpr int kEnterNoticeDelayMs = 1000;
// The notice is raised once the window system has shown it.
constexpr int kNoticeRaiseDelayMs = 50;
// The notices that only inform close themselves after this many seconds.
constexpr unsigned char kNoticeCountdownS = 5;
// The admin's enter notice has two lines with coloured text.
constexpr int kAdminEnterNoticeHeight = 200;
// The "close" notice's answers.
constexpr int kCloseCancel = 0;
constexpr int kCloseEndGroup = 1;
constexpr int kCloseLeave = 2;
constexpr int kEndGroupSucceeded = 0;

// The standard dialog's message label guesses the text's format; a group name is another user's
// text, so each notice fixes the format: plain text takes the name as it is, rich text (the admin's
// enter notice, which colours a word) takes it escaped. The dialog's own line breaking measures
// the markup as text and would break inside a word, so rich text is given to the label whole and
// wrapped by the label.
void setGroupNoticeFormat(ZeDialog *dialog, Qt::TextFormat format, const QString &richText)
{
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p1"));
    if (!label)
        return;
    label->setTextFormat(format);
    if (format == Qt::RichText) {
        label->setWordWrap(true);
        label->setText(richText);
        // A long name takes a second line inside the notice's fixed height.
        label->setMinimumHeight(label->heightForWidth(label->width()));
    }
}

} // namespace

GroupHandler::GroupHandler(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OrvaSDK::ZeBaseResult>("ZeBaseResult");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigEndGroupResponse, this, &GroupHandler::onEndGroupResponse);
    connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, this, &GroupHandler::onConfStateChanged);
}

GroupHandler::~GroupHandler()
{
    delete _notice;
}

ZeDialog *GroupHandler::notice() const
{
    return _notice;
}

void GroupHandler::updateConf(const ConfInfo &info)
{
    _conf = info;
}

QString GroupHandler::decodeGroupName(const char *name)
{
    const QByteArray raw(OrvaSDK::zeText(name));
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        UILogImpl("UI", 1, "%s, group name is not Base64 (%d bytes)", "decodeGroupName", int(raw.size()));
        return QString();
    }
    // The name ends at its first zero byte, as the engine's text does.
    const QByteArray &bytes = *decoded;
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

void GroupHandler::updateGroup(const OrvaSDK::ZeGroupInfo &info)
{
    const QByteArray name(OrvaSDK::zeText(info.name));
    const bool isNew = !_inGroup || name != _rawGroupName;
    if (info.type != 0 && isNew) {
        const bool wasAdmin = _admin;
        _admin = info.isLeader;
        _rawGroupName = name;
        _groupName = decodeGroupName(info.name);
        _inGroup = true;
        UILogImpl("UI", 2, "%s, entered group, type:%d, admin:%d", "updateGroup", info.type, _admin ? 1 : 0);
        Q_EMIT groupTypeChanged(info.type);
        // The toolbar's roles follow the right in the new group, also when it is given with the entry.
        if (_admin != wasAdmin)
            Q_EMIT groupLeaderChanged(_admin);
        _stopNoticeTimer();
        _noticeTimerId = startTimer(kEnterNoticeDelayMs);
        return;
    }
    if (info.type == 1 && !isNew && info.isLeader != _admin) {
        _admin = info.isLeader;
        UILogImpl("UI", 2, "%s, admin:%d", "updateGroup", _admin ? 1 : 0);
        Q_EMIT groupLeaderChanged(_admin);
        if (_noticeTimerId == -1) {
            _show(Notice::Admin);
        } else {
            _stopNoticeTimer();
            _show(Notice::Enter);
        }
        return;
    }
    if (info.type == 0 && _inGroup) {
        _inGroup = false;
        _admin = false;
        _groupName.clear();
        _rawGroupName.clear();
        UILogImpl("UI", 2, "%s, back in the main meeting", "updateGroup");
        Q_EMIT groupTypeChanged(0);
        _stopNoticeTimer();
        _show(Notice::Leave);
    }
}

bool GroupHandler::shouldQuitMeeting()
{
    if (!_admin)
        return true;
    _show(Notice::Close);
    return false;
}

void GroupHandler::onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info)
{
    if (info.callState != OrvaSDK::ZeCallState_Connected)
        return;
    _conf.meetingId = ZEMK::toQString(info.meetingId);
    _conf.meetingNumber = ZEMK::toQString(info.number);
}

void GroupHandler::onEndGroupResponse(const OrvaSDK::ZeBaseResult &result)
{
    if (result.code == kEndGroupSucceeded)
        return;
    UILogImpl("UI", 1, "%s, end group failed, code:%d", "onEndGroupResponse", result.code);
    ZeToast::instance()->show(qobject_cast<QWidget *>(parent()), tr("结束分组讨论失败"), ZeToast::Info, QString());
}

void GroupHandler::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _noticeTimerId) {
        QObject::timerEvent(event);
        return;
    }
    _stopNoticeTimer();
    if (_inGroup)
        _show(Notice::Enter);
}

void GroupHandler::_stopNoticeTimer()
{
    if (_noticeTimerId != -1)
        killTimer(_noticeTimerId);
    _noticeTimerId = -1;
}

void GroupHandler::_show(Notice kind)
{
    if (_notice) {
        _notice->close();
        _notice->deleteLater();
        _notice = nullptr;
    }
    auto *dialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, nullptr, false);
    _notice = dialog;
    dialog->setTitle(QString());
    dialog->setWindowTitle(tr("分组讨论"));
    const QString name = _groupName;
    Qt::TextFormat format = Qt::PlainText;
    QString richText;
    switch (kind) {
    case Notice::Enter:
        dialog->setSubTitle(tr("进入分组"));
        if (_admin) {
            // The name must show as typed inside the rich text, never as markup.
            format = Qt::RichText;
            richText = tr("您已加入“%1”，且拥有<font color=\"#3876FF\">分组管理员</font>的权限").arg(name.toHtmlEscaped());
            dialog->setMessage(richText);
            dialog->addButton(tr("知道了"), ZeDialogButton::Primary);
            dialog->setFixedHeight(kAdminEnterNoticeHeight);
        } else {
            dialog->setMessage(tr("您已加入“%1”").arg(name));
            dialog->addButton(tr("知道了（%1s）"), ZeDialogButton::Primary, kNoticeCountdownS);
        }
        break;
    case Notice::Leave:
        dialog->setSubTitle(tr("返回主会议"));
        dialog->setMessage(tr("分组讨论结束，您已返回主会议"));
        dialog->addButton(tr("知道了（%1s）"), ZeDialogButton::Primary, kNoticeCountdownS);
        break;
    case Notice::Admin:
        if (_admin) {
            dialog->setSubTitle(tr("授予分组管理员"));
            dialog->setMessage(tr("您已被主持人授予“%1”分组管理员的权限").arg(name));
        } else {
            dialog->setSubTitle(tr("取消分组管理员"));
            dialog->setMessage(tr("您已被主持人取消“%1”分组管理员的权限").arg(name));
        }
        dialog->addButton(tr("知道了"), ZeDialogButton::Primary);
        break;
    case Notice::Close:
        dialog->setSubTitle(tr("结束分组讨论"));
        dialog->setMessage(tr("确定结束分组讨论返回主会议？"));
        dialog->addButton(tr("取消"), ZeDialogButton::Secondary);
        dialog->addButton(tr("小组返回主会议"), ZeDialogButton::Primary);
        dialog->addButton(tr("本人离开会议"), ZeDialogButton::Primary);
        connect(dialog, &ZeDialog::clickedButton, this, &GroupHandler::_onCloseAnswer);
        break;
    }
    setGroupNoticeFormat(dialog, format, richText);
    dialog->showCenter(qobject_cast<QWidget *>(parent()), false);
    const QPointer<ZeDialog> shown(dialog);
    QTimer::singleShot(kNoticeRaiseDelayMs, this, [shown] {
        if (!shown)
            return;
        shown->raise();
        shown->activateWindow();
    });
}

void GroupHandler::_onCloseAnswer(int sign)
{
    switch (sign) {
    case kCloseEndGroup:
        UILogImpl("UI", 2, "%s, end group for the group", "_onCloseAnswer");
        OrvaSdkAdaptor::getInstance()->endGroup(_conf.meetingId, _conf.meetingNumber);
        break;
    case kCloseLeave:
        if (_notice) {
            _notice->close();
            _notice->deleteLater();
            _notice = nullptr;
        }
        Q_EMIT sigGroupLeaveMeeting();
        break;
    case kCloseCancel:
    default:
        break;
    }
}

#include "moc_GroupHandler.cpp"
