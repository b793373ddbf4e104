#include "ButtonHoverWatcher.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPixmap>

ButtonHoverWatcher::ButtonHoverWatcher(QObject *parent, std::function<void()> onEnter, std::function<void()> onLeave)
    : QObject(parent)
    , _onEnter(std::move(onEnter))
    , _onLeave(std::move(onLeave))
{}

ButtonHoverWatcher::~ButtonHoverWatcher() = default;

void ButtonHoverWatcher::setIcon(const QString &path, int divisor)
{
    _icon = path;
    _iconDivisor = divisor;
}

void ButtonHoverWatcher::setHoveredIcon(const QString &path, int divisor)
{
    _hoveredIcon = path;
    _hoveredIconDivisor = divisor;
}

bool ButtonHoverWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        if (!_hoveredIcon.isEmpty())
            _showIcon(watched, _hoveredIcon, _hoveredIconDivisor);
        if (_onEnter)
            _onEnter();
        return true;
    }
    if (event->type() == QEvent::Leave) {
        if (!_icon.isEmpty())
            _showIcon(watched, _icon, _iconDivisor);
        if (_onLeave)
            _onLeave();
        return true;
    }
    return false;
}

void ButtonHoverWatcher::_showIcon(QObject *watched, const QString &path, int divisor)
{
    const QPixmap picture(path);
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || divisor == 0)
        return;
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(picture.width() / divisor, picture.height() / divisor));
}

#include "moc_ButtonHoverWatcher.cpp"
