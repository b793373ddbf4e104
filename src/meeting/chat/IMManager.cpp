#include "IMManager.h"

#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"

#include <QCoreApplication>

QScopedPointer<IMManager> IMManager::_self;

namespace {

const QString kOn = QStringLiteral("on");

} // namespace

IMManager *IMManager::instance()
{
    if (!_self)
        _self.reset(new IMManager);
    return _self.data();
}

IMManager::IMManager()
{
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigIMPermissionDidChanged, this,
            &IMManager::setPermission);
}

IMManager::~IMManager() = default;

void IMManager::setPermission(const OrvaSDK::ZeIMPermission &permission)
{
    _chatSwitch = QString::fromUtf8(permission.chatSwitch.c_str());
    _meetingId = QString::fromUtf8(permission.meetingId.c_str());
    _secondChatSwitch = QString::fromUtf8(permission.secondChatSwitch.c_str());
    _waiterChatToHost = QString::fromUtf8(permission.waiterChatToHost.c_str());
    UILogImpl("IM", 2, "%s, chat = %s, waiter chat = %s", __FUNCTION__, _chatSwitch.toUtf8().constData(),
              _waiterChatToHost.toUtf8().constData());

    const QVariantMap record{{QStringLiteral("chatSwitch"), _chatSwitch},
                             {QStringLiteral("meetingId"), _meetingId},
                             {QStringLiteral("secondChatSwitch"), _secondChatSwitch},
                             {QStringLiteral("waiterChatToHost"), _waiterChatToHost}};
    Q_EMIT sigMeetingConfigChanged();
    QuickApplication::publishEvent(ZEQUICKEVENT::sigIMPermissionDidChanged.toLatin1(), Qt::AutoConnection, record);
}

bool IMManager::_recordIsCurrent() const
{
    QString number;
    QString id;
    OrvaSdkAdaptor::getInstance()->getMeetingNumAndMeetingId(number, id);
    return id.isEmpty() || id == _meetingId;
}

bool IMManager::enableIM() const
{
    return _chatSwitch == kOn && _recordIsCurrent();
}

bool IMManager::enableWaiterChatToHost() const
{
    return _waiterChatToHost == kOn && _recordIsCurrent();
}

int IMManager::getUnreadCount() const
{
    return _unreadCount;
}

void IMManager::setUnreadCount(int count)
{
    const int unread = qMax(0, count);
    if (unread == _unreadCount)
        return;
    _unreadCount = unread;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigIMUnreadCountDidChanged.toLatin1(), Qt::AutoConnection, unread);
}

int IMManager::getDisplayState() const
{
    return 0;
}

void IMManager::display() {}

void IMManager::close()
{
    UILogImpl("IM", 2, "%s, display state = %d", __FUNCTION__, getDisplayState());
}

void IMManager::exitMeeting()
{
    UILogImpl("IM", 2, "%s", __FUNCTION__);
    _chatSwitch.clear();
    _meetingId.clear();
    _secondChatSwitch.clear();
    _waiterChatToHost.clear();
    close();
}

#include "moc_IMManager.cpp"
