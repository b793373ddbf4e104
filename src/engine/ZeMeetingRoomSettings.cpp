#include "ZeMeetingRoomSettings.h"

#include "ZeCloudMeetingRoomFields.h"

bool ZeMeetingRoomSettings::apply(OrvaSDK::ZeCloudMeetingRoomResult *room, const QString &key, const QVariant &value)
{
    const QByteArray name = key.toUtf8();
    const OrvaSDK::ZeCloudMeetingRoomField *field = OrvaSDK::findCloudMeetingRoomField(name.constData());
    if (!field)
        return false;
    switch (field->kind) {
    case OrvaSDK::ZeCloudMeetingRoomField::Flag:
        room->*field->flag = value.type() == QVariant::Bool ? value.toBool() : value.toInt() != 0;
        break;
    case OrvaSDK::ZeCloudMeetingRoomField::Number:
        room->*field->number = value.toInt();
        break;
    case OrvaSDK::ZeCloudMeetingRoomField::Text: {
        const QByteArray text = value.toString().toUtf8();
        room->*field->text = OrvaSDK::ZeString(text.constData(), text.size());
        break;
    }
    }
    return true;
}

bool ZeMeetingRoomSettings::textSwitch(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}
