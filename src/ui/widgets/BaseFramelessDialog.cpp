#include "BaseFramelessDialog.h"

#include <QEvent>
#include <QKeyEvent>

BaseFramelessDialog::BaseFramelessDialog(QWidget *parent)
    : ZeFramelessDialog(parent)
{}

BaseFramelessDialog::~BaseFramelessDialog()
{
    _hideBackground();
}

void BaseFramelessDialog::center(const QWidget *widget)
{
    moveToCenter(widget);
}

void BaseFramelessDialog::setBackgroundEnable(bool on)
{
    _backgroundEnabled = on;
    setFramelessAttribute(ZEFL::Moveable, !on);
}

void BaseFramelessDialog::setMoveToCenterWhenVisible(bool on)
{
    _moveToCenterWhenVisible = on;
}

void BaseFramelessDialog::setContainerWidget(QWidget *container)
{
    _containerWidget = container;
}

bool BaseFramelessDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && _background && _background->parentWidget()
        && watched == _background->parentWidget())
        _background->setGeometry(_background->parentWidget()->contentsRect());
    return QDialog::eventFilter(watched, event);
}

void BaseFramelessDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BaseFramelessDialog::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event)
    _hideBackground();
}

void BaseFramelessDialog::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    if (_moveToCenterWhenVisible) {
        // A parent that is not shown (a window hidden while another stands in for it) has no place
        // to be centred over: its geometry may lie anywhere, off the screen included.
        const QWidget *parent = parentWidget();
        if (parent && !parent->isVisible())
            moveToScreenCenter(nullptr);
        else
            moveToCenter(nullptr);
    }
    QWidget *covered = _topLevelParentWidget();
    if (!_backgroundEnabled || !covered)
        return;
    _hideBackground();
    _background = new QWidget(covered);
    _background->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0.3); border-radius:4px"));
    _background->setGeometry(covered->contentsRect());
    _background->show();
    _background->stackUnder(this);
    covered->installEventFilter(this);
}

void BaseFramelessDialog::hideEvent(QHideEvent *event)
{
    Q_UNUSED(event)
    _hideBackground();
}

QWidget *BaseFramelessDialog::_topLevelParentWidget() const
{
    if (QWidget *parent = parentWidget())
        return parent;
    return _containerWidget;
}

void BaseFramelessDialog::_hideBackground()
{
    if (!_background)
        return;
    if (QWidget *covered = _background->parentWidget())
        covered->removeEventFilter(this);
    _background->close();
    _background->deleteLater();
    _background = nullptr;
}

#include "moc_BaseFramelessDialog.cpp"
