#include "IMManager.h"

#include "IMBubbleView.h"
#include "IMCommandHandler.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeUiCompat.h"

#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

QScopedPointer<IMManager> IMManager::_self;

namespace {

const QString kImOn = QStringLiteral("on");
// The gap between the chat window and a companion it moves away from.
constexpr int kImCompanionGap = 8;

// The events the manager receives; each is delivered to the slot "on_" + name.
const char *const kImSubscribedEvents[] = {
    "sigMeetingwindowMin", "sigMediaOnhold", "sigToolBarClickEvent", "sigHandleMeetingWindowBubblePos",
    "sigMeetingwindowHideView",
};

// The chat page's address carries the user's security key: the logged form leaves its value out.
QString imAddressForLog(const QString &address)
{
    const QString key = QStringLiteral("securityKey=");
    QString text = address;
    int from = 0;
    while ((from = text.indexOf(key, from)) >= 0) {
        from += key.size();
        const int end = text.indexOf(QLatin1Char('&'), from);
        text.replace(from, (end < 0 ? text.size() : end) - from, QStringLiteral("***"));
    }
    return text;
}

} // namespace

bool IMManager::Permission::operator==(const Permission &other) const
{
    return chatSwitch == other.chatSwitch && meetingId == other.meetingId && secondChatSwitch == other.secondChatSwitch
           && waiterChatToHost == other.waiterChatToHost;
}

IMManager *IMManager::instance()
{
    static QMutex creation;
    if (!_self) {
        QMutexLocker locker(&creation);
        if (!_self)
            _self.reset(new IMManager);
    }
    return _self.data();
}

IMManager::IMManager() : _statusManager(new IMStatusManager(this))
{
    connect(_statusManager, &IMStatusManager::sigIMUnreadCountDidChanged, this, &IMManager::onIMUnreadCountDidChanged);
    connect(_statusManager, &IMStatusManager::sigIMStatusDidChanged, this, &IMManager::onIMStatusDidChanged);
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    qRegisterMetaType<OrvaSDK::ZeDownloadProgress>("ZeDownloadProgress");
    qRegisterMetaType<ZeChatMessage>("ZeChatMessage");
    ZEMK::registerMeetingKitMetaTypes();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigDownloadResult, this, &IMManager::onDownloadResult);
    connect(bridge, &OrvaSdkAdaptor::sigDownloadProgress, this, &IMManager::onDownloadProgress);
    connect(bridge, &OrvaSdkAdaptor::sigIMPermissionDidChanged, this, &IMManager::onUpdatePermission);
    for (const char *name : kImSubscribedEvents) {
        connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }
}

IMManager::~IMManager() = default;

// ---- Configuration, loading, showing --------------------------------------------------------------

void IMManager::configMeeting(const QMap<QString, QVariant> &config)
{
    _meetingConfig = config;
    if (_loadPending)
        loadIM();
    if (_meetingConfig.value(QStringLiteral("meetingId")).toString() != _loadedMeetingId)
        _hasRecievedMessage = false;
    Q_EMIT sigMeetingConfigChanged();
}

void IMManager::loadIM()
{
    if (enableIM() == 0)
        return;
    const IMCommand command = IMCommandHandler::commandFrom(IMCommandLoad, QVariant(_meetingConfig));
    const QString address = command.getContent();
    if (_meetingConfig.isEmpty() || address.isEmpty()) {
        _loadPending = true;
        return;
    }
    _hasRecievedMessage = false;
    _loadPending = false;
    _loadedMeetingId = _meetingConfig.value(QStringLiteral("meetingId")).toString();
    // A running page is not reloaded.
    if (_statusManager->isRunning())
        return;
    _sendCommand(command);
    _unreadIds.clear();
    UILogImpl("UI", 2, "%s url = %s", "_loadIM", imAddressForLog(address).toUtf8().constData());
    _getIMWindow()->loadWeb(address);
    _applyHold(_isOnHold);
    Q_EMIT sigIMLoadHost();
}

void IMManager::setShareJoinMeeting(bool shareJoin)
{
    _shareJoinMeeting = shareJoin;
}

void IMManager::attachWindow(const QWidget *window)
{
    if (_meetingWindow || !window)
        return;
    _meetingWindow = window;
    if (QWindow *handle = window->windowHandle())
        _screenConnection = connect(handle, &QWindow::screenChanged, this, [this] { _screenChanged = true; });
    else
        UILogImpl("UI", 1, "%s the meeting window has no native window yet: its screen is not followed",
                  "attachWindow");
}

void IMManager::keepClearOf(QWidget *companion)
{
    if (!companion || _companions.contains(companion))
        return;
    _companions.removeAll(nullptr);
    _companions.append(companion);
    companion->installEventFilter(this);
}

