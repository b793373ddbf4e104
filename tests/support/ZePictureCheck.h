#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// Measures on pictures of windows, for the checks that a window shows what it should: a video
// cell that drew a frame, a page that painted, a window that is not one colour. The pictures are
// read back from what the user would see (the X server's screen, or the widget's own painting),
// never from the engine's frames. GUI thread only.
class ZePictureCheck
{
public:
    // The share (0 to 1) of the pixels of `area` (the whole picture when empty) that have the
    // picture's most common colour there.
    static double mostCommonShare(const QImage &picture, const QRect &area = QRect());
    // The share of the pixels of `area` that are neither dark nor grey: a cell without a picture
    // shows its dark, neutral background (black under OpenGL, the window's near-black otherwise),
    // an avatar or a state text in its middle; the stand-in's participants and the test media are
    // strongly coloured.
    static double videoShare(const QImage &picture, const QRect &area = QRect());
    // The share of the pixels of `area` within `tolerance` (on each channel) of `colour`.
    static double colourShare(const QImage &picture, const QRect &area, QRgb colour, int tolerance);

    // `widget`'s window as the X server shows it, in device pixels (a null picture when the screen
    // cannot be read; pending paints are not run first), and as the window paints itself (QWidget::grab, which draws OpenGL children
    // but not the separate windows laid over them).
    static QImage screenPicture(QWidget *widget);
    static QImage grabbedPicture(QWidget *widget);
    // Where `widget` lies in its window's picture, in device pixels; `inner` shrinks it by that
    // share of its width and height on each side (0.2 keeps the middle 60 %).
    static QRect areaIn(const QWidget *widget, double inner = 0);
};
