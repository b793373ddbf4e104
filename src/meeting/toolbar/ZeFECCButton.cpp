#include "ZeFECCButton.h"

#include <QDateTime>
#include <QMouseEvent>

namespace {

// A press held this long turns the camera continuously instead of stepping it.
constexpr int kLongPressMs = 300;

} // namespace

ZeFECCButton::ZeFECCButton(QWidget *parent)
    : QPushButton(parent)
    , _longPressTimer(this)
{
    _longPressTimer.setObjectName(QStringLiteral("longPressTimer"));
    _longPressTimer.setSingleShot(true);
    connect(&_longPressTimer, &QTimer::timeout, this, &ZeFECCButton::handleLongPress);
}

ZeFECCButton::~ZeFECCButton() = default;

void ZeFECCButton::setButtonType(ZeFECCButtonType type)
{
    _type = type;
}

void ZeFECCButton::releaseTimer()
{
    _longPressTimer.stop();
}

ZeFECCButton::UIFECCCommand ZeFECCButton::stepCommand(int type)
{
    static const UIFECCCommand steps[] = {StepLeft, StepRight, StepUp, StepDown, ZoomInStep, ZoomOutStep};
    return type >= 0 && type < 6 ? steps[type] : NoCommand;
}

ZeFECCButton::UIFECCCommand ZeFECCButton::turnCommand(int type)
{
    static const UIFECCCommand turns[] = {TurnLeft, TurnRight, TurnUp, TurnDown, ZoomInContinuous, ZoomOutContinuous};
    return type >= 0 && type < 6 ? turns[type] : NoCommand;
}

ZeFECCButton::UIFECCCommand ZeFECCButton::stopCommand(int type)
{
    static const UIFECCCommand stops[] = {StopPan, StopPan, StopTilt, StopTilt, StopZoom, StopZoom};
    return type >= 0 && type < 6 ? stops[type] : NoCommand;
}

void ZeFECCButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    _pressTime = QDateTime::currentMSecsSinceEpoch();
    _turned = false;
    _longPressTimer.start(kLongPressMs);
    _pressed = true;
}

void ZeFECCButton::handleLongPress()
{
    _longPressTimer.stop();
    _turned = true;
    Q_EMIT sigFECCOperationOccurred(turnCommand(_type));
}

void ZeFECCButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    if (!_pressed)
        return;
    const bool inside = rect().contains(event->localPos().toPoint());
    _pressed = false;
    _longPressTimer.stop();
    if (_turned) {
        // A turn is running: stop it wherever the pointer is.
        _turned = false;
        Q_EMIT sigFECCOperationOccurred(stopCommand(_type));
        return;
    }
    if (!inside)
        return; // released outside before it became a turn: no command at all
    Q_EMIT sigFECCOperationOccurred(stepCommand(_type));
    Q_EMIT sigFECCOperationOccurred(stopCommand(_type));
}

void ZeFECCButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    // While the button is held the window system may not report the pointer leaving it.
    if (_pressed && !rect().contains(event->localPos().toPoint()))
        _endPressOutside();
}

void ZeFECCButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
}

void ZeFECCButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    if (_pressed)
        _endPressOutside();
}

void ZeFECCButton::_endPressOutside()
{
    _pressed = false;
    _longPressTimer.stop();
    if (_turned) {
        _turned = false;
        Q_EMIT sigFECCOperationOccurred(stopCommand(_type));
    }
}

void ZeFECCButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
}

#include "moc_ZeFECCButton.cpp"
