#include "BaseWidget.h"

#include "AutoResizeHandler.h"
#include "ZeUiCompat.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

BaseWidget::BaseWidget(QWidget *parent, bool pressToMove, bool moveToCenter)
    : QWidget(parent)
    , _pressToMove(pressToMove)
    , _moveToCenter(moveToCenter)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
}

BaseWidget::~BaseWidget() = default;

void BaseWidget::setPressedEnable(bool on)
{
    _pressToMove = on;
}

void BaseWidget::setMoveToCenter(bool on)
{
    _moveToCenter = on;
}

double BaseWidget::getScaledValue() const
{
    return 1.0;
}

QString BaseWidget::readStyleSheet(const QString &path)
{
    return AutoResizeHandler::readStyleSheet(path);
}

void BaseWidget::showMaximized()
{
    const QScreen *screen = ZeUiCompat::screen(this);
    if (!screen) {
        QWidget::showMaximized();
        return;
    }
    if (screen->size() == screen->availableSize()) {
        showFullScreen();
        return;
    }
    QWidget::showMaximized();
    setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void BaseWidget::mousePressEvent(QMouseEvent *event)
{
    if (!_pressToMove) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->localPos().toPoint();
    if (pos.x() * pos.y() < 1 || event->button() != Qt::LeftButton)
        return;
    _pressed = true;
    _pressPos = pos;
}

void BaseWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_pressToMove) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _pressed = false;
}

void BaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressToMove || !_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (windowState() == Qt::WindowMaximized) {
        const double ratio = double(normalGeometry().width()) / double(width());
        const int x = qRound(qRound(event->localPos().x()) * ratio);
        const int y = qRound(event->localPos().y());
        showNormal();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &press);
        return;
    }
    move(event->globalPos() - _pressPos);
    event->accept();
}

void BaseWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT onDidResize(event->size(), event->oldSize());
}

void BaseWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    AutoResizeHandler::doAutoResize(this, _moveToCenter);
}

#include "moc_BaseWidget.cpp"
