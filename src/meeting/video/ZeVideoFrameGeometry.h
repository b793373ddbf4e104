#pragma once

#include <QRectF>

#include <array>

/// The drawing rules shared by the I420 push renderers, on the GPU and painted: which frames are
/// drawable, how the picture is turned and mirrored, and where it sits in the widget (letterbox).
class ZeVideoFrameGeometry
{
public:
    /// Texture coordinates for the corners bottom-left, bottom-right, top-left, top-right.
    using Corners = std::array<float, 8>;

    static const Corners &defaultVertices();
    static const Corners &textureCoordinates(int rotation, bool mirror);
    /// Quarter turns 0 to 3 of any integer, negative ones included.
    static int normalRotation(int rotation);
    /// The picture's quad in normalised device coordinates (-1 to 1): full along one axis, bars
    /// along the other. An aspect numerator or denominator below 1 counts as 1.
    static QRectF letterbox(int width, int height, int aspectNumerator, int aspectDenominator, int rotation,
                            int viewWidth, int viewHeight);
    /// Whether an I420 frame can be drawn; logs the reason once per call when it cannot.
    static bool acceptI420(const char *who, int width, int height, qint64 byteSize);
    static qint64 i420Size(int width, int height);
};
