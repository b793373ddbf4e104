#pragma once

#include "IMCommand.h"

#include <QObject>

/// The chat display state. Everything that asks whether the chat window is shown compares with
/// IMDisplayShown; the loaded and the minimised states both count as not shown.
enum IMDisplayState {
    IMDisplayClosed = 0,    ///< chat is not running (never loaded, or closed)
    IMDisplayLoaded = 1,    ///< loaded, window not shown (after the load and the hide command)
    IMDisplayShown = 2,     ///< the chat window is shown
    IMDisplayMinimized = 3, ///< the window was hidden or minimised (after the minimise command)
};

/// The chat manager's status tracker: the running flag, the unread count and the display state,
/// changed only by chat commands and the two counting calls. Each command sets the display state
/// last, so sigIMStatusDidChanged (only on a change) follows any change of the count. GUI thread.
class IMStatusManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IMStatusManager)
public:
    explicit IMStatusManager(QObject *parent = nullptr);

    bool isRunning() const { return _running; }
    IMDisplayState getDisplayState() const { return _displayState; }
    unsigned int getUnreadCount() const { return _unreadCount; }

    /// One more unread message, while running and not shown.
    void addUnreadCount();
    /// One fewer, while running and not shown; never below 0.
    void reduceUnreadCount();
    /// Sets the count outright: for the tests of the badges that read it, without a chat page.
    void setUnreadCountForTesting(unsigned int count);
    void updateStatus(const IMCommand &command);

Q_SIGNALS:
    void sigIMUnreadCountDidChanged();
    void sigIMStatusDidChanged();

private:
    void _setDisplayState(IMDisplayState state);

    quint32 _unreadCount = 0;
    IMDisplayState _displayState = IMDisplayClosed;
    bool _running = false;
};
