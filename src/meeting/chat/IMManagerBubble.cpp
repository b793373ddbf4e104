#include "IMBubbleView.h"
#include "IMManager.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"

#include <QTimer>

namespace {

// The bubble shows the latest message this long, counted from the last one.
constexpr int kImBubbleShowMs = 3000;

} // namespace

ZeChatMessage IMManager::_parseChatMessage(const QString &text)
{
    return ZeChatMessage::fromJson(text);
}

QStringList IMManager::bubbleTexts(const ZeChatMessage &message, const QStringList &faceCodes)
{
    QString target;
    if (message.withdraw != 0)
        target = tr("撤回了一条消息");
    else if (message.chatType != 0)
        target = tr("对你说：");
    else
        target = tr("对所有人说：");

    QString text;
    if (message.withdraw == 0) {
        switch (message.msgType) {
        case 1:
            text = QStringLiteral("[%1]").arg(tr("图片"));
            break;
        case 2:
            text = QStringLiteral("[%1]").arg(tr("文件"));
            break;
        case 0:
            text = message.content;
            if (!text.isEmpty() && text.contains(QLatin1String("/:"))) {
                for (const QString &code : faceCodes) {
                    if (!text.contains(QLatin1String("/:")))
                        break;
                    text.replace(code, QStringLiteral("[表情]"));
                }
            }
            break;
        default:
            text = message.content;
            break;
        }
        const int lineBreak = text.indexOf(QLatin1String("<br>"));
        if (lineBreak >= 0)
            text = text.left(lineBreak) + QStringLiteral("...");
    }
    return {message.fromName, target, text};
}

void IMManager::onMessageFromH5(const QString &msg)
{
    _hasRecievedMessage = true;
    const ZeChatMessage message = _parseChatMessage(msg);
    const unsigned int before = getUnreadCount();
    _statusManager->addUnreadCount();
    if (getUnreadCount() > before && !message.msgId.isEmpty())
        _unreadIds.insert(message.msgId);
    _handleReceivedMessage(message);
}

void IMManager::onWithdrawMsg(const QString &msg)
{
    const ZeChatMessage message = _parseChatMessage(msg);
    // Only a message still counted as unread lowers the count: one read before it was withdrawn
    // was never in it.
    if (!message.msgId.isEmpty() && _unreadIds.remove(message.msgId))
        _statusManager->reduceUnreadCount();
    _handleReceivedMessage(message);
}

void IMManager::_handleReceivedMessage(const ZeChatMessage &message)
{
    if (getDisplayState() == IMDisplayShown)
        return;
    _publishUnreadCount();
    if (!_shareJoinMeeting && !_isOnHold && !_meetingWindowMin)
        QuickApplication::publishEvent(ZEQUICKEVENT::sigHandleShowIMBubbleView.toLatin1(), Qt::AutoConnection, true);
    _lastMessage = message;
    if (_bubbleView)
        _fillBubble(message);
}

void IMManager::_fillBubble(const ZeChatMessage &message)
{
    const QStringList texts = bubbleTexts(message, _bubbleView->getFaceList());
    _bubbleView->setNameString(texts.at(0));
    _bubbleView->setTargetNameString(texts.at(1));
    _bubbleView->setMessageString(texts.at(2));
}

void IMManager::showIMBubbleView(QWidget *parent, QPoint point, bool toolBarVisible)
{
    Q_UNUSED(toolBarVisible)
    if (!_bubbleView) {
        if (!parent)
            return;
        _bubbleView = new IMBubbleView(parent);
        connect(_bubbleView.data(), &IMBubbleView::clicked, this, &IMManager::_onBubbleClicked);
    }
    if (getDisplayState() == IMDisplayShown)
        return;
    _fillBubble(_lastMessage);
    _bubbleView->show();
    // Wholly above the point, the toolbar's edge: a bubble lifted by half its height over a toolbar
    // that stays would cover the buttons beside "more" (full screen, invitation), as moves after
    // a toolbar change already keep it clear.
    _bubbleView->move(point.x(), point.y() - _bubbleView->height());
    _bubbleView->raise();

    if (_bubbleTimer) {
        _bubbleTimer->stop();
        _bubbleTimer->deleteLater();
    }
    _bubbleTimer = new QTimer(this);
    _bubbleTimer->setSingleShot(true);
    connect(_bubbleTimer, &QTimer::timeout, this, &IMManager::_hideBubble);
    _bubbleTimer->start(kImBubbleShowMs);
}

void IMManager::_hideBubble()
{
    if (IMBubbleView *bubble = _bubbleView.data()) {
        _bubbleView.clear();
        bubble->close();
        bubble->deleteLater();
    }
}

void IMManager::_onBubbleClicked()
{
    _hideBubble();
    loadIM();
    show();
    _publishUnreadCount();
}
