#include "ZeLoadingWidget.h"

#include <QPainter>
#include <QTimer>

namespace {

// Ten degrees every 25 ms: one turn in 900 ms.
constexpr int kSpinnerTickMs = 25;
constexpr int kDegreesPerTick = 10;

} // namespace

ZeLoadingWidget::ZeLoadingWidget(QWidget *parent)
    : QWidget(parent)
    , _image(QStringLiteral(":res/Common/loading_white.png"))
{
    _timer = new QTimer(this);
    _timer->setInterval(kSpinnerTickMs);
    connect(_timer, &QTimer::timeout, this, &ZeLoadingWidget::_onTimeout);
}

ZeLoadingWidget::~ZeLoadingWidget() = default;

void ZeLoadingWidget::startLoading()
{
    _timer->start();
    _loading = true;
}

void ZeLoadingWidget::stopLoading()
{
    _timer->stop();
    _loading = false;
}

void ZeLoadingWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (_loading) {
        painter.translate(width() / 2, height() / 2);
        painter.rotate(_angle);
        painter.translate(-(width() / 2), -(height() / 2));
    }
    painter.drawImage(QRect(0, 0, width(), height()), _image);
    painter.end();
    QWidget::paintEvent(event);
}

void ZeLoadingWidget::_onTimeout()
{
    _angle = _angle == 360 ? kDegreesPerTick : _angle + kDegreesPerTick;
    update();
}

#include "moc_ZeLoadingWidget.cpp"
