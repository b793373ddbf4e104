#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// An event filter that runs one function when the pointer enters the watched widget and another
/// when it leaves, optionally swapping a button's picture (pictures drawn at `divisor` times their
/// shown size). It consumes the enter and leave events. Install it with installEventFilter on the
/// widget to watch; the watcher belongs to its Qt parent. GUI thread only.
class ButtonHoverWatcher : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ButtonHoverWatcher)
public:
    ButtonHoverWatcher(QObject *parent, std::function<void()> onEnter, std::function<void()> onLeave);
    ~ButtonHoverWatcher() override;

    void setIcon(const QString &path, int divisor);
    void setHoveredIcon(const QString &path, int divisor);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void _showIcon(QObject *watched, const QString &path, int divisor);

    QString _icon;
    QString _hoveredIcon;
    int _iconDivisor = 2;
    int _hoveredIconDivisor = 2;
    std::function<void()> _onEnter;
    std::function<void()> _onLeave;
};
