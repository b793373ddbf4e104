#pragma once

#include <QByteArray>
#include <QString>

/// A page address as the web windows write it to the log: without its "securityKey", "password" and "ticket"
/// items and with every other secret a link may carry masked (ZeSchemeHandler::textForLog).
class ZePageAddressLog
{
public:
    static QByteArray text(const QString &url);

private:
    ZePageAddressLog() = delete;
};
