#include "ZeSwitchButton.h"

#include "ZeSwitchButtonPrivate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ZeSwitchButton::ZeSwitchButton(QWidget *parent)
    : QWidget(parent)
    , _d(new ZeSwitchButtonPrivate(this))
{
    _d->resize();
}

ZeSwitchButton::~ZeSwitchButton()
{
    delete _d;
}

int ZeSwitchButton::borderRadius() const
{
    return _d->_data.borderRadius;
}

void ZeSwitchButton::setBorderRadius(int radius)
{
    if (radius == _d->_data.borderRadius)
        return;
    _d->_data.borderRadius = radius;
    update();
}

QString ZeSwitchButton::textOn() const
{
    return _d->_data.textOn;
}

void ZeSwitchButton::setTextOn(const QString &text)
{
    if (text == _d->_data.textOn)
        return;
    _d->_data.textOn = text;
    update();
}

QString ZeSwitchButton::textOff() const
{
    return _d->_data.textOff;
}

void ZeSwitchButton::setTextOff(const QString &text)
{
    if (text == _d->_data.textOff)
        return;
    _d->_data.textOff = text;
    update();
}

QColor ZeSwitchButton::backgroundColor() const
{
    return _d->_data.backgroundColor;
}

void ZeSwitchButton::setBackgroundColor(const QColor &color)
{
    if (color == _d->_data.backgroundColor)
        return;
    _d->_data.backgroundColor = color;
    update();
}

QColor ZeSwitchButton::sliderColor() const
{
    return _d->_data.sliderColor;
}

void ZeSwitchButton::setSliderColor(const QColor &color)
{
    if (color == _d->_data.sliderColor)
        return;
    _d->_data.sliderColor = color;
    update();
}

QColor ZeSwitchButton::textColor() const
{
    return _d->_data.textColor;
}

void ZeSwitchButton::setTextColor(const QColor &color)
{
    if (color == _d->_data.textColor)
        return;
    _d->_data.textColor = color;
    update();
}

QColor ZeSwitchButton::checkedTextColor() const
{
    return _d->_data.checkedTextColor;
}

void ZeSwitchButton::setCheckedTextColor(const QColor &color)
{
    if (color == _d->_data.checkedTextColor)
        return;
    _d->_data.checkedTextColor = color;
    update();
}

int ZeSwitchButton::fontSize() const
{
    return _d->_data.fontSize;
}

void ZeSwitchButton::setFontSize(int size)
{
    _d->_data.fontSize = size;
}

bool ZeSwitchButton::isChecked() const
{
    return _d->_checked;
}

void ZeSwitchButton::setChecked(bool checked)
{
    // A running animation would otherwise report its arrival later.
    _d->_timer->stop();
    _d->_checked = checked;
    _d->resize();
    update();
}

QRect ZeSwitchButton::sliderRect() const
{
    return _d->_sliderRect;
}

bool ZeSwitchButton::isAnimating() const
{
    return _d->_timer->isActive();
}

void ZeSwitchButton::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const ZeSwitchButtonPrivate::Data &data = _d->_data;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(data.backgroundColor);
    painter.drawRoundedRect(_d->_backgroundRect, data.borderRadius, data.borderRadius, Qt::AbsoluteSize);
    if (data.sliderColor.isValid()) {
        painter.setBrush(data.sliderColor);
        painter.drawRoundedRect(_d->_sliderRect, data.borderRadius, data.borderRadius, Qt::AbsoluteSize);
    }
    QFont font;
    font.setPixelSize(data.fontSize);
    painter.setFont(font);
    painter.setPen(data.textColor);
    const int s = _d->sliderWidth();
    const int m = data.margin;
    painter.drawText(QRect(QPoint(0, 0), QPoint(s - 1, height() - 2 * m - 1)), Qt::AlignCenter, data.textOn);
    painter.drawText(QRect(QPoint(s, 0), QPoint(width() - 1, height() - 1)), Qt::AlignCenter, data.textOff);
}

void ZeSwitchButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->localPos().toPoint();
    const bool onLeft = QRect(QPoint(0, 0), _d->_sliderRect.size()).contains(pos);
    if (onLeft && !_d->_checked) {
        _d->_checked = true;
        _d->_targetX = _d->_data.margin;
    } else if (!onLeft && _d->_checked) {
        _d->_checked = false;
        _d->_targetX = _d->sliderWidth();
    } else {
        return;
    }
    // A switch narrower than ten pixels still moves, one pixel a step.
    _d->_step = qMax(1, _d->_backgroundRect.width() / 10);
    _d->_timer->start();
}

void ZeSwitchButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _d->resize();
}

#include "moc_ZeSwitchButton.cpp"
