#pragma once

#include <QMetaType>
#include <QString>

/// One chat message as the chat page reports it (a JSON text with one key per field). The
/// program reads fromName, msgType, content, chatType and withdraw (for the bubble) and msgId (to
/// match a withdrawal with an unread message); the rest is kept as the page sent it.
struct ZeChatMessage
{
    int sequence = 0;
    int msgType = 0; ///< 0 text, 1 picture, 2 file
    QString msgId;
    QString from;
    QString to;
    QString fromName;
    QString toName;
    quint64 sendtime = 0;
    QString content; ///< may hold face codes ("/:…") and the line mark "<br>"
    int chatType = 0; ///< 0 to everyone, anything else to the local user alone
    int withdraw = 0; ///< not 0: the message was withdrawn

    /// Reads a message text of the page; a text that is not a JSON object, a missing key or a
    /// value that does not convert gives 0 or an empty text for that field. Never fails.
    static ZeChatMessage fromJson(const QString &text);
};

Q_DECLARE_METATYPE(ZeChatMessage)
