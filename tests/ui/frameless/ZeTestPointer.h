#pragma once

#include <QPoint>

// Real pointer input through the X server (XTEST), for tests where only the server knows which
// window a press reaches: input shapes, override-redirect windows, a window manager's frames.
// GUI thread of the application under test.
namespace ZeTestPointer {

/// Moves the pointer to a global position in logical pixels; true once the application sees it
/// there (within a pixel of rounding at a device pixel ratio other than 1).
bool moveTo(const QPoint &global);
/// Presses (`down`) or releases the left button where the pointer is.
void button(bool down);
/// Moves the pointer from `from` to `to` in small steps, as a hand would, letting each step be
/// delivered; true when every step arrived.
bool dragTo(const QPoint &from, const QPoint &to, int steps = 8);

} // namespace ZeTestPointer
