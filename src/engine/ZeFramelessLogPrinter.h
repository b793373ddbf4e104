#pragma once

#include "ILogPrinter.h"

/// The frameless window kit's log sink: writes the kit's lines into the program log with the tag
/// "UI" at the information level. The application hands one to the kit, which owns it. GUI thread.
class ZeFramelessLogPrinter : public ILogPrinter
{
public:
    void logPrint(const QString &text) override;
};
