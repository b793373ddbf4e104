#include "TextRecorder.h"

TextRecorder::TextRecorder()
    : _engine(this)
{}

QPaintEngine *TextRecorder::paintEngine() const
{
    return const_cast<Engine *>(&_engine);
}

const TextRecorder::Piece *TextRecorder::find(const QString &text) const
{
    for (const Piece &piece : pieces)
        if (piece.text == text)
            return &piece;
    return nullptr;
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return 700;
    case PdmHeight:
        return 52;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}
