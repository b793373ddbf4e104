#include "ZeFramelessLog.h"

#include "ILogPrinter.h"

#include <QString>

#include <memory>

namespace {
// Destroyed at exit together with the other statics.
std::unique_ptr<ILogPrinter> &printerSlot()
{
    static std::unique_ptr<ILogPrinter> printer;
    return printer;
}
} // namespace

void ZeFramelessLog::install(ILogPrinter *printer)
{
    std::unique_ptr<ILogPrinter> &slot = printerSlot();
    if (slot.get() != printer)
        slot.reset(printer);
}

bool ZeFramelessLog::hasPrinter()
{
    return printerSlot() != nullptr;
}

void ZeFramelessLog::print(const QString &text)
{
    if (ILogPrinter *printer = printerSlot().get())
        printer->logPrint(QStringLiteral("[ZeFrameless] ") + text);
}
