#pragma once

#include "IMManager.h"
#include "OrvaSdkAdaptor.h"

#include <QString>
#include <QVariantMap>

// Chat running in the chat manager for the badges of other windows' tests: a made-up meeting whose
// page is a local text (no server), its permission on, and `unread` messages reported by the page.
// The manager's message flag is clear afterwards, as after a fresh load (loadIM of a running page
// clears it without reloading).
namespace IMChatTestSupport {

inline const QString &meetingId()
{
    static const QString id = QStringLiteral("m-chat-test");
    return id;
}

inline OrvaSDK::ZeIMPermission permission(const char *chatSwitch, const char *waiterSwitch)
{
    OrvaSDK::ZeIMPermission record; // its texts are copies
    const QByteArray id = meetingId().toUtf8();
    record.chatSwitch = chatSwitch;
    record.meetingId = id.constData();
    record.secondChatSwitch = "";
    record.waiterChatToHost = waiterSwitch;
    return record;
}

inline QVariantMap config()
{
    return {{QStringLiteral("url"), QStringLiteral("data:text/html,<title>chat</title>")},
            {QStringLiteral("meetingId"), meetingId()}};
}

inline void runChat(int unread)
{
    IMManager *chat = IMManager::instance();
    chat->exitMeeting();
    chat->configMeeting(config());
    chat->onUpdatePermission(permission("on", "on"));
    for (int i = 0; i < unread; ++i)
        chat->onMessageFromH5(QStringLiteral("{\"msgId\":\"test-%1\",\"fromName\":\"Alice\"}").arg(i));
    chat->loadIM();
}

} // namespace IMChatTestSupport
