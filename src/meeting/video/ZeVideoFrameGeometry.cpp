#include "ZeVideoFrameGeometry.h"

#include "UILogImpl.h"

const ZeVideoFrameGeometry::Corners &ZeVideoFrameGeometry::defaultVertices()
{
    static const Corners vertices{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    return vertices;
}

const ZeVideoFrameGeometry::Corners &ZeVideoFrameGeometry::textureCoordinates(int rotation, bool mirror)
{
    // Rows: quarter turns clockwise; the mirrored set flips the turned picture left to right.
    static const Corners sets[4][2] = {
        {{0, 1, 1, 1, 0, 0, 1, 0}, {1, 1, 0, 1, 1, 0, 0, 0}},
        {{1, 1, 1, 0, 0, 1, 0, 0}, {1, 0, 1, 1, 0, 0, 0, 1}},
        {{1, 0, 0, 0, 1, 1, 0, 1}, {0, 0, 1, 0, 0, 1, 1, 1}},
        {{0, 0, 0, 1, 1, 0, 1, 1}, {0, 1, 0, 0, 1, 1, 1, 0}},
    };
    return sets[normalRotation(rotation)][mirror ? 1 : 0];
}

int ZeVideoFrameGeometry::normalRotation(int rotation)
{
    return ((rotation % 4) + 4) % 4;
}

QRectF ZeVideoFrameGeometry::letterbox(int width, int height, int aspectNumerator, int aspectDenominator,
                                       int rotation, int viewWidth, int viewHeight)
{
    if (width < 1 || height < 1)
        return {};
    const int turns = normalRotation(rotation);
    const float frameRatio = (turns % 2 == 0) ? float(width) / float(height) : float(height) / float(width);
    const float numerator = float(qMax(1, aspectNumerator));
    const float denominator = float(qMax(1, aspectDenominator));
    const float frameAspect = numerator * frameRatio / denominator;
    const float viewAspect = float(qMax(1, viewWidth)) / float(qMax(1, viewHeight));
    const float r = frameAspect / viewAspect;
    if (r > 1.f)
        return QRectF(QPointF(-1., -1. / r), QPointF(1., 1. / r));
    return QRectF(QPointF(-r, -1.), QPointF(r, 1.));
}

qint64 ZeVideoFrameGeometry::i420Size(int width, int height)
{
    return qint64(width) * qint64(height) * 3 / 2;
}

bool ZeVideoFrameGeometry::acceptI420(const char *who, int width, int height, qint64 byteSize)
{
    if (width < 1 || height < 1) {
        UILogImpl("UI", 1, "%s drops a frame of %d x %d", who, width, height);
        return false;
    }
    if (byteSize < i420Size(width, height)) {
        UILogImpl("UI", 1, "%s drops a %d x %d frame of only %lld bytes", who, width, height,
                  static_cast<long long>(byteSize));
        return false;
    }
    return true;
}
