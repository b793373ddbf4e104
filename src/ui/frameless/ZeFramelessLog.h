#pragma once

class ILogPrinter;
class QString;

// The kit's one log channel: a process-wide ILogPrinter owned here. Lines are dropped while no
// printer is installed. GUI thread only; the printer is installed once at start-up.
class ZeFramelessLog
{
public:
    // Takes ownership; deletes the previous printer unless it is the same object. Null removes it.
    static void install(ILogPrinter *printer);
    static bool hasPrinter();
    // Writes "[ZeFrameless] " followed by the text.
    static void print(const QString &text);
};
