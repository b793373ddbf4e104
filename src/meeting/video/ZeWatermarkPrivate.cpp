#include "ZeWatermarkPrivate.h"

#include "ZeWatermark.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The copies rise to the right at 30 degrees.
constexpr double kSin30 = 0.49999999999999994;
constexpr double kCos30 = 0.8660254037844387;
} // namespace

ZeWatermarkPrivate::ZeWatermarkPrivate(ZeWatermark *owner)
    : q(owner)
{
    font.setPixelSize(14);
    font.setWeight(50);
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
}

void ZeWatermarkPrivate::setWatermark(const QString &value) { _set(text, value); }
void ZeWatermarkPrivate::setTextColor(const QColor &color) { _set(textColor, color); }
void ZeWatermarkPrivate::setTextStrokeColor(const QColor &color) { _set(strokeColor, color); }
void ZeWatermarkPrivate::setTextStrokeWidth(int width) { _set(strokeWidth, width); }
void ZeWatermarkPrivate::setFont(const QFont &value) { _set(font, value); }
void ZeWatermarkPrivate::setColumnSpacing(int spacing) { _set(columnSpacing, spacing); }
void ZeWatermarkPrivate::setRowSpacing(int spacing) { _set(rowSpacing, spacing); }
void ZeWatermarkPrivate::setFilterMask(const QRect &mask) { _set(filterMask, mask); }

void ZeWatermarkPrivate::update()
{
    dirty = true;
    q->update();
}

QPixmap ZeWatermarkPrivate::watermarkPixmap()
{
    if (dirty) {
        dirty = false;
        _updateWatermarkPixmap();
    }
    return pixmap;
}

void ZeWatermarkPrivate::_updateWatermarkPixmap()
{
    const int w = q->width();
    const int h = q->height();
    if (w == 0 || h == 0 || text.isEmpty()) {
        pixmap = QPixmap();
        return;
    }
    const qreal ratio = q->devicePixelRatioF();
    QPixmap result(qRound(w * ratio), qRound(h * ratio));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);

    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing
                          );
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(text) + 2 * strokeWidth;
    const int th = metrics.height();
    const int a = qRound(th * 0.5 * kSin30);
    const int b = qRound(th * 0.5 / kCos30);
    const int c = qRound(tw * kCos30);
    const int d = qRound(tw * kSin30);
    const int columnStep = c + columnSpacing + a + strokeWidth;
    const int rowStep = d + rowSpacing + b;
    const QMargins margins = q->contentsMargins();
    const int x0 = margins.left() + a + strokeWidth;
    const int y0 = h - margins.bottom();

    QPainterPath path;
    for (int x = x0; x < w; x += columnStep) {
        for (int y = y0; y > 0; y -= rowStep) {
            painter.resetTransform();
            painter.translate(x, y);
            painter.rotate(-30);
            path.addText(0, 0, font, text);
            painter.save();
            painter.strokePath(path, QPen(strokeColor, strokeWidth));
            painter.restore();
            painter.fillPath(path, textColor);
            path = QPainterPath();
        }
    }
    if (filterMask.isValid()) {
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(filterMask, Qt::transparent);
    }
    painter.end();
    pixmap = result;
}
