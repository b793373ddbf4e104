#include "ZeChatMessage.h"

#include "ZeJson.h"

#include <QVariantMap>

ZeChatMessage ZeChatMessage::fromJson(const QString &text)
{
    const QVariant parsed = ZeJson::parse(text);
    const QVariantMap map = parsed.userType() == QMetaType::QVariantMap ? parsed.toMap() : QVariantMap();
    const auto number = [&map](const char *key) {
        const QVariant value = map.value(QLatin1String(key));
        // A boolean or a map is not a number; a numeric text is ("msgType": "1").
        if (value.userType() != QMetaType::Double && value.userType() != QMetaType::QString
            && value.userType() != QMetaType::LongLong && value.userType() != QMetaType::ULongLong)
            return QVariant();
        return value;
    };
    const auto textOf = [&map](const char *key) {
        const QVariant value = map.value(QLatin1String(key));
        return value.userType() == QMetaType::QVariantMap || value.userType() == QMetaType::QVariantList
                   ? QString()
                   : value.toString();
    };
    ZeChatMessage message;
    message.sequence = number("sequence").toInt();
    message.msgType = number("msgType").toInt();
    message.msgId = textOf("msgId");
    message.from = textOf("from");
    message.to = textOf("to");
    message.fromName = textOf("fromName");
    message.toName = textOf("toName");
    message.sendtime = number("sendtime").toULongLong();
    message.content = textOf("content");
    message.chatType = number("chatType").toInt();
    message.withdraw = number("withdraw").toInt();
    return message;
}
