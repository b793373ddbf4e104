#include "ZeWatermark.h"

#include "ZeWatermarkPrivate.h"

#include <QEvent>
#include <QPainter>

ZeWatermark::ZeWatermark(QWidget *parent)
    : QWidget(parent)
    , _d(std::make_unique<ZeWatermarkPrivate>(this))
{
    // The left and bottom margins place the first copy.
    setContentsMargins(20, 0, 0, 20);
}

ZeWatermark::~ZeWatermark() = default;

void ZeWatermark::setWatermark(const QString &text) { _d->setWatermark(text); }
void ZeWatermark::setTextColor(const QColor &color) { _d->setTextColor(color); }
void ZeWatermark::setTextStrokeColor(const QColor &color) { _d->setTextStrokeColor(color); }
void ZeWatermark::setTextStrokeWidth(int width) { _d->setTextStrokeWidth(width); }
void ZeWatermark::setFont(const QFont &font) { _d->setFont(font); }
void ZeWatermark::setColumnSpacing(int spacing) { _d->setColumnSpacing(spacing); }
void ZeWatermark::setRowSpacing(int spacing) { _d->setRowSpacing(spacing); }
void ZeWatermark::setFilterMask(const QRect &mask) { _d->setFilterMask(mask); }
bool ZeWatermark::isFilterMask() const { return _d->isFilterMask(); }

void ZeWatermark::show()
{
    QWidget::show();
    if (!_d->watermark().isEmpty())
        update();
}

void ZeWatermark::setVisible(bool visible)
{
    QWidget::setVisible(visible && !_d->watermark().isEmpty());
}

void ZeWatermark::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _d->update();
}

void ZeWatermark::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, _d->watermarkPixmap());
    painter.restore();
}

bool ZeWatermark::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal && !qFuzzyCompare(_d->pixmapPixelRatio(), devicePixelRatioF()))
        _d->update();
    return QWidget::event(event);
}

#include "moc_ZeWatermark.cpp"
