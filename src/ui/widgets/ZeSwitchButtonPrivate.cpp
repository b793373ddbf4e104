#include "ZeSwitchButtonPrivate.h"

#include "ZeSwitchButton.h"

#include <QTimer>

namespace {

// One animation step: the slider travels a tenth of the width per step.
constexpr int kStepIntervalMs = 30;

} // namespace

ZeSwitchButtonPrivate::ZeSwitchButtonPrivate(ZeSwitchButton *owner)
    : QObject(nullptr)
    , _q(owner)
{
    _timer = new QTimer(owner);
    _timer->setInterval(kStepIntervalMs);
    connect(_timer, &QTimer::timeout, this, &ZeSwitchButtonPrivate::_updateValue);
}

ZeSwitchButtonPrivate::~ZeSwitchButtonPrivate() = default;

int ZeSwitchButtonPrivate::sliderWidth() const
{
    return (_q->width() - 2 * _data.margin) / 2;
}

void ZeSwitchButtonPrivate::resize()
{
    const int m = _data.margin;
    const int s = sliderWidth();
    _backgroundRect = QRect(0, 0, _q->width(), _q->height());
    _sliderRect = QRect(QPoint(_checked ? m : s, m), QPoint((_checked ? m : s) + s - 1, _q->height() - 1 - m));
}

void ZeSwitchButtonPrivate::_updateValue()
{
    const int m = _data.margin;
    const int s = sliderWidth();
    const int left = _sliderRect.left();
    bool arrived = false;
    if (_checked) {
        if (left - _step <= m) {
            _sliderRect.moveLeft(m);
            arrived = true;
        } else {
            _sliderRect.moveLeft(left - _step);
        }
    } else {
        if (left >= s || left + _step > s - 1) {
            _sliderRect.moveLeft(s + m);
            arrived = true;
        } else {
            _sliderRect.moveLeft(left + _step);
        }
    }
    if (arrived)
        _timer->stop();
    _q->update();
    if (arrived)
        Q_EMIT _q->sigCheckedChanged(_checked);
}

#include "moc_ZeSwitchButtonPrivate.cpp"
