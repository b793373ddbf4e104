#pragma once

class QString;

/// The frameless kit's log sink. The application installs one with ZeFramelessHelper::setLoginPrinter,
/// which takes ownership; the kit deletes it when another one replaces it and at exit. Called on the
/// GUI thread only. The default drops the line.
class ILogPrinter
{
public:
    virtual ~ILogPrinter() = default;
    virtual void logPrint(const QString &) {}
};
