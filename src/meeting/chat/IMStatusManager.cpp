#include "IMStatusManager.h"

IMStatusManager::IMStatusManager(QObject *parent) : QObject(parent) {}

void IMStatusManager::addUnreadCount()
{
    if (!_running || _displayState == IMDisplayShown)
        return;
    ++_unreadCount;
    Q_EMIT sigIMUnreadCountDidChanged();
}

void IMStatusManager::reduceUnreadCount()
{
    if (!_running || _displayState == IMDisplayShown || _unreadCount == 0)
        return;
    --_unreadCount;
    Q_EMIT sigIMUnreadCountDidChanged();
}

void IMStatusManager::setUnreadCountForTesting(unsigned int count)
{
    _unreadCount = count;
    Q_EMIT sigIMUnreadCountDidChanged();
}

void IMStatusManager::updateStatus(const IMCommand &command)
{
    switch (command.getCommandKey()) {
    case IMCommandLoad:
        _running = true;
        _unreadCount = 0;
        _setDisplayState(IMDisplayLoaded);
        break;
    case IMCommandShow:
        // Cleared with a signal also when it was 0 already: the badges re-read it.
        if (_running) {
            _unreadCount = 0;
            Q_EMIT sigIMUnreadCountDidChanged();
        }
        _setDisplayState(IMDisplayShown);
        break;
    case IMCommandHide:
        _setDisplayState(IMDisplayLoaded);
        break;
    case IMCommandMinimize:
        _setDisplayState(IMDisplayMinimized);
        break;
    case IMCommandClose:
        _running = false;
        _unreadCount = 0;
        _setDisplayState(IMDisplayClosed);
        break;
    }
}

void IMStatusManager::_setDisplayState(IMDisplayState state)
{
    if (state == _displayState)
        return;
    _displayState = state;
    Q_EMIT sigIMStatusDidChanged();
}

#include "moc_IMStatusManager.cpp"