bool IMManager::eventFilter(QObject *watched, QEvent *event)
{
    // A companion placed or shown while chat shows: checked once the show has placed it.
    if (event->type() == QEvent::Show && !_companionCheckPending) {
        for (const QPointer<QWidget> &companion : qAsConst(_companions)) {
            if (companion == watched) {
                _companionCheckPending = true;
                QTimer::singleShot(0, this, [this] {
                    _companionCheckPending = false;
                    if (_imWindow && _imWindow->isVisible())
                        _keepClearOfCompanions(_imWindow);
                });
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void IMManager::_keepClearOfCompanions(IMWindow *window)
{
    for (const QPointer<QWidget> &companion : qAsConst(_companions)) {
        if (!companion || !companion->isVisible())
            continue;
        const QRect other = companion->frameGeometry();
        const QRect chat = window->frameGeometry();
        if (!chat.intersects(other))
            continue;
        QScreen *screen = ZeUiCompat::screenAt(other.center());
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // Above the companion, where the chat window stays on its screen's edge; else to its left.
        const QPoint above(chat.left(), other.top() - kImCompanionGap - chat.height());
        const QPoint left(other.left() - kImCompanionGap - chat.width(), chat.top());
        QPoint to = chat.topLeft();
        if (!screen || above.y() >= area.top())
            to = above;
        else if (left.x() >= area.left())
            to = left;
        else
            continue; // no room on this screen: the user moves one of them
        UILogImpl("UI", 2, "%s chat moved from (%d, %d) to (%d, %d), clear of %s", "_keepClearOfCompanions",
                  chat.left(), chat.top(), to.x(), to.y(), companion->metaObject()->className());
        window->move(window->pos() + (to - chat.topLeft()));
    }
}

const QWidget *IMManager::attachedWindow() const
{
    return _meetingWindow.data();
}

void IMManager::openIMWebView()
{
    if (getDisplayState() != IMDisplayShown) {
        loadIM();
        show();
    } else {
        hide();
    }
}

void IMManager::display()
{
    if (getDisplayState() != IMDisplayShown)
        show();
    else
        hide();
}

void IMManager::show()
{
    if (!_statusManager->isRunning())
        return;
    if (getDisplayState() != IMDisplayShown) {
        _sendCommand(IMCommand(IMCommandShow));
        _unreadIds.clear();
    }
    IMWindow *window = _getIMWindow();
    _keepClearOfCompanions(window);
    if (window->isMinimized()) {
        window->showNormal();
        window->activateWindow();
    } else {
        window->QWidget::show();
    }
}

void IMManager::hide()
{
    if (!_statusManager->isRunning())
        return;
    _sendCommand(IMCommand(IMCommandHide));
    // The window reports the hide, on which chat counts as minimised.
    _getIMWindow()->hide();
}

void IMManager::close()
{
    if (!_statusManager->isRunning())
        return;
    _sendCommand(IMCommand(IMCommandClose));
    _loadPending = false;
    _loadedMeetingId.clear();
    _hasRecievedMessage = false;
    _unreadIds.clear();
    if (IMWindow *window = _imWindow.data()) {
        _imWindow.clear();
        window->close(); // ends the page's connection
        window->deleteLater();
    }
}

void IMManager::exitMeeting()
{
    UILogImpl("UI", 2, "%s", "exitMeeting");
    _cancelAllDownloads();
    _meetingConfig.clear();
    _fileInfos.clear();
    disconnect(_screenConnection);
    _meetingWindow.clear();
    _loadedMeetingId.clear();
    _hasRecievedMessage = false;
    _permission = Permission();
    close();
}

void IMManager::isHost(bool host)
{
    if (_statusManager->isRunning())
        _getIMWindow()->isHost(host);
}

int IMManager::enableIM() const
{
    if (_permission.meetingId != _meetingConfig.value(QStringLiteral("meetingId")).toString())
        return 2;
    return _permission.chatSwitch == kImOn || _permission.secondChatSwitch == kImOn ? 1 : 0;
}

bool IMManager::enableWaiterChatToHost() const
{
    const int enabled = enableIM();
    UILogImpl("UI", 2, "%s hasRecievedMessage:%d waiterChatToHost:%s enableIM:%d", "enableWaiterChatToHost",
              _hasRecievedMessage ? 1 : 0, _permission.waiterChatToHost.toUtf8().constData(), enabled);
    if (_hasRecievedMessage)
        return true;
    return _permission.meetingId == _meetingConfig.value(QStringLiteral("meetingId")).toString()
           && _permission.waiterChatToHost == kImOn && enabled != 0;
}

IMDisplayState IMManager::getDisplayState() const
{
    return _statusManager->getDisplayState();
}

unsigned int IMManager::getUnreadCount() const
{
    return _statusManager->getUnreadCount();
}

void IMManager::setUnreadCountForTesting(unsigned int count)
{
    _statusManager->setUnreadCountForTesting(count);
}

IMWindow *IMManager::imWindow() const
{
    return _imWindow.data();
}

IMBubbleView *IMManager::bubbleView() const
{
    return _bubbleView.data();
}

void IMManager::_sendCommand(const IMCommand &command)
{
    if (!_statusManager->isRunning() && command.getCommandKey() != IMCommandLoad)
        return;
    _statusManager->updateStatus(command);
}

IMWindow *IMManager::_getIMWindow()
{
    if (!_imWindow) {
        _positionPending = true;
        // Top level without a parent: close() closes it and deletes it later.
        auto *window = new IMWindow(nullptr);
        _imWindow = window;
        connect(window, &IMWindow::sigMessageFromH5, this, &IMManager::onMessageFromH5);
        connect(window, &IMWindow::sigWithdrawMsg, this, &IMManager::onWithdrawMsg);
        connect(window, &IMWindow::sigIMFileSaveAs, this, &IMManager::onIMFileSaveAs);
        connect(window, &IMWindow::sigIMFileOpen, this, &IMManager::onIMFileOpen);
        connect(window, &IMWindow::sigIMFileCancelDownload, this, &IMManager::onIMFileCancelDownload);
        connect(window, &IMWindow::sigIMWindowDidClosed, this, &IMManager::onIMWindowDidClosed);
        connect(window, &IMWindow::sigIMWindowDidHide, this, &IMManager::onIMWindowDidHide);
        connect(window, &IMWindow::sigIMWindowDidDeminiaturize, this, &IMManager::onIMWindowDidDeminiaturize);
    }
    // Against the right edge of the meeting window's screen, vertically centred, on the full
    // geometry of that screen.
    if (_meetingWindow && (_screenChanged || _positionPending)) {
        _screenChanged = false;
        _positionPending = false;
        if (QScreen *screen = ZeUiCompat::screenAt(_meetingWindow->pos())) {
            const QRect area = screen->geometry();
            _imWindow->move(area.left() + area.width() - _imWindow->width(),
                            area.top() + (area.height() - _imWindow->height()) / 2);
        }
    }
    return _imWindow.data();
}

void IMManager::_applyHold(bool onHold)
{
    if (!_statusManager->isRunning())
        return;
    _getIMWindow()->onHold(onHold);
    if (onHold)
        hide();
}

// ---- The window's reports and the tracker ---------------------------------------------------------

void IMManager::onIMWindowDidClosed()
{
    hide();
}

void IMManager::onIMWindowDidHide()
{
    _sendCommand(IMCommand(IMCommandMinimize));
}

void IMManager::onIMWindowDidDeminiaturize()
{
    show();
}

void IMManager::onIMUnreadCountDidChanged()
{
    _publishUnreadCount();
}

void IMManager::onIMStatusDidChanged()
{
    _publishUnreadCount();
}

void IMManager::_publishUnreadCount()
{
    QuickApplication::publishEvent(ZEQUICKEVENT::sigIMUnreadCountDidChanged.toLatin1(), Qt::AutoConnection,
                                   int(getUnreadCount()));
}

// ---- Permission -------------------------------------------------------------------------------------

void IMManager::onUpdatePermission(const OrvaSDK::ZeIMPermission &permission)
{
    Permission pushed;
    pushed.chatSwitch = QString::fromUtf8(permission.chatSwitch.c_str());
    pushed.meetingId = QString::fromUtf8(permission.meetingId.c_str());
    pushed.secondChatSwitch = QString::fromUtf8(permission.secondChatSwitch.c_str());
    pushed.waiterChatToHost = QString::fromUtf8(permission.waiterChatToHost.c_str());
    if (pushed == _permission)
        return;
    const Permission old = _permission;
    _permission = pushed;
    UILogImpl("UI", 2, "%s chatSwitch = %s, secondChatSwitch = %s, waiterChatToHost = %s", "onUpdatePermission",
              pushed.chatSwitch.toUtf8().constData(), pushed.secondChatSwitch.toUtf8().constData(),
              pushed.waiterChatToHost.toUtf8().constData());
    QVariantMap userInfo;
    if (enableIM() != 0) {
        // The waiting-room switch alone changes nothing of the page.
        if (old.meetingId != pushed.meetingId || old.chatSwitch != pushed.chatSwitch
            || old.secondChatSwitch != pushed.secondChatSwitch)
            loadIM();
    } else {
        if (getDisplayState() == IMDisplayShown)
            userInfo.insert(QStringLiteral("flag"), QStringLiteral("show"));
        close();
    }
    QuickApplication::publishEvent(ZEQUICKEVENT::sigIMPermissionDidChanged.toLatin1(), Qt::AutoConnection, userInfo);
}

// ---- Named events -----------------------------------------------------------------------------------

void IMManager::on_sigMeetingwindowMin(bool min)
{
    _meetingWindowMin = min;
}

void IMManager::on_sigMediaOnhold(bool onHold)
{
    _isOnHold = onHold;
    _applyHold(onHold);
}

void IMManager::on_sigToolBarClickEvent(int type)
{
    if (type == 1) // the "more" button
        _hideBubble();
}

void IMManager::on_sigHandleMeetingWindowBubblePos(QPoint point, ZEMK::ZeMeetingBubbleTYPE type)
{
    if (type != ZEMK::ZeMeetingBubble_IM || !_bubbleView)
        return;
    _bubbleView->move(point.x(), point.y() - _bubbleView->height());
    _bubbleView->raise();
}

void IMManager::on_sigMeetingwindowHideView(bool hide)
{
    Q_UNUSED(hide)
    _hideBubble();
}

#include "moc_IMManager.cpp"
