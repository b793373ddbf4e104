#pragma once

#include "IMCommand.h"

#include <QObject>
#include <QString>
#include <QVariant>

/// Builds chat commands and, for the load command, the chat page's address from a meeting's chat
/// configuration (a map of texts: "url", "isHost", "id", "meetingNumber", "meetingId", "isHold",
/// "version", "mpvc"). Never instantiated.
class IMCommandHandler : public QObject
{
    Q_OBJECT
public:
    /// A command with `key`; the load command's content is the page address for `value`.
    static IMCommand commandFrom(IMCommandKey key, const QVariant &value);
    /// The chat page's address for a configuration map in the current interface language; empty
    /// when `value` holds no map or the map has no "url".
    static QString _makeLoadURL(const QVariant &value);
    /// The same with the interface language given.
    static QString makeLoadURL(const QVariant &value, const QString &language);

private:
    IMCommandHandler() = delete;
};
