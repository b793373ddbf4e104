#include "EllipseWave.h"

#include <QPainter>
#include <QPainterPath>

EllipseWave::EllipseWave(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(9, 16);
}

EllipseWave::~EllipseWave() = default;

void EllipseWave::updatePeak(float peak)
{
    _peak = peak;
    update();
}

void EllipseWave::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    QPainter painter(this);
    if (!painter.hasClipping()) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        const int radius = w / 2;
        QPainterPath capsule;
        capsule.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
        painter.setClipPath(capsule);
        painter.fillRect(painter.clipBoundingRect(), QColor(QStringLiteral("#FFFFFF")));
    }
    painter.setBrush(QColor(QStringLiteral("#2394DC")));
    const int top = int(float(h) - float(h) * _peak);
    painter.drawRect(QRect(0, top, w, h));
}

#include "moc_EllipseWave.cpp"
