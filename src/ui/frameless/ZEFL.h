#pragma once

#include <QFlags>

// Flag sets shared by the frameless kit and the windows built on it.
namespace ZEFL {

// What a frameless window lets the kit do for it. Stored as one 32-bit set per window.
enum FramelessAttribute : unsigned int {
    None2 = 1,                     // kept for the windows that set it; the kit does not read it
    Resizable = 2,                 // the edges may be dragged
    Moveable = 4,                  // the title bar may be dragged
    DblClkToMax = 8,               // double-click toggles maximised; dragging a maximised title restores it
    ScreenChangedFixedEffect = 16, // a drag across screens switches the effect off instead of using a border
    Effect = 32,                   // the window wants its shadow or border
    WMMaximizedFullScreen = 64,    // the window may be maximised or made full screen
    WMCombineStartMoved = 128,     // the kit moves the window itself, never through the window manager
    DisplayScreenChanged = 256,    // kept for the windows that set it; the kit does not read it
    WMFullScreenHasBorder = 512,   // kept for the windows that set it; the kit does not read it
};
Q_DECLARE_FLAGS(FramelessAttributes, FramelessAttribute)

// Corners of a widget to round; All stands for every corner.
enum RoundCornerDirect : unsigned int {
    LeftTop = 1,
    LeftBottom = 2,
    RightTop = 4,
    RightBottom = 8,
    All = 16,
};
Q_DECLARE_FLAGS(RoundCornerDirects, RoundCornerDirect)

// A new window may be moved, has an effect and may be maximised.
constexpr unsigned int DefaultAttributes = Moveable | Effect | WMMaximizedFullScreen;

} // namespace ZEFL

Q_DECLARE_OPERATORS_FOR_FLAGS(ZEFL::FramelessAttributes)
Q_DECLARE_OPERATORS_FOR_FLAGS(ZEFL::RoundCornerDirects)
