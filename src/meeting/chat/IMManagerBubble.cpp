#include "IMBubbleView.h"
#include "IMManager.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"

#include <QTimer>

namespace {

// The bubble shows the latest message this long, counted from the last one.
constexpr int kImBubbleShowMs = 3000;

// Every face code starts with "/:" and holds no other "/", and the mark it becomes holds no "/",
// does not start with ":" and has a first character no code holds. Then a replacement can make no
// new lead, and no code found later can run into a mark written before it, nor can two codes
// found in the text overlap: one pass that replaces, at each "/:", the first listed code found
// there gives what replacing code after code in list order gives, whatever the mark's language.
bool singlePassFits(const QStringList &faceCodes, const QString &mark)
{
    if (mark.isEmpty() || mark.contains(QLatin1Char('/')) || mark.startsWith(QLatin1Char(':')))
        return false;
    const QChar first = mark.at(0);
    for (const QString &code : faceCodes) {
        if (code.size() <= 2 || !code.startsWith(QLatin1String("/:")) || code.indexOf(QLatin1Char('/'), 1) >= 0
            || code.contains(first))
            return false;
    }
    return true;
}

// Replaces each listed face code in `text` with `mark`, in one pass over the text.
QString replaceFaceCodes(const QString &text, const QStringList &faceCodes, const QString &mark)
{
    const QLatin1String lead("/:");
    int from = text.indexOf(lead);
    if (from < 0)
        return text;
    QString out;
    out.reserve(text.size());
    int copied = 0;
    const QStringView view(text);
    while (from >= 0) {
        const QStringView rest = view.mid(from);
        const QString *found = nullptr;
        for (const QString &code : faceCodes) {
            if (rest.startsWith(code)) {
                found = &code;
                break;
            }
        }
        if (!found) {
            from = text.indexOf(lead, from + 1);
            continue;
        }
        out.append(view.mid(copied, from - copied));
        out.append(mark);
        copied = from + found->size();
        from = text.indexOf(lead, copied);
    }
    out.append(view.mid(copied));
    return out;
}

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
        case 0: {
            text = message.content;
            const QString mark = tr("[表情]");
            if (text.isEmpty() || !text.contains(QLatin1String("/:")))
                break;
            if (singlePassFits(faceCodes, mark)) {
                text = replaceFaceCodes(text, faceCodes, mark);
                break;
            }
            // Codes of another shape: code after code, as long as a code's lead is left.
            for (const QString &code : faceCodes) {
                if (!text.contains(QLatin1String("/:")))
                    break;
                text.replace(code, mark);
            }
            break;
        }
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

    if (!_bubbleTimer) {
        _bubbleTimer = new QTimer(this);
        _bubbleTimer->setObjectName(QStringLiteral("imBubbleTimer"));
        _bubbleTimer->setSingleShot(true);
        _bubbleTimer->setInterval(kImBubbleShowMs);
        connect(_bubbleTimer, &QTimer::timeout, this, &IMManager::_hideBubble);
    }
    // A later message restarts the time.
    _bubbleTimer->start();
}

void IMManager::hideIMBubbleView()
{
    _hideBubble();
}

void IMManager::_hideBubble()
{
    if (_bubbleTimer)
        _bubbleTimer->stop();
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
