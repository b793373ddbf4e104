#pragma once

#include <QEvent>

// The kit's event types. The four window-state types are sent to a window just before the kit asks
// for that state, so the window and its event filters see the change coming.
class ZeFramelessEvent
{
public:
    enum Type {
        FE_CombineMoveWindow = 1998,  // ZeCombineMoveWindowEvent
        FE_DisplayModeChanged = 1999, // sent to the application object
        FE_ShowMaximized = 2000,
        FE_ShowMinimized = 2001,
        FE_ShowFullScreen = 2002,
        FE_ShowNormal = 2003,
    };

    static constexpr QEvent::Type eventType(Type type) { return static_cast<QEvent::Type>(type); }
};
