#pragma once

#include <QByteArray>
#include <QString>

/// A page address as the web windows write it to the log: without its "securityKey", "password", "ticket" and
/// "state" items, also in the addresses its items carry (a redirect's target), and with every other secret a link
/// may carry masked (ZeSchemeHandler::textForLog).
class ZePageAddressLog
{
public:
    static QByteArray text(const QString &url);

private:
    ZePageAddressLog() = delete;
};
