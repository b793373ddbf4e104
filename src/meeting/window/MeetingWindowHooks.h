#pragma once

#include <functional>

class QWidget;

/// The panels the meeting window opens that live with the diagnostics, above the meeting
/// libraries: the call statistics and the debug panel. The program installs the makers at start-up
/// when those panels exist; with a maker left empty the window logs that the panel is not
/// available and opens nothing. GUI thread only.
struct MeetingWindowHooks
{
    /// Makes the call statistics panel, without a parent (the window owns it); the panel runs
    /// `onClosed` when it asks to be closed.
    std::function<QWidget *(std::function<void()> onClosed)> networkDataShow;
    /// Makes the debug panel, without a parent (the window owns it).
    std::function<QWidget *()> debugWidget;

    static void install(MeetingWindowHooks hooks);
    static const MeetingWindowHooks &current();
};
