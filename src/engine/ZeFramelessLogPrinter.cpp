#include "ZeFramelessLogPrinter.h"

#include "UILogImpl.h"

#include <QString>

void ZeFramelessLogPrinter::logPrint(const QString &text)
{
    // Passed as an argument, not as the format, so that a percent sign in the text stays as it is.
    UILogImpl("UI", 2, "%s", text.toUtf8().constData());
}
