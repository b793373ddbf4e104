#include "ZeSlider.h"

#include <QPainter>
#include <QPen>

namespace {

const QColor kMarkColor(0, 145, 255);
// The bar shows only once the value is clearly off the centre of the page's 0..100 range.
constexpr int kBarAbove = 59;
constexpr int kBarBelowOrAt = 40;
constexpr int kBarInset = 9;

} // namespace

ZeSlider::ZeSlider(QWidget *parent)
    : QSlider(parent)
{}

ZeSlider::~ZeSlider() = default;

ZeSlider::Marks ZeSlider::marks() const
{
    Marks result;
    const int low = minimum();
    const int high = maximum();
    const int mid = (low + high) / 2;
    const int v = value();
    // A range whose maximum is its centre (such as -1..0) has no room for a mark.
    if (v == mid || high == mid || high == low)
        return result;
    const int w = width();
    const int h = height();
    const int midX = int(double(mid - low) / double(high - low) * w);
    const float product = (5.0f / float(high - mid)) * float(v - mid);
    const float correction = v > mid ? product + 5.0f : product - 5.0f;
    const int valX = int(double(v - low) / double(high - low) * w - double(correction));
    if (valX == midX || (v > mid && valX < midX) || (v < mid && valX > midX))
        return result;
    const int cy = h / 2;
    if (v > kBarAbove) {
        result.bar = true;
        result.line = QLine(valX - kBarInset, cy, midX, cy);
    } else if (v <= kBarBelowOrAt) {
        result.bar = true;
        result.line = QLine(valX + kBarInset, cy, midX, cy);
    }
    result.dot = true;
    result.centre = QPoint(midX, cy);
    return result;
}

void ZeSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    const Marks m = marks();
    if (!m.dot)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kMarkColor);
    if (m.bar) {
        pen.setWidth(3);
        painter.setPen(pen);
        painter.drawLine(m.line);
    }
    pen.setWidth(4);
    painter.setPen(pen);
    painter.drawPoint(m.centre);
}

#include "moc_ZeSlider.cpp"
