#include "AvatorRotataAnimationWidget.h"

#include <QPainter>
#include <QTimer>

namespace {

// Rings and spinners share one pace: 36 steps of 10 degrees make a turn every 900 ms.
constexpr int kTickMs = 25;
constexpr int kStepDegrees = 10;

} // namespace

AvatorRotataAnimationWidget::AvatorRotataAnimationWidget(QWidget *parent)
    : QWidget(parent), _image(QStringLiteral(":res/meeting/incomming_connect@2x.png")), _timer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    _timer->setInterval(kTickMs);
    connect(_timer, &QTimer::timeout, this, &AvatorRotataAnimationWidget::onTimeout);
}

AvatorRotataAnimationWidget::~AvatorRotataAnimationWidget() = default;

void AvatorRotataAnimationWidget::startCircle()
{
    _timer->start();
    _running = true;
}

void AvatorRotataAnimationWidget::stopCircel()
{
    _timer->stop();
    _running = false;
}

void AvatorRotataAnimationWidget::onTimeout()
{
    _angle = _angle == 360 ? kStepDegrees : _angle + kStepDegrees;
    update();
}

void AvatorRotataAnimationWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (_running) {
        const int halfWidth = width() / 2;
        const int halfHeight = height() / 2;
        painter.translate(halfWidth, halfHeight);
        painter.rotate(_angle);
        painter.translate(-halfWidth, -halfHeight);
    }
    painter.drawImage(QRect(0, 0, width(), height()), _image);
    painter.end();
    QWidget::paintEvent(event);
}

#include "moc_AvatorRotataAnimationWidget.cpp"
